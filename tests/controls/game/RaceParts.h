#pragma once

#include "display/AssetRef.h"
#include "display/LoadableSprite.h"
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>

namespace support {

/// The real game running, for loading the race screen's parts by themselves, with the race timings that the tests
/// count on.
class RaceParts : public ::testing::Test {
protected:
    /// Rows of 40 points shift in 0.5 s: 80 points a second.
    static constexpr double SHIFT_SPEED = 80;
    static constexpr double ROW_HEIGHT = 40;
    static constexpr double RAIL_IN_OUT = 0.5;

    explicit RaceParts(Device device = Device::Desktop);

    /// Loads what a sprite asks for, as a screen's loading would, and completes it.
    void load(display::LoadableSprite& sprite);
    /// The board page, loaded for as long as the fixture lives.
    const display::PageAsset& boardPage();

    GameDriver driver;

private:
    std::shared_ptr<display::LoadableSprite> _pageHolder;
    display::PageAsset _boardPage;
};

} // namespace support
