/*
 * Checks the options screen through real taps, sent signals and published messages, in a game
 * driven by GameDriver. The main fixture brings the game to its title and waits for loading to
 * finish before it subscribes, so its log holds what the test itself causes. Tests then open the
 * panel or run single context handlers, and compare layout, pixels, profile values and the log.
 * The last two tests build their own game because they need it before the screen exists or without
 * the fixture's setup.
 */
#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/OptionsComponent.h"
#include "contexts/SharedContext.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "models/user_profile/SharedModule.h"
#include "shell/App.h"
#include "shell/SoundProxy.h"
#include "support/game/GameDriver.h"
#include "views/options/OptionsScreen.h"

#include <gtest/gtest.h>

namespace {

using app::Publisher;
using contexts::OptionsComponent;
using support::Device;
using support::GameDriver;
using views::OptionsScreen;
using zintar::localization::Locale;

/// The game at its title, with the gear in the corner.
struct OptionsTest : testing::Test {
    explicit OptionsTest(support::GameOptions options = {}) : game(std::move(options)) {
        game.waitForScreen("title");
        game.waitForScreen(OptionsComponent::SCREEN);
        game.waitUntil([] { return app::App::instance()->assetManager().allLoaded(); }, "the start-up's loads");
        game.run(1);
        // Words end in a space so that a sequence such as "shown hidden " can be compared as one
        // string.
        Publisher::subscribe(Publisher::OPTION_MENU_SHOWN, [this] { log += "shown "; });
        Publisher::subscribe(Publisher::OPTION_MENU_HIDDEN, [this] { log += "hidden "; });
        Publisher::subscribe(Publisher::MUSIC_TOGGLED, [this](bool on) { log += on ? "music " : "silence "; });
    }

    OptionsScreen& screen() {
        // The screen must already be in the context, which the constructor ensures by waiting for
        // it. A screen of another type makes the cast throw.
        return dynamic_cast<OptionsScreen&>(*game.context().getScreen(OptionsComponent::SCREEN));
    }

    void run(contexts::HandlerName handler) {
        // The signal exists for the tests alone, and setting its list drops the handler of the
        // previous call, so one handler runs at a time.
        constexpr contexts::SignalName SIGNAL{"test"};
        game.context().setSignalHandlers(SIGNAL, {handler});
        game.context().sendSignal(SIGNAL);
    }

    /// Counts each time the signal is sent.
    int& countSignal(contexts::SignalName signal) {
        static constexpr contexts::HandlerName COUNTER{"test_counter"};
        // A deque keeps references to its elements valid when it grows at the end, so the handler
        // and the caller can both hold on to this counter. Registering the same name again does
        // not disturb signals wired earlier, since names are resolved at wiring.
        int& count = counts.emplace_back(0);
        game.context().registerSignalHandler(COUNTER, [&count] { ++count; });
        game.context().appendSignalHandlers(signal, {COUNTER});
        return count;
    }

    void openMenu() {
        // The plate toggles, so calling this with the panel open would close it. The 0.6 seconds
        // let the panel reach its place.
        game.tap(screen().plate());
        game.run(0.6);
    }

    // Centres the panel vertically: a stage 600 high and a panel 400 high give 100.
    double restingY() const { return (app::Config::stageHeight() - screen().menu().height()) / 2; }
    // Lets const members such as restingY() use the lookup above.
    OptionsScreen& screen() const { return const_cast<OptionsTest*>(this)->screen(); }

    GameDriver game;
    std::string log;
    std::deque<int> counts;
};

TEST_F(OptionsTest, TheGearOpensAndClosesThePanelAndATapHalfwayTurnsItBack) {
    EXPECT_FALSE(screen().dimming().visible());
    // A twentieth of the way across and halfway down, a spot the panel does not cover, so the
    // pixel shows the dimming alone.
    const scene::Point beside = game.stagePoint(0.05, 0.5);
    const platform::Rgba before = game.pixel(beside);
    openMenu();
    const platform::Rgba after = game.pixel(beside);
    // Dimming leaves 40% of the brightness: channels adding up to 300 should come to about 120.
    // The margin of 6 is for the sum of all three.
    EXPECT_NEAR(after.r + after.g + after.b, 0.4 * (before.r + before.g + before.b), 6) << "the stage is darkened";
    EXPECT_EQ(log, "shown ");
    EXPECT_TRUE(screen().dimming().visible());
    EXPECT_DOUBLE_EQ(screen().menu().y(), restingY());
    EXPECT_DOUBLE_EQ(screen().gear().rotation(), 1.8);

    screen().showMenu(true);
    EXPECT_EQ(log, "shown ") << "opening an open panel says nothing";

    // A tap beside the panel is swallowed, and only the gear closes it.
    game.tap(beside);
    EXPECT_TRUE(screen().isMenuOpen());
    game.tap(screen().plate());
    // A tenth of a second is too short for the panel to finish closing, so the second tap catches
    // it on its way.
    game.run(0.1);
    game.tap(screen().plate());
    // The messages go out with the tap and not at the end of the movement, so both are logged
    // before the game runs on.
    EXPECT_EQ(log, "shown hidden shown ");
    game.run(0.6);
    // A turned-back panel must end exactly where an undisturbed one does.
    EXPECT_DOUBLE_EQ(screen().menu().y(), restingY());

    game.tapText(Locale::text(1020));
    game.run(0.5);
    EXPECT_EQ(log, "shown hidden shown hidden ");
    EXPECT_FALSE(screen().menu().visible());
    EXPECT_FALSE(screen().dimming().visible());
    EXPECT_EQ(screen().gear().rotation(), 0);
}

// One tap has to change four things together: the published message, the sound system's switch,
// the tick and the volume saved in the profile. The profile stores the switch as a volume of 0 or
// 1.
TEST_F(OptionsTest, TheMusicSwitchTogglesTheMusicAndTheProfile) {
    openMenu();
    game.tap(screen().menu().music());
    game.frame();
    EXPECT_EQ(log, "shown silence ");
    EXPECT_FALSE(app::SoundProxy::isMusicOn());
    EXPECT_FALSE(screen().menu().music().checked());
    EXPECT_EQ(models::Models::sharedModule().musicVolume(), 0);

    game.tap(screen().menu().music());
    game.frame();
    EXPECT_EQ(log, "shown silence music ");
    EXPECT_TRUE(screen().menu().music().checked());
    EXPECT_EQ(models::Models::sharedModule().musicVolume(), 1);

    game.tap(screen().menu().sound());
    game.frame();
    EXPECT_FALSE(app::SoundProxy::isSoundOn());
    EXPECT_FALSE(screen().menu().sound().checked());
    EXPECT_EQ(models::Models::sharedModule().soundVolume(), 0);
}

TEST_F(OptionsTest, InARaceTheCreditsMoveUpForTheExit) {
    const auto& menu = screen().menu();
    EXPECT_FALSE(menu.exitGameplay().visible());
    const double creditsY = menu.credits().y();
    // Credits sit in the second of three equal rows and back in the third, so with rows 50 apart
    // they stand at 50 and 100. The first row is free until the exit is shown.
    EXPECT_DOUBLE_EQ(menu.back().y(), 2 * creditsY);

    run(contexts::HANDLER_SHOW_EXIT_GAMEPLAY_BUTTON);
    // Credits take the free first row and the exit takes the second, where credits stood.
    EXPECT_EQ(menu.credits().y(), 0);
    EXPECT_TRUE(menu.exitGameplay().visible());
    EXPECT_EQ(menu.exitGameplay().y(), creditsY);

    run(contexts::HANDLER_SHOW_PAUSE_BUTTON);
    // Pause and gear stand in for each other: showing one hides the other, and hiding pause brings
    // the gear back.
    EXPECT_FALSE(screen().gear().visible());
    EXPECT_TRUE(screen().pause().visible());
    run(contexts::HANDLER_HIDE_PAUSE_BUTTON);
    run(contexts::HANDLER_HIDE_EXIT_GAMEPLAY_BUTTON);
    EXPECT_TRUE(screen().gear().visible());
    EXPECT_EQ(menu.credits().y(), creditsY);
    EXPECT_FALSE(menu.exitGameplay().visible());
}

TEST_F(OptionsTest, TheSwitchesShareOutTheRoomThatNeitherTheExitNorTheDriversRowFills) {
    using views::OptionMenu;
    const auto& menu = screen().menu();
    // Measures the free room above the music switch and below the sound switch. Credits are taken
    // in the coordinates of the switches' parent, since the values could not be compared
    // otherwise.
    const auto gaps = [&] {
        const scene::Rect credits = menu.credits().getBounds(menu.music().parent());
        return std::pair{menu.music().y() - OptionMenu::MARGIN, credits.y - (menu.sound().y() + menu.sound().height())};
    };
    const auto [above, below] = gaps();
    EXPECT_GT(above, OptionMenu::PADDING);
    // The spare height is split evenly above and below the pair, while the distance between the
    // two switches stays at PADDING.
    EXPECT_NEAR(above, below, 0.5);
    EXPECT_DOUBLE_EQ(menu.sound().y(), menu.music().y() + menu.music().height() + OptionMenu::PADDING);

    // The exit and the driver's row each stand below the switches where they began.
    for (const contexts::HandlerName show :
         {contexts::HANDLER_SHOW_EXIT_GAMEPLAY_BUTTON, contexts::HANDLER_SHOW_AVATAR_SELECT}) {
        // Either row uses up the spare room, so the gap above the music switch shrinks to PADDING.
        run(show);
        EXPECT_DOUBLE_EQ(menu.music().y(), OptionMenu::MARGIN + OptionMenu::PADDING);
        EXPECT_DOUBLE_EQ(menu.sound().y(), menu.music().y() + menu.music().height() + OptionMenu::PADDING);
        // Each row is hidden again before the next is shown, and the gap must return to what it
        // was at first.
        run(show == contexts::HANDLER_SHOW_AVATAR_SELECT ? contexts::HANDLER_HIDE_AVATAR_SELECT
                                                         : contexts::HANDLER_HIDE_EXIT_GAMEPLAY_BUTTON);
        EXPECT_NEAR(gaps().first, above, 0.01);
    }
}

// Both signals append to one string, so the order in which they are sent can be checked. The race
// has to resume, on the hiding of the options, before the exit signal cancels it.
TEST_F(OptionsTest, LeavingARaceWaitsForAYesThenResumesItBeforeCancellingIt) {
    int& credits = countSignal(contexts::SIGNAL_OPTION_CREDITS_CLICKED);
    std::string order;
    static constexpr contexts::HandlerName NOTE_UNPAUSE{"test_unpause"}, NOTE_EXIT{"test_exit"};
    game.context().registerSignalHandler(NOTE_UNPAUSE, [&] { order += "resumed "; });
    game.context().registerSignalHandler(NOTE_EXIT, [&] { order += "left "; });
    game.context().appendSignalHandlers(contexts::SIGNAL_OPTION_SCREEN_HIDDEN, {NOTE_UNPAUSE});
    game.context().appendSignalHandlers(contexts::SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED, {NOTE_EXIT});
    run(contexts::HANDLER_SHOW_EXIT_GAMEPLAY_BUTTON);
    openMenu();

    game.tapText(Locale::text(53));
    // Declining closes the question and nothing else: the panel stays open and neither signal is
    // sent.
    game.tapText(Locale::text(1015));
    game.waitForScreenToGo("msg");
    EXPECT_TRUE(screen().isMenuOpen());
    EXPECT_EQ(order, "");

    game.tapText(Locale::text(53));
    // Waits for the second question to be up before answering it, as the tap needs its button
    // there.
    game.waitForText(Locale::text(3000));
    game.tapText(Locale::text(1014));
    EXPECT_EQ(order, "resumed left ");
    EXPECT_FALSE(screen().isMenuOpen());
    // The exit stands in the row that credits held before, so a tap on it must not count as one on
    // credits.
    EXPECT_EQ(credits, 0);
}

TEST_F(OptionsTest, TheAvatarRowShowsOnTheMapAndMarksWhatTheProfileHolds) {
    const controls::AvatarSelect* avatars = screen().menu().avatars();
    ASSERT_NE(avatars, nullptr);
    EXPECT_FALSE(avatars->visible());
    run(contexts::HANDLER_SHOW_AVATAR_SELECT);
    openMenu();
    ASSERT_EQ(avatars->avatars().size(), 2U);
    // The avatars stand side by side with a gap of 3: if the first is 60 wide, the second begins
    // at 63.
    EXPECT_EQ(avatars->avatars()[1]->x(), avatars->avatars()[0]->width() + 3);
    EXPECT_EQ(avatars->frame().x(), 0) << "the saved choice is marked from the start";

    std::vector<std::string> picked;
    Publisher::subscribe(Publisher::PUZZLE_AVATAR_SELECTED,
                         [&](const std::string& avatar) { picked.push_back(avatar); });
    // Bounds relative to null are in stage coordinates, which is what taps and drags are given in.
    const scene::Rect edith = avatars->avatars()[1]->getBounds(nullptr);
    const scene::Point middle{edith.x + edith.width / 2, edith.y + edith.height / 2};
    // The drag starts at the centre and goes down by a full height, so it is released half a
    // height below the avatar's edge.
    game.drag(middle, middle + scene::Point{0, edith.height});
    EXPECT_TRUE(picked.empty()) << "a press dragged away picks nothing";
    game.tap(middle);
    EXPECT_EQ(picked, std::vector<std::string>{"edith"});
    // A tap just publishes the name. The frame follows the profile, so it stays on the first
    // avatar until setAvatar() below stores the new choice.
    EXPECT_EQ(avatars->frame().x(), 0) << "the row waits for the profile";

    models::Models::instance().setGameMode(models::GM_PUZZLE);
    models::Models::puzzleModule().setAvatar("edith");
    game.frame();
    EXPECT_TRUE(avatars->frame().visible());
    EXPECT_EQ(avatars->frame().x(), avatars->avatars()[1]->x());

    run(contexts::HANDLER_HIDE_AVATAR_SELECT);
    EXPECT_FALSE(avatars->visible());
}

struct PhoneOptionsTest : OptionsTest {
    PhoneOptionsTest() : OptionsTest({.device = Device::Phone}) {}
};

TEST_F(PhoneOptionsTest, ThePlateIsSmallerAndCloserToTheCornerInPortrait) {
    const scene::Rect plate = screen().plate().getBounds(nullptr);
    EXPECT_DOUBLE_EQ(screen().plate().scaleX(), 0.8);
    // On a phone the scaled plate keeps 4 from the top and 4 from the right edge of the stage.
    EXPECT_DOUBLE_EQ(plate.y, 4);
    EXPECT_DOUBLE_EQ(plate.right(), app::Config::stageWidth() - 4);
    openMenu();
    const scene::Rect panel = screen().menu().getBounds(nullptr);
    // The panel has to fit within the narrower portrait width on both sides.
    EXPECT_GE(panel.x, 0);
    EXPECT_LE(panel.right(), app::Config::stageWidth());
}

TEST(OptionsBeforeLoading, WhatTheFlowAsksBeforeTheScreenIsBuiltIsThereOnceItIs) {
    GameDriver game;
    // Guards the premise of the test: if the screen were already up, the signal below would prove
    // nothing about requests made early.
    ASSERT_FALSE(game.isOnScreen(OptionsComponent::SCREEN));
    constexpr contexts::SignalName SIGNAL{"test"};
    game.context().setSignalHandlers(SIGNAL, {contexts::HANDLER_SHOW_AVATAR_SELECT, contexts::HANDLER_SHOW_PAUSE_BUTTON,
                                              contexts::HANDLER_SHOW_EXIT_GAMEPLAY_BUTTON,
                                              contexts::HANDLER_SHOW_OPTIONS_MENU});
    // The handlers run with no screen to act on, so what they ask for has to be remembered and
    // applied once the screen is built.
    game.context().sendSignal(SIGNAL);
    game.waitForScreen(OptionsComponent::SCREEN);
    const auto& screen = dynamic_cast<OptionsScreen&>(*game.context().getScreen(OptionsComponent::SCREEN));
    EXPECT_TRUE(screen.menu().avatars()->visible());
    EXPECT_TRUE(screen.pause().visible());
    EXPECT_FALSE(screen.gear().visible());
    EXPECT_TRUE(screen.menu().exitGameplay().visible());
    EXPECT_TRUE(screen.menu().music().checked());
}

TEST(AvatarSelectRules, TheFrameKeepsItsPlaceForAnUnknownName) {
    GameDriver game;
    game.waitForScreen(OptionsComponent::SCREEN);
    const auto& menu = dynamic_cast<OptionsScreen&>(*game.context().getScreen(OptionsComponent::SCREEN)).menu();
    auto& avatars = const_cast<controls::AvatarSelect&>(*menu.avatars());
    avatars.updateAvatar("edith");
    // A name that matches no avatar leaves the frame visible on the one marked before, here the
    // second.
    avatars.updateAvatar("nobody");
    EXPECT_TRUE(avatars.frame().visible());
    EXPECT_EQ(avatars.frame().x(), avatars.avatars()[1]->x());
    // The row keeps to the right of the switches' width, and the label takes the rest.
    EXPECT_DOUBLE_EQ(avatars.label().width() + avatars.avatars()[1]->x() + avatars.avatars()[1]->width(), 198);
}

} // namespace
