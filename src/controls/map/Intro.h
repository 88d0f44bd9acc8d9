#pragma once

#include "controls/map/IntroMinion.h"

#include <array>

namespace controls::map {

/// The opening scene: three Rivets rise from their boxes, grab three plimbos and pull them down inside.
class Intro : public zintar::display::Sprite {
public:
    /// The plimbos are the second to fourth of `puzzle_mode.mascots`.
    explicit Intro(const zintar::display::PageAsset& page);

    void start();
    /// Until the last Rivet is back in its box.
    double duration() const;

private:
    std::array<std::shared_ptr<IntroMinion>, 3> _minions;
};

} // namespace controls::map
