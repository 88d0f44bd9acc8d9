/*
 * Walks a running game from the title over the map into a race and back, as building blocks that
 * tests can join at any stage. The usual path goes from the title to a tap on a sign, through
 * dialogues and the wizard to the start signal, then through lineup, race and results to the map
 * again. Steps wait for the state they need before they tap, so they must be called in the order
 * in which the game shows its screens.
 */
#include "support/game/MapWalk.h"

#include "app/Config.h"
#include "contexts/Flow.h"
#include "contexts/PuzzleModeComponent.h"
#include "controls/map/AbilitySet.h"
#include "controls/map/CharacterDialogue.h"
#include "controls/map/MapWizard.h"
#include "controls/map/MascotMenu.h"
#include "controls/map/MascotSelect.h"
#include "controls/map/ResultFlash.h"
#include "foundation/localization/Locale.h"
#include "models/Ids.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "views/map/MapControls.h"
#include "views/map/MapScreen.h"

namespace support {

namespace {

using views::map::MapScreen;
using zintar::localization::Locale;

constexpr int TEXT_GOT_IT = 1018;
constexpr int TEXT_RACE = 2152;

} // namespace

MapScreen& waitForMap(GameDriver& game) {
    game.waitForScreen("map");
    auto& map = dynamic_cast<MapScreen&>(*game.context().getScreen("map"));
    // The screen is on its layer before it is ready, so being shown is not enough.
    game.waitUntil([&] { return map.isScreenReady(); }, "the map to fade in");
    return map;
}

MapScreen& fromTheTitleToTheMap(GameDriver& game) {
    game.waitForScreen("title");
    game.run(2);
    game.tap(game.stagePoint());
    MapScreen& map = waitForMap(game);
    game.run(2);
    return map;
}

// Stars are listed from puzzle 1 on: {3, 2} gives puzzle 1 three stars and puzzle 2 two. The
// lambda owns the list, because it runs later, when the driver is constructed with these options.
GameOptions preparedProfile(Device device, std::vector<int> stars, int lastPuzzle, std::string config) {
    GameOptions options{.device = device, .config = std::move(config)};
    options.profile = [stars = std::move(stars), lastPuzzle](models::PuzzleModeModule& puzzle) {
        for (std::size_t k = 0; k < stars.size(); ++k) {
            puzzle.setPuzzleStars("normal", static_cast<int>(k) + 1, stars[k]);
        }
        puzzle.setLastPuzzle("normal", lastPuzzle);
    };
    return options;
}

void watchForTheStart(GameDriver& game, bool& started) {
    constexpr contexts::HandlerName WATCH{"journey_started"};
    // A watch set before holds another flag.
    game.context().removeSignalHandlers(contexts::SIGNAL_PUZZLE_START, {WATCH});
    game.context().registerSignalHandler(WATCH, [&started] { started = true; });
    // Appending leaves the handlers already on the signal in place, so the watch does not stop the
    // start itself.
    game.context().appendSignalHandlers(contexts::SIGNAL_PUZZLE_START, {WATCH});
}

// Counts as up from the moment it is above the middle: on a stage 600 high, y 299 does and y 300
// does not.
bool wizardIsUp(MapScreen& map) {
    return !map.wizard()->isHiding() && map.wizard()->y() < app::Config::stageHeight() / 2;
}

// The arrows leave sideways, and half a point of tolerance keeps one resting just outside from
// counting. With arrows 100 wide on a stage of 800, the previous one is out at -100 and in view at
// -99; the next one is out at 900 and in view at 899.
bool controlsInView(MapScreen& map) {
    views::map::MapControls& controls = *map.controls();
    const double width = app::Config::stageWidth();
    const bool previous =
        controls.previousHolder().visible() && controls.previousHolder().x() > -controls.previousArrow().width() + 0.5;
    const bool next =
        controls.nextHolder().visible() && controls.nextHolder().x() < width + controls.nextArrow().width() - 0.5;
    const bool modes = controls.modeList()->visible() && controls.modeList()->y() < app::Config::stageHeight();
    return previous || next || modes;
}

// Taps whenever a dialogue is ready, however many come, and is also content with none. `done` is
// asked after the tap, so it sees what the tap has changed.
void readOn(GameDriver& game, MapScreen& map, const std::function<bool()>& done, std::string_view what) {
    game.waitUntil(
        [&] {
            if (map.dialogue()->visible() && map.dialogue()->isReady()) {
                game.tap(game.stagePoint());
            }
            return done();
        },
        what);
}

// Unlike `readOn`, this insists that a dialogue comes. It may need more than one tap, so up to
// three are made with time between them, stopping as soon as it is hidden.
void dismissDialogue(GameDriver& game, MapScreen& map) {
    game.waitUntil([&] { return map.dialogue()->visible() && map.dialogue()->isReady(); }, "a dialogue");
    for (int tries = 0; tries < 3 && map.dialogue()->visible(); ++tries) {
        game.tap(game.stagePoint());
        game.run(0.6);
    }
    game.waitUntil([&] { return !map.dialogue()->visible(); }, "the dialogue to go");
}

void hireTheSet(GameDriver& game, int abilityId, std::string_view shot) {
    game.tap(game.waitFor<controls::map::AbilitySet>([&](auto& set) { return set.abilityId() == abilityId; }));
    // The question names the set that was tapped, so its appearance shows that the right one is
    // being confirmed.
    game.waitForText(game.context().getComponentByType<contexts::PuzzleModeComponent>()->confirmQuestion(abilityId));
    game.run(0.5);
    if (!shot.empty()) {
        game.snap(shot);
    }
    game.tapText(Locale::text(TEXT_RACE));
}

// `started` must be the flag given to `watchForTheStart`, and that watch must be set before this
// is called; otherwise the last wait runs out.
void hireTheFreeSet(GameDriver& game, MapScreen& map, const bool& started, std::string_view shots) {
    readOn(game, map, [&] { return wizardIsUp(map) && !map.dialogue()->visible(); }, "the wizard");
    game.run(1);
    // The wizard may already stand at the ability sets, in which case there is no mascot to
    // choose.
    if (map.wizard()->step() == controls::map::MapWizard::STEP_MASCOT_MENU) {
        if (!shots.empty()) {
            game.snap(std::string(shots) + "-mascots");
        }
        // The strip stands at the plimbo chosen last, the first one in a new profile.
        game.tap(*map.wizard()->mascotMenu().cards().front());
        game.waitUntil([&] { return map.wizard()->step() == controls::map::MapWizard::STEP_ABILITY_MENU; },
                       "the ability sets");
        game.run(0.5);
    }
    if (!shots.empty()) {
        game.run(0.5);
        game.snap(std::string(shots) + "-tools");
    }
    hireTheSet(game, 0);
    game.waitUntil([&] { return started; }, "the race to be asked for");
}

void raceToTheStart(GameDriver& game) {
    game.waitForScreen("game");
    game.dismissLineup();
    // The hints are handled inside the condition, so a race without any passes straight through,
    // and one with several gets them tapped away in turn.
    game.waitUntil(
        [&] {
            // A lesson's hint takes a tap, and is given time to go before the next is looked for.
            if (game.findText(Locale::text(TEXT_GOT_IT))) {
                game.tapText(Locale::text(TEXT_GOT_IT));
                game.run(1);
            }
            return models::Models::gameMode().isGamePlaying();
        },
        "the race to start", 60);
}

void runTheRaceOut(GameDriver& game) {
    // The first player is handed to the computer, so the race ends without any input from the
    // test.
    models::Models::instance().setSimAIControlled(models::PID_FIRST, 1);
    // Drawing is switched off for the long wait and then put back as it was, so a caller that
    // already had it off keeps it off.
    const bool rasterising = game.desktop().gpu().rasterising();
    game.setRasterising(false);
    game.waitUntil([] { return !models::Models::gameMode().isGamePlaying(); }, "the race to end", 200);
    game.setRasterising(rasterising);
}

MapScreen& raceBackToTheMap(GameDriver& game) {
    raceToTheStart(game);
    runTheRaceOut(game);
    game.dismissResults();
    return waitForMap(game);
}

// Expects the game to be on its way to the title, as after a start. `index` counts from 0, and one
// past the last sign throws. The watch is set before the first tap so that the start signal cannot
// be missed.
void rideToTheSign(GameDriver& game, int index, std::string_view shots) {
    bool started = false;
    watchForTheStart(game, started);
    MapScreen& map = fromTheTitleToTheMap(game);
    game.tap(*map.signs().at(static_cast<std::size_t>(index)));
    hireTheFreeSet(game, map, started, shots);
}

MapScreen& raceTheSign(GameDriver& game, int index) {
    rideToTheSign(game, index);
    return raceBackToTheMap(game);
}

void waitForFlash(GameDriver& game, MapScreen& map) {
    game.waitUntil([&] { return map.resultFlash()->isReady(); }, "the result flash");
}

} // namespace support
