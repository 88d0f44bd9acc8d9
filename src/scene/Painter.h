#pragma once

#include "scene/Batcher.h"
#include "scene/QuadCutter.h"
#include "scene/QuadShape.h"

#include <limits>

namespace scene {

class Node;
class Texture;

/// What nodes draw with. It carries the transform, alpha, blend mode and clip down the tree, and batches by itself.
class Painter {
public:
    /// Starts on a GPU pass: `toPixels` maps points to the target's pixels, and nothing is drawn outside `area`, in
    /// points.
    void begin(const Matrix& toPixels, const Rect& area, platform::PixelSize target);
    /// Sends what is still gathered to the GPU.
    void flush();

    /// Draws a node in the current space, under its own transform, alpha, blend mode and clip.
    void drawNode(Node& node);
    /// The same, under a transform and an alpha that stand in for the node's own.
    void drawNode(Node& node, const Matrix& transform, double alpha);

    /// Draws a quad in the current space, with plain colour where there is no texture. Particles and other meshes are
    /// drawn by calling this once for each quad: they share a draw call with all around them.
    void drawQuad(const QuadShape& shape, const Texture* texture, Smoothing smoothing = Smoothing::Bilinear);
    /// The same, under a further transform and alpha.
    void drawQuad(const QuadShape& shape, const Texture* texture, Smoothing smoothing, const Matrix& transform,
                  double alpha = 1);
    /// Makes a rectangle of the current space transparent.
    void erase(const Rect& area);

    /// The alpha of the node being drawn times that of all its ancestors. drawQuad applies it.
    double alpha() const { return _state.alpha; }

private:
    struct State {
        Matrix toPixels;
        double alpha = 1;
        bool blend = true;
        platform::PixelRect clip;
    };

    /// One colour and alpha for a whole quad, premultiplied and rounded.
    struct Tint {
        Colour colour = 0;
        double alpha = std::numeric_limits<double>::quiet_NaN();
        platform::Rgba rgba;
        /// Whether it draws nothing when blended.
        bool clear = false;
    };

    /// Draws a node whose space is set up, under an alpha and the state it was entered from.
    void enter(Node& node, double alpha, const State& outer);
    void draw(const QuadShape& shape, const Texture* texture, Smoothing smoothing, const Matrix& toPixels,
              double alpha);
    /// The same for a quad that shows its whole region, which needs no cutting.
    void drawWhole(const QuadShape& shape, const Texture* texture, Smoothing smoothing, const Matrix& toPixels,
                   double alpha);
    void emit(const MeshQuad& quad, const Texture* texture, Smoothing smoothing);
    /// Quads in a row nearly always share theirs, so the last one is kept.
    const Tint& tintFor(Colour colour, double alpha);

    State _state;
    Tint _tint;
    Batcher _batcher;
    std::vector<MeshQuad> _pieces;
};

} // namespace scene
