#pragma once

#include "controls/ButtonSounds.h"
#include "controls/PushButton.h"
#include "display/ImageContainer.h"
#include "display/Screen.h"
#include "display/TextField.h"
#include "display/TouchBG.h"
#include "simulation/game_events/GameEvent.h"

#include <span>
#include <vector>

namespace simulation {
class Sim;
}

namespace views {

/// The hints of the first races on puzzles 1 to 4: one window at a time, most with a hand that points at what the
/// hint is about. It says when a run of hints begins and ends, so that the race can stand still meanwhile.
class TutorialScreen : public display::Screen {
public:
    /// A run of hints has begun.
    static constexpr scene::EventType<> MESSAGE_SHOWN{"tutorial.message.shown"};
    /// The last hint of the run has gone.
    static constexpr scene::EventType<> MESSAGE_HIDDEN{"tutorial.message.hidden"};
    static constexpr scene::EventType<> TUTORIAL_ENABLE_TIMER{"tutorial.enable.timer"};
    static constexpr scene::EventType<> TUTORIAL_ENABLE_SEND{"tutorial.enable.send"};
    /// Between the window's edges and its text and button.
    static constexpr double MARGIN = 26;
    /// Seconds without a shot before the first puzzle reminds the player to shoot.
    static constexpr double IDLE_SECONDS_BEFORE_REMINDER = 5;

    TutorialScreen();
    ~TutorialScreen() override;

    void setLevel(int levelId) { _currentLevelId = levelId; }
    int getLevel() const { return _currentLevelId; }

    /// Starts the first puzzle's idle clock.
    void startTimer() { _timeStarted = true; }
    /// Queues the hints that the race screen's arrival brings on this level.
    void screenAssembled();
    /// Reads one tick of the player's board.
    void mainSimChanged(const simulation::Sim& sim);
    /// The same, for the events of one tick.
    void readTick(std::span<const simulation::GameEvent> events);
    void onCloseClicked();

    void update(double deltaTime) override;
    /// Leaving the stage ends what is under way: the window, its tweens and the hints still waiting.
    void onHide() override;
    void dispose() override;

    bool isTutorialVisible() const { return _tutorialVisible; }
    std::size_t queuedCount() const;
    const display::Sprite* window() const { return _container.get(); }
    /// The frame as it is drawn, cut to its text, on the stage.
    scene::Rect windowFrame() const;
    const display::TextField* text() const { return _text.get(); }
    const controls::PushButton* closeButton() const { return _button.get(); }
    const display::Sprite& handContainer() const { return *_handContainer; }
    const display::TouchBG& blocker() const { return *_bg; }

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;

private:
    struct TutorialMessage;

    void queueFront(TutorialMessage message);
    void showNext();
    void layOutWindow();
    void showHand(const TutorialMessage& message);
    void bounceHand();
    void stopHand();
    void textShown();
    void textHidden();
    void countIdleTime(double deltaTime);
    std::optional<int> abilityHint(int abilityId);

    // Once each: a hint is given only while its flag is false.
    bool _hasFired = false;
    bool _hasSent = false;
    bool _hasSeenIntro = false;
    bool _hasSeenAbility = false;
    bool _hasSeenRainbowAbility = false;
    bool _hasSeenBombAbility = false;
    bool _hasSeenElectricAbility = false;
    bool _hasSeenBomb = false;

    display::PageAsset _textureAsset;
    controls::ButtonSounds _sounds;
    std::vector<TutorialMessage> _textQueue;
    bool _timeStarted = false;
    double _timePassed = 0;
    int _queuedAbility = 0;
    bool _tutorialVisible = false;
    scene::TweenPtr _messageTween;
    scene::TweenPtr _handTween;
    scene::TweenPtr _handFadeTween;
    int _currentLevelId = 0;

    std::shared_ptr<display::TouchBG> _bg;
    std::shared_ptr<display::Sprite> _container;
    std::shared_ptr<display::Sprite> _window;
    std::shared_ptr<display::ImageContainer> _windowTop;
    std::shared_ptr<display::Image> _windowBottom;
    std::shared_ptr<display::TextField> _text;
    std::shared_ptr<controls::PushButton> _button;
    std::shared_ptr<display::Sprite> _handContainer;
    std::shared_ptr<display::Image> _hand;
};

} // namespace views
