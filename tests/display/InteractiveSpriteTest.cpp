/*
 * Sends pointer input to a control that logs its callbacks and checks their order, the cursor and
 * how far a press may stray and still click. The control covers x 100 to 200 and y 100 to 150, so
 * the point 150, 125 used throughout is its centre.
 */
#include "display/InteractiveSprite.h"

#include "display/DisplayFixture.h"
#include "scene/Quad.h"

#include <gmock/gmock.h>

namespace zintar::display {
namespace {

using testing::ElementsAre;

class Logged : public InteractiveSprite {
public:
    Logged() {
        add<scene::Quad>(100, 50);
        setPosition(100, 100);
    }

    std::vector<std::string> calls;

protected:
    void mouseDown() override { calls.emplace_back("down"); }
    void mouseUp() override { calls.emplace_back("up"); }
    void moved(const scene::Touch&) override { calls.emplace_back("moved"); }
    void click() override { calls.emplace_back("click"); }
    // Sets a flag instead of logging, so the exact call lists in the tests start with the press.
    void hoverIn() override { hovers = true; }
    void hoverOut() override { calls.emplace_back("out"); }

public:
    bool hovers = false;
};

class InteractiveSpriteTest : public DisplayFixture {
protected:
    std::shared_ptr<Logged> control = stage.emplaceChild<Logged>();
};

TEST_F(InteractiveSpriteTest, APressReleasedOnTheControlClicksAfterItsRelease) {
    media.movePointer({150, 125});
    media.frame();
    EXPECT_TRUE(control->hovers);
    media.tap({150, 125});
    EXPECT_THAT(control->calls, ElementsAre("down", "up", "click"));
    EXPECT_EQ(media.cursor(), platform::Cursor::Button);
    media.movePointer({500, 500});
    media.frame();
    EXPECT_EQ(control->calls.back(), "out");
    EXPECT_EQ(media.cursor(), platform::Cursor::Auto);
}

TEST_F(InteractiveSpriteTest, StrayingMoreThanTenPointsReleasesThePressForGood) {
    // The control ends at x 200, so 210 is just ten points outside and keeps the press, while 211
    // ends it with a single up. Coming back to the centre then brings neither a move nor a click.
    for (const auto& [x, clicks] : {std::pair{210.0, true}, std::pair{211.0, false}}) {
        control->calls.clear();
        media.press({150, 125});
        media.frame();
        media.movePointer({x, 125});
        media.frame();
        media.movePointer({150, 125});
        media.frame();
        media.release({150, 125});
        media.frame();
        if (clicks) {
            EXPECT_THAT(control->calls, ElementsAre("down", "moved", "moved", "up", "click"));
        } else {
            EXPECT_THAT(control->calls, ElementsAre("down", "up"));
        }
    }
}

TEST_F(InteractiveSpriteTest, ACancelledClickReleasesOnceAndNeverClicks) {
    media.press({150, 125});
    media.frame();
    // Ends the press while the pointer is still down, so the real release adds neither a second up
    // nor a click.
    control->cancelClick();
    media.release({150, 125});
    media.frame();
    EXPECT_THAT(control->calls, ElementsAre("down", "up"));
}

} // namespace
} // namespace zintar::display
