/*
 * Drives the puzzle map through a simulated game and checks what a player would see and be able to
 * tap on several device layouts. Each test builds a profile, starts a GameDriver with it, brings
 * the map up through the shared fixture, lets game time run until the map has settled, then taps
 * or drags and reads the map's state back. The map is built, shown and settled in that order, as
 * taps and measurements mean little while it still scrolls. Later fixtures derive from the first
 * one only to run on their own set of devices. The layout tests turn pieces into boxes in stage
 * coordinates and compare those, so pieces with different parents can be measured against each
 * other.
 */
#include "views/map/MapScreen.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/Flow.h"
#include "contexts/PuzzleModeComponent.h"
#include "controls/map/AbilitySet.h"
#include "controls/map/MascotSelect.h"
#include "foundation/janitor/Janitor.h"
#include "foundation/localization/Locale.h"
#include "mediators/map/MapScreenMediator.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "support/game/GameDriver.h"
#include "views/shell/MessageBoxScreen.h"

#include <gtest/gtest.h>

namespace {

using support::Device;
using support::GameDriver;
using views::map::MapControls;
using views::map::MapScreen;
using zintar::localization::Locale;

/// Wholly on the stage or wholly off it: a piece cut by the stage's edge looks like a mistake.
bool cutByTheEdge(const scene::Rect& stage, const scene::Rect& piece) {
    // Two conditions are needed because a piece that is off the stage is not inside it either. On
    // a stage 800 wide, a piece from 780 to 820 overlaps without being inside and counts as cut,
    // while one from 810 to 850 does not overlap and passes.
    return support::overlap(stage, piece) && !support::inside(stage, piece);
}

/// The map alone, on the puzzle mode, with a profile of that many stars on each of the first signs.
struct MapScreenTest : testing::TestWithParam<Device> {
    // Puzzle numbers start at 1 while the list starts at 0, so {3, 2} gives three stars to puzzle
    // 1 and two to puzzle 2. Puzzles past the end of the list are left untouched. GetParam ties
    // this to a running parameterized test, so it can't be called from elsewhere.
    static support::GameOptions options(std::vector<int> stars, int lastPuzzle) {
        support::GameOptions options{.device = GetParam()};
        // The lambda takes the list over by move, because it is called after this function has
        // returned and its parameters are gone.
        options.profile = [stars = std::move(stars), lastPuzzle](models::PuzzleModeModule& puzzle) {
            for (std::size_t k = 0; k < stars.size(); ++k) {
                puzzle.setPuzzleStars("normal", static_cast<int>(k) + 1, stars[k]);
            }
            puzzle.setLastPuzzle("normal", lastPuzzle);
        };
        return options;
    }

    // Sets the mode and registers the screen type with its mediator before asking for the screen,
    // then waits until it is there. The caller gets a reference and does not own the screen, so it
    // must not be used after the game has gone.
    MapScreen& show(GameDriver& game) {
        // Until the shell's own splash screen stands in for it, the start-up picture hides the stage.
        app::Publisher::send(app::Publisher::LOADING_SPLASH_SCREEN_SHOWN);
        contexts::BaseContext& context = game.context();
        models::Models::instance().setGameMode(models::GM_PUZZLE);
        context.registerScreenType<MapScreen, mediators::map::MapScreenMediator>("map", contexts::LAYER_BASE);
        context.showScreen("map");
        game.waitForScreen("map");
        // Casting to a reference throws std::bad_cast if another type is registered under the
        // name, where a pointer cast would give null and fail later.
        return dynamic_cast<MapScreen&>(*context.getScreen("map"));
    }
};

// Seven puzzles have stars, so the next one to play is the eighth, at index 7. Missions hold five
// signs (35 signs over seven missions), which puts index 7 in mission 7 / 5 = 1, also counted from
// 0.
TEST_P(MapScreenTest, AReturningPlayerStandsAtTheLastPuzzle) {
    GameDriver game(options({3, 2, 3, 1, 2, 3, 1}, 7));
    MapScreen& map = show(game);
    game.run(3);
    EXPECT_TRUE(map.isScreenReady());
    EXPECT_EQ(map.state().nextIncompletePuzzleIndex, 7);
    EXPECT_EQ(map.state().currentMission, 1);
    // An assertion, not an expectation: the lines below index into the list, and a shorter one
    // would be read past its end.
    ASSERT_EQ(map.signs().size(), 35);
    // Index 6 is puzzle 7, already raced; index 7 is the next to play and is open too; index 8 is
    // the first that stays locked.
    EXPECT_FALSE(map.signs()[6]->isLocked());
    EXPECT_FALSE(map.signs()[7]->isLocked());
    EXPECT_TRUE(map.signs()[8]->isLocked());
    EXPECT_TRUE(map.puzzleArrow()->visible());
    EXPECT_TRUE(map.controls()->previousHolder().visible());
    game.snap("map-returning");
}

/// Taps the dialogue until it has gone.
void dismissDialogue(GameDriver& game, MapScreen& map) {
    // Taps count only once the dialogue is up and ready, so this waits for both first. It
    // therefore must be called when a dialogue is due, not merely in case there is one.
    game.waitUntil([&] { return map.dialogue()->visible() && map.dialogue()->isReady(); }, "the dialogue");
    // One tap may not be enough, so up to three are made, each with 0.6 of running time to take
    // effect. The limit keeps a dialogue that stays from looping for ever; the last wait then
    // decides whether it has gone.
    for (int tries = 0; tries < 3 && map.dialogue()->visible(); ++tries) {
        game.tap(game.stagePoint());
        game.run(0.6);
    }
    game.waitUntil([&] { return !map.dialogue()->visible(); }, "the dialogue to go");
}

/// A normal group with every star of its first mission, standing there: at its fourth sign, as at its last the train
/// would wait at the next mission's first.
std::vector<int> firstMissionDone() {
    return {3, 3, 3, 3, 3};
}
// A puzzle number, counted from 1, so this sign is signs()[3] in the tests below.
constexpr int STANDING_SIGN = 4;

TEST_P(MapScreenTest, ALockedSignOnlyExplains) {
    GameDriver game(options({3}, 1));
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady() && !map.motion().isScrolling(); }, "the map");
    game.run(1);
    // With only puzzle 1 starred, index 0 is done and index 1 is next to play, which makes index 2
    // the nearest locked sign.
    const auto& locked = *map.signs()[2];
    ASSERT_TRUE(locked.isLocked());
    game.tap(locked);
    game.waitUntil([&] { return map.dialogue()->visible() && map.dialogue()->isReady(); }, "the dialogue");
    EXPECT_EQ(map.dialogue()->shownText(), zintar::localization::Locale::text(2002));
    // The tap on a locked sign must bring up the explanation without choosing the sign.
    EXPECT_EQ(map.currentPuzzle(), views::map::NONE);
    game.snap("map-locked");
    dismissDialogue(game, map);
    game.run(1);
    EXPECT_TRUE(map.controls()->nextHolder().visible());
}

TEST_P(MapScreenTest, OnlyALongSwipeTurnsToTheNextMission) {
    GameDriver game(options(firstMissionDone(), STANDING_SIGN));
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady(); }, "the map");
    game.run(2);
    ASSERT_EQ(map.state().currentMission, 0);
    const double width = app::Config::stageWidth();
    // High on the stage and well to the right, which leaves room for a leftward drag of 240 and
    // keeps the finger off the signs.
    const scene::Point sky{width * 0.7, 30};
    // The pair of drags brackets the length that turns the page: 200 must leave the mission as it
    // is and 240 must change it. A new threshold outside that range breaks one of the two checks.
    game.drag(sky, sky - scene::Point{200, 0});
    game.run(2);
    EXPECT_EQ(map.state().currentMission, 0);
    game.drag(sky, sky - scene::Point{240, 0});
    game.run(3);
    EXPECT_EQ(map.state().currentMission, 1);
    // On a stage 1000 wide the expected position is 500 - 2500 = -2000, give or take 1.
    EXPECT_NEAR(map.parallaxMap().x(), width / 2 - 2500, 1);
    // The next sign to play is here, so the line ahead stays shut.
    game.tap(map.controls()->nextHolder());
    dismissDialogue(game, map);
    EXPECT_EQ(map.state().currentMission, 1);
    // The same length the other way, starting where the last swipe ended, leads back to the first
    // mission.
    game.drag(sky - scene::Point{240, 0}, sky);
    game.run(3);
    EXPECT_EQ(map.state().currentMission, 0);
}

TEST_P(MapScreenTest, ASwipeBesideTheOpenWizardLeavesItsSignChosen) {
    GameDriver game(options(firstMissionDone(), STANDING_SIGN));
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady() && !map.motion().isScrolling(); }, "the map");
    game.run(1);
    game.tap(*map.signs()[3]);
    game.waitUntil([&] { return !map.wizard()->isHiding(); }, "the wizard");
    game.run(1);
    const scene::Point sky{app::Config::stageWidth() * 0.7, 30};
    // 260 is longer than the 240 that turns the page in the swipe test, so if the mission stays
    // the same it is the open wizard that holds it and not a swipe that fell short.
    game.drag(sky, sky - scene::Point{260, 0});
    game.run(2);
    EXPECT_EQ(map.state().currentMission, 0);
    EXPECT_EQ(map.currentPuzzle(), 3);
    EXPECT_FALSE(map.wizard()->isHiding());
}

TEST_P(MapScreenTest, EnoughStarsOpenTheHardGroupAtItsFirstSign) {
    // Two stars on each of the 35 signs make 70. Every sign has been raced, so no next one is
    // left, and the map opens at the last mission, index 6.
    GameDriver game(options(std::vector<int>(35, 2), 35));
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady() && !map.motion().isScrolling(); }, "the map");
    game.run(1);
    ASSERT_EQ(map.state().currentMission, 6);
    EXPECT_FALSE(map.state().hasNextIncomplete());
    game.tap(map.controls()->nextHolder());
    game.waitUntil([&] { return map.currentMode() == "hard"; }, "the hard group");
    game.run(2);
    EXPECT_EQ(models::Models::puzzleModule().lastPuzzleGroup(), "hard");
    EXPECT_EQ(map.state().currentMission, 0);
    // The hard group's numbering carries on after the 35 normal signs, so its first sign reads 36.
    EXPECT_NE(game.findText("36"), nullptr);
    // At the hard group's first mission there is still somewhere to go back to, the normal group.
    // In the normal group's first mission a new player sees no such arrow.
    EXPECT_TRUE(map.controls()->previousHolder().visible());
    game.snap("map-hard");
}

TEST_P(MapScreenTest, FirstStarsOpenTheNextSignOnceTheFlashIsDismissed) {
    GameDriver game(options({3, 2}, 2));
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady() && !map.motion().isScrolling(); }, "the map");
    int dismissals = 0;
    // Declared after the counter and so destroyed before it, which keeps the reference in the
    // callback valid for as long as the janitor lives.
    zintar::janitor::Janitor janitor;
    janitor.subscribe(app::Publisher::PUZZLE_RESULTS_DISMISSED, [&] { ++dismissals; });

    // As the mediator does when the map comes back from the race on puzzle 2.
    map.updateStatBarEarnings(40, 0);
    // The 2 passed here is a puzzle number, while the unlockPuzzle checked below is an index:
    // puzzle 2 opens puzzle 3, at index 2. That sign is locked again for now and is held in
    // unlockPuzzle until the flash is dismissed.
    map.updatePuzzles(models::Models::puzzleDB().list("normal"), models::Models::puzzleModule(), 2, true);
    map.showResults({.coinPopped = 40}, 2);
    EXPECT_EQ(map.state().unlockPuzzle, 2);
    EXPECT_TRUE(map.signs()[2]->isLocked());
    game.waitUntil([&] { return map.resultFlash()->isReady(); }, "the result flash");
    game.snap("map-results");
    // The arrow may be flagged visible and yet stand beyond the right edge, so only a visible
    // holder with its x on the stage counts as shown during the flash.
    EXPECT_FALSE(map.controls()->nextHolder().visible() &&
                 map.controls()->nextHolder().x() < app::Config::stageWidth());
    game.tap(game.stagePoint());
    game.waitUntil([&] { return map.resultFlash()->isHiding() && !map.resultFlash()->visible(); }, "the flash to go");
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(map.signs()[2]->isLocked());
    EXPECT_EQ(map.state().unlockPuzzle, views::map::NONE);
    game.run(3);
    EXPECT_TRUE(map.puzzleArrow()->visible());
    // The arrow must have moved to the sign that has just opened, within half a unit.
    EXPECT_NEAR(map.puzzleArrow()->x(), map.signs()[2]->x(), 0.5);
}

TEST_P(MapScreenTest, ANewPlayerIsShownTheWayToTheFirstSign) {
    // No profile is given, so the map meets a player without stars and runs its introduction.
    GameDriver game({.device = GetParam()});
    MapScreen& map = show(game);
    game.run(3);
    EXPECT_TRUE(map.motion().atLeftEnd());
    EXPECT_FALSE(map.controls()->previousHolder().visible());
    ASSERT_TRUE(map.signs()[0]->isLocked() == false);
    EXPECT_TRUE(map.signs()[1]->isLocked());

    // The menu does not exist at first, so the pointer is tested before its position is read. Once
    // its y is in the upper half of the stage the menu has come far enough to be tapped.
    game.waitUntil([&] { return map.avatarMenu() && map.avatarMenu()->y() < app::Config::stageHeight() / 2; },
                   "the avatar choice");
    game.run(1);
    game.snap("map-intro-avatar");
    game.tap(*map.avatarMenu()->buttons().back());
    game.run(0.5);
    EXPECT_EQ(models::Models::puzzleModule().avatar(), "edith");
    game.waitUntil([&] { return map.dialogue()->visible() && map.dialogue()->isReady(); }, "the intro's dialogue");
    game.snap("map-intro-dialogue");
    dismissDialogue(game, map);
    // The first sign was open before the introduction. Now it is locked and waits as unlockPuzzle
    // 0, so that the player can watch it open; afterwards unlockPuzzle returns to NONE.
    EXPECT_TRUE(map.signs()[0]->isLocked());
    EXPECT_EQ(map.state().unlockPuzzle, 0);
    game.waitUntil([&] { return !map.signs()[0]->isLocked() && !map.motion().isScrolling(); }, "the first sign to open",
                   12);
    game.run(8);
    EXPECT_EQ(map.state().unlockPuzzle, views::map::NONE);
    EXPECT_FALSE(map.motion().atLeftEnd());
    EXPECT_TRUE(map.puzzleArrow()->visible());
    EXPECT_TRUE(map.controls()->nextHolder().visible());
    game.snap("map-intro-done");
}

TEST_P(MapScreenTest, TheAirshipTakesTheWizardToABonusRace) {
    GameDriver game(options({3, 3}, 2));
    bool started = false;
    game.context().registerSignalHandler(contexts::HandlerName{"test_started"}, [&] { started = true; });
    // The handler is first registered under a name and then appended to the start signal by that
    // same name. The two names must match for the flag to be set when a race starts.
    game.context().appendSignalHandlers(contexts::SIGNAL_PUZZLE_START, {contexts::HandlerName{"test_started"}});
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady() && !map.motion().isScrolling(); }, "the map");
    // Kept to compare exactly at the end: choosing the airship must not move the train.
    const double trainX = map.train()->x();
    map.showAirship();
    EXPECT_FALSE(map.puzzleArrow()->visible());
    game.run(8);
    game.snap("map-airship");
    // It hovers where the arrows leave room, so that either can be tapped.
    const scene::Rect airship = support::stageBox(*map.airship());
    for (const scene::Node* arrow : {&map.controls()->previousArrow(), &map.controls()->nextArrow()}) {
        if (support::visibleOnStage(*arrow)) {
            EXPECT_FALSE(support::overlap(airship, support::stageBox(*arrow)));
        }
    }
    game.tap(*map.airship());
    game.waitUntil([&] { return !map.wizard()->isHiding(); }, "the wizard");
    // The airship is chosen through a special value in place of a sign's index, and the saved last
    // puzzle stays 2, so the bonus race does not change where the player stands.
    EXPECT_EQ(map.currentPuzzle(), MapScreen::AIRSHIP_SELECTED);
    EXPECT_EQ(models::Models::puzzleModule().lastPuzzle(), 2);
    game.run(1.5);
    EXPECT_EQ(map.train()->x(), trainX);
    // Two plimbos are free, so the wizard asks which rides along first.
    game.tap(game.waitFor<controls::map::MascotSelect>([](auto& card) { return card.getId() == 52; }));
    // Set 0 is the one that costs nothing, so the race can be confirmed whatever the profile holds
    // in coins or gems.
    game.tap(game.waitFor<controls::map::AbilitySet>([](auto& set) { return set.abilityId() == 0; }));
    // The expected question comes from the same component that the game uses, so a change of
    // wording does not break this wait.
    game.waitForText(game.context().getComponentByType<contexts::PuzzleModeComponent>()->confirmQuestion(0));
    game.run(0.5);
    game.tapText(zintar::localization::Locale::text(2152));
    game.waitUntil([&] { return started; }, "the bonus race");
    EXPECT_EQ(models::Models::puzzleMode().currentPuzzleGroup(), "bonus");
}

TEST_P(MapScreenTest, TheStoryEndsWithTheBaronAndAgainWithEveryStar) {
    GameDriver game(options(std::vector<int>(35, 1), 35));
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady() && !map.motion().isScrolling(); }, "the map");
    int dismissed = 0;
    zintar::janitor::Janitor janitor;
    janitor.addEventListener(map, MapScreen::RESULTS_DISMISSED, [&] { ++dismissed; });
    // Each pass pairs the flag with the number of the text it must show: false gives the story's
    // ending, 13305, and true the one for every star, 13306. Each closing must report its
    // dismissal once, hence the 2 at the end.
    for (const auto& [full, text] : {std::pair{false, 13305}, std::pair{true, 13306}}) {
        map.gameComplete(full);
        game.waitUntil([&] { return map.dialogue()->visible() && map.dialogue()->isReady(); }, "the closing");
        EXPECT_EQ(map.dialogue()->shownText(), zintar::localization::Locale::text(text));
        game.snap(full ? "map-complete" : "map-ending");
        dismissDialogue(game, map);
    }
    EXPECT_EQ(dismissed, 2);
}

TEST_P(MapScreenTest, AnUnknownSavedGroupOpensTheDefaultOne) {
    // Neither value names a group the map has, so it must fall back to the normal one with its 35
    // signs. The value is added to the failure message to tell the two cases apart.
    for (const char* saved : {"", "moon"}) {
        support::GameOptions unknown{.device = GetParam()};
        unknown.profile = [saved](models::PuzzleModeModule& puzzle) { puzzle.setLastPuzzle(saved, 3); };
        GameDriver game(unknown);
        MapScreen& map = show(game);
        game.run(3);
        EXPECT_EQ(map.currentMode(), "normal") << saved;
        EXPECT_EQ(map.signs().size(), 35) << saved;
    }
}

/// The map's overlays on every stage.
struct MapOverlayTest : MapScreenTest {};

TEST_P(MapOverlayTest, TheDialoguesPromptStandsInItsWindowClearOfTheLineAndTheSpeaker) {
    GameDriver game(options({3, 3}, 2));
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady(); }, "the map");
    for (const char* speaker : {"dialogue_posy", "dialogue_winch", "dialogue_baron", "dialogue_plimbos"}) {
        // The longest line of the map's own.
        map.dialogue()->trigger(speaker, zintar::localization::Locale::text(13306));
        game.run(1.5);
        // Called twice for each speaker: here before the prompt is measured, and again at the end
        // of the pass to clear the dialogue before the next one is triggered.
        map.dialogue()->animateOut();
        const auto& field = map.dialogue()->prompt().text();
        const scene::Rect prompt = field.transformTo(nullptr).apply(field.textBounds());
        // Inflating by -8 shrinks the window on every side, so the prompt must keep a margin: in a
        // window from 0 to 400 it has to lie between 8 and 392.
        EXPECT_TRUE(support::inside(map.dialogue()->window().getBounds(nullptr).inflated(-8), prompt)) << speaker;
        const auto& line = map.dialogue()->textField();
        for (const scene::Rect& box :
             {line.transformTo(nullptr).apply(line.textBounds()), map.dialogue()->picture().getBounds(nullptr)}) {
            EXPECT_FALSE(support::overlap(prompt, box)) << speaker;
        }
        game.snap(std::string("map-prompt-") + speaker);
        map.dialogue()->animateOut();
        game.run(0.6);
    }
}

TEST_P(MapOverlayTest, TheQuestionBeforeARaceNamesTheKitAndItsPriceAndStandsInThePanelBesideItsCard) {
    GameDriver game(options({3, 3, 3}, 3));
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady() && !map.motion().isScrolling(); }, "the map");
    game.run(1);
    game.tap(*map.signs()[2]);
    game.waitUntil([&] { return !map.wizard()->isHiding() && !map.dialogue()->visible(); }, "the wizard");
    game.run(1);
    // The wizard may open on the choice of mascot or go straight to the ability sets. Taking the
    // first card when asked brings both ways to the same step.
    if (map.wizard()->step() == controls::map::MapWizard::STEP_MASCOT_MENU) {
        game.tap(*map.wizard()->mascotMenu().cards().front());
        game.run(0.5);
    }
    const auto& flow = *game.context().getComponentByType<contexts::PuzzleModeComponent>();
    // Its face, inside the frame.
    const scene::Rect panel = map.wizard()->panelBounds().inflated(-8);
    // The free set, one of coins and one of gems.
    const std::array<std::pair<int, std::string>, 3> sets{{{0, "on the house"}, {1, "700 coins"}, {2, "5 gems"}}};
    for (const auto& [id, price] : sets) {
        const auto& card = *map.wizard()->abilityMenu().cards()[static_cast<std::size_t>(id)];
        const scene::Rect cardBounds = card.getBounds(nullptr);
        game.tap(card);
        const std::string question = flow.confirmQuestion(id);
        EXPECT_NE(question.find(price), std::string::npos) << question;
        // Searching for the ending finds "hire" with a small or a capital letter, and "hired" too.
        // It would also match words such as "fire", which the question must therefore avoid.
        EXPECT_EQ(question.find("ire"), std::string::npos) << "nothing is hired: " << question;
        game.waitForText(question);
        game.run(1);
        const auto& box = dynamic_cast<views::MessageBoxScreen&>(*game.context().getScreen("msg")).box();
        const scene::Rect boxBounds = box.getBounds(nullptr);
        EXPECT_TRUE(support::inside(panel, boxBounds)) << "set " << id;
        EXPECT_FALSE(support::overlap(boxBounds, cardBounds)) << "set " << id;
        // The box may be scaled down to fit beside the card, but never below 0.6 of its size.
        EXPECT_GE(box.scaleX(), 0.6) << "still to be read";
        game.snap("map-question-" + std::to_string(id));
        game.tapText(zintar::localization::Locale::text(1017));
        // The question has to be gone before the next card is tapped, or the next pass could meet
        // the old box under the same screen name.
        game.waitForScreenToGo("msg");
    }
}

// googletest instantiates each fixture by its own name, so a derived fixture needs its own line
// here and does not run its base's tests again. The name generator uses the printed parameter,
// which must hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, MapOverlayTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Layouts, MapScreenTest, testing::Values(Device::Desktop, Device::Phone),
                         testing::PrintToStringParamName());

struct MapGateTest : MapScreenTest {};

TEST_P(MapGateTest, TheLockedArrowsBadgeCountsWhatAPressAsksForAndStandsClear) {
    struct Case {
        const char* gate;
        std::vector<int> stars;
        int lastPuzzle;
        bool badge;
    };
    // In the first case six signs are raced and the next, index 6, lies in the open second
    // mission, so no stars are asked for yet. In the second the five signs of the first mission
    // have one star each, the next sign lies behind the lock, and the badge shows what is missing.
    for (const Case& gate : {
             // The second mission is open with a sign to race: the lock waits for that race.
             Case{"race first", {2, 2, 2, 1, 1, 1}, 6, false},
             Case{"stars first", {1, 1, 1, 1, 1}, 5, true},
         }) {
        SCOPED_TRACE(gate.gate);
        GameDriver game(options(gate.stars, gate.lastPuzzle));
        MapScreen& map = show(game);
        game.waitUntil([&] { return map.isScreenReady() && !map.motion().isScrolling(); }, "the map");
        game.run(3);
        MapControls& controls = *map.controls();
        ASSERT_TRUE(controls.nextHolder().visible());
        EXPECT_EQ(controls.badgeVisible(), gate.badge);
        const scene::Point corner = game.stagePoint(1, 1);
        const scene::Rect stage{0, 0, corner.x, corner.y};
        EXPECT_TRUE(support::inside(stage, support::stageBox(controls.nextArrow())));
        if (controls.previousHolder().visible()) {
            EXPECT_TRUE(support::inside(stage, support::stageBox(controls.previousArrow())));
        }
        // The element type is spelled out because the pointers are of different classes, and a
        // braced list of them has no common type to deduce.
        for (const scene::Node* piece : std::initializer_list<const scene::Node*>{map.villain(), map.train()}) {
            EXPECT_TRUE(support::visibleOnStage(*piece)) << typeid(*piece).name();
            EXPECT_FALSE(cutByTheEdge(stage, support::stageBox(*piece))) << typeid(*piece).name();
        }
        if (gate.badge) {
            const scene::Rect badge = support::stageBox(controls.badge());
            EXPECT_TRUE(support::inside(stage, badge));
            // The airship joins the list here, though it may be hidden, so each piece is asked
            // whether it is visible before its box counts.
            for (const scene::Node* piece :
                 std::initializer_list<const scene::Node*>{map.villain(), map.train(), map.airship()}) {
                EXPECT_FALSE(piece->visible() && support::overlap(badge, support::stageBox(*piece)))
                    << typeid(*piece).name();
            }
        }
        game.snap(std::string("map-gate-") + (gate.badge ? "stars" : "race"));
        game.tap(controls.nextArrow());
        game.waitUntil([&] { return map.dialogue()->visible() && map.dialogue()->isReady(); }, "the refusal");
        // With a badge, the refusal is put together around the badge's own text, so the number on
        // the arrow and the number spoken must agree. Without one, a fixed line asks for the race
        // instead.
        EXPECT_EQ(map.dialogue()->shownText(),
                  gate.badge ? Locale::text(10651) + controls.badgeText() + Locale::text(10652) : Locale::text(10650));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MapGateTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

} // namespace

namespace {

/// Where each stop's name board stands in its landmark's picture, as drawn in content/art/map/stops/: the board's
/// middle above the landmark's foot, and its length. The picture has its foot 230 in from its left and 290 down.
struct NameBoard {
    const char* stop;
    double x;
    double y;
    double length;
};
// The order is that of the map's missions: the same index picks a board here and its mission
// there.
constexpr std::array<NameBoard, 7> NAME_BOARDS{{
    {"Meadow Halt", -2, -124, 128},
    {"Windmill Downs", -112, -102, 148},
    {"Cog Harbour", 66, -130, 120},
    {"Kettle Canyon", -11, -144, 136},
    {"Glowcap Caves", -2, -114, 142},
    {"Frostbolt Pass", -62, -100, 140},
    {"Baron's Clocktower", 0, -101, 172},
}};
constexpr double BOARD_HEIGHT = 28;

scene::Rect boardBox(const controls::map::Mission& mission, const NameBoard& board) {
    // Turns the board's middle, given from the landmark's foot, into a box measured from the
    // picture's top left corner. For Meadow Halt, x is 230 - 2 - 64 = 164 and y is 290 - 124 - 14
    // = 152, with a size of 128 by 28.
    const scene::Rect local{230 + board.x - board.length / 2, 290 + board.y - BOARD_HEIGHT / 2, board.length,
                            BOARD_HEIGHT};
    return mission.transformTo(nullptr).apply(local);
}

struct MapLayoutTest : MapScreenTest {};

TEST_P(MapLayoutTest, AtEveryStopTheNameBoardIsInViewAndClearOfTheControlsAndNothingIsCutByTheEdge) {
    // Three stars everywhere open every stop, and puzzle 4 as the last one puts the start at the
    // first stop, where the loop begins.
    GameDriver game(options(std::vector<int>(35, 3), 4));
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady() && !map.motion().isScrolling(); }, "the map");
    game.run(3);
    const scene::Point corner = game.stagePoint(1, 1);
    const scene::Rect stage{0, 0, corner.x, corner.y};
    MapControls& controls = *map.controls();
    for (std::size_t stop = 0; stop < NAME_BOARDS.size(); ++stop) {
        SCOPED_TRACE(NAME_BOARDS[stop].stop);
        ASSERT_EQ(map.state().currentMission, static_cast<int>(stop));
        const scene::Rect board = boardBox(*map.missions()[stop], NAME_BOARDS[stop]);
        EXPECT_TRUE(support::inside(stage.inflated(-4), board));
        const std::initializer_list<std::pair<const char*, const scene::Node*>> pieces{
            {"previous arrow", &controls.previousArrow()},
            {"next arrow", &controls.nextArrow()},
            {"badge", &controls.badge()},
            {"mode list", controls.modeList()},
            {"stat bar", map.statBar()},
            {"train", map.train()},
            {"villain", map.villain()}};
        for (const auto& [name, piece] : pieces) {
            // Pieces that are not on show at this stop are passed over, such as the arrow back at
            // the first one.
            if (!support::visibleOnStage(*piece)) {
                continue;
            }
            const scene::Rect box = support::stageBox(*piece);
            EXPECT_FALSE(support::overlap(board, box)) << name;
            EXPECT_FALSE(cutByTheEdge(stage, box)) << name;
        }
        // From the last stop of the day line the arrow leads on to the night line, and looks it.
        const bool plain = controls.nextArrow().upTexture() == controls.previousArrow().upTexture();
        // True for stops 0 to 5 and false for 6, the last.
        EXPECT_EQ(plain, stop + 1 < NAME_BOARDS.size());
        game.snap("map-stop-" + std::to_string(stop));
        if (stop + 1 < NAME_BOARDS.size()) {
            game.tap(controls.nextArrow());
            game.waitUntil([&] { return !map.motion().isScrolling(); }, "the next stop");
            // The wait above covers only the map's scrolling. The train has its own movement, so
            // this leaves it time to arrive before the next stop is measured.
            game.run(12);
        }
    }
}

/// Where the ship is drawn in the airship's picture, as in content/art/map/pieces.xml, from the top of its envelope to
/// the foot of its gondola; below it the picture is empty, so that the ship, which hangs a fixed way above the rail,
/// rides clear of the stop's name board.
constexpr double AIRSHIP_SHIP_TOP = 2;
constexpr double AIRSHIP_SHIP_FOOT = 154;

TEST_P(MapLayoutTest, TheAirshipRidesClearOfEveryStopsNameBoardAndUnderTheStatBar) {
    GameDriver game(options(std::vector<int>(35, 3), 4));
    MapScreen& map = show(game);
    game.waitUntil([&] { return map.isScreenReady() && !map.motion().isScrolling(); }, "the map");
    map.showAirship();
    for (std::size_t stop = 0; stop < NAME_BOARDS.size(); ++stop) {
        SCOPED_TRACE(NAME_BOARDS[stop].stop);
        ASSERT_EQ(map.state().currentMission, static_cast<int>(stop));
        // Long enough for it to come down, or to follow the train from the stop before, and to bob its lowest.
        game.run(14);
        const scene::Rect board = boardBox(*map.missions()[stop], NAME_BOARDS[stop]);
        const auto& picture = map.airship()->picture();
        // The ship bobs, so one measurement could miss its lowest point. Eight samples 0.4 apart
        // follow it over about three seconds.
        for (int frame = 0; frame < 8; ++frame) {
            // Takes the picture's bounds in its own coordinates, keeps their width and narrows the
            // height to the drawn ship, from 2 to 154. Only then is the box carried over to the
            // stage; the whole picture would count its empty lower part as ship.
            scene::Rect local = picture.getBounds(&picture);
            local.y = AIRSHIP_SHIP_TOP;
            local.height = AIRSHIP_SHIP_FOOT - AIRSHIP_SHIP_TOP;
            const scene::Rect ship = picture.transformTo(nullptr).apply(local);
            EXPECT_FALSE(support::overlap(ship, board));
            EXPECT_FALSE(support::overlap(ship, support::stageBox(*map.statBar()))) << "and under the stat bar";
            game.run(0.4);
        }
        if (stop + 1 < NAME_BOARDS.size()) {
            game.tap(map.controls()->nextArrow());
            game.waitUntil([&] { return !map.motion().isScrolling(); }, "the next stop");
        }
    }
    game.snap("map-airship-clear");
}

INSTANTIATE_TEST_SUITE_P(Layouts, MapLayoutTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

} // namespace

namespace {

struct MapTrainTest : MapScreenTest {};

/// Wherever the train stops, from either side, all of it stands on the stage: a long train at a stop's first sign
/// would leave its cars beyond the left edge, and one that backs into a stop must not stop with its engine beyond the
/// right one.
TEST_P(MapTrainTest, TheTrainStandsWhollyOnTheStageAtEveryStopFromEitherSide) {
    // Every star of both lines, so that every plimbo rides and the train is as long as it gets, back at the first
    // sign, where a player's first visit leaves it.
    support::GameOptions every = options(std::vector<int>(35, 3), 1);
    // The earlier profile is copied into the lambda before the assignment replaces it. Calling
    // every.profile from inside would make the function call itself without end.
    every.profile = [fill = every.profile](models::PuzzleModeModule& puzzle) {
        fill(puzzle);
        for (int id = 1; id <= 35; ++id) {
            puzzle.setPuzzleStars("hard", id, 3);
        }
    };
    GameDriver game(every);
    MapScreen& map = show(game);
    // The map can stop scrolling while the train still rolls, so both must be at rest before the
    // train is measured.
    const auto standing = [&] {
        return map.isScreenReady() && !map.motion().isScrolling() && !map.motion().isTrainMoving();
    };
    game.waitUntil(standing, "the map");
    game.run(1);
    const scene::Point corner = game.stagePoint(1, 1);
    const scene::Rect stage{0, 0, corner.x, corner.y};
    const auto check = [&](const std::string& where) {
        SCOPED_TRACE(where);
        // Guards the check below from passing on a train too short to reach the edge. In a lambda
        // a failed ASSERT leaves only the lambda, so the ride goes on to the next stop.
        ASSERT_GT(map.train()->carCount(), 1);
        EXPECT_TRUE(support::inside(stage, support::stageBox(*map.train())));
    };
    check("the first sign");
    const int last = static_cast<int>(map.missions().size()) - 1;
    // Makes six steps for seven stops, so it must start at the matching end of the line: the first
    // stop to go ahead, the last to go back.
    const auto ride = [&](bool ahead) {
        for (int step = 0; step < last; ++step) {
            const int next = map.state().currentMission + (ahead ? 1 : -1);
            game.tap(ahead ? map.controls()->nextArrow() : map.controls()->previousArrow());
            game.run(1);
            // Waiting for the new mission first matters, because just after the tap the train may
            // still count as standing at the old stop.
            game.waitUntil([&] { return map.state().currentMission == next; }, "the next stop");
            game.run(0.5);
            game.waitUntil(standing, "the train to stand");
            check(map.currentMode() + " stop " + std::to_string(next) + (ahead ? " ahead" : " back"));
        }
    };
    ride(true);
    ride(false);
    // The mode list leads to the night line's last stop.
    game.waitUntil([&] { return map.controls()->modeList()->visible(); }, "the mode list");
    game.run(1);
    game.tap(map.modeList()->rightArrow());
    game.waitUntil([&] { return map.currentMode() == "hard"; }, "the night line");
    game.waitUntil(standing, "the night line to settle");
    game.run(2);
    ASSERT_EQ(map.state().currentMission, last);
    check("hard stop " + std::to_string(last));
    // The night line is entered at its last stop, so here the way back comes first, the reverse of
    // the order used on the day line.
    ride(false);
    ride(true);
    game.snap("map-train-night");
}

INSTANTIATE_TEST_SUITE_P(Layouts, MapTrainTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

} // namespace
