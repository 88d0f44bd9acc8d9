#pragma once

#include "display/Alias.h"
#include "scene/Node.h"
#include "scene/TextureCanvas.h"

#include <optional>

namespace zintar::display {

/// Draws nodes into one region of an existing page, whose other pixels stay. What it draws lives in the GPU alone, so
/// its user draws again after Engine::CONTEXT_CREATED. Positions are points from the region's top-left corner.
class TextureRenderer {
public:
    void setTexture(scene::TexturePtr texture) { _target = std::move(texture); }

    /// Not from inside a node's render.
    void beginRender();
    /// Makes a rectangle transparent.
    void clear(double x, double y, double width, double height);
    /// Draws a node, attached or not, at this position and scale instead of its own.
    void render(scene::Node& node, double x, double y, double scaleX, double scaleY);
    void endRender() { _canvas.reset(); }

    void dispose();

private:
    scene::TextureCanvas& canvas();

    scene::TexturePtr _target;
    std::optional<scene::TextureCanvas> _canvas;
};

} // namespace zintar::display
