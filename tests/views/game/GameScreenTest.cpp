// The race screen with a puzzle race of the real game running: its assembly, layers, clock, pause and input.

#include "views/game/GameScreen.h"

#include "app/Publisher.h"
#include "contexts/OptionsComponent.h"
#include "controls/character/AnimatedSprite.h"
#include "controls/character/Character.h"
#include "controls/game/AnimationComponent.h"
#include "controls/game/BubbleTransferComponent.h"
#include "controls/game/Cannon.h"
#include "controls/game/CannonMini.h"
#include "controls/game/CautionRail.h"
#include "controls/game/CharacterTextureComponent.h"
#include "controls/game/ClockComponent.h"
#include "controls/game/CommentaryComponent.h"
#include "controls/game/HeightRail.h"
#include "controls/game/InputAreaComponent.h"
#include "controls/game/LargeSimComponent.h"
#include "controls/game/NumberField.h"
#include "controls/game/RankBarComponent.h"
#include "controls/game/SingleArrowComponent.h"
#include "controls/game/SmallSimComponent.h"
#include "controls/sim/AbilitySpinner.h"
#include "controls/sim/SimControl.h"
#include "foundation/janitor/Janitor.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "scene/Quad.h"
#include "simulation/Sim.h"
#include "simulation/config/SimConfig.h"
#include "support/game/GameDriver.h"
#include "views/options/OptionsScreen.h"
#include "views/tutorial/TutorialScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <ranges>

namespace {

using app::Publisher;
using support::Device;
using support::GameDriver;
using views::GameScreen;

/// A puzzle race started through the models, with the title out of the way.
struct RaceScreenTest : testing::Test {
    // Derived fixtures pass their own device, config or zoom through here. With none given the
    // driver keeps its defaults, for which the landscape test expects a stage of 800 by 600.
    explicit RaceScreenTest(support::GameOptions options = {}) : game(std::move(options)) {}

    // Returns as soon as the line-up is dismissed: the countdown is still to run, the board takes
    // no input yet, and the screen may still be loading. Tests that need a running clock use
    // startAndCountDown.
    GameScreen& start() {
        game.tapText("Tap to start");
        game.startPuzzle(5);
        game.waitForScreen("game");
        game.dismissLineup();
        return game.raceScreen();
    }

    // The wait ends on the screen's own flag, not after a fixed number of seconds, so a test
    // begins at the same moment of the race however long the countdown is.
    GameScreen& startAndCountDown() {
        GameScreen& screen = start();
        game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end");
        return screen;
    }

    /// Every aim, fire and swap, as "a", "f" and "s".
    void recordInput() {
        // Letters are appended as the messages arrive, so a test compares their order as well as
        // their number: a plain tap reads "af".
        janitor.subscribe(Publisher::GAME_CONTROLS_AIM, [this] { input += 'a'; });
        janitor.subscribe(Publisher::GAME_CONTROLS_FIRE, [this] { input += 'f'; });
        janitor.subscribe(Publisher::GAME_CONTROLS_SWAP, [this] { input += 's'; });
    }

    GameDriver game;
    // Declared after the driver, so it is destroyed first, while the game is still there.
    zintar::janitor::Janitor janitor;
    std::string input;
};

// Compares the screen's components with a list of types, position by position. Entry i is true if
// component i exists and casts to the i-th type, so a derived class matches as well. One more
// entry at the end stands for the count.
template <class... Components>
std::vector<bool> kinds(const GameScreen& screen) {
    std::vector<bool> matches;
    const auto& components = screen.components();
    // The fold over the comma operator runs its lambdas from left to right, which keeps i in step
    // with the order of the types.
    std::size_t i = 0;
    (
        [&] {
            // The index is tested before the cast, so a screen with too few components gives false
            // entries instead of a read past the end.
            matches.push_back(i < components.size() && dynamic_cast<Components*>(components[i].get()) != nullptr);
            ++i;
        }(),
        ...);
    // By now i is the number of types, so this is false for a surplus component as well as for a
    // missing one.
    matches.push_back(i == components.size());
    return matches;
}

TEST_F(RaceScreenTest, LandscapeHasFiveBoardsAndTheRankBar) {
    const GameScreen& screen = start();
    using namespace controls;
    const auto matches = kinds<CharacterTextureComponent, LargeSimComponent, SmallSimComponent, SmallSimComponent,
                               SmallSimComponent, SmallSimComponent, InputAreaComponent, BubbleTransferComponent,
                               ClockComponent, CommentaryComponent, RankBarComponent, AnimationComponent>(screen);
    // Twelve types and the entry for the count make 13. Comparing whole vectors shows in a failure
    // which position is off.
    EXPECT_EQ(matches, std::vector<bool>(13, true));
    // The left column, then the right, each 13 points from the edge.
    EXPECT_EQ(screen.getSimComponent(1002)->x(), 18);
    // The lower board of the left column: its top is at 307, and with a height of 280 it ends at
    // 587, 13 above the bottom edge.
    EXPECT_EQ(screen.getSimComponent(1003)->y(), 600 - 280 - 13);
    EXPECT_EQ(screen.getSimComponent(1005)->x(), 800 - 150 - 18);
    EXPECT_EQ(GameScreen::smallSimGap(800, 320, 10), 35);
    EXPECT_EQ(GameScreen::smallSimGap(600, 300, 10), 1);
}

// The phone's stage is portrait, so the same start leads to the other layout of the race screen.
struct PortraitScreenTest : RaceScreenTest {
    PortraitScreenTest() : RaceScreenTest({.device = Device::Phone}) {}
};

TEST_F(PortraitScreenTest, PortraitHasOneBoardAndTheBanners) {
    const GameScreen& screen = start();
    using namespace controls;
    const auto matches =
        kinds<CharacterTextureComponent, LargeSimComponent, InputAreaComponent, BubbleTransferComponent, ClockComponent,
              CommentaryComponent, SingleArrowComponent, RankBarComponent, AnimationComponent>(screen);
    EXPECT_EQ(matches, std::vector<bool>(10, true));
    // Asking for a small board that the layout lacks answers null. The loops over 1002 to 1005
    // further down depend on that.
    EXPECT_EQ(screen.getSimComponent(1002), nullptr);
    EXPECT_EQ(screen.getSimControl(1005), nullptr);
}

TEST_F(RaceScreenTest, AHigherLayerDrawsAboveWhateverWasAddedLater) {
    GameScreen& screen = start();
    game.waitUntil([&] { return screen.isLoaded(); }, "the race screen's load");
    const auto popup = std::make_shared<scene::Quad>(5, 5);
    const auto input = std::make_shared<scene::Quad>(5, 5);
    // The popup goes in first and the input second, so insertion order alone would put the popup
    // below. The layer has to decide, with the main board between the two.
    screen.addComponentChild(GameScreen::Z_ORDER_RANK_NUMBER_LARGE, popup);
    screen.addComponentChild(GameScreen::Z_ORDER_INPUT, input);
    EXPECT_LT(*screen.childIndex(*input), *screen.childIndex(*popup));
    const std::size_t board = *screen.childIndex(*screen.getSimComponent(1001)->sharedSimControl());
    EXPECT_GT(board, *screen.childIndex(*input));
    EXPECT_LT(board, *screen.childIndex(*popup));
}

TEST_F(RaceScreenTest, APauseHoldsTheClockAndTheRaceSchedulerButNotTheApplication) {
    GameScreen& screen = startAndCountDown();
    int raceCalls = 0;
    // The delay is on the race's own juggler and much shorter than the two seconds of pause below.
    // A count of 0 after them therefore shows that the juggler stood still, not that the delay was
    // still running.
    screen.janitor().jugglerDelayCall(screen.gameJuggler(), [&] { ++raceCalls; }, 0.5);
    models::Models::gameMode().setPaused(true);
    EXPECT_TRUE(screen.isPaused());
    const double time = screen.time();
    game.run(2);
    EXPECT_EQ(screen.time(), time);
    EXPECT_EQ(raceCalls, 0);

    models::Models::gameMode().setPaused(false);
    game.run(1);
    EXPECT_EQ(raceCalls, 1);
    // The clock counts down, so a second of running race has to leave it more than half a second
    // below its value at the pause.
    EXPECT_LT(screen.time(), time - 0.5);
}

TEST_F(RaceScreenTest, TheClockStopsWhenTheLocalBoardEnds) {
    GameScreen& screen = startAndCountDown();
    game.run(1);
    // As when the local board clears early: it sends no more changes, and the mediator tells the screen.
    models::Models::gameMode().players().front()->sim().setGameOver();
    screen.onMainSimGameOver();
    const double time = screen.time();
    game.run(1);
    // A second report of the same end must not restart the count of time since the finish. The two
    // runs of one second add up to 2, where a restart here would leave 1.
    screen.onMainSimGameOver();
    game.run(1);
    EXPECT_EQ(screen.time(), time);
    EXPECT_NEAR(screen.timeSinceFinished(), 2, 0.05);

    // Time that would fall below zero is held at 0.
    screen.updateTime(-1);
    EXPECT_EQ(screen.time(), 0);
}

TEST_F(RaceScreenTest, ATapAimsAndFiresAndTheBandBelowAndTwoKeysSwap) {
    GameScreen& screen = startAndCountDown();
    // Subscribed after the countdown, so an aim sent as the race starts is not in the record.
    recordInput();
    const scene::Rect aim = screen.getInputArea()->getBounds(nullptr);
    const scene::Rect swap = screen.getSwapArea()->getBounds(nullptr);
    // The aiming area ends at y 490, just where the swap band begins, so no point lies inside
    // both. The taps at y 200 and y 560 fall on either side of that line.
    EXPECT_EQ(aim, (scene::Rect{210, 0, 380, 490}));
    EXPECT_EQ(swap, (scene::Rect{250, 490, 300, 110}));

    game.tap({400, 200});
    game.frame();
    EXPECT_EQ(input, "af");
    input.clear();
    game.tap({400, 560});
    game.frame();
    EXPECT_EQ(input, "s");
    input.clear();
    // Two of these four keys are to swap and the other two to leave no trace: "ss" has room for
    // neither a third swap nor an aim or a shot.
    for (const int key : {platform::key::SPACE, platform::key::BACKSPACE, int{'A'}, platform::key::ENTER}) {
        game.key(key);
    }
    game.frame();
    EXPECT_EQ(input, "ss");
}

// With this setting a press only aims, and the shot waits for the release.
struct FireOnReleaseTest : RaceScreenTest {
    FireOnReleaseTest() : RaceScreenTest({.config = R"({"sim_ui": {"fire_on_release": true}})"}) {}
};

TEST_F(FireOnReleaseTest, AShotLeavesWithTheFingerUnlessItLiftsInTheSwapBand) {
    startAndCountDown();
    recordInput();
    game.press({400, 200});
    game.frame();
    EXPECT_EQ(input, "a");
    game.release({400, 200});
    game.frame();
    EXPECT_EQ(input, "af");

    input.clear();
    game.press({400, 300});
    game.drag({400, 300}, {400, 560});
    game.release({400, 560});
    game.frame();
    // How many aims a drag sends is left open, so only their presence is checked. Lifting in the
    // swap band calls the shot off, and it is no swap either, since the finger went down in the
    // aiming area.
    EXPECT_NE(input.find('a'), std::string::npos);
    EXPECT_EQ(input.find('f'), std::string::npos);
    EXPECT_EQ(input.find('s'), std::string::npos);
}

} // namespace

namespace {

using support::stageBox;

// The comparisons are strict, so rectangles that merely touch do not overlap: one from x 0 to 10
// and one starting at x 10 give false. A rectangle of no size still overlaps one that it lies
// strictly within.
bool overlap(const scene::Rect& a, const scene::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The base already derives from testing::Test, so only the parameter interface is added.
// GoogleTest sets the parameter before it builds the fixture, which is why the constructor can
// read it.
struct RaceLayoutTest : RaceScreenTest, testing::WithParamInterface<Device> {
    RaceLayoutTest() : RaceScreenTest({.device = GetParam()}) {}

    /// Puts the figure in each arm pose of its atlas and expects none of its pixels within `kept`; answers the poses.
    int expectNoPoseHides(controls::Character& figure, const GameScreen::AtlasPtr& atlas,
                          const std::vector<scene::Rect>& kept) {
        // The count goes back to the caller because an atlas without a single "arms_" name would
        // run no expectation and pass. The callers ask for more than 10.
        int poses = 0;
        for (const std::string& name : atlas->names()) {
            if (!name.starts_with("arms_")) {
                continue;
            }
            ++poses;
            // The texture is put on directly, without an animation. Nothing here puts the earlier
            // pose back, so the figure leaves in the last one tried.
            figure.arms()->image().setTexture(atlas->getTexture(name));
            // There is one pixel count for each kept rectangle, so a failure shows which piece was
            // covered, and the name tells by which pose.
            EXPECT_EQ(game.pixelsShownWithin(figure, kept), std::vector<int>(kept.size(), 0)) << name;
        }
        return poses;
    }
};

TEST_P(RaceLayoutTest, TheRankBarAndTheOptionsPlateCoverNoBoard) {
    const GameScreen& screen = startAndCountDown();
    game.run(2);
    const auto* options =
        dynamic_cast<views::OptionsScreen*>(game.context().getScreen(contexts::OptionsComponent::SCREEN));
    ASSERT_NE(options, nullptr);
    const scene::Rect plate = options->plate().getBounds(nullptr);
    const auto& large = dynamic_cast<controls::LargeSimComponent&>(*screen.getSimComponent(GameScreen::MAIN_SIM_ID));
    EXPECT_FALSE(overlap(plate, stageBox(large.simControl())));
    EXPECT_FALSE(overlap(plate, stageBox(*large.cannon().railRight())));
    EXPECT_FALSE(overlap(plate, stageBox(*large.cannon().railLeft())));
    EXPECT_GE(plate.x, 0);
    // stagePoint takes fractions of the stage, so (1, 1) is its bottom right corner.
    EXPECT_LE(plate.x + plate.width, game.stagePoint(1, 1).x);
    // Big enough for a finger, however small it is drawn, and still to be seen.
    const scene::Rect touch = options->plateTouch().getBounds(nullptr);
    // The outer rectangle comes first: the plate lies within its touch area, and that within the
    // stage.
    EXPECT_TRUE(support::inside(touch, plate));
    EXPECT_TRUE(support::inside({0, 0, game.stagePoint(1, 1).x, game.stagePoint(1, 1).y}, touch));
    EXPECT_GE(touch.width, 30);
    EXPECT_GE(touch.height, 30);
    EXPECT_GE(plate.width, 19);
    // Only a touch area wider than the plate leaves a strip beside it to tap. The tap goes one
    // point in from the area's lower left corner.
    if (touch.width > plate.width) {
        // A finger that lands beside the small plate still pauses the race.
        game.tap({touch.x + 1, touch.bottom() - 1});
        game.frame();
        EXPECT_TRUE(options->isMenuOpen());
        // The menu is closed again, and given half a second to go, before the boards are measured.
        game.tap(options->pause());
        game.run(0.5);
        EXPECT_FALSE(options->isMenuOpen());
    }

    std::vector<scene::Rect> frames;
    // In portrait each look-up gives null, the cast of null is null too, and the list of frames
    // stays empty.
    for (int id = 1002; id <= 1005; ++id) {
        if (const auto* small = dynamic_cast<const controls::SmallSimComponent*>(screen.getSimComponent(id))) {
            frames.push_back(small->frame().getBounds(nullptr));
            EXPECT_FALSE(overlap(plate, frames.back())) << id;
        }
    }
    const controls::RankBar* rankBar = nullptr;
    for (const auto& component : screen.components()) {
        if (const auto* standings = dynamic_cast<const controls::RankBarComponent*>(component.get())) {
            rankBar = standings->rankBar();
        }
    }
    // A layout or a component without a rank bar has nothing more to measure.
    if (!rankBar) {
        return;
    }
    const scene::Rect bar = rankBar->getBounds(nullptr);
    EXPECT_FALSE(overlap(plate, bar));
    for (const scene::Rect& frame : frames) {
        EXPECT_FALSE(overlap(bar, frame));
    }
    // Shrunk to fit, if need be, but still to be read.
    EXPECT_GE(bar.width, 30);
}

TEST_P(RaceLayoutTest, TheDriverHidesNoneOfTheBoardsRailsBulbsOrGuideInAnyPose) {
    GameScreen& screen = startAndCountDown();
    game.run(2);
    auto& large = dynamic_cast<controls::LargeSimComponent&>(*screen.getSimComponent(GameScreen::MAIN_SIM_ID));
    controls::Character& driver = *large.character();
    const controls::Cannon& cannon = large.cannon();
    std::vector<scene::Rect> kept{stageBox(*cannon.railLeft()), stageBox(*cannon.railRight()),
                                  stageBox(*cannon.warningLeft()), stageBox(*cannon.warningRight())};
    // The guide at its lowest: aimed as far right as the cannon turns, from the shot's origin to the wall.
    const simulation::SimConfig& config = models::Models::simConfig();
    const controls::sim::SimControl& board = large.simControl();
    const scene::Point origin = board.localToGlobal({config.shotOrigin.x, config.shotOrigin.y});
    // The aim angle is measured from straight up, in degrees, so the guide rises by 1 / tan(angle)
    // for each point sideways. At 80 degrees that is about 0.18, and the nearer to 90, the flatter
    // the guide.
    const double rise = 1 / std::tan(config.maxAimAngle * std::numbers::pi / 180);
    // Boxes 8 wide, set 4 apart and centred on the guide, overlap sideways into a chain as far as
    // the board's right edge. With a rise of 0.18, the box 40 points to the right is centred about
    // 7 points above the origin.
    for (double x = origin.x; x < stageBox(board).right(); x += 4) {
        kept.push_back({x - 4, origin.y - (x - origin.x) * rise - 4, 8, 8});
    }
    const GameScreen::AtlasPtr atlas = screen.getLargeCharacterTextureAtlas(GameScreen::MAIN_SIM_ID);
    // The helper dereferences the atlas, so the test has to stop here without one.
    ASSERT_NE(atlas, nullptr);
    EXPECT_GT(expectNoPoseHides(driver, atlas, kept), 10);
    // Still there to be seen.
    const scene::Point corner = game.stagePoint(1, 1);
    // A driver that is not drawn at all would hide nothing and pass every check above, so a
    // minimum of its pixels must show.
    EXPECT_GT(game.pixelsShownWithin(driver, {{0, 0, corner.x, corner.y}}).front(), 5000);
    game.snap("race-driver");
}

TEST_P(RaceLayoutTest, NoRivalHidesTheRailsOrTheCannonOfTheirSmallBoardInAnyPose) {
    GameScreen& screen = startAndCountDown();
    game.run(2);
    int boards = 0;
    for (int id = 1002; id <= 1005; ++id) {
        auto* small = dynamic_cast<controls::SmallSimComponent*>(screen.getSimComponent(id));
        if (!small) {
            continue;
        }
        ++boards;
        SCOPED_TRACE(id);
        controls::CannonMini& cannon = small->cannon();
        // The rails and the muzzle are dereferenced from here on, so a cannon that is not ready
        // ends the test.
        ASSERT_TRUE(cannon.ready());
        const scene::Rect frame = stageBox(small->frame());
        // The rails roll on past the frame, which shows only its own height of them.
        const auto railIn = [&](const scene::Node& rail) {
            const scene::Rect box = stageBox(rail);
            return scene::Rect{box.x, frame.y, box.width, frame.height};
        };
        std::vector<scene::Rect> kept{railIn(*cannon.railLeft()), railIn(*cannon.railRight())};
        // The muzzle turned as far as it goes, to either side.
        const double turn = models::Models::simConfig().maxAimAngle * std::numbers::pi / 180;
        // The angle is in radians. The muzzle's box is taken at both extremes, because a turned
        // muzzle covers a different area on each side.
        for (const double angle : {-turn, turn}) {
            cannon.setAngle(angle);
            kept.push_back(stageBox(*cannon.muzzle()));
        }
        // The poses are tried with the muzzle at one extreme, while its box at the other extreme
        // is kept clear as well.
        cannon.setAngle(turn);
        controls::Character& rival = *small->character();
        const GameScreen::AtlasPtr atlas = screen.getSmallCharacterTextureAtlas(id);
        ASSERT_NE(atlas, nullptr);
        EXPECT_GT(expectNoPoseHides(rival, atlas, kept), 10);
        // Still a figure to be known by.
        EXPECT_GT(game.pixelsShownWithin(rival, {frame}).front(), 1500);
    }
    // Portrait is reported as skipped instead of passing without having looked at a board.
    if (boards == 0) {
        GTEST_SKIP() << "No small boards in portrait";
    }
    game.snap("race-rivals");
}

TEST_P(RaceLayoutTest, AWonAbilityIsRevealedClearOfTheFieldAndOfEveryOtherPiece) {
    GameScreen& screen = startAndCountDown();
    game.run(1);
    controls::sim::SimControl& board = *screen.getSimControl(GameScreen::MAIN_SIM_ID);
    controls::sim::AbilitySpinner& spinner = *board.abilitySpinner();
    const simulation::AbilityDB& abilities = models::Models::simConfig().abilities;
    // The spinner is started directly, so no ability has to be won in play first.
    spinner.spin({abilities.getAbility(1), abilities.getAbility(2)}, *abilities.getAbility(4));
    // Come to rest.
    game.run(0.5);
    // Below full alpha the badge is still fading, and the measurements and pixel counts that
    // follow would say nothing about it at rest.
    ASSERT_EQ(spinner.container().alpha(), 1);
    // Measured upright: the gear is round, and turns.
    spinner.background()->setRotation(0);
    // The upright box around a slanted square is up to 1.41 times as wide as the square, and could
    // touch neighbours with corners where nothing is drawn.
    const scene::Rect badge = stageBox(*spinner.background());
    const scene::Point corner = game.stagePoint(1, 1);
    EXPECT_TRUE(support::inside({0, 0, corner.x, corner.y}, badge));
    // Not even the lowest row of bubbles goes behind it.
    const simulation::SimConfig& config = models::Models::simConfig();
    scene::Rect field = stageBox(board);
    // From the centre of the first row to that of the last there are rows - 1 row heights, and a
    // radius is added at either end. With 11 rows of 10 and a radius of 6 that makes 100 + 12 =
    // 112.
    field.height = (config.rows - 1) * config.rowHeight() + 2 * config.bubbleRadius;
    EXPECT_FALSE(overlap(badge, field));
    std::vector<scene::Rect> others;
    const auto& large = dynamic_cast<controls::LargeSimComponent&>(*screen.getSimComponent(GameScreen::MAIN_SIM_ID));
    others.push_back(stageBox(*large.cannon().railLeft()));
    others.push_back(stageBox(*large.cannon().railRight()));
    for (int id = 1002; id <= 1005; ++id) {
        if (const auto* small = dynamic_cast<const controls::SmallSimComponent*>(screen.getSimComponent(id))) {
            others.push_back(stageBox(small->frame()));
        }
    }
    for (const auto& component : screen.components()) {
        const auto* standings = dynamic_cast<const controls::RankBarComponent*>(component.get());
        // A component whose bar is null adds nothing to the list.
        if (standings && standings->rankBar()) {
            others.push_back(stageBox(*standings->rankBar()));
        }
    }
    const auto* options =
        dynamic_cast<views::OptionsScreen*>(game.context().getScreen(contexts::OptionsComponent::SCREEN));
    others.push_back(options->plate().getBounds(nullptr));
    for (const scene::Rect& other : others) {
        EXPECT_FALSE(overlap(badge, other)) << other.x << " " << other.y << " " << other.width << "x" << other.height;
    }
    // Still big enough to tell one ability from another, and in sight.
    EXPECT_GE(badge.width, 40);
    // Even with nothing over it a round badge cannot fill its box: a circle covers about 79
    // percent of the square around it. Hence the demand for 60 percent.
    EXPECT_GT(game.pixelsShownWithin(spinner, {badge}).front(), badge.width * badge.height * 0.6);
    game.snap("race-ability");
}

/// The box around the caution rail's bulbs, which hang beside its bar.
scene::Rect lightsOf(const controls::CautionRail& caution) {
    // Empty until the first bulb is met. Starting from a rectangle at 0, 0 could stretch the
    // result to the corner of the stage.
    std::optional<scene::Rect> box;
    // The first child is the bar, not a bulb, so this depends on the order of the rail's children.
    for (const scene::NodePtr& child : caution.childNodes() | std::views::drop(1)) {
        const scene::Rect bounds = child->getBounds(nullptr);
        box = box ? box->united(bounds) : bounds;
    }
    return box.value_or(scene::Rect{});
}

/// The box around the flag's digits.
scene::Rect digitsOf(const controls::NumberField& flag) {
    std::optional<scene::Rect> box;
    // The first child is no digit and is left out.
    for (const scene::NodePtr& digit : flag.childNodes() | std::views::drop(1)) {
        // A digit out of use stays among the children, and its bounds could make the box wider
        // than the number shown.
        if (digit->visible()) {
            const scene::Rect bounds = digit->getBounds(nullptr);
            box = box ? box->united(bounds) : bounds;
        }
    }
    return box.value_or(scene::Rect{});
}

TEST_P(RaceLayoutTest, AHeightFlagRollingPastTheCautionBulbsStaysReadableAndHidesNoneOfThem) {
    GameScreen& screen = startAndCountDown();
    game.run(1);
    auto& large = dynamic_cast<controls::LargeSimComponent&>(*screen.getSimComponent(GameScreen::MAIN_SIM_ID));
    controls::HeightRail& rail = *large.cannon().railLeft();
    controls::CautionRail& caution = *large.cannon().warningLeft();
    // Flags are to show only on a stage wider than the limit. On the others there is nothing to
    // roll, and the test ends with this check.
    ASSERT_EQ(rail.showsFlags(), game.stagePoint(1, 0).x > controls::HeightRail::FLAG_STAGE_WIDTH);
    if (!rail.showsFlags()) {
        return;
    }
    // Rolled so that one flag's middle comes to the middle of the bulbs, the shift's worth of rows at a time.
    const double gap = controls::HeightRail::ROWS_PER_FLAG * models::Models::simConfig().rowHeight();
    const scene::Rect bulbs = stageBox(caution);
    rail.reset(gap);
    for (int i = 0; i < controls::HeightRail::FLAG_COUNT; ++i) {
        const scene::Rect flag = rail.flag(i).getBounds(nullptr);
        // The way down from the flag's middle to that of the bulbs. Only a roll from 0 to just
        // under one gap is taken: with flag middles at 50, 150 and 250, a gap of 100 and bulbs at
        // 220, the rolls are 170, 70 and -30, and the second flag is used.
        const double roll = bulbs.y + bulbs.height / 2 - (flag.y + flag.height / 2);
        if (roll < 0 || roll >= gap) {
            continue;
        }
        SCOPED_TRACE(rail.flag(i).text());
        rail.move(roll);
        rail.update(gap);
        // Measured after the roll, since the flag's earlier rectangle no longer holds.
        const std::vector<scene::Rect> digits{digitsOf(rail.flag(i))};
        const std::vector<scene::Rect> lights{lightsOf(caution)};
        // The flag hides nothing of the lights ...
        large.flags()->setVisible(false);
        // The lights are counted without the flags and then with them, and the difference is what
        // the flags cover. The first count must not be zero, or two zeros would agree. The
        // tolerance is one percent: 20 pixels out of 2000.
        const std::vector<int> lit = game.pixelsShownWithin(caution, lights);
        large.flags()->setVisible(true);
        EXPECT_GT(lit.front(), 0);
        // (a handful of edge pixels, blended with whatever lies behind, may read either way)
        EXPECT_NEAR(game.pixelsShownWithin(caution, lights).front(), lit.front(), lit.front() / 100.0);
        // ... and nothing of them or of their bar stands over its number.
        EXPECT_EQ(game.pixelsShownWithin(caution, digits).front(), 0);
        EXPECT_FALSE(overlap(digits.front(), lights.front()));
        game.snap("race-flag");
        return;
    }
    // Reached only if no flag fell within the range, as the loop returns after the first that
    // does. Without it the test would pass with nothing checked.
    FAIL() << "No flag comes to the bulbs";
}

TEST_P(RaceLayoutTest, NothingOfTheRailsOrFlagsShowsBeforeOrAfterTheRace) {
    // The start is written out because start() dismisses the line-up at once, and this test has to
    // look at the screen before that.
    game.tapText("Tap to start");
    game.startPuzzle(5);
    game.waitForScreen("game");
    GameScreen& screen = game.raceScreen();
    game.waitUntil([&] { return screen.isLoaded(); }, "the race screen's load");
    game.run(1.5);
    auto& large = dynamic_cast<controls::LargeSimComponent&>(*screen.getSimComponent(GameScreen::MAIN_SIM_ID));
    const scene::Point corner = game.stagePoint(1, 1);
    const std::vector<scene::Rect> stage{{0, 0, corner.x, corner.y}};
    // Counts pixels that really show, so it makes no difference whether a piece is invisible, off
    // the stage or covered.
    const auto expectOutOfSight = [&](std::string_view when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(game.pixelsShownWithin(*large.cannon().railLeft(), stage).front(), 0);
        EXPECT_EQ(game.pixelsShownWithin(*large.cannon().railRight(), stage).front(), 0);
        EXPECT_EQ(game.pixelsShownWithin(*large.flags(), stage).front(), 0);
    };
    expectOutOfSight("before the race");

    game.dismissLineup();
    game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end");
    // The same rail has to show during the race, or the zeros before and after it would prove
    // nothing.
    EXPECT_GT(game.pixelsShownWithin(*large.cannon().railLeft(), stage).front(), 0);
    // With the first player under AI control the race reaches its end without any input.
    models::Models::instance().setSimAIControlled(models::PID_FIRST, 1);
    // Drawing is off only for the long wait. It has to be on again before the snapshot and the
    // pixel counts, which read what is drawn.
    game.setRasterising(false);
    game.waitUntil([] { return !models::Models::gameMode().isGamePlaying(); }, "the race to end", 200);
    game.setRasterising(true);
    game.waitForResults();
    game.snap("race-gone");
    expectOutOfSight("on the results");
}

/// Where every piece of the race screen stands, in stage points: the boards, the cannon, the rails, the drivers.
std::vector<scene::Rect> piecesOf(const GameScreen& screen) {
    // The pieces go in in a fixed order, so two lists taken at different moments can be compared
    // entry by entry.
    std::vector<scene::Rect> pieces;
    const auto& large = dynamic_cast<controls::LargeSimComponent&>(*screen.getSimComponent(GameScreen::MAIN_SIM_ID));
    pieces.push_back(stageBox(large.simControl()));
    pieces.push_back(stageBox(*large.cannon().panel()));
    pieces.push_back(stageBox(*large.cannon().warningLeft()));
    pieces.push_back(stageBox(*large.cannon().railLeft()));
    pieces.push_back(stageBox(*large.cannon().railRight()));
    // The driver counts as a bare point: its box may change with the pose, while its position has
    // to hold.
    pieces.push_back({large.character()->x(), large.character()->y(), 0, 0});
    for (int id = 1002; id <= 1005; ++id) {
        if (const auto* small = dynamic_cast<const controls::SmallSimComponent*>(screen.getSimComponent(id))) {
            pieces.push_back(stageBox(small->frame()));
        }
    }
    return pieces;
}

/// Each height flag in view stands beside its own board, left of it and clear of every rival's board, and hides
/// none of the caution bulbs.
void expectFlagsBeside(const GameScreen& screen) {
    const auto& large = dynamic_cast<controls::LargeSimComponent&>(*screen.getSimComponent(GameScreen::MAIN_SIM_ID));
    const controls::HeightRail& rail = *large.cannon().railLeft();
    if (!rail.showsFlags()) {
        return;
    }
    const scene::Rect board = stageBox(large.simControl());
    const scene::Rect bulbs = lightsOf(*large.cannon().warningLeft());
    for (int i = 0; i < controls::HeightRail::FLAG_COUNT; ++i) {
        if (!rail.flag(i).visible()) {
            continue;
        }
        const scene::Rect flag = rail.flag(i).getBounds(nullptr);
        SCOPED_TRACE(rail.flag(i).text());
        // The flag may reach at most one point into the board and stand off by no more than its
        // own width. With the board at x 210 and a flag 40 wide, its right edge lies between 170
        // and 211.
        EXPECT_LE(flag.right(), board.x + 1);
        EXPECT_GE(flag.right(), board.x - flag.width);
        EXPECT_FALSE(overlap(digitsOf(rail.flag(i)), bulbs));
        for (int id = 1002; id <= 1005; ++id) {
            if (const auto* small = dynamic_cast<const controls::SmallSimComponent*>(screen.getSimComponent(id))) {
                EXPECT_FALSE(overlap(flag, stageBox(small->frame()))) << id;
            }
        }
    }
}

TEST_P(RaceLayoutTest, TheFirstHintFindsEveryBoardWholeInPlaceAndStill) {
    // Started by hand with puzzle 1, which brings up the tutorial; start() would run puzzle 5.
    game.tapText("Tap to start");
    game.startPuzzle(1);
    game.waitForScreen("game");
    game.dismissLineup();
    const GameScreen& screen = game.raceScreen();
    game.waitForScreen("tutorial");
    const auto& tutorial = dynamic_cast<const views::TutorialScreen&>(*game.context().getScreen("tutorial"));
    // The window is checked for null first, because the polling begins as soon as the screen is
    // up.
    game.waitUntil([&] { return tutorial.window() && tutorial.window()->visible(); }, "the first hint");
    const auto& large = dynamic_cast<controls::LargeSimComponent&>(*screen.getSimComponent(GameScreen::MAIN_SIM_ID));
    EXPECT_EQ(large.cannon().cannonAnimation(), controls::Cannon::ANIMATE_NORMAL);
    EXPECT_EQ(large.cannon().offset(), 0);
    // Compared twice below, a second later with the hint still up and again in the race. The
    // comparison is exact, so even a slight slide fails.
    const std::vector<scene::Rect> atTheHint = piecesOf(screen);
    expectFlagsBeside(screen);
    game.run(1);
    EXPECT_EQ(piecesOf(screen), atTheHint) << "still while the hint is up";
    game.snap("race-first-hint");

    // The condition acts as well as asks: whenever it finds the window in view it taps the close
    // button. The hints are thus dismissed one after another, however many there are, until the
    // countdown has run.
    game.waitUntil(
        [&] {
            if (const auto* button = tutorial.closeButton(); button && tutorial.window()->visible()) {
                game.tap(*button);
            }
            return screen.timerStarted();
        },
        "the countdown's end", 60);
    game.run(0.5);
    EXPECT_EQ(piecesOf(screen), atTheHint) << "where they stand in the race";
    expectFlagsBeside(screen);
}

// Each TEST_P of the fixture runs once per device, with the printed device at the end of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Devices, RaceLayoutTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

// At a zoom of 2 a position in the window differs from one on the stage, so a pointer taken over
// unconverted would give another angle.
struct ZoomedWindowTest : RaceScreenTest {
    ZoomedWindowTest() : RaceScreenTest({.zoom = 2}) {}
};

TEST_F(ZoomedWindowTest, APointerRestingOnTheStageIsAimedAtWhenTheRaceStarts) {
    GameScreen& screen = start();
    std::vector<double> angles;
    // Subscribed before the countdown ends, unlike in the tests above, because the aim sent at the
    // start is the one wanted.
    janitor.subscribe(Publisher::GAME_CONTROLS_AIM, [&](double angle) { angles.push_back(angle); });
    // Still untouchable, so the move itself aims at nothing.
    const scene::Point resting{330, 150};
    game.movePointer(resting);
    game.frame();
    EXPECT_TRUE(angles.empty());
    game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end");

    const controls::sim::SimControl& board = *screen.getSimControl(GameScreen::MAIN_SIM_ID);
    const scene::Point local = board.globalToLocal(resting);
    // Calling front() on an empty vector is undefined, so the test stops here if no aim was sent.
    ASSERT_FALSE(angles.empty());
    EXPECT_DOUBLE_EQ(angles.front(), board.getAimAngle({local.x, local.y}));
    // The pointer at x 330 is left of the cannon, where angles are negative. The bound also rules
    // out an angle of 0, straight up.
    EXPECT_LT(angles.front(), -0.1);
}

} // namespace
