/*
 * Checks that each frame passes its time to the shown screen in seconds, up to the cap, and that
 * halting the app stops both screens and delayed calls.
 */
#include "display/DisplayFixture.h"

#include <gmock/gmock.h>

namespace zintar::display {
namespace {

using testing::ElementsAre;

class Timed : public Screen {
public:
    void update(double deltaTime) override { deltas.push_back(deltaTime); }
    std::vector<double> deltas;
};

using AppTest = DisplayFixture;

TEST_F(AppTest, EachFrameUpdatesTheScreensWithItsTimeWithinTheCapUntilHalted) {
    ScreenManager& screens = app().screenManager();
    const auto screen = std::make_shared<Timed>();
    screens.addScreen("timed", screen, nullptr, screens.addLayer());
    screens.showScreen("timed");
    int tweened = 0;
    app().delayCall(0, [&] { ++tweened; });

    media.frame(3000);
    app().setMaxDelta(1);
    media.frame(3000);
    media.frame(250);
    // Frames are given in milliseconds: 3000 arrives as 3 before the cap is lowered, as 1 after
    // it, and 250 is below the cap.
    EXPECT_THAT(screen->deltas, ElementsAre(3, 1, 0.25));
    EXPECT_EQ(tweened, 1);

    app().halt();
    // Would be due at the next frame, so an unchanged count shows that halting stops it.
    app().delayCall(0, [&] { ++tweened; });
    media.frames(3);
    EXPECT_EQ(screen->deltas.size(), 3U);
    EXPECT_EQ(tweened, 1);
}

} // namespace
} // namespace zintar::display
