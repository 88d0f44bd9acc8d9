#pragma once

#include "display/Image.h"
#include "display/MovingContainer.h"
#include "scene/TextureAtlas.h"

namespace controls {

/// One racer's portrait on the rank bar, with the badge of their place; it glides to where the standings put it. Its
/// y is its middle.
class RankBarProfile : public display::MovingContainer {
public:
    /// The frames are those of the racer's seat on the board page.
    RankBarProfile(int id, int seat, const scene::TextureAtlas& boardPage);

    int id() const { return _id; }
    void setRankTexture(scene::TexturePtr texture);
    const scene::TexturePtr& rankTexture() const { return _rank->texture(); }

private:
    int _id;
    std::shared_ptr<display::Image> _rank;
};

} // namespace controls
