#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "scene/TextureAtlas.h"

namespace controls {

/// The small, faint portrait at the left end of a racer's height line. Its y is its middle.
class HeightLineProfile : public display::Sprite {
public:
    static constexpr double SCALE = 0.5;
    static constexpr double ALPHA = 0.6;

    HeightLineProfile(int id, int seat, const scene::TextureAtlas& boardPage);

    int id() const { return _id; }
    /// The racer's height score, as last heard.
    int position = 0;

private:
    int _id;
};

} // namespace controls
