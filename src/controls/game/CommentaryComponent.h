#pragma once

#include "controls/game/GameScreenComponent.h"
#include "display/AssetRef.h"

#include <vector>

namespace app {
class SoundProxy;
}

namespace controls {

class TextPopup;

/// The announcer: the countdown, compliments, cheers and jeers for the local player's big clears and deliveries, the
/// hurry call near the end of the time, the finish call and the crowd's cheer at the end of the race. It speaks with
/// sounds and with word pictures in the middle of the stage.
class CommentaryComponent : public GameScreenComponent {
public:
    using Sound = display::SoundAsset<app::SoundProxy>;

    explicit CommentaryComponent(GameScreenHost& gameScreen);

    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void reset(simulation::Sim& sim) override;
    void syncSim(simulation::Sim& sim) override;
    void update(double deltaTime) override;
    void onMainSimGameOver() override;
    void onAssembled() override;
    void animateOut() override;

    /// An index of 0 to count - 1 from a uniform draw, never the last one: a repeat takes the one below it, or the one
    /// above 0.
    static int pickWithoutRepeat(int drawn, int last);

    /// What a tick of the local board calls for.
    enum class Call { None, Compliment, ComplimentOrCheer, Jeer };
    static Call callFor(int cleared, int received);

private:
    int playComplimentSound();
    int playJeerSound();
    void playCheerSound();
    void showWord(std::string_view picture, int animationType, bool override = false);
    static void play(const Sound& sound);

    double _hurryThreshold;
    bool _hurryCalled = false;
    bool _finished = false;
    double _timeSinceLastSound = 1;
    int _lastCompliment = -1;
    int _lastJeer = -1;

    Sound _countdown1;
    Sound _countdown2;
    std::vector<Sound> _cheers;
    std::vector<Sound> _compliments;
    std::vector<Sound> _jeers;
    Sound _hurry;
    Sound _gameOver;
    std::shared_ptr<TextPopup> _textPopup;
};

} // namespace controls
