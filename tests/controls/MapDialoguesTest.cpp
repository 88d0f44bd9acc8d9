/*
 * Plays a spoken line and a race result on a staged game in simulated time, taps the stage as a
 * player would, and checks state, timing and geometry. Each fixture builds a stage for one device
 * and adds the control under test to its layer, so the parameterised tests run once per layout. A
 * test queues what the control is to show, calls trigger, advances the clock with stage.run, and
 * then reads the control or the pictures found on the stage. Order matters: rows are added before
 * the trigger, and a tap counts differently before and after the control reports that it is ready.
 * The last test needs no layout and disposes both controls from inside their own callbacks.
 */
#include "controls/map/CharacterDialogue.h"
#include "controls/map/ResultFlash.h"
#include "display/Image.h"
#include "support/game/MapStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace controls::map;
using support::Device;
using support::MapStage;

struct DialogueTest : testing::TestWithParam<Device> {
    // Must stay the first member: the initialiser below uses the stage's layer, story and sounds,
    // and members are built in the order they are declared.
    MapStage stage{GetParam()};
    std::shared_ptr<CharacterDialogue> dialogue =
        stage.layer().add<CharacterDialogue>(stage.story, stage.sounds("typing_prefix", "typing_count"));

    void tap() { stage.game.tap(stage.game.stagePoint(0.5, 0.2)); }
};

TEST_P(DialogueTest, ATapFinishesTheLineAndTheNextClosesIt) {
    int hidden = 0;
    // The line has 64 characters. After 0.3 s fewer than 20 of them may be out, so the tap below
    // really does cut the typing short.
    dialogue->trigger("dialogue_posy", "Hello there! The Baron went that way, with a crate that giggled.",
                      [&] { ++hidden; });
    stage.run(0.3);
    EXPECT_FALSE(dialogue->isReady());
    EXPECT_LT(dialogue->shownText().size(), 20U);
    // The first tap lands in mid-typing: it shows the rest of the text at once and leaves the
    // dialogue up, without running the callback.
    tap();
    EXPECT_TRUE(dialogue->isReady());
    EXPECT_EQ(dialogue->shownText(), "Hello there! The Baron went that way, with a crate that giggled.");
    EXPECT_TRUE(dialogue->visible());
    stage.run(1);
    stage.snap("dialogue");
    EXPECT_EQ(hidden, 0);
    // With the line complete, a tap dismisses it. The callback runs during this very tap, before
    // another frame, while the dialogue itself may take up to 0.6 s to disappear.
    tap();
    EXPECT_EQ(hidden, 1);
    stage.run(0.6);
    EXPECT_FALSE(dialogue->visible());
    // Once gone, the dialogue must not react to taps, or whatever the callback starts would start
    // twice.
    tap();
    EXPECT_EQ(hidden, 1);
}

TEST_P(DialogueTest, ALineStandsInTheMiddleOfItsAreaAndTypesOutWhereItEnds) {
    constexpr double AREA_TOP = 16;
    std::string longLine;
    for (int word = 0; word < 60; ++word) {
        // Sixty words of seven characters, plus the closing four, make 424 characters, enough to
        // wrap over several lines.
        longLine += "wobble ";
    }
    longLine += "end.";
    double shortSpare = 0;
    // The short line has to come first: its spare room is kept in shortSpare and is the measure
    // for the long line in the second round.
    for (const std::string& line : {std::string("Hi! Off you go."), longLine}) {
        dialogue->trigger("dialogue_posy", line);
        stage.run(0.2);
        const zintar::display::TextField& text = dialogue->textField();
        // Read while the text is still being typed. The exact comparison after the tap shows that
        // the field is placed for the whole line from the start and does not shift as the text
        // grows.
        const double top = text.y();
        tap();
        ASSERT_EQ(dialogue->shownText(), line);
        EXPECT_EQ(text.y(), top);
        const scene::Rect lines = text.textBounds();
        // The room above is the field's own offset plus the gap before the first row of text, less
        // the top of the area. The room below runs from the last row to the field's lower edge.
        // The two may differ by one point at most.
        const double above = top + lines.y - AREA_TOP;
        const double below = text.height() - lines.bottom();
        EXPECT_NEAR(above, below, 1) << line;
        if (line == longLine) {
            EXPECT_LT(above, shortSpare);
        } else {
            shortSpare = above;
            EXPECT_GT(above, 10);
        }
        tap();
        stage.run(0.6);
    }
}

TEST_P(DialogueTest, ALineTypesOutInPlaceWithNoWordJumpingToTheNextLine) {
    const std::string line = "Hello there! The Baron went that way, with a crate that giggled, and a sack that sang.";
    dialogue->trigger("dialogue_posy", line);
    // The loop below runs one frame per step and reads glyph areas only, so no picture is needed
    // from it.
    stage.game.setRasterising(false);
    std::vector<std::vector<scene::Rect>> moments;
    // Readiness is tested before each frame, so the last entry is recorded after the frame that
    // completed the line. That makes moments.back() the full layout. The line must not be empty,
    // because a dialogue that was ready at once would leave nothing to compare with.
    while (!dialogue->isReady()) {
        stage.game.frame();
        std::vector<scene::Rect> areas;
        for (const auto& glyph : dialogue->textField().shownGlyphs()) {
            areas.push_back(glyph.area);
        }
        moments.push_back(std::move(areas));
    }
    const std::vector<scene::Rect>& whole = moments.back();
    ASSERT_GT(whole.size(), 60U);
    for (const std::vector<scene::Rect>& typed : moments) {
        ASSERT_LE(typed.size(), whole.size());
        // The glyphs typed so far are compared with the same leading glyphs of the finished line.
        // A word that began on one row and wrapped once it grew too long would change its area
        // between two moments and fail here.
        for (std::size_t i = 0; i < typed.size(); ++i) {
            ASSERT_EQ(typed[i], whole[i]) << "glyph " << i << " of " << typed.size() << " typed";
        }
    }
    // The comparison above would also pass if the text appeared all at once, so more than 30
    // separate moments with glyphs are demanded as well.
    EXPECT_GT(std::ranges::count_if(moments, [](const auto& typed) { return !typed.empty(); }), 30)
        << "typed one by one";
}

TEST_P(DialogueTest, AnEmptyLineIsFinishedAtOnce) {
    int hidden = 0;
    dialogue->trigger("dialogue_toot", "", [&] { ++hidden; });
    stage.run(0.1);
    // One tap is enough here, where a line still being typed needs two: with no characters to wait
    // for, the dialogue is already ready and the tap closes it.
    tap();
    EXPECT_EQ(hidden, 1);
}

TEST_P(DialogueTest, TypingHoldsAtTheEndOfASentenceOnly) {
    dialogue->trigger("dialogue_toot", "Hi. Go");
    // Catches the moment the full stop appears. The text is still the same 0.3 s later, and the
    // remaining characters follow within another 0.4 s, so the pause belongs to the stop and not
    // to the whole line.
    EXPECT_TRUE(stage.game.runUntil([&] { return dialogue->shownText() == "Hi."; }, 1));
    stage.run(0.3);
    EXPECT_EQ(dialogue->shownText(), "Hi.");
    EXPECT_TRUE(stage.game.runUntil([&] { return dialogue->isReady(); }, 0.4));
    EXPECT_EQ(dialogue->shownText(), "Hi. Go");
    // A line that ends in a full stop starts at the ordinary pace.
    dialogue->trigger("dialogue_toot", ".");
    // Shorter than the pause seen above, so a full stop with nothing after it does not hold up the
    // end of the line.
    stage.run(0.1);
    EXPECT_TRUE(dialogue->isReady());
}

TEST_P(DialogueTest, ALineStartedFromTheCallbackOfTheOneBeforeComesUpWithItsOwn) {
    std::vector<std::string> calls;
    // The second trigger runs inside the dismissal of the first line. The dialogue must therefore
    // have let go of the first callback by then, or it would overwrite the new one or be called
    // again.
    dialogue->trigger("dialogue_posy", "One.", [&] {
        calls.push_back("first");
        dialogue->trigger("dialogue_bran", "Two.", [&] { calls.push_back("second"); });
    });
    stage.run(1.5);
    tap();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    // Longer than the time a dismissed line takes to disappear. If the end of the first line's
    // exit still hid the dialogue, the visibility check below would fail.
    stage.run(1.5);
    EXPECT_TRUE(dialogue->visible());
    EXPECT_EQ(dialogue->shownText(), "Two.");
    // Only the second line's callback may run now, which is why the list must hold each name once
    // and in this order.
    tap();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DialogueTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet));

struct FlashTest : testing::TestWithParam<Device> {
    MapStage stage{GetParam()};
    // Counts the runs of the completion callback. The callback reaches it through this, so the
    // fixture has to outlive any frame that could still call it.
    int completed = 0;
    std::shared_ptr<ResultFlash> flash =
        stage.layer().add<ResultFlash>(stage.story, stage.sounds("star_prefix", "star_count"),
                                       stage.sound("result_notification"), [this] { ++completed; });

    void tap() { stage.game.tap(stage.game.stagePoint(0.5, 0.5)); }

    /// Written on a band of its own right under the flash's rows and stars, on the stage: below them lie the map's
    /// signs and crowd, which would show through the words.
    void expectThePromptClear() {
        const auto& field = flash->prompt().text();
        // Bounds are brought into stage coordinates, for which nullptr stands, because the prompt
        // and its band are not measured in the same parent space.
        const scene::Rect prompt = field.transformTo(nullptr).apply(field.textBounds());
        const scene::Rect band = flash->promptBand().getBounds(nullptr);
        ASSERT_TRUE(support::visibleOnStage(flash->promptBand()));
        EXPECT_TRUE(support::inside({0, 0, stage.width(), stage.height()}, band));
        // The words must keep at least 4 points of band around them on every side.
        EXPECT_TRUE(support::inside(band.inflated(-4), prompt));
        // Finds the lowest edge among stars, player picture and rows. With y growing downwards,
        // that is the largest bottom value.
        double above = 0;
        for (auto* image : stage.game.findAll<zintar::display::Image>()) {
            const std::string name = stage.nameOf(image->texture());
            if (name.starts_with("star_big") || name.starts_with("result_male") || name.starts_with("result_female")) {
                above = std::max(above, image->getBounds(nullptr).bottom());
            }
        }
        for (const auto* row : stage.game.findAll<ResultNotification>()) {
            above = std::max(above, row->getBounds(nullptr).bottom());
        }
        // The band may cover the column by one point and must begin less than 12 points below it.
        // With a lowest edge at 400, its top may lie from 399 up to, but not including, 412.
        EXPECT_LE(above, band.y + 1);
        EXPECT_GT(above, band.y - 12) << "right under the column";
    }

    // Gives the texture names in the order the stage finds the images. Tests compare the whole
    // list, so they check the number of stars and which of them are lit, not just that some exist.
    std::vector<std::string> stars() {
        std::vector<std::string> names;
        for (auto* image : stage.game.findAll<zintar::display::Image>()) {
            const std::string name = stage.nameOf(image->texture());
            if (name.starts_with("star_big")) {
                names.push_back(name);
            }
        }
        return names;
    }
};

TEST_P(FlashTest, StarsFlyInAndTheFlashWaitsForItsRowsBeforeItCanBeDismissed) {
    EXPECT_TRUE(flash->isHiding());
    flash->addNotification("+250", "currency_coins");
    flash->addNotification("+3", "currency_premium");
    flash->addNotification("Mallow is free!", "mallow_small");
    flash->addNotification("A new sign is open");
    // The arguments are the rating, the avatar and whether the race was on the hard line, which
    // turns the lit stars red.
    flash->trigger(2, "edith", false);
    EXPECT_FALSE(flash->isHiding());
    EXPECT_EQ(stars(), (std::vector<std::string>{"star_big_on", "star_big_on", "star_big_off"}));
    // Rows rise from 2.7 s, half a second apart, and the last one lands a second after it set off.
    stage.run(5.0);
    // Four rows set off at 2.7, 3.2, 3.7 and 4.2 s, so the last lands at 5.2 s. This tap at 5.0 s
    // must be ignored; at 5.25 s the flash is ready.
    tap();
    EXPECT_FALSE(flash->isHiding());
    EXPECT_FALSE(flash->isReady());
    stage.run(0.25);
    EXPECT_TRUE(flash->isReady());
    const auto rows = stage.game.findAll<ResultNotification>();
    ASSERT_EQ(rows.size(), 4U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows stack without gaps from y 125: row 2 stands two row heights below row 0.
        EXPECT_DOUBLE_EQ(rows[i]->y(), 125 + static_cast<double>(i) * rows[i]->height()) << i;
    }
    stage.run(1.5);
    expectThePromptClear();
    stage.snap("flash");
    tap();
    EXPECT_TRUE(flash->isHiding());
    // The callback is due about half a second after the dismissal: not yet at 0.45 s, done at 0.55
    // s. The flash is still on screen then and is gone by 0.85 s, so code run from the callback
    // meets a flash that is still visible.
    stage.run(0.45);
    EXPECT_EQ(completed, 0);
    stage.run(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(flash->visible());
    stage.run(0.3);
    EXPECT_FALSE(flash->visible());
    tap();
    EXPECT_EQ(completed, 1);
}

TEST_P(FlashTest, ABonusRaceHasNoStarsAndIsReadySooner) {
    flash->addNotification("+400", "currency_coins");
    flash->trigger(ResultFlash::NO_STARS, "archie", false);
    EXPECT_TRUE(stars().empty());
    // Without stars to wait for, a flash with one row is ready between 1.6 and 1.8 s, sooner than
    // the first row of a starred flash even sets off.
    stage.run(1.6);
    EXPECT_FALSE(flash->isReady());
    stage.run(0.2);
    EXPECT_TRUE(flash->isReady());
}

TEST_P(FlashTest, StarsOfTheHardLineAreRedAndAFailIsShownAsSuch) {
    flash->trigger(3, "archie", true);
    EXPECT_EQ(stars(), (std::vector<std::string>(3, "star_big_on_red")));
    stage.run(3);
    EXPECT_TRUE(flash->isReady());
    // Dismisses the first flash and lets it leave before the same object is triggered again.
    tap();
    stage.run(1);
    // A rating of 0 is a failed race with three unlit stars. It is not the same as NO_STARS, which
    // shows no stars at all.
    flash->trigger(0, "archie", false);
    EXPECT_EQ(stars(), (std::vector<std::string>(3, "star_big_off")));
    stage.run(3);
    expectThePromptClear();
    stage.snap("flash-fail");
}

TEST_P(FlashTest, TheStarsLieClearOfThePlayerInEveryPose) {
    for (const std::string avatar : {"archie", "edith"}) {
        for (int stars = 0; stars <= 3; ++stars) {
            SCOPED_TRACE(avatar + " " + std::to_string(stars));
            flash->trigger(stars, avatar, false);
            stage.game.waitUntil([&] { return flash->isReady(); }, "the flash to build up");
            // The last star is still on its way when a flash without rows is ready.
            stage.run(0.5);
            // The player's picture is recognised by its texture name, which begins differently for
            // the two avatars and goes on with the pose.
            auto* player = stage.game.find<zintar::display::Image>([&](auto& image) {
                const std::string name = stage.nameOf(image.texture());
                return name.starts_with("result_male_") || name.starts_with("result_female_");
            });
            ASSERT_NE(player, nullptr);
            std::vector<scene::Rect> bodies;
            for (auto* star : stage.game.findAll<zintar::display::Image>(
                     [&](auto& image) { return stage.nameOf(image.texture()).starts_with("star_big"); })) {
                // The star's body, without the tips of its points.
                const scene::Rect bounds = star->getBounds(nullptr);
                // Ten points come off each side, so a star of 100 by 100 counts with its inner 80
                // by 80.
                bodies.push_back({bounds.x + 10, bounds.y + 10, bounds.width - 20, bounds.height - 20});
            }
            ASSERT_EQ(bodies.size(), 3U);
            // Counts the player's visible pixels inside each star body and wants none in all
            // three. Comparing rectangles would be too strict, since a picture's empty corners may
            // reach under a star.
            EXPECT_EQ(stage.game.pixelsShownWithin(*player, bodies), std::vector<int>(3, 0));
            if (avatar == "edith" && stars == 3) {
                stage.snap("flash-cheer");
            }
            tap();
            stage.run(1);
        }
    }
}

TEST_P(FlashTest, TheRaysShineOnTheirBackingAloneAtEveryRating) {
    for (const int stars : {0, 3, ResultFlash::NO_STARS}) {
        SCOPED_TRACE(stars);
        flash->trigger(stars, "archie", false);
        stage.game.waitUntil([&] { return flash->isReady(); }, "the flash to build up");
        auto* backing = stage.game.find<zintar::display::Image>(
            [&](auto& image) { return stage.nameOf(image.texture()) == "result_backing"; });
        ASSERT_NE(backing, nullptr);
        ASSERT_TRUE(support::visibleOnStage(*backing));
        const scene::Rect plate = backing->getBounds(nullptr);
        const scene::Point middle{plate.x + plate.width / 2, plate.y + plate.height / 2};
        int rays = 0;
        for (auto* ray : stage.game.findAll<zintar::display::Image>(
                 [&](auto& image) { return stage.nameOf(image.texture()).starts_with("glow_ray"); })) {
            ++rays;
            // Every corner of every ray, whichever way the ring has turned.
            const scene::Rect own = ray->getBounds(ray);
            const auto toStage = ray->transformTo(nullptr);
            for (const scene::Point corner :
                 {scene::Point{own.x, own.y}, scene::Point{own.right(), own.y}, scene::Point{own.x, own.bottom()},
                  scene::Point{own.right(), own.bottom()}}) {
                const scene::Point at = toStage.apply(corner);
                // The backing is treated as a disc with a radius of half its width, so a corner
                // may be no further from the middle than that.
                EXPECT_LE(std::hypot(at.x - middle.x, at.y - middle.y), plate.width / 2);
            }
        }
        // Keeps the test from passing when no ray was found and the loop checked nothing.
        EXPECT_GT(rays, 30);
        if (stars == 3) {
            stage.snap("flash-backing");
        }
        tap();
        stage.run(1);
    }
}

TEST_P(FlashTest, EachFlashRisesALittleFromTheMiddleOfTheStage) {
    const scene::Point middle = stage.game.stagePoint();
    for (const int stars : {2, ResultFlash::NO_STARS}) {
        SCOPED_TRACE(stars);
        flash->trigger(stars, "archie", false);
        // Checked before any frame has run. In the second round it also shows that trigger brings
        // the content back to the middle from the bottom edge, where the last dismissal left it.
        EXPECT_EQ(flash->content().position(), middle);
        stage.run(0.4);
        // At 0.4 s the content is still on its way; at 0.9 s it must rest exactly 78 points above
        // the middle.
        EXPECT_GT(flash->content().y(), middle.y - 78);
        EXPECT_LT(flash->content().y(), middle.y);
        stage.run(0.5);
        EXPECT_EQ(flash->content().position(), (middle - scene::Point{0, 78}));
        // Dismissed, it sinks to the stage's bottom edge before the next one comes.
        stage.game.waitUntil([&] { return flash->isReady(); }, "the flash to build up");
        tap();
        stage.run(1);
        EXPECT_EQ(flash->content().y(), stage.height());
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FlashTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet));

} // namespace

namespace {

using namespace controls::map;
using support::MapStage;

/// The map is often removed from inside the callbacks of its own overlays.
TEST(MapOverlayLifetimes, OverlaysMayBeDisposedFromTheirOwnCallbacks) {
    MapStage stage;
    std::shared_ptr<ResultFlash> flash;
    // Assigned to a variable declared beforehand, because the callback captures it by reference
    // and needs it filled by the time the flash completes.
    flash = stage.layer().add<ResultFlash>(stage.story, stage.sounds("star_prefix", "star_count"),
                                           stage.sound("result_notification"), [&] {
                                               // Disposing twice in a row must do no harm, even
                                               // while the flash is still in the middle of calling
                                               // this function.
                                               flash->dispose();
                                               flash->dispose();
                                           });
    flash->addNotification("+10", "currency_coins");
    flash->trigger(1, "archie", false);
    stage.run(4);
    ASSERT_TRUE(flash->isReady());
    flash->animateOut();
    // The callback comes about half a second in. The remaining second runs frames over the
    // disposed flash, so that any motion still attached to it would show.
    stage.run(1.5);
    EXPECT_TRUE(flash->disposed());

    std::shared_ptr<CharacterDialogue> dialogue =
        stage.layer().add<CharacterDialogue>(stage.story, stage.sounds("typing_prefix", "typing_count"));
    dialogue->trigger("dialogue_toot", "Bye.", [&] { dialogue->dispose(); });
    stage.run(1.5);
    // A dialogue runs its callback as soon as it is dismissed, so the second call may meet one
    // that has already disposed itself.
    dialogue->animateOut();
    dialogue->animateOut();
    stage.run(1);
    EXPECT_TRUE(dialogue->disposed());
}

} // namespace
