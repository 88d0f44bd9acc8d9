#pragma once

#include "scene/Node.h"
#include "scene/Texture.h"

#include <vector>

namespace scene {

/// Many quads in one node, drawn in the order of adding. Refilling it allocates nothing once it has grown.
class QuadBatch : public Node {
public:
    /// Copies the shape, under a transform and an alpha. Without a texture it is plain colour.
    void add(const QuadShape& shape, TexturePtr texture, const Matrix& transform = {}, double alpha = 1,
             Smoothing smoothing = Smoothing::Bilinear);
    void clear() { _entries.clear(); }
    std::size_t quadCount() const { return _entries.size(); }

    void dispose() override;
    Rect boundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter) override;

private:
    struct Entry {
        QuadShape shape;
        TexturePtr texture;
        Smoothing smoothing;
    };

    std::vector<Entry> _entries;
};

} // namespace scene
