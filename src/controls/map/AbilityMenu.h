#pragma once

#include "controls/map/AbilitySet.h"

#include <array>

namespace controls::map {

/// The wizard's choice of the three ability sets: stacked in portrait, side by side in landscape.
class AbilityMenu : public zintar::display::Sprite {
public:
    static constexpr std::size_t SETS = 3;

    /// Reads the first three of `puzzle_mode.ability_sets`, which must hold at least three.
    AbilityMenu(const zintar::display::PageAsset& page, const ButtonSounds& sounds, double width, double height);

    /// Card i takes `locked[i]`, for as many as both have.
    void updateLocks(const std::vector<bool>& locked);
    const std::vector<std::shared_ptr<AbilitySet>>& cards() const { return _cards; }

private:
    std::vector<std::shared_ptr<AbilitySet>> _cards;
};

} // namespace controls::map
