#pragma once

#include "scene/Painter.h"
#include "scene/Texture.h"

namespace scene {

/// Draws into a texture's region for as long as it lives, and leaves the rest of the page as it is. It works in points
/// from the region's top-left corner. Use one at a time, and not from inside a node's render.
class TextureCanvas {
public:
    explicit TextureCanvas(TexturePtr target);
    TextureCanvas(const TextureCanvas&) = delete;
    TextureCanvas& operator=(const TextureCanvas&) = delete;
    ~TextureCanvas();

    /// Makes a rectangle transparent.
    void erase(const Rect& area);
    /// Draws a node, attached or not, under a transform in place of its own, and fully opaque.
    void draw(Node& node, const Matrix& transform);

private:
    TexturePtr _target;
    Painter _painter;
};

} // namespace scene
