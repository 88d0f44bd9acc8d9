#pragma once

#include "display/Alias.h"
#include "display/Image.h"
#include "display/Sprite.h"

#include <array>

namespace scene {
class TextureAtlas;
}

namespace controls {

/// A board's rank badge: the picture of one of five places, the large kind for the local board.
class RankNumber : public display::Sprite {
public:
    static constexpr int PLACES = 5;

    RankNumber(const scene::TextureAtlas& atlas, bool large, int id, int rank = 0);

    int id() const { return _id; }
    /// 0 is the first place; anything beyond the five is held to them.
    void setRank(int rank);
    int rank() const { return _rank; }

private:
    int _id;
    int _rank = 0;
    std::array<scene::TexturePtr, PLACES> _textures;
    std::shared_ptr<display::Image> _image;
};

} // namespace controls
