#pragma once

#include "models/ai/AITuning.h"
#include "models/ai/AimerStates.h"

namespace models {

/// Takes a rival through one shot after another: a pause, some fidgets, a guess while the search runs, the true aim.
class Aimer {
public:
    enum State { STATE_NONE = -1, STATE_SCAN, STATE_GUESS_AIM, STATE_TRUE_AIM, STATE_FALSE_AIM, STATE_PAUSE };

    explicit Aimer(AIPlayer& player) : _player(player) {}
    Aimer(const Aimer&) = delete;
    Aimer& operator=(const Aimer&) = delete;

    void readConfig();
    void nextShot();
    /// True when it is time to fire.
    bool update(double delta);
    bool stateIs(State state) const { return _state == state; }

    void pushAimEvent(double angle);
    const AIPlayer& player() const { return _player; }
    const AimerTuning& tuning() const { return _tuning; }

private:
    /// Moves on from a finished state; true when it is time to fire.
    bool chooseState();
    void setState(State state);
    AimerState& current();
    State drawFidget() const;
    bool seesObviousShot() const;

    AIPlayer& _player;
    AimerTuning _tuning;
    ScanState _scan{*this};
    GuessAimState _guessAim{*this};
    TrueAimState _trueAim{*this};
    FalseAimState _falseAim{*this};
    PauseState _pause{*this};
    State _state = STATE_NONE;
    int _fidgets = 0;
};

} // namespace models
