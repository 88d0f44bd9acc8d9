// Walks the real game offscreen through every screen and state a player can reach, in each layout, and keeps a
// picture of each: `plimbo_tour --out build/tour` writes `<layout>-<NN>-<what>.png` and one `<layout>-sheet.png` a
// layout. The road is cut into walks, each from a saved game of its own and in a process of its own (`--jobs N` runs
// that many at once); a walk that fails or crashes is reported with how its process ended and the pictures it could
// not take, and the tour goes on with the next. Every picture is of a moment of its own, so one that is another's
// copy byte for byte is a fault too. Exits 1 if there was any fault, after naming each.

#include "app/Config.h"
#include "app/Publisher.h"
#include "contexts/OptionsComponent.h"
#include "controls/game/HeightRail.h"
#include "controls/map/Airship.h"
#include "controls/map/AvatarMenuIntro.h"
#include "controls/map/CharacterDialogue.h"
#include "controls/map/MapWizard.h"
#include "controls/map/MascotMenu.h"
#include "controls/map/MascotSelect.h"
#include "controls/map/ModeList.h"
#include "controls/map/PuzzleSign.h"
#include "controls/map/ResultFlash.h"
#include "controls/sim/SimControl.h"
#include "foundation/janitor/Janitor.h"
#include "foundation/localization/Locale.h"
#include "models/Ids.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "simulation/Sim.h"
#include "support/game/GameDriver.h"
#include "support/game/MapWalk.h"
#include "support/monkey/Profiles.h"
#include "support/tour/Album.h"
#include "views/game/GameScreen.h"
#include "views/game_complete/GameCompleteScreen.h"
#include "views/map/MapControls.h"
#include "views/map/MapScreen.h"
#include "views/options/OptionsScreen.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using models::Models;
using support::Album;
using support::Device;
using support::GameDriver;
using views::map::MapScreen;
using zintar::localization::Locale;

// The walks look these ids up with Locale::text and find buttons and messages by the words on the
// stage.
constexpr int TEXT_CREDITS = 52;
constexpr int TEXT_LEAVE = 53;
constexpr int TEXT_YES = 1014;
constexpr int TEXT_GOT_IT = 1018;
constexpr int TEXT_BACK = 1020;
constexpr int TEXT_TAP_TO_START = 1013;
constexpr int TEXT_REFUSED = 2200;

// A stop's index here is the mission number visitStop steers to, so the order has to be that of
// the map. The names also become part of the shots' names.
constexpr std::array STOPS{"meadow", "windmill", "harbour", "canyon", "caves", "pass", "clocktower"};
constexpr const char* NO_AIRSHIP = R"({"puzzle_mode": {"airship_odds": {"normal": 0}}})";

/// A stretch of the road from a saved game of its own, and the pictures it takes on the way, in the order of the
/// numbers they are given.
struct Walk {
    // Also what `--only` is matched against.
    std::string name;
    // Has to name every picture that run snaps, because Album::take throws for one it does not
    // know. The position in this list, not the moment of the snap, decides the number.
    std::vector<std::string> shots;
    // Called in the walk's own process, once for the device it runs on.
    std::function<support::GameOptions(Device)> options;
    std::function<void(GameDriver&)> run;
};

double wallSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The road itself.

views::OptionsScreen& optionsOf(GameDriver& game) {
    // The cast to a reference throws std::bad_cast if the screen is of another type, which walkOne
    // reports as the end of the walk.
    return dynamic_cast<views::OptionsScreen&>(*game.context().getScreen(contexts::OptionsComponent::SCREEN));
}

views::GameCompleteScreen& resultsOf(GameDriver& game) {
    // The lineup before a race and the results after it are both on this screen; isEndGame() tells
    // them apart.
    return dynamic_cast<views::GameCompleteScreen&>(*game.context().getScreen("game_complete"));
}

/// The lineup, once its carts have rolled in.
void waitForTheLineup(GameDriver& game) {
    game.waitForScreen("game_complete");
    views::GameCompleteScreen& lineup = resultsOf(game);
    // The stage may not be there yet on the first polls, hence the test before its position is
    // read.
    game.waitUntil([&] { return lineup.stage() && lineup.stage()->y() == 0; }, "the lineup's stage");
    game.run(4);
}

/// The results, once their table stands and takes touches.
void waitForTheResults(GameDriver& game) {
    game.waitUntil(
        [&] {
            // A cast to a pointer, unlike the one in resultsOf, so that a screen that is not there
            // yet only means another poll. The screen alone is not enough, since the lineup uses
            // it too.
            auto* results = dynamic_cast<views::GameCompleteScreen*>(game.context().getScreen("game_complete"));
            return results && results->isEndGame() && results->inputArea() && results->inputArea()->visible() &&
                   results->parent();
        },
        "the results to take touches", 60);
    game.run(2);
}

/// Plays the race out and keeps a picture of its results and of the map's flash after them, which it taps away.
MapScreen& raceOutToTheFlash(GameDriver& game, std::string_view results, std::string_view flash) {
    // The order is fixed: the results stay until they are tapped, and that tap leads to the map,
    // where the flash comes up. The flash is tapped but not waited for, so a caller that needs it
    // gone has to wait for that itself.
    support::runTheRaceOut(game);
    waitForTheResults(game);
    game.snap(results);
    game.tap(game.stagePoint());
    MapScreen& back = support::waitForMap(game);
    support::waitForFlash(game, back);
    game.run(0.5);
    game.snap(flash);
    game.tap(game.stagePoint());
    return back;
}

/// A dialogue partway through its typing.
void waitForTyping(GameDriver& game, MapScreen& map, double seconds) {
    // Has to be called before the line is fully told, since a dialogue that is already ready never
    // meets this condition. With 0 seconds it returns as soon as the typing is seen.
    game.waitUntil([&] { return map.dialogue()->visible() && !map.dialogue()->isReady(); }, "a dialogue to type");
    game.run(seconds);
}

void dismissLessons(GameDriver& game) {
    // Does nothing when no lesson is up, so it can be called on every poll of a wait.
    if (game.findText(Locale::text(TEXT_GOT_IT))) {
        game.tapText(Locale::text(TEXT_GOT_IT));
        game.run(1);
    }
}

/// The player's own board on the race screen.
scene::Rect mainBoard(GameDriver& game) {
    // These bounds are in the same coordinates that tap and movePointer take, so callers work out
    // points from them directly.
    return game.raceScreen().getSimControl(views::GameScreen::MAIN_SIM_ID)->getBounds(nullptr);
}

// The place is given in fractions of the board: 0.95 across a board that starts at x 100 and is
// 200 wide is x 290. The frames after the move let the aim follow the pointer.
void aimAt(GameDriver& game, double across, double down) {
    const scene::Rect box = mainBoard(game);
    game.movePointer({box.x + box.width * across, box.y + box.height * down});
    game.frames(20);
}

/// Taps the arrows until the map stands at that stop, reading away whatever a dialogue says on the way.
void visitStop(GameDriver& game, MapScreen& map, int mission) {
    const auto settled = [&] { return map.isScreenReady() && !map.motion().isScrolling(); };
    // The direction is chosen anew before each tap, so the map may start at any stop. The 14 taps
    // allowed, two for each stop, end the loop if a stop cannot be reached.
    for (int taps = 0; taps < 2 * static_cast<int>(STOPS.size()) && map.state().currentMission != mission; ++taps) {
        support::readOn(game, map, settled, "the map to settle");
        // The half second after the tap lets the map start moving, so that the next wait does not
        // take the old stop for a settled one.
        game.tap(map.state().currentMission < mission ? map.controls()->nextArrow() : map.controls()->previousArrow());
        game.run(0.5);
    }
    // The stop's picture shows the train standing there, not on its way in.
    support::readOn(game, map, [&] { return settled() && !map.motion().isTrainMoving(); }, "the train to stand");
    // Without this a map held back by a gate would be snapped under the name of a stop it never
    // reached.
    if (map.state().currentMission != mission) {
        throw std::runtime_error(fmt::format("The map stays at stop {}, not {}.", map.state().currentMission, mission));
    }
    game.run(2);
}

// The longest walk, played on one game from the title on: credits, driver choice, intro, a first
// race, then a second one that is left from the pause menu. Each part relies on the state the part
// before it left behind, so a step that fails costs all the pictures after it.
void newPlayer(GameDriver& game) {
    game.waitForScreen("title");
    game.run(2);
    game.snap("title");
    game.tap(optionsOf(game).plate());
    game.run(1);
    game.snap("options-title");
    game.tapText(Locale::text(TEXT_CREDITS));
    game.waitForScreen("credits");
    game.run(12);
    game.snap("credits");
    // Its last lines, at the middle of the stage.
    constexpr double CREDITS_SECONDS = 120;
    game.waitUntil(
        [&] {
            // The line is looked up again on each poll and may not be found at first. Its top edge
            // passing the middle of the stage ends the wait.
            const scene::Node* last = game.findText("The plimbos are home again.");
            return last && last->getBounds(nullptr).y < app::Config::stageHeight() / 2;
        },
        "the credits' end", CREDITS_SECONDS);
    game.snap("credits-end");
    game.tap(game.stagePoint());
    game.waitForScreenToGo("credits");
    game.run(2.5);
    // The options menu may still be open after the credits. It is closed through its plate first,
    // so that the next tap on the stage starts the game.
    if (optionsOf(game).isMenuOpen()) {
        game.tap(optionsOf(game).plate());
        game.run(1);
    }

    game.tap(game.stagePoint());
    MapScreen& map = support::waitForMap(game);
    // The menu may not exist yet, and once it does it still has to move into the upper half of the
    // stage.
    game.waitUntil([&] { return map.avatarMenu() && map.avatarMenu()->y() < app::Config::stageHeight() / 2; },
                   "the driver choice");
    game.run(1);
    game.snap("driver-choice");
    game.tap(*map.avatarMenu()->buttons().front());
    // The picture is taken 1.2 seconds into the typing, and the wait below then lets the same
    // dialogue finish for the picture of the full text.
    waitForTyping(game, map, 1.2);
    game.snap("intro-typing");
    game.waitUntil([&] { return map.dialogue()->isReady(); }, "the intro to be told");
    game.run(0.5);
    game.snap("intro");
    support::dismissDialogue(game, map);
    // The map rolls from the intro's end to the station.
    game.waitUntil([&] { return map.motion().isScrolling(); }, "the map to roll to the station");
    game.run(0.5);
    game.snap("pan-leaving");
    game.run(0.7);
    game.snap("pan-midway");
    // An open sign is not enough: the map may still be rolling, and the tap further down needs the
    // sign to stand still.
    game.waitUntil([&] { return !map.signs().front()->isLocked() && !map.motion().isScrolling(); },
                   "the first sign to open", 15);
    game.run(1);
    game.snap("first-sign");

    game.tap(*map.signs().front());
    // No extra time here, because the next wait goes by the number of letters shown.
    waitForTyping(game, map, 0);
    // About where the desktop's first line ends, halfway through a word.
    constexpr std::size_t FIRST_LINE = 45;
    // The test for a finished dialogue ends the wait for a text shorter than 45 letters, which
    // would never reach that count.
    game.waitUntil([&] { return map.dialogue()->isReady() || map.dialogue()->shownText().size() >= FIRST_LINE; },
                   "the rival's word to reach its first line's end");
    game.snap("dialogue-typing");
    game.waitUntil([&] { return map.dialogue()->isReady(); }, "the rival's word");
    game.run(0.5);
    game.snap("dialogue");
    support::dismissDialogue(game, map);

    waitForTheLineup(game);
    game.snap("lineup");
    game.tap(game.stagePoint());
    game.waitForText(Locale::text(TEXT_GOT_IT));
    game.run(1);
    game.snap("lesson");
    // More than one lesson may come before the start, so each poll reads away whichever is up.
    game.waitUntil(
        [&] {
            dismissLessons(game);
            return Models::gameMode().isGamePlaying();
        },
        "the race to start", 60);
    game.run(3);
    for (int turn = 0; turn < 12 && Models::gameMode().isGamePlaying(); ++turn) {
        const scene::Rect box = mainBoard(game);
        // The shots are spread over the board in a fixed order: turn 0 aims at 0.15 of the width,
        // turn 1 at 0.15 + 0.07 * 7 = 0.64, turn 2 at 0.43. Since 7 and 10 share no factor, ten
        // turns hit ten different places, up to 0.78, and turns 10 and 11 repeat the first two.
        game.tap({box.x + box.width * (0.15 + 0.07 * ((turn * 7) % 10)), box.y + box.height * 0.3});
        dismissLessons(game);
        game.run(0.5);
    }
    game.snap("race-first");
    MapScreen& back = raceOutToTheFlash(game, "results-first", "result-flash");
    // raceOutToTheFlash only taps the flash, so its end is waited for here before the opening of
    // the next sign is snapped.
    game.waitUntil([&] { return !back.resultFlash()->visible(); }, "the flash to go");
    game.run(0.8);
    game.snap("unlock");
    game.waitUntil([&] { return !back.signs()[1]->isLocked() && !back.motion().isScrolling(); }, "the next sign");
    game.run(2);
    game.snap("next-sign");

    // The second race brings the wizard, which explains its two steps on the way.
    bool lessonTaken = false;
    // Waits for `done` and taps away each finished dialogue on the way. The first one is snapped,
    // and the flag is shared by both calls below, so the picture is taken once whichever step
    // brings it.
    const auto readTheLesson = [&](const std::function<bool()>& done, std::string_view what) {
        game.waitUntil(
            [&] {
                if (back.dialogue()->visible() && back.dialogue()->isReady()) {
                    if (!lessonTaken) {
                        game.run(0.5);
                        game.snap("wizard-lesson");
                        lessonTaken = true;
                    }
                    game.tap(game.stagePoint());
                }
                return done();
            },
            what);
    };
    game.tap(*back.signs()[1]);
    // The condition asks for the dialogue to be gone as well, or the wizard could be snapped with
    // a lesson over it.
    readTheLesson([&] { return support::wizardIsUp(back) && !back.dialogue()->visible(); }, "the wizard");
    game.run(1);
    game.snap("wizard-mascots");
    // A card is tapped only if the wizard is still at the mascots; otherwise the wait below simply
    // finds it at the kits.
    if (back.wizard()->step() == controls::map::MapWizard::STEP_MASCOT_MENU) {
        game.tap(*back.wizard()->mascotMenu().cards().front());
    }
    readTheLesson(
        [&] {
            return back.wizard()->step() == controls::map::MapWizard::STEP_ABILITY_MENU && !back.dialogue()->visible();
        },
        "the kits");
    game.run(1);
    game.snap("wizard-tools");
    support::hireTheSet(game, 0, "wizard-confirm-free");

    // The second race is paused, and left.
    waitForTheLineup(game);
    game.snap("lineup-second");
    game.tap(game.stagePoint());
    game.waitForText(Locale::text(TEXT_GOT_IT), 60);
    game.run(1);
    game.snap("lesson-kit");
    game.waitUntil(
        [&] {
            dismissLessons(game);
            return Models::gameMode().isGamePlaying();
        },
        "the race to start", 60);
    game.run(2);
    // The race has to be running before it can be paused, which is why the lessons were read away
    // and two seconds played.
    game.tap(optionsOf(game).pause());
    game.run(1);
    game.snap("pause");
    game.tapText(Locale::text(TEXT_LEAVE));
    // Leaving brings up a message that asks for a yes; only after that does the race screen go.
    game.waitForScreen("msg");
    game.run(1);
    game.snap("leave");
    game.tapText(Locale::text(TEXT_YES));
    game.waitForScreenToGo("game");
    support::waitForMap(game);
    game.run(3);
    game.snap("left");
}

// The saved game of this walk holds 10 coins, too few for the set chosen here. The confirmation is
// snapped on the way, and the refusal is found by its words.
void priceRefusal(GameDriver& game) {
    MapScreen& map = support::fromTheTitleToTheMap(game);
    game.tap(*map.signs()[1]);
    support::dismissDialogue(game, map);
    game.waitUntil([&] { return support::wizardIsUp(map); }, "the wizard");
    game.run(1);
    support::hireTheSet(game, 1, "wizard-confirm-paid");
    game.waitForText(Locale::text(TEXT_REFUSED));
    game.run(0.6);
    game.snap("price-refusal");
}

/// A busy race at Cog Harbour, with a strong hand in the player's seat, from the title to its results.
void busyRace(GameDriver& game) {
    game.tapText(Locale::text(TEXT_TAP_TO_START));
    game.run(2);
    // Puzzle 12 is started directly, without the map, so this walk needs no sign to be open and no
    // wizard.
    game.startPuzzle(12);
    waitForTheLineup(game);
    game.snap("lineup-harbour");
    game.tap(game.stagePoint());
    views::GameScreen& screen = game.raceScreen();
    game.waitUntil([&] { return screen.touchable(); }, "the boards' arrival", 60);
    // The board comes, then "READY" swoops across, then the start.
    game.run(1.6);
    game.snap("countdown");
    game.waitUntil([&] { return screen.timerStarted(); }, "the countdown's end", 60);
    game.run(0.3);
    game.snap("race-go");
    game.run(1);
    // Both aim pictures are taken before the seat is handed to the computer below, while the
    // pointer is the only hand on it.
    aimAt(game, 0.95, 0.4);
    game.snap("race-aim-right");
    aimAt(game, 0.05, 0.4);
    game.snap("race-aim-left");

    Models::instance().setSimAIControlled(models::PID_FIRST, 0.9);
    // Looked for on every tick, since a frame may run several.
    bool exploded = false;
    // Both flags are set by the handler and never reset, so an event between two polls is not
    // lost.
    bool received = false;
    // Declared after the flags its handler writes to, so it is destroyed before them.
    zintar::janitor::Janitor janitor;
    janitor.subscribe(app::Publisher::MODEL_SIM_CHANGED, [&](simulation::Sim& sim) {
        // The other boards publish through the same event, but only the player's own is wanted in
        // the pictures.
        if (sim.id() != views::GameScreen::MAIN_SIM_ID) {
            return;
        }
        for (const simulation::GameEvent& event : sim.gameEvents()) {
            exploded = exploded || std::holds_alternative<simulation::ExplosionEvent>(event) ||
                       std::holds_alternative<simulation::LineExplosionEvent>(event);
            received = received || std::holds_alternative<simulation::BubblesReceivedEvent>(event);
        }
    });
    // Holds the names that are settled, not only those snapped: on a stage without height flags
    // the flag's name is entered with no picture, so the wait can still reach its count of three.
    std::set<std::string> taken;
    const auto lowFlag = [&] {
        // A flag low on the rail, where the danger lights are.
        const auto* rail = game.find<controls::HeightRail>();
        // insert reports true only the first time, so the message is printed once although this
        // runs on each poll.
        if (rail && !rail->showsFlags() && taken.insert("race-height-flag").second) {
            fmt::print("    A narrow stage shows no height flags.\n");
        }
        if (!rail || !rail->showsFlags()) {
            return false;
        }
        const scene::Rect board = mainBoard(game);
        for (int i = 0; i < controls::HeightRail::FLAG_COUNT; ++i) {
            const scene::Rect flag = rail->flag(i).getBounds(nullptr);
            // y grows downwards, so a flag counts when its lower edge is in the lowest fifth of
            // the board. On a board from 100 to 600 that means between 500 and 600.
            if (rail->flag(i).visible() && flag.bottom() > board.bottom() - board.height * 0.2 &&
                flag.bottom() < board.bottom()) {
                return true;
            }
        }
        return false;
    };
    const auto shootOnce = [&](const std::string& shot) {
        // Entering the name first makes sure of one picture only, though the flags stay set. The
        // short run also parts the pictures when several fall due in the same poll; without it
        // they would be of the same frame and count as copies.
        if (taken.insert(shot).second) {
            game.run(0.15);
            game.snap(shot);
        }
    };
    game.waitUntil(
        [&] {
            if (exploded) {
                shootOnce("race-bomb");
            }
            if (received) {
                shootOnce("race-send");
            }
            if (lowFlag()) {
                shootOnce("race-height-flag");
            }
            // Only those three names are ever entered, so a size of 3 means that none is still
            // awaited. The race's end also stops the wait, and the check at the end of the walk
            // tells the two apart.
            return taken.size() == 3 || !Models::gameMode().isGamePlaying();
        },
        "a bomb, a delivery and a low flag", 150);
    // The race a moment on from the last of those three pictures, so that this one is not a copy of it.
    game.run(1);
    game.snap("race-busy");
    support::runTheRaceOut(game);
    game.run(1);
    game.snap("race-over");
    waitForTheResults(game);
    game.snap("results-harbour");
    // Checked last, so that a picture missed in the race does not cost those of its end and
    // results.
    for (const char* shot : {"race-bomb", "race-send", "race-height-flag"}) {
        if (!taken.contains(shot)) {
            throw std::runtime_error(fmt::format("The race ended before the picture '{}'.", shot));
        }
    }
}

void airship(GameDriver& game) {
    // The settings of this walk put the airship's odds at 1, where others put them at 0, so it can
    // be waited for after the race.
    MapScreen& back = support::raceTheSign(game, 2);
    support::waitForFlash(game, back);
    game.tap(game.stagePoint());
    game.waitUntil([&] { return back.airship()->visible() && !back.motion().isScrolling(); }, "the airship");
    game.run(8);
    game.snap("airship");
    bool started = false;
    // The watch is set up before the tap that leads towards the bonus race, so that a start that
    // comes early is seen as well.
    support::watchForTheStart(game, started);
    game.tap(*back.airship());
    support::hireTheFreeSet(game, back, started);
    MapScreen& after = support::raceBackToTheMap(game);
    support::waitForFlash(game, after);
    game.run(0.5);
    game.snap("bonus-flash");
    game.tap(game.stagePoint());
    game.waitUntil([&] { return !after.resultFlash()->visible() && !after.motion().isScrolling(); }, "the flash to go");
    game.run(3);
    game.snap("train-after-bonus");
    // The same place is snapped again after a restart, to show where the train stands once the
    // game has been loaded anew. The references to the earlier maps are not used after this.
    game.restart();
    support::fromTheTitleToTheMap(game);
    game.run(1);
    game.snap("train-after-restart");
}

/// Taps the locked way on, and keeps the gate and what it says.
void gate(GameDriver& game, const std::string& shot) {
    MapScreen& map = support::fromTheTitleToTheMap(game);
    // Two walks come here with different saved games, one with stops still to race and one short
    // of stars. Each has to list both the name passed in and that name with "-refusal".
    game.waitUntil([&] { return !map.motion().isScrolling() && map.controls()->nextHolder().visible(); }, "the gate");
    game.run(2);
    game.snap(shot);
    game.tap(map.controls()->nextArrow());
    game.waitUntil([&] { return map.dialogue()->visible() && map.dialogue()->isReady(); }, "the refusal");
    game.run(0.5);
    game.snap(shot + "-refusal");
}

void ending(GameDriver& game) {
    // "wizard-late" is only the stem; this walk's list holds it with "-mascots" and "-tools"
    // added.
    support::rideToTheSign(game, 34, "wizard-late");
    support::raceToTheStart(game);
    // The computer plays the player's seat at full strength, since the ending only follows a last
    // race that goes well.
    Models::instance().setSimAIControlled(models::PID_FIRST, 1);
    game.run(7);
    game.snap("race-clocktower");
    MapScreen& back = raceOutToTheFlash(game, "results-last", "last-flash");
    game.waitUntil([&] { return back.dialogue()->visible() && back.dialogue()->isReady(); }, "the ending");
    game.run(0.5);
    game.snap("ending");
    support::dismissDialogue(game, back);
    // The mode list is part of what the ending opens, so the picture waits for it as well as for
    // the map to stand still.
    game.waitUntil([&] { return back.controls()->modeList()->visible() && !back.motion().isScrolling(); },
                   "the map's controls");
    game.run(1);
    game.snap("after-ending");
}

/// The mode list's way to the night line, shut for want of stars.
void nightLineShut(GameDriver& game) {
    MapScreen& map = support::fromTheTitleToTheMap(game);
    game.waitUntil([&] { return map.controls()->modeList()->visible() && !map.motion().isScrolling(); },
                   "the mode list");
    game.run(1);
    game.snap("night-line-shut");
    // The same tap that opens the night line in stops(), where the saved game has three stars for
    // each puzzle. Here it has to bring a dialogue instead.
    game.tap(map.modeList()->rightArrow());
    game.waitUntil([&] { return map.dialogue()->visible() && map.dialogue()->isReady(); }, "the refusal");
    game.run(0.5);
    game.snap("night-line-refusal");
}

/// Every stop by day, the options over the map, the mode list, and every stop by night.
void stops(GameDriver& game) {
    MapScreen& map = support::fromTheTitleToTheMap(game);
    // The options are snapped first, while the map still stands where the saved game opens it.
    game.tap(optionsOf(game).plate());
    game.run(1);
    game.snap("options-map");
    game.tapText(Locale::text(TEXT_BACK));
    game.run(1);
    for (int stop = 0; stop < static_cast<int>(STOPS.size()); ++stop) {
        visitStop(game, map, stop);
        game.snap(fmt::format("day-{}", STOPS[stop]));
    }
    game.waitUntil([&] { return map.controls()->modeList()->visible(); }, "the mode list");
    game.run(1);
    game.snap("modes");
    game.tap(map.modeList()->rightArrow());
    // "hard" is the mode behind the night line. The tap only starts the change, so both the mode
    // and the screen are waited for.
    game.waitUntil([&] { return map.currentMode() == "hard" && map.isScreenReady(); }, "the night line");
    support::readOn(game, map, [&] { return !map.motion().isScrolling(); }, "the night line to settle");
    game.run(2);
    game.snap("night-entry");
    // Taken from the last stop back to the first, though road() lists the night's shots from the
    // first on. The numbers follow that list, so "night-meadow" comes before "night-clocktower" on
    // the sheet while it is taken after it.
    for (int stop = static_cast<int>(STOPS.size()) - 1; stop >= 0; --stop) {
        visitStop(game, map, stop);
        game.snap(fmt::format("night-{}", STOPS[stop]));
    }
}

/// The saved game of `options`, with more filled in.
support::GameOptions andThen(support::GameOptions options, std::function<void(models::PuzzleModeModule&)> more) {
    // The old profile is moved into the new one and runs first, so `more` can overwrite what it
    // set. The options have to come with a profile, because calling an empty std::function throws.
    options.profile = [fill = std::move(options.profile), more = std::move(more)](models::PuzzleModeModule& puzzle) {
        fill(puzzle);
        more(puzzle);
    };
    return options;
}

/// What a player has saved by the last stops.
void latePurse(models::PuzzleModeModule& puzzle) {
    constexpr int COINS = 1500;
    constexpr int GEMS = 15;
    puzzle.setCoins(COINS);
    puzzle.setPremiumCoins(GEMS);
}

// The order of the walks and of the shots in them fixes every picture's number. A shot added in
// the middle moves all later ones up by one, which is why Album::clear removes a shot's old
// picture under any number.
std::vector<Walk> road() {
    std::vector<std::string> stopShots{"options-map"};
    for (const char* time : {"day", "night"}) {
        // Gives "day-meadow" to "day-clocktower" and later the same for the night, built from the
        // same names as in stops().
        std::ranges::transform(STOPS, std::back_inserter(stopShots),
                               [&](const char* stop) { return fmt::format("{}-{}", time, stop); });
        // The string_view makes this a comparison of letters; two plain pointers would compare
        // addresses.
        stopShots.emplace_back(time == std::string_view("day") ? "modes" : "night-entry");
    }
    // No profile is set, so the game starts as for a new player.
    const auto fresh = [](Device device) { return support::GameOptions{.device = device, .config = NO_AIRSHIP}; };
    return {
        {"a new player from the title to a race left",
         {"title",      "options-title", "credits",        "credits-end",   "driver-choice",       "intro-typing",
          "intro",      "pan-leaving",   "pan-midway",     "first-sign",    "dialogue-typing",     "dialogue",
          "lineup",     "lesson",        "race-first",     "results-first", "result-flash",        "unlock",
          "next-sign",  "wizard-lesson", "wizard-mascots", "wizard-tools",  "wizard-confirm-free", "lineup-second",
          "lesson-kit", "pause",         "leave",          "left"},
         fresh,
         newPlayer},
        {"a kit the purse cannot pay for",
         {"wizard-confirm-paid", "price-refusal"},
         [](Device device) {
             return andThen(support::preparedProfile(device, {1}, 1, NO_AIRSHIP),
                            [](models::PuzzleModeModule& puzzle) { puzzle.setCoins(10); });
         },
         priceRefusal},
        {"a busy race at Cog Harbour",
         {"lineup-harbour", "countdown", "race-go", "race-aim-right", "race-aim-left", "race-bomb", "race-send",
          "race-height-flag", "race-busy", "race-over", "results-harbour"},
         [](Device device) { return support::GameOptions{.device = device, .profile = support::midwayProfile}; },
         busyRace},
        {"the airship and its bonus race",
         {"airship", "bonus-flash", "train-after-bonus", "train-after-restart"},
         [](Device device) {
             return support::preparedProfile(device, {3, 3}, 2, R"({"puzzle_mode": {"airship_odds": {"normal": 1}}})");
         },
         airship},
        {"a gate with stops still to race",
         {"gate-windmill", "gate-windmill-refusal"},
         [](Device device) { return support::preparedProfile(device, {2, 2, 2, 2, 2, 2, 2}, 7, NO_AIRSHIP); },
         [](GameDriver& game) { gate(game, "gate-windmill"); }},
        {"a gate short of stars",
         {"gate-stars", "gate-stars-refusal"},
         [](Device device) { return support::preparedProfile(device, {2, 2, 2, 1, 1, 1, 1, 1, 1, 1}, 10, NO_AIRSHIP); },
         [](GameDriver& game) { gate(game, "gate-stars"); }},
        {"the last race and the ending",
         {"wizard-late-mascots", "wizard-late-tools", "race-clocktower", "results-last", "last-flash", "ending",
          "after-ending"},
         [](Device device) {
             // Round brackets on purpose: 34 entries of 2 each. In braces it would be a list of
             // two entries, 34 and 2.
             return andThen(support::preparedProfile(device, std::vector<int>(34, 2), 35, NO_AIRSHIP), latePurse);
         },
         ending},
        {"the night line short of stars",
         {"night-line-shut", "night-line-refusal"},
         [](Device device) { return support::preparedProfile(device, std::vector<int>(35, 1), 35, NO_AIRSHIP); },
         nightLineShut},
        {"every stop by day and by night", stopShots,
         [](Device device) {
             return andThen(support::preparedProfile(device, std::vector<int>(35, 3), 1, NO_AIRSHIP),
                            [](models::PuzzleModeModule& puzzle) {
                                latePurse(puzzle);
                                // The prepared profile is topped up with the stars of the hard
                                // mode, so that the stops by night can be reached too.
                                for (int id = 1; id <= 35; ++id) {
                                    puzzle.setPuzzleStars("hard", id, 3);
                                }
                            });
         },
         stops},
    };
}

struct Options {
    // Devices named on the command line take the place of these three.
    std::vector<Device> devices{Device::Desktop, Device::Phone, Device::Tablet};
    std::string out = "build/tour";
    /// Walks whose name holds this, or all.
    std::string only;
    /// Walks at once, each in a process of its own.
    int jobs = 1;
};

std::string layoutOf(Device device) {
    std::ostringstream name;
    // The result is the start of each file name and part of the pattern in Album::clear, so it has
    // to stay the same from run to run.
    name << device;
    return name.str();
}

/// What the pictures of a walk that stopped short would have been called.
std::string missingShots(const Album& album, const Walk& walk) {
    std::vector<std::string> missing;
    for (const std::string& shot : walk.shots) {
        // Asks the disk, which works from the parent process because the walk's old pictures were
        // removed before it began: a file that is there now was taken by this run.
        if (!album.has(shot)) {
            missing.push_back(album.fileName(shot));
        }
    }
    return fmt::format("{}", fmt::join(missing, ", "));
}

/// Walks one stretch of one layout's road in this process, and says how it went: whether it reached its end.
bool walkOne(Device device, const Album& album, const Walk& walk) {
    const auto start = std::chrono::steady_clock::now();
    try {
        // Built inside the try, so a game that cannot even start is reported like a walk that
        // stopped.
        GameDriver game(walk.options(device));
        // Each snap of the walk becomes a file at once, so the pictures taken before a crash are
        // kept.
        game.setSnapper([&](std::string_view shot) { album.take(shot, game.screenshot()); });
        walk.run(game);
        fmt::print("[{}] {}: {:.0f} s\n", layoutOf(device), walk.name, wallSeconds(start));
        return true;
    } catch (const std::exception& error) {
        fmt::print("[{}] {}: stopped after {:.0f} s\n    {}\n", layoutOf(device), walk.name, wallSeconds(start),
                   error.what());
        return false;
    }
}

/// How a walk's process ended, when it failed.
std::string howItEnded(int status) {
    // The status is the raw value from wait(), which has to be taken apart with these macros. The
    // answers continue the words "its process", as in "its process exited with code 1".
    if (WIFSIGNALED(status)) {
        return fmt::format("was killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    }
    if (WIFEXITED(status)) {
        return fmt::format("exited with code {}", WEXITSTATUS(status));
    }
    return fmt::format("ended with status {:#x}", status);
}

/// A walk of one layout, run in a child process so that not even a crash stops the tour.
struct Job {
    Device device;
    // Points into the list of walks held by walkTheRoad, which is not changed while jobs exist.
    const Walk* walk;
};

/// Every walk of every layout, then each layout's sheet. What went wrong, a line to each fault: the walks that failed,
/// and the pictures that are another's copy.
std::vector<std::string> walkTheRoad(const Options& options) {
    const std::vector<Walk> walks = road();
    std::vector<std::vector<std::string>> shots;
    // The whole road goes to each album even under `--only`, so a picture has the same number as
    // in a full tour.
    std::ranges::transform(walks, std::back_inserter(shots), &Walk::shots);
    std::map<Device, Album> albums;
    std::vector<Job> jobs;
    for (const Device device : options.devices) {
        // A map does not move its entries, so this reference stays good while more albums are
        // added. A device named twice gets the album it already has.
        const Album& album = albums.try_emplace(device, options.out, layoutOf(device), shots).first->second;
        // A full tour also removes pictures whose shots are no longer on the road. With `--only`,
        // just the shots of the chosen walks go, and the rest stay for the sheet.
        if (options.only.empty()) {
            album.clear();
        }
        for (const Walk& walk : walks) {
            if (options.only.empty() || walk.name.find(options.only) != std::string::npos) {
                album.clear(walk.shots);
                jobs.push_back({device, &walk});
            }
        }
    }
    std::vector<std::string> faults;
    std::map<pid_t, Job> running;
    // Waits for whichever child ends next and takes its job out of `running`, which frees a place.
    // It must be called only while a child is running, as both loops below make sure.
    const auto reap = [&] {
        int status = 0;
        const pid_t child = wait(&status);
        const Job job = running.extract(child).mapped();
        // Code 0 is what the child returns for a walk that reached its end; any other code or a
        // signal is a fault.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            return;
        }
        const std::string missing = missingShots(albums.at(job.device), *job.walk);
        faults.push_back(fmt::format("[{}] {}: FAILED, its process {}{}{}", layoutOf(job.device), job.walk->name,
                                     howItEnded(status), missing.empty() ? "" : ", without ", missing));
        fmt::print("{}\n", faults.back());
    };
    for (const Job& job : jobs) {
        // At least one place is kept: with 0 jobs the condition would hold even with nothing
        // running, and reap would wait for a child that does not exist. With 3 jobs the fourth
        // walk starts once one of the first three has ended.
        while (std::ssize(running) >= std::max(1, options.jobs)) {
            reap();
        }
        // The child gets a copy of whatever is still in the output buffer, and would print it a
        // second time.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("Cannot start a process for a walk.");
        }
        // The child must not get back into the loop, where it would start walks of its own. It
        // exits here, and its code is all the parent learns from it besides the files.
        if (child == 0) {
            const bool walked = walkOne(job.device, albums.at(job.device), *job.walk);
            std::fflush(stdout);
            std::exit(walked ? 0 : 1);
        }
        running.emplace(child, job);
    }
    while (!running.empty()) {
        reap();
    }
    // All children have ended by now, so the sheet and the search for copies see the finished
    // folder. Under `--only` this includes pictures kept from earlier tours.
    for (const auto& [device, album] : albums) {
        fmt::print("[{}] {} pictures in {}\n", layoutOf(device), album.writeSheet(), options.out);
        for (const auto& [copy, original] : album.copies()) {
            faults.push_back(fmt::format("[{}] {} is {} again, byte for byte", layoutOf(device), copy, original));
        }
    }
    return faults;
}

} // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App app{"Walks the game through every screen in each layout and keeps a picture of each"};
        const std::map<std::string, Device> devices{
            {"desktop", Device::Desktop}, {"phone", Device::Phone}, {"tablet", Device::Tablet}};
        app.add_option("--device", options.devices, "desktop, phone or tablet; all three by default")
            ->transform(CLI::CheckedTransformer(devices, CLI::ignore_case));
        app.add_option("--out", options.out, "the folder for the pictures");
        app.add_option("--only", options.only, "walks whose name holds this text");
        app.add_option("--jobs", options.jobs, "walks at once, each in a process of its own");
        // This macro returns from main by itself, with the parser's own exit code, on a wrong
        // option or a call for help.
        CLI11_PARSE(app, argc, argv);

        // Has to come before the tour, because clearing old pictures lists the folder and throws
        // if there is none.
        fs::create_directories(options.out);
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::string> faults = walkTheRoad(options);
        fmt::print("The tour took {:.0f} s, with {} {}.\n", wallSeconds(start), faults.size(),
                   faults.size() == 1 ? "fault" : "faults");
        // Failed walks were already printed when they ended, but among the lines of other walks;
        // here all faults stand together.
        for (const std::string& fault : faults) {
            fmt::print("    {}\n", fault);
        }
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        // Reached by errors of the tour itself, such as a folder that cannot be made or a process
        // that cannot be started. A walk that fails is a fault in the list instead.
        std::fputs(error.what(), stderr);
        std::fputs("\n", stderr);
        return 1;
    }
}
