/*
 * Exercises the screens around the game itself: the loading splash and spinner, title, backdrop,
 * message box, notifications and credits. Most tests start a whole game, wait for the title and
 * its loads, send the flow's signals or tap the stage, and then compare screens, positions and
 * signal counts after a set time. The checks just before and just after a moment fix how long a
 * fade or a delay may take. Message boxes and notifications are driven through their components in
 * the shared context, which also owns the layers and the screens by name.
 */
#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/LoadingSplashComponent.h"
#include "contexts/SharedContext.h"
#include "controls/PushButton.h"
#include "display/ParallaxDescription.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/game_modes/PuzzleMode.h"
#include "scene/BitmapFont.h"
#include "shell/App.h"
#include "support/game/GameDriver.h"
#include "views/options/OptionsScreen.h"
#include "views/shell/BackdropScreen.h"
#include "views/shell/CreditsScreen.h"
#include "views/shell/MessageBoxScreen.h"
#include "views/shell/NotificationScreen.h"
#include "views/shell/TitleScreen.h"

#include <gtest/gtest.h>

namespace {

using namespace contexts;
using support::Device;
using support::GameDriver;

/// A game that has finished starting, with a way to count what the flow does.
struct ShellTest : testing::Test {
    // Waits for the loads as well as the title, since a load still running could bring up the
    // spinner or hold back what a test looks at.
    explicit ShellTest(support::GameOptions options = {}) : game(std::move(options)) {
        game.waitForScreen("title");
        game.waitUntil([] { return app::App::instance()->assetManager().allLoaded(); }, "the start-up's loads");
    }

    /// Counts each time the signal is sent.
    int& countSignal(SignalName signal) {
        // The handler name is the same on each call. A count begun earlier in a test goes on after
        // a second one is registered under that name, as the credits test with its two counts
        // relies on. The deque keeps the returned references valid.
        static constexpr HandlerName COUNTER{"test_counter"};
        auto& count = counts.emplace_back(0);
        context().registerSignalHandler(COUNTER, [&count] { ++count; });
        context().appendSignalHandlers(signal, {COUNTER});
        return count;
    }

    void send(SignalName signal) { context().sendSignal(signal); }

    SharedContext& context() { return dynamic_cast<SharedContext&>(game.context()); }

    template <class Screen>
    Screen& screen(std::string_view name) {
        // The screen must have been built already, as the pointer is used unchecked. A screen of
        // another class makes the cast throw, which fails the test.
        return dynamic_cast<Screen&>(*context().getScreen(name));
    }

    GameDriver game;
    std::deque<int> counts;
};

// The share is the finished screens plus the loaded part of the current one, over the total. With
// 6 screens, 4 left and a quarter loaded, that is 2.25 / 6 = 0.375. When none are left and the
// assets are at 1, the result is held at 1 instead of 7 / 6. With a total of 0 there is nothing to
// divide by, and the assets' share is the answer.
TEST(LoadingSplash, CountsFinishedScreensAndTheShareOfTheOneLoading) {
    const struct {
        int total;
        int left;
        double assets;
        double progress;
    } cases[] = {
        {6, 6, 0.5, 0.5 / 6}, {6, 4, 0.25, 0.375}, {6, 0, 1, 1}, {0, 0, 0.4, 0.4}, {0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LoadingSplashComponent::progress(c.total, c.left, c.assets), c.progress)
            << c.total << " " << c.left << " " << c.assets;
    }
}

TEST(LoadingSplash, FillsUpAndGoesWhenEverythingHasLoaded) {
    std::vector<double> published;
    zintar::janitor::Janitor janitor;
    // Subscribes before the game is made, because the first percentages are published while it
    // starts.
    janitor.subscribe(app::Publisher::LOADING_PERCENT_CHANGED, [&](double value) { published.push_back(value); });
    GameDriver game;
    bool spinnerSeen = false;
    game.waitUntil(
        [&] {
            // Looked at again on each check while waiting, since a spinner that came up briefly
            // would be gone by the end.
            spinnerSeen = spinnerSeen || game.context().isScreenShown("loading_spinner");
            return !game.context().isScreenShown("loading");
        },
        "the splash to go");
    ASSERT_GT(published.size(), 2U);
    EXPECT_LT(published.front(), 0.5);
    EXPECT_EQ(published.back(), 1);
    EXPECT_FALSE(spinnerSeen);
    EXPECT_TRUE(app::App::instance()->assetManager().allRequiredAssetsLoaded());
    EXPECT_EQ(game.context().getScreen("loading"), nullptr);
}

// The tutorial's page is requested because the start-up leaves it out, which gives the spinner a
// later load to wait for. When the load is done the screen is hidden but stays built. The page is
// released at the end, as the test asked for it.
TEST_F(ShellTest, TheSpinnerComesUpForALaterLoadAndStaysBuilt) {
    auto& assets = app::App::instance()->assetManager();
    const auto page = assets.requestAsset("texturepage:" + app::Config::at("textures.tutorial").text());
    assets.beginLoad();
    game.frame();
    EXPECT_TRUE(context().isScreenShown("loading_spinner"));
    game.waitUntil([&] { return !context().isScreenShown("loading_spinner"); }, "the spinner to go");
    EXPECT_TRUE(page->loaded());
    EXPECT_NE(context().getScreen("loading_spinner"), nullptr);
    page->release();

    // Only a change of the share moves it.
    context().showScreen("loading_spinner");
    game.run(1.3);
    game.snap("loading-spinner");
    EXPECT_TRUE(context().isScreenShown("loading_spinner"));
}

// The press alone must not count, even after three frames. The release finishes the tap, and the
// further tap while the title is leaving must not send the signal again. The screen is then
// dropped, not just hidden.
TEST_F(ShellTest, OnlyAFinishedTapOnTheTitleCountsAndOnlyOnce) {
    const int& hidden = countSignal(SIGNAL_TITLE_SCREEN_HIDDEN);
    game.press(game.stagePoint());
    game.frames(3);
    EXPECT_EQ(hidden, 0);
    game.release(game.stagePoint());
    game.frame();
    game.tap(game.stagePoint());
    game.waitForScreenToGo("title");
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(context().getScreen("title"), nullptr);
}

/// The title on every stage: its prompt stands on a plate of its own rather than on the rooftops.
struct TitleLook : testing::TestWithParam<Device> {};

TEST_P(TitleLook, ThePromptStandsOnAPlateOfItsOwn) {
    GameDriver game({.device = GetParam()});
    game.waitForScreen("title");
    game.run(0.5);
    const auto& title = dynamic_cast<views::TitleScreen&>(*game.context().getScreen("title"));
    const scene::Rect stage{0, 0, app::Config::stageWidth(), app::Config::stageHeight()};
    // The bounds are taken in the coordinates of the whole stage, so plate, words and stage can be
    // compared although they sit in different parents.
    const scene::Rect plate = title.promptPlate().getBounds(nullptr);
    const scene::Rect words = title.prompt().transformTo(nullptr).apply(title.prompt().textBounds());
    EXPECT_TRUE(support::inside(stage, plate));
    // Inside the plate's brass band, with room to either side.
    EXPECT_TRUE(support::inside(plate.inflated(-5), words));
    EXPECT_GE(words.x - plate.x, 12);
    EXPECT_GE(plate.right() - words.right(), 12);
    EXPECT_LT(title.childIndex(title.promptPlate()), title.childIndex(title.prompt())) << "behind the words";
    EXPECT_TRUE(title.promptPlate().visible());
    EXPECT_EQ(title.promptPlate().alpha(), 1) << "steady while the words pulse";
    game.snap("title");
}

// Looks at the sky as it stands two seconds in. Layers outside the stage at that moment are passed
// over, and any sun, airship or balloon that shows has to be whole and clear of the logo, the
// prompt's plate and the options gear.
TEST_P(TitleLook, TheSkyShowsAWholeSunAndAirshipClearOfTheTitle) {
    GameDriver game({.device = GetParam()});
    game.waitForScreen("title");
    game.waitUntil([] { return app::App::instance()->assetManager().allLoaded(); }, "the start-up's loads");
    game.run(2);
    const auto& title = dynamic_cast<views::TitleScreen&>(*game.context().getScreen("title"));
    const auto& options = dynamic_cast<views::OptionsScreen&>(*game.context().getScreen("options"));
    const scene::Rect stage{0, 0, app::Config::stageWidth(), app::Config::stageHeight()};
    const std::pair<const char*, scene::Rect> titleParts[] = {
        {"logo", title.logo().getBounds(nullptr)},
        {"prompt plate", title.promptPlate().getBounds(nullptr)},
        {"options gear", options.gear().getBounds(nullptr)},
    };

    // The layers are told apart by where the description puts them.
    const auto description = zintar::display::ParallaxDescription::read(
        app::Config::at(app::Config::isPortraitMode() ? "background_portrait" : "background"));
    // A layer does not give its image's name, so it is matched to the description by its starting
    // place and speed. Comparing for equality works because the layer carries the description's
    // own numbers. Containers and looping entries are left out, and a layer without a match gives
    // an empty name, which the loop below skips. Two entries with the same place and speed would
    // both be taken for the first.
    const auto imageOf = [&](const zintar::display::ParallaxSprite& layer) -> std::string {
        for (const auto& entry : description.layers) {
            if (!entry.container && !entry.loop && entry.x == layer.baseX && entry.y == layer.baseY &&
                entry.speed == layer.speed) {
                return entry.image;
            }
        }
        return {};
    };

    auto& map = dynamic_cast<views::BackdropScreen&>(*game.context().getScreen("backdrop")).parallaxMap();
    int suns = 0;
    int airships = 0;
    for (std::size_t i = 0; i < map.childCount(); ++i) {
        const auto* layer = dynamic_cast<const zintar::display::ParallaxSprite*>(map.childAt(i).get());
        const std::string image = layer ? imageOf(*layer) : "";
        if (image != "sun" && !image.ends_with("airship") && !image.ends_with("balloon")) {
            continue;
        }
        scene::Rect shown = layer->getBounds(nullptr);
        if (image == "sun") {
            // The rays reach 0.3 of the frame from its middle; beyond them is the glow, which may fade off the edge.
            shown = shown.inflated(-0.2 * shown.width);
        }
        if (!support::overlap(stage, shown)) {
            continue;
        }
        // A balloon has to meet the same rules as an airship but does not count as one, so the
        // check below needs a real airship in view.
        suns += image == "sun";
        airships += image.ends_with("airship");
        EXPECT_TRUE(support::inside(stage, shown)) << image << " is cut at the edge of the stage";
        for (const auto& [part, bounds] : titleParts) {
            EXPECT_FALSE(support::overlap(shown, bounds)) << image << " stands on the " << part;
        }
    }
    EXPECT_EQ(suns, 1);
    EXPECT_GE(airships, 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, TitleLook, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

// The signal that the backdrop is hidden is sent at once, while the screen itself stays for about
// two seconds: it is still there at 1.9 and gone at 2.1.
TEST_F(ShellTest, TheBackdropLingersAfterItsHideAndStartsFromTheGroundOnEachShow) {
    const int& hidden = countSignal(SIGNAL_BACKDROP_HIDDEN);
    auto& backdrop = screen<views::BackdropScreen>("backdrop");
    // Moves the backdrop up by hand, so that finding it at 0 after the next show proves that it
    // was set back.
    backdrop.parallaxMap().setY(300);
    game.context().sendSignal(SIGNAL_PUZZLE_SHOWN);
    EXPECT_EQ(hidden, 1);
    game.run(1.9);
    EXPECT_TRUE(game.isOnScreen("backdrop"));
    game.run(0.2);
    EXPECT_FALSE(game.isOnScreen("backdrop"));
    // Behind the map it holds no pages, and it comes back on the stage only with all of them.
    EXPECT_FALSE(backdrop.parallaxMap().hasPage(0));

    game.context().sendSignal(SIGNAL_PUZZLE_HIDDEN);
    EXPECT_TRUE(game.isOnScreen("backdrop"));
    EXPECT_EQ(backdrop.parallaxMap().currentY, 0);
    game.waitUntil([&] { return backdrop.parallaxMap().hasPage(0) && backdrop.parallaxMap().hasPage(1); },
                   "the backdrop's pages", 0.1);
}

// A pause reaches the backdrop while it is on the stage and is ignored once it has gone. The end
// of a pause is taken in both states, because a backdrop that left while frozen would otherwise
// come back frozen.
TEST_F(ShellTest, TheBackdropFreezesForAPauseAndAlwaysTakesTheUnpause) {
    auto& backdrop = screen<views::BackdropScreen>("backdrop");
    const auto pause = [](bool paused) { app::Publisher::send_p(app::Publisher::MODEL_GAME_PAUSE, paused); };
    pause(true);
    EXPECT_TRUE(backdrop.isPaused());

    send(SIGNAL_PUZZLE_SHOWN);
    game.waitForScreenToGo("backdrop");
    pause(false);
    EXPECT_FALSE(backdrop.isPaused());
    pause(true);
    EXPECT_FALSE(backdrop.isPaused());
}

TEST_F(ShellTest, TheBackdropClimbsWithTheUsersBoard) {
    auto& backdrop = screen<views::BackdropScreen>("backdrop");
    models::Models& models = models::Models::instance();
    // The order matters here. The mode has to exist before it gets a level, and the board is set
    // up before its first player is handed to the computer and the game is set ready.
    models.setGameMode(models::GM_PUZZLE);
    models::Models::puzzleMode().setLevel("normal", 1);
    models::Models::gameMode().initializeGame();
    models.setSimAIControlled(models::PID_FIRST, 1);
    models::Models::gameMode().setReady();
    // Drawing is switched off because the wait may cover up to 120 seconds of play and the test
    // needs no picture.
    game.setRasterising(false);
    const double start = backdrop.parallaxMap().currentY;
    game.waitUntil([&] { return backdrop.parallaxMap().currentY > start + 20; }, "the backdrop to climb", 120);
}

// With the map up the backdrop is away, so the credits have to bring it and take it back. Showing
// the map twice must not make them bring it twice. Once the map is hidden the backdrop is there in
// its own right, and opening and closing the credits must leave both counts alone.
TEST_F(ShellTest, CreditsOverTheMapBringTheBackdropOnceHoweverOftenTheMapShows) {
    const int& shown = countSignal(SIGNAL_BACKDROP_SHOWN);
    send(SIGNAL_PUZZLE_SHOWN);
    send(SIGNAL_PUZZLE_SHOWN);
    send(SIGNAL_OPTION_CREDITS_CLICKED);
    EXPECT_EQ(shown, 1);
    // Counting starts here, after the map has already sent the backdrop away, so the 1 below is
    // the hide that comes from leaving the credits.
    const int& hidden = countSignal(SIGNAL_BACKDROP_HIDDEN);
    send(SIGNAL_CREDITS_CLICKED);
    EXPECT_EQ(hidden, 1);

    send(SIGNAL_PUZZLE_HIDDEN);
    EXPECT_EQ(shown, 2);
    send(SIGNAL_OPTION_CREDITS_CLICKED);
    send(SIGNAL_CREDITS_CLICKED);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 1);
}

struct MessageBoxTest : ShellTest {
    // Buttons that are hidden, or whose parents are, still turn up in the search and are left out,
    // so the index counts what the player can see. An index beyond them throws and fails the test.
    controls::PushButton& button(int index) {
        auto buttons = game.findAll<controls::PushButton>();
        std::erase_if(buttons, [](auto* found) { return !found->isChainVisible(); });
        return *buttons.at(index);
    }

    int visibleButtons() {
        return static_cast<int>(std::ranges::count_if(game.findAll<controls::PushButton>(),
                                                      [](auto* found) { return found->isChainVisible(); }));
    }

    MessageBoxComponent& box() { return context().messageBoxComponent(); }
    double boxX() { return button(0).parent()->x(); }
    // Each callback adds its own character, so the text shows which ones ran and in what order.
    std::string log;
};

// Three labels are given but two buttons appear, so the third label and its callback go unused.
// Tapping runs a button's callback and leaves the box open, which is why both can be tapped in
// turn and the log reads RL.
TEST_F(MessageBoxTest, ButtonsFollowTheLabelsAndTheirCallbacks) {
    box().showMessageBox("Two", "", {"Left", "Right", "Third"},
                         {[this] { log += 'L'; }, [this] { log += 'R'; }, [this] { log += '3'; }});
    game.waitForText("Two");
    game.run(1);
    EXPECT_EQ(visibleButtons(), 2);
    EXPECT_EQ(button(0).x(), 25);
    EXPECT_EQ(button(0).text(), "Left");
    game.tapText("Right");
    game.tapText("Left");
    EXPECT_EQ(log, "RL");

    // The box is still open and is filled anew in place. A single button is centred, its left edge
    // at half of what the box's width leaves over. With no callbacks given, tapping it does
    // nothing.
    box().showMessageBox("One", "", {"Only"}, {});
    game.frame();
    EXPECT_EQ(visibleButtons(), 1);
    const double boxWidth = button(0).parent()->width();
    EXPECT_DOUBLE_EQ(button(0).x(), (boxWidth - button(0).width()) / 2);
    game.tapText("Only");
    EXPECT_EQ(log, "RL");
    EXPECT_TRUE(game.isOnScreen("msg"));

    box().hideMessageBox();
    game.waitForScreenToGo("msg");
    EXPECT_NE(context().getScreen("msg"), nullptr);
}

// Message and picture share a band that starts at 30 and is 88 high. The picture gets what the
// text leaves: a text 38 high would leave 50 and start at 80. Without a picture the same text
// field takes the whole band again.
TEST_F(MessageBoxTest, APictureSharesTheBandWithTheMessage) {
    box().showMessageBox("With", "button_back_up", {"A", "B"}, {}, {"", "button_forward_up"});
    const auto& text = dynamic_cast<const scene::TextField&>(game.waitForText("With"));
    const double pictureHeight = 88 - text.height();
    EXPECT_EQ(text.y(), 30 + pictureHeight);
    EXPECT_GT(pictureHeight, 0);

    box().showMessageBox("Without", "", {"A", "B"}, {});
    EXPECT_EQ(text.y(), 30);
    EXPECT_EQ(text.height(), 88);
}

TEST_F(MessageBoxTest, AskClosesTheBoxBeforeItsAnswerRuns) {
    bool yes = false;
    // The answer itself looks at the box, which must already refuse touches by then. An answer can
    // therefore open another box without having it closed after it.
    box().ask("Sure?", [&] { yes = !game.context().getScreen("msg")->touchable(); });
    game.run(1);
    game.tapText("Yes");
    EXPECT_TRUE(yes);
    game.waitForScreenToGo("msg");
}

TEST_F(ShellTest, ToastsRiseRestAndSinkOneAfterAnother) {
    std::string log;
    auto& notices = context().notificationComponent();
    notices.queueMessage("First", "", [&] { log += '1'; });
    notices.queueMessage("Second", "", [&] {
        log += '2';
        context().notificationComponent().queueMessage("Third", "", [&] { log += '3'; });
    });
    const auto first = game.find<scene::TextField>([](auto& field) { return field.text() == "First"; });
    ASSERT_NE(first, nullptr);
    auto& toast = *first->parent();
    EXPECT_NEAR(toast.y(), 640, 1);
    game.run(0.5);
    EXPECT_NEAR(toast.y(), 340, 1);
    game.run(1.25);
    EXPECT_EQ(log, "");
    game.run(0.1);
    EXPECT_EQ(log, "1");
    game.waitForText("Second");
    game.run(1.85);
    EXPECT_EQ(log, "12");
    game.waitForText("Third");
    game.run(1.85);
    EXPECT_EQ(log, "123");
    game.frame();
    EXPECT_EQ(context().getScreen("notification"), nullptr);

    // Queued after the screen was dropped, so it has to be built again. With a picture given, the
    // text is aligned to the left and moved over to make room.
    notices.queueMessage("Again", "check_on");
    const auto& text = dynamic_cast<const scene::TextField&>(game.waitForText("Again"));
    EXPECT_EQ(text.hAlign(), scene::HAlign::Left);
    EXPECT_GT(text.x(), 21);
}

struct CreditsTest : ShellTest {
    // An entry with one number is a gap of that height. One with three holds the text's size, the
    // index of its font and the words. The second line asks for a font that does not exist, to
    // show that it falls back to the default one.
    CreditsTest()
        : ShellTest({.config = R"({"credits": {"credits": [[40], [32, 0, "first"], [20], [24, 1, "second"]],
                                               "fonts": ["default", "nowhere"], "spacing": 10,
                                               "scroll_speed": 60}})"}) {}
};

TEST_F(CreditsTest, LinesStackInTheirFontsAndComeRoundAgain) {
    send(SIGNAL_OPTION_CREDITS_CLICKED);
    game.waitForScreen("credits");
    auto& credits = screen<views::CreditsScreen>("credits");
    const auto font = scene::BitmapFont::find("default");
    // A line's height is the font's line height scaled to the asked size, with the fraction cut
    // off. The second line then starts below the gap of 40, the first line, the spacing of 10 and
    // the gap of 20.
    const int first = static_cast<int>(32 / font->size() * font->lineHeight());
    const int second = static_cast<int>(24 / font->size() * font->lineHeight());
    ASSERT_EQ(credits.texts().size(), 2U);
    EXPECT_EQ(credits.texts()[0]->y(), 40);
    EXPECT_EQ(credits.texts()[0]->height(), first);
    EXPECT_EQ(credits.texts()[1]->y(), 40 + first + 10 + 20);
    EXPECT_EQ(credits.texts()[1]->fontName(), "default");
    EXPECT_EQ(credits.texts()[1]->height(), second);

    zintar::display::Sprite& scroll = *credits.scrollLayer();
    const double content = first + 30 + second;
    const double start = scroll.y();
    game.run(1);
    EXPECT_NEAR(scroll.y(), start - 60, 2);
    // The scroll has to be seen above zero first. Without this wait, the place where it started
    // could be taken for its return from below.
    game.waitUntil([&] { return scroll.y() < 0; }, "the credits to pass the middle");
    game.waitUntil([&] { return scroll.y() > 400; }, "the credits to come round");
    EXPECT_NEAR(scroll.y(), 600, 3);
    EXPECT_GT(content, 0);
}

// Decorating moves the line down by 30, from 40 to 70, and returns the running height raised by
// the same 30, from 150 to 180. The line no longer counts among the plain texts, and the border is
// centred on its middle.
TEST_F(CreditsTest, ADecoratedLineMovesDownInsideItsBorder) {
    send(SIGNAL_OPTION_CREDITS_CLICKED);
    game.waitForScreen("credits");
    auto& credits = screen<views::CreditsScreen>("credits");
    const auto line = credits.texts()[0];
    EXPECT_EQ(credits.decorate(line, 150), 180);
    EXPECT_EQ(line->y(), 70);
    EXPECT_EQ(credits.texts().size(), 1U);
    const auto* border = game.find<controls::SelectionBorder>();
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->y(), 70);
    EXPECT_DOUBLE_EQ(border->x() + border->selWidth / 2, line->width() / 2);
    EXPECT_NE(game.find<scene::TextField>([](auto& field) { return field.text() == "AMAZING!"; }), nullptr);
    game.run(1);
    EXPECT_GT(border->animTime, 0.9);
}

// Opening the credits fades the base layer out: it still shows after half a second and is gone
// after one and a half. The options layer must keep its full alpha throughout, even while it is
// set invisible.
TEST_F(CreditsTest, OnlyTheBackdropStaysBehindTheCredits) {
    auto& base = context().getLayer(LAYER_BASE);
    auto& options = context().getLayer(LAYER_OPTIONS);
    options.setVisible(false);
    send(SIGNAL_OPTION_CREDITS_CLICKED);
    game.run(0.5);
    EXPECT_GT(base.alpha(), 0);
    game.run(1);
    EXPECT_EQ(base.alpha(), 0);
    EXPECT_EQ(options.alpha(), 1);

    const int& hidden = countSignal(SIGNAL_CREDITS_HIDDEN);
    // The tap starts the way out but does not end the credits at once. The base layer stays at 0
    // for the first 0.9 seconds, the signal has come after 1.2, and the layer is back in full 1.2
    // seconds later.
    game.tap(game.stagePoint(0.2, 0.2));
    game.frame();
    EXPECT_EQ(hidden, 0);
    options.setVisible(true);
    game.run(0.9);
    EXPECT_EQ(base.alpha(), 0);
    game.run(0.3);
    EXPECT_EQ(hidden, 1);
    game.run(1.2);
    EXPECT_EQ(base.alpha(), 1);
    EXPECT_EQ(options.alpha(), 1);
}

} // namespace
