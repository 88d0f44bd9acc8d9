#pragma once

#include "models/ai/GradualAimer.h"

// What a rival can be doing between two shots. `Aimer` chooses among these.
namespace models {

class AIPlayer;
struct AimerTuning;
struct PredictionResult;

/// One activity of the aimer, which a delay can hold still.
class AimerState {
public:
    explicit AimerState(Aimer& aimer) : _aimer(aimer) {}
    virtual ~AimerState() = default;

    void enter();
    /// False once the state has finished.
    bool update(double delta);

protected:
    virtual void onEnter() = 0;
    virtual bool onUpdate(double delta) = 0;

    void delay(double seconds) { _delay = seconds; }
    const AIPlayer& player() const;
    const AimerTuning& tuning() const;

private:
    Aimer& _aimer;
    double _delay = 0;
};

/// Does nothing for a moment, after a shot or as a fidget.
class PauseState : public AimerState {
public:
    using AimerState::AimerState;

private:
    void onEnter() override;
    bool onUpdate(double /*delta*/) override { return false; }
};

/// A fidget: swings the cannon at least half way to the far side, and lingers there.
class ScanState : public AimerState {
public:
    explicit ScanState(Aimer& aimer) : AimerState(aimer), _gradualAimer(aimer) {}

private:
    void onEnter() override;
    bool onUpdate(double delta) override;

    GradualAimer _gradualAimer;
    bool _done = false;
};

/// Closes in on a shot in segments, and ends off the mark by an error that depends on the skill.
class AimState : public AimerState {
public:
    explicit AimState(Aimer& aimer) : AimerState(aimer), _gradualAimer(aimer) {}

protected:
    virtual PredictionResult chooseTarget() const = 0;
    bool onUpdate(double delta) override;

private:
    void onEnter() final;
    void startSegment(double delta);
    /// A draw from 0 to 1, the lower the easier the shot is.
    double drawDoubt() const;
    /// A draw from a window of that width around 0.
    double drawOffset(double width) const;

    GradualAimer _gradualAimer;
    double _aimTarget = 0;
    double _aimEase = 0;
    int _aimSegments = 0;
    double _thisShotInaccuracy = 0;
};

/// Aims at what the previous search found for this bubble, until the new search is done.
class GuessAimState : public AimState {
public:
    using AimState::AimState;

private:
    PredictionResult chooseTarget() const override;
    bool onUpdate(double delta) override;
};

/// Aims at the best shot of the finished search.
class TrueAimState : public AimState {
public:
    using AimState::AimState;

private:
    PredictionResult chooseTarget() const override;
};

/// A fidget: aims at a shot that joins another chain than the best one does.
class FalseAimState : public AimState {
public:
    using AimState::AimState;

private:
    PredictionResult chooseTarget() const override;
};

} // namespace models
