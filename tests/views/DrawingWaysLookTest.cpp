#include "desktop/media/GlPipeline.h"
#include "shell/App.h"
#include "support/game/GameDriver.h"
#include "views/map/MapScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using support::Device;

/// The pixels of two pictures of one size whose channels lie further apart than the software renderer's rounding.
int pixelsApart(const platform::Bitmap& one, const platform::Bitmap& other) {
    const auto channelsApart = [](platform::Rgba a, platform::Rgba b) {
        const auto apart = [](int x, int y) { return std::abs(x - y) > 1; };
        return apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b);
    };
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            count += channelsApart(one.at(x, y), other.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

/// The title, the map and a race, drawn in one call a page as a software renderer does and in one call a batch as a
/// GPU does: the same pictures, give or take the rounding of the software renderer's own ways with a lone page.
class DrawingWaysLook : public testing::TestWithParam<Device> {};

TEST_P(DrawingWaysLook, BothWaysShowTheSameScreens) {
    support::GameDriver game({.device = GetParam()});
    desktop::GlPipeline& pipeline = game.desktop().gpu().pipeline();
    const auto compare = [&](const char* screen) {
        pipeline.setSplitsByTexture(true);
        const platform::Bitmap split = game.screenshot();
        pipeline.setSplitsByTexture(false);
        const platform::Bitmap whole = game.screenshot();
        pipeline.setSplitsByTexture(true);
        ASSERT_EQ(split.width(), whole.width());
        EXPECT_EQ(pixelsApart(split, whole), 0) << screen;
    };

    game.waitForScreen("title");
    game.waitUntil([] { return app::App::instance()->assetManager().allLoaded(); }, "the start-up's loads");
    game.run(1);
    compare("title");

    game.tap(game.stagePoint());
    game.waitForScreen("map");
    auto& map = dynamic_cast<views::map::MapScreen&>(*game.context().getScreen("map"));
    game.waitUntil([&] { return map.isScreenReady(); }, "the map to fade in");
    game.run(1);
    compare("map");

    game.startPuzzle(5);
    game.waitForScreen("game");
    game.dismissLineup();
    game.run(4);
    compare("race");
}

INSTANTIATE_TEST_SUITE_P(Devices, DrawingWaysLook, testing::Values(Device::Desktop, Device::Phone),
                         [](const auto& info) { return testing::PrintToString(info.param); });

} // namespace
