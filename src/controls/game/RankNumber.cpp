/*
 * Loads the pictures of all places at construction and then swaps them on a single image as the
 * rank changes.
 */
#include "controls/game/RankNumber.h"

#include "foundation/util/Error.h"
#include "scene/TextureAtlas.h"

#include <algorithm>
#include <string>

namespace controls {

RankNumber::RankNumber(const scene::TextureAtlas& atlas, bool large, int id, int rank) : _id(id) {
    const std::string prefix = large ? "main_sim_rank_" : "sim_rank_";
    for (int place = 0; place < PLACES; ++place) {
        const std::string name = prefix + std::to_string(place + 1);
        _textures[static_cast<std::size_t>(place)] = atlas.getTexture(name);
        // Failing here means that setRank can use any entry without a null check.
        if (!_textures[static_cast<std::size_t>(place)]) {
            throw zintar::util::Error("The board page has no region '" + name + "'");
        }
    }
    _image = add<display::Image>(_textures[0]);
    setRank(rank);
}

// The rank counts from 0 but the region names from 1, so rank 0 shows the picture ending in 1. A
// rank of 7 becomes 4, and -1 becomes 0.
void RankNumber::setRank(int rank) {
    _rank = std::clamp(rank, 0, PLACES - 1);
    _image->setTexture(_textures[static_cast<std::size_t>(_rank)]);
}

} // namespace controls
