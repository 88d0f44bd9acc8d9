/*
 * Plays the game at random from a single seeded generator: each step draws a weighted act,
 * performs it through the game driver, then idles briefly. Time passes through frame(), which
 * picks an uneven length, runs the game and measures the cost, then lets observe() compare the
 * screen and race state with the previous frame. The tally's game seconds double as the clock that
 * play() and idle() wait on, so durations here are simulated, not real.
 */
#include "support/monkey/Monkey.h"

#include "app/Config.h"
#include "controls/map/MapWizard.h"
#include "foundation/util/ProcessorClock.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "scene/Engine.h"
#include "scene/Touch.h"
#include "views/map/MapScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <ostream>

namespace support {

namespace {

/// A frame's length is mostly a steady sixtieth, with hitches of every size up to past the game's cap.
constexpr double STEADY_MS = 1000.0 / 60;
constexpr double LONGEST_MS = 1200;

/// The odds of each act, out of their sum.
enum Act { TAP_TOUCHABLE, TAP_ANYWHERE, SWIPE, KEY, WHEEL, SWITCH_AWAY, IDLE, ACT_COUNT };
// The order must match Act. The weights add up to 100, so each reads as a percentage.
constexpr int ACT_WEIGHTS[ACT_COUNT] = {34, 22, 10, 10, 2, 3, 19};

constexpr int KEYS[] = {platform::key::SPACE,
                        platform::key::BACKSPACE,
                        platform::key::ENTER,
                        platform::key::ESCAPE,
                        platform::key::TAB,
                        platform::key::LEFT,
                        platform::key::RIGHT,
                        platform::key::UP,
                        platform::key::DOWN,
                        platform::key::HOME,
                        platform::key::END,
                        'A',
                        'P',
                        'Z',
                        '1',
                        '9'};

scene::Point middleOf(const scene::Node& node) {
    const scene::Rect box = node.getBounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// The right and bottom edges count as outside, so a point at x equal to the stage width is
// rejected.
bool onStage(scene::Point point) {
    return point.x >= 0 && point.y >= 0 && point.x < app::Config::stageWidth() && point.y < app::Config::stageHeight();
}

} // namespace

std::ostream& operator<<(std::ostream& out, const MonkeyTally& tally) {
    return out << fmt::format("{:.0f} s of game time in {} frames; {} taps ({} on what takes touches), {} swipes, {} "
                              "keys, {} wheels, {} switches away; {} titles, {} maps, {} wizards, {} races started "
                              "and {} ended; the slowest frame took {:.0f} ms",
                              tally.gameSeconds, tally.frames, tally.taps, tally.buttonTaps, tally.swipes, tally.keys,
                              tally.wheels, tally.deactivations, tally.titles, tally.maps, tally.wizards,
                              tally.racesStarted, tally.racesEnded, tally.slowestFrameMs);
}

Monkey::Monkey(GameDriver& game, std::uint64_t seed) : _game(game), _random(seed) {}

void Monkey::play(double seconds) {
    const double end = _tally.gameSeconds + seconds;
    // An act is never cut short, so play can run past the end by the rest of its last step.
    while (_tally.gameSeconds < end) {
        step();
    }
}

void Monkey::step() {
    int pick = below(std::accumulate(std::begin(ACT_WEIGHTS), std::end(ACT_WEIGHTS), 0));
    int act = 0;
    // Walks down the weights until the pick falls inside one. A pick of 60 loses 34, then 22, and
    // the remaining 4 is below 10, so act is 2, a swipe.
    while (pick >= ACT_WEIGHTS[act]) {
        pick -= ACT_WEIGHTS[act++];
    }
    switch (act) {
    case TAP_TOUCHABLE:
        tapTouchable();
        break;
    case TAP_ANYWHERE:
        tapAnywhere();
        break;
    case SWIPE:
        swipe();
        break;
    case KEY:
        pressKey();
        break;
    case WHEEL:
        turnWheel();
        break;
    case SWITCH_AWAY:
        switchAway();
        break;
    // IDLE is the act that lands here; its pause comes on top of the one after the switch.
    default:
        idle(uniform(0.1, 3));
        break;
    }
    // People look before they tap again.
    idle(uniform(0.05, 0.8));
}

void Monkey::idle(double seconds) {
    const double end = _tally.gameSeconds + seconds;
    // Whole frames only, so the last one may overshoot. A length of zero runs no frame.
    while (_tally.gameSeconds < end) {
        frame();
    }
}

void Monkey::frame() {
    const int kind = below(100);
    double milliseconds = STEADY_MS;
    // Of 100 equally likely draws, 10 give a short frame, 12 one up to 100 ms, 3 one up to 500 ms
    // and 1 one up to LONGEST_MS; the other 74 stay steady.
    if (kind < 10) {
        milliseconds = uniform(0.5, STEADY_MS);
    } else if (kind < 22) {
        milliseconds = uniform(STEADY_MS, 100);
    } else if (kind < 25) {
        milliseconds = uniform(100, 500);
    } else if (kind < 26) {
        milliseconds = uniform(500, LONGEST_MS);
    }
    const auto start = std::chrono::steady_clock::now();
    // Processor time is taken beside wall time because it leaves out the spells when this thread
    // was not running.
    const double workStart = zintar::util::threadProcessorSeconds();
    _game.frame(milliseconds);
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    _tally.slowestFrameMs = std::max(_tally.slowestFrameMs, wallMs);
    _tally.slowestFrameWorkMs =
        std::max(_tally.slowestFrameWorkMs, (zintar::util::threadProcessorSeconds() - workStart) * 1000);
    // Adds the length the game was told, not the time the frame took to compute, so the pace of
    // play does not depend on the machine.
    _tally.gameSeconds += milliseconds / 1000;
    ++_tally.frames;
    observe();
}

void Monkey::observe() {
    // Counts only the change from false to true, so a screen that stays up for 50 frames adds one.
    // The previous state is passed by reference and updated here.
    const auto count = [](bool now, bool& before, int& tally) {
        tally += now && !before ? 1 : 0;
        before = now;
    };
    count(_game.isOnScreen("title"), _onTitle, _tally.titles);
    const auto* map =
        _game.isOnScreen("map") ? dynamic_cast<views::map::MapScreen*>(_game.context().getScreen("map")) : nullptr;
    count(map != nullptr, _onMap, _tally.maps);
    count(map && map->wizard() && map->wizard()->visible(), _inWizard, _tally.wizards);
    const bool racing = models::Models::gameMode().isGamePlaying();
    // Must come before the count() below, which overwrites _racing; after it, the change from
    // racing to not racing could no longer be seen.
    _tally.racesEnded += _racing && !racing ? 1 : 0;
    count(racing, _racing, _tally.racesStarted);
}

void Monkey::tapAnywhere() {
    // Now and then just outside the stage, where a letterbox may be.
    const scene::Point at =
        below(20) == 0 ? scene::Point{uniform(-20, app::Config::stageWidth() + 20), -5} : anywhere();
    _game.press(at);
    idle(uniform(0, 0.25));
    _game.release(at);
    frame();
    ++_tally.taps;
}

void Monkey::tapTouchable() {
    if (!scene::Engine::exists()) {
        return tapAnywhere();
    }
    scene::Stage& stage = scene::Engine::current().stage();
    // A target must be hit at its own middle: the pick has to return the node or something inside
    // it. This leaves out buttons that lie off the stage or under something else.
    const std::vector<scene::Node*> targets = _game.findAll<scene::Node>([&](scene::Node& node) {
        if (!node.touchable() || !node.hasEventListener(scene::TOUCH)) {
            return false;
        }
        const scene::Point middle = middleOf(node);
        const scene::Node* hit = onStage(middle) ? stage.pick(middle) : nullptr;
        return hit && node.contains(*hit);
    });
    if (targets.empty()) {
        return tapAnywhere();
    }
    _game.tap(*targets[below(static_cast<int>(targets.size()))]);
    // Counted in both tallies, so buttonTaps is a part of taps. The fallbacks above leave the
    // counting to tapAnywhere().
    ++_tally.taps;
    ++_tally.buttonTaps;
}

void Monkey::swipe() {
    const scene::Point from = anywhere();
    // Half the swipes go to an unrelated point, the rest are mostly sideways and may end off the
    // stage.
    const scene::Point to = below(2) == 0 ? anywhere() : from + scene::Point{uniform(-300, 300), uniform(-60, 60)};
    const int steps = below(12);
    _game.press(from);
    frame();
    // With zero steps the loop is skipped, which also avoids the division, and the pointer is
    // released at the far point without moving there first.
    for (int step = 1; step <= steps; ++step) {
        _game.movePointer(from + (to - from) * (1.0 * step / steps));
        frame();
    }
    if (below(8) == 0) {
        // The pointer leaves the window with the button down.
        _game.leaveWindow();
        frame();
    }
    _game.release(to);
    frame();
    ++_tally.swipes;
}

void Monkey::pressKey() {
    _game.key(KEYS[below(static_cast<int>(std::size(KEYS)))]);
    frame();
    ++_tally.keys;
}

void Monkey::turnWheel() {
    _game.movePointer(anywhere());
    // Gives -3 to 3, zero included.
    _game.wheel(below(7) - 3);
    frame();
    ++_tally.wheels;
}

void Monkey::switchAway() {
    _game.setFocus(false);
    // One absence in four is long. Frames keep running while the focus is away.
    idle(below(4) == 0 ? uniform(2, 20) : uniform(0, 1));
    _game.setFocus(true);
    frame();
    ++_tally.deactivations;
}

scene::Point Monkey::anywhere() {
    // Braces fix the order of evaluation, x before y, so a seed draws the same points again.
    return {uniform(0, app::Config::stageWidth()), uniform(0, app::Config::stageHeight())};
}

double Monkey::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
}

int Monkey::below(int count) {
    // The distribution includes both ends, hence count - 1. The count must be at least 1, which is
    // why tapTouchable() checks for an empty list first.
    return std::uniform_int_distribution<int>(0, count - 1)(_random);
}

} // namespace support
