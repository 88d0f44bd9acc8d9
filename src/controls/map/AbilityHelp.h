#pragma once

#include "display/AssetRef.h"
#include "display/Sprite.h"

namespace controls::map {

/// The help page of the ability menu: a title, then a row of an icon and its text for each kind of ability.
class AbilityHelp : public zintar::display::Sprite {
public:
    /// Reads `puzzle_mode.ability_help.portrait` or `.landscape`.
    AbilityHelp(const zintar::display::PageAsset& page, double width, double height);
};

} // namespace controls::map
