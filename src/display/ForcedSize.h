#pragma once

#include "scene/Node.h"

namespace zintar::display {

/// An invisible, untouchable box of whole points that stands in for the bounds of a Sprite.
class ForcedSize : public scene::Node {
public:
    ForcedSize(int width, int height);

    void resize(int width, int height);

    /// Spans the mapped top-left and bottom-right corners as they fall, so a mirrored node has a negative width.
    /// Layouts rely on that sign.
    scene::Rect boundsUnder(const scene::Matrix& matrix) const override;

private:
    scene::Point _extent;
};

} // namespace zintar::display
