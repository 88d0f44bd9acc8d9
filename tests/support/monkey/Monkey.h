#pragma once

#include "support/game/GameDriver.h"

#include <cstdint>
#include <random>

namespace support {

/// What a monkey has done, and how far into the game it got.
struct MonkeyTally {
    double gameSeconds = 0;
    int frames = 0;
    /// In wall time, and in the main thread's processor time.
    double slowestFrameMs = 0;
    double slowestFrameWorkMs = 0;
    int taps = 0;
    int buttonTaps = 0;
    int swipes = 0;
    int keys = 0;
    int wheels = 0;
    int deactivations = 0;
    int titles = 0;
    int maps = 0;
    int wizards = 0;
    int racesStarted = 0;
    int racesEnded = 0;
};

std::ostream& operator<<(std::ostream& out, const MonkeyTally& tally);

/// A seeded random player. It taps anywhere and on whatever takes touches, swipes, presses keys, switches the
/// application away and back, and lets frames of uneven length pass, as a restless person on a slow machine would.
/// It leans towards what takes touches, so that it gets past the title and the map's dialogues into races.
class Monkey {
public:
    Monkey(GameDriver& game, std::uint64_t seed);

    /// One act, and the frames that follow it.
    void step();
    /// Acts until that much more game time has passed.
    void play(double seconds);
    /// Frames of uneven length, for about that long.
    void idle(double seconds);

    const MonkeyTally& tally() const { return _tally; }

private:
    void frame();
    void observe();
    void tapAnywhere();
    void tapTouchable();
    void swipe();
    void pressKey();
    void turnWheel();
    void switchAway();

    scene::Point anywhere();
    double uniform(double low, double high);
    int below(int count);

    GameDriver& _game;
    std::mt19937_64 _random;
    MonkeyTally _tally;
    bool _onTitle = false;
    bool _onMap = false;
    bool _inWizard = false;
    bool _racing = false;
};

} // namespace support
