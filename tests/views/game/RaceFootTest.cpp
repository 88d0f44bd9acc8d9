// The foot of the race's stage on every stage: the local board's rank badge, the clock and, in portrait, the banners of
// the rivals who send bubbles stand clear of each other, so that the time and the place can always be read; and the
// light that a big clear sets off behind the driver stays within the local board.

#include "controls/RayBurstComplex.h"
#include "controls/game/CharacterSendBox.h"
#include "controls/game/ClockComponent.h"
#include "controls/game/LargeSimComponent.h"
#include "controls/game/RankNumber.h"
#include "controls/game/SingleArrowComponent.h"
#include "controls/sim/SimControl.h"
#include "support/game/GameDriver.h"
#include "views/game/GameScreen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using support::Device;
using support::GameDriver;
using support::inside;
using support::overlap;
using support::stageBox;
using views::GameScreen;

std::string describe(const scene::Rect& r) {
    return fmt::format("({} {} {}x{})", r.x, r.y, r.width, r.height);
}

template <class Component>
Component* componentOf(const GameScreen& screen) {
    for (const auto& component : screen.components()) {
        if (auto* found = dynamic_cast<Component*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

struct RaceFootTest : testing::TestWithParam<Device> {
    GameDriver game{{.device = GetParam()}};

    /// Past the countdown, with the clock slid in.
    GameScreen& start() {
        game.tapText("Tap to start");
        game.startPuzzle(5);
        game.waitForScreen("game");
        game.dismissLineup();
        GameScreen& screen = game.raceScreen();
        game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end");
        game.run(1.5);
        return screen;
    }
};

TEST_P(RaceFootTest, TheBannersTheRankBadgeAndTheClockStandApart) {
    const GameScreen& screen = start();

    const auto* clockComponent = componentOf<controls::ClockComponent>(screen);
    ASSERT_NE(clockComponent, nullptr);
    const scene::Rect clock = stageBox(clockComponent->clock());
    const auto& badge =
        game.waitFor<controls::RankNumber>([](const auto& rank) { return rank.id() == GameScreen::MAIN_SIM_ID; });
    const scene::Rect place = stageBox(badge);
    const scene::Point corner = game.stagePoint(1, 1);
    EXPECT_TRUE(inside({0, 0, corner.x, corner.y}, clock)) << describe(clock);
    EXPECT_FALSE(overlap(clock, place)) << describe(clock) << " and " << describe(place);

    auto* banners = componentOf<controls::SingleArrowComponent>(screen);
    if (!banners) {
        ASSERT_NE(GetParam(), Device::Phone);
        return;
    }
    // Two deliveries at once: the second banner rides above the first.
    ASSERT_GE(banners->characters().size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        banners->trigger(banners->characters()[i]->id());
    }
    int seen = 0;
    for (int moment = 0; moment < 6; ++moment) {
        game.run(0.15);
        for (const auto& banner : banners->characters()) {
            if (!banner->visible()) {
                continue;
            }
            ++seen;
            const scene::Rect crossing = stageBox(*banner);
            EXPECT_FALSE(overlap(crossing, clock)) << moment << ": " << describe(crossing) << describe(clock);
            EXPECT_FALSE(overlap(crossing, place)) << moment << ": " << describe(crossing) << describe(place);
            // Still below every bubble that the field can hold, and its name still to be read.
            EXPECT_GE(crossing.y, banners->fieldBottom()) << moment;
            EXPECT_GE(banner->name().shownFontSize() * std::abs(banner->scaleX()), 12) << moment;
        }
    }
    EXPECT_GE(seen, 6) << "both banners cross";
    game.snap("race-foot-banners");
}

TEST_P(RaceFootTest, TheLightOfABigClearShinesWithinTheBoard) {
    const GameScreen& screen = start();
    auto& large = dynamic_cast<controls::LargeSimComponent&>(*screen.getSimComponent(GameScreen::MAIN_SIM_ID));
    ASSERT_NE(large.ray(), nullptr);
    // As a big clear sets it off, at its largest.
    large.ray()->baseScale = 1.4;
    large.ray()->trigger();
    game.run(0.1);
    const scene::Rect board = stageBox(large.simControl());
    const scene::Point corner = game.stagePoint(1, 1);
    const std::vector<scene::Rect> beyond{
        {0, 0, board.x, corner.y}, {board.right(), 0, corner.x - board.right(), corner.y}, {0, 0, corner.x, board.y}};
    const std::vector<int> shown = game.pixelsShownWithin(*large.ray(), beyond);
    EXPECT_EQ(shown, std::vector<int>(beyond.size(), 0)) << "board " << describe(board);
    // Still a light to be seen.
    EXPECT_GT(game.pixelsShownWithin(*large.ray(), {board}).front(), 1000);
    game.snap("race-big-clear-light");
}

INSTANTIATE_TEST_SUITE_P(Stages, RaceFootTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

} // namespace
