/*
 * Shows tutorial messages one at a time in a window, some with a hand that points at a spot on the
 * stage. Messages reach one queue from three sources: the assembled level, abilities seen in the
 * simulation's events, and a timer for a player who does not shoot. update() takes the next
 * message whenever the window is hidden; closing the window fades it out and hides it, which lets
 * update() go on. _tutorialVisible stays set across messages that follow one another, so a run is
 * announced once at its start and once at its end.
 */
#include "views/tutorial/TutorialScreen.h"

#include "app/Config.h"
#include "display/App.h"
#include "foundation/localization/Locale.h"
#include "simulation/Sim.h"
#include "simulation/config/Ability.h"

namespace views {

using app::Config;
using zintar::localization::Locale;
namespace ease = scene::ease;

namespace {

constexpr int TEXT_CLOSE = 1018;
constexpr int TEXT_FIRST_SHOTS = 20000;
constexpr int TEXT_FIRST_RACE = 20001;
constexpr int TEXT_SHOOT_REMINDER = 20002;
constexpr int TEXT_SENDING = 20003;
constexpr int TEXT_ABILITIES = 20005;
constexpr int TEXT_BOMBS = 20006;
constexpr int TEXT_RAINBOW_ABILITY = 20007;
constexpr int TEXT_BOMB_ABILITY = 20008;
constexpr int TEXT_ELECTRIC_ABILITY = 20009;

constexpr double TEXT_HEIGHT = 300;
constexpr double FONT_SIZE = 23;
constexpr double BUTTON_GAP = 10;
constexpr double BUTTON_TEXT_DIP = 2;
constexpr double BUTTON_SHADOW = 8;
/// The top piece is cut this far above the window's bottom, where the bottom piece takes over.
constexpr double BOTTOM_OVERLAP = 30;

constexpr double RISE = 30;
constexpr double SINK = 40;
constexpr double WINDOW_FADE_SECONDS = 0.6;
constexpr double HAND_FADE_SECONDS = 0.4;
constexpr double BOUNCE_SECONDS = 0.65;
constexpr double BOUNCE_HEIGHT = 20;
/// The fingertip lies on the picture's top edge, this far left of its middle.
constexpr double FINGERTIP_LEFT_OF_MIDDLE = 10;
/// An ability's hint waits for its effect to be seen first.
constexpr double ABILITY_HINT_DELAY = 1.9;

} // namespace

// One queued message. The position is where the window comes to rest, and x stays 0 until
// queueFront() works it out from the window's width. The delay, in seconds, holds back the window
// and the hand alike.
struct TutorialScreen::TutorialMessage {
    enum class Hand { UP, DOWN };

    std::string text;
    double x = 0;
    double y = 0;
    double delay = 0;
    /// The point that the hand marks, if any.
    std::optional<scene::Point> hand;
    Hand handDirection = Hand::UP;

    /// Centred across the stage.
    TutorialMessage(int textId, double y, double delay = 0) : text(Locale::text(textId)), y(y), delay(delay) {}

    // For a named message, which is changed in place. The overload below serves a temporary and
    // returns it by value, so that a chained call leaves no reference to a dead object.
    TutorialMessage& setHand(double handX, double handY, Hand direction = Hand::UP) & {
        hand = scene::Point{handX, handY};
        handDirection = direction;
        return *this;
    }

    TutorialMessage setHand(double handX, double handY, Hand direction = Hand::UP) && {
        // Inside a member function *this is an lvalue, so this reaches the overload above and not
        // itself.
        setHand(handX, handY, direction);
        return std::move(*this);
    }
};

TutorialScreen::TutorialScreen() {
    _bg = add<display::TouchBG>(Config::stageWidth(), Config::stageHeight());
    _bg->setVisible(false);
}

// Defined here because TutorialMessage is complete only in this file, and destroying the queue
// needs the complete type.
TutorialScreen::~TutorialScreen() = default;

void TutorialScreen::onLoaderInitialized() {
    _textureAsset = requestPage(Config::at("textures.tutorial").text());
    _sounds = controls::ButtonSounds::request(*this);
}

void TutorialScreen::onLoadComplete() {
    _container = add<display::Sprite>();
    _container->setVisible(false);
    _container->setTouchable(true);
    _window = addTo<display::Sprite>(*_container);
    _windowTop = addTo<display::ImageContainer>(*_window, _textureAsset["tutorial_top"]);
    _windowBottom = addTo<display::Image>(*_window, _textureAsset["tutorial_bottom"]);

    _text = addTo<display::TextField>(*_container, _window->width() - 2 * MARGIN, TEXT_HEIGHT, "", FONT_SIZE);
    _text->setHAlign(scene::HAlign::Left);
    _text->setVAlign(scene::VAlign::Top);
    _text->setPosition(MARGIN, MARGIN);

    _button = addTo<controls::PushButton>(*_container, _textureAsset["button_tutorial_up"],
                                          _textureAsset["button_tutorial_down"], _sounds, Locale::text(TEXT_CLOSE),
                                          BUTTON_TEXT_DIP, BUTTON_SHADOW);
    _button->setX((_container->width() - _button->width()) / 2);
    listen(*_button, controls::PushButton::TRIGGERED, this, &TutorialScreen::onCloseClicked);

    _handContainer = add<display::Sprite>();
    _handContainer->setVisible(false);
    _hand = addTo<display::Image>(*_handContainer, _textureAsset["tutorial_hand"]);
    // With the pivot on the fingertip, the hand's container can be put straight on the marked
    // point, and mirroring the picture leaves the tip where it is. A picture 80 wide has its pivot
    // at x 30.
    _hand->setPivot(_hand->width() / 2 - FINGERTIP_LEFT_OF_MIDDLE, 0);
}

scene::Rect TutorialScreen::windowFrame() const {
    const scene::Point origin = _container->localToGlobal({0, 0});
    return {origin.x, origin.y, _windowTop->width(), _windowBottom->y() + _windowBottom->height()};
}

std::size_t TutorialScreen::queuedCount() const {
    return _textQueue.size();
}

// The message queued last is shown first, so a sequence has to be queued in reverse. The page must
// have loaded, since the window's width is read here.
void TutorialScreen::queueFront(TutorialMessage message) {
    message.x = (Config::stageWidth() - _windowTop->width()) / 2;
    _textQueue.insert(_textQueue.begin(), std::move(message));
}

void TutorialScreen::screenAssembled() {
    using Hand = TutorialMessage::Hand;
    const double w = Config::stageWidth();
    const double h = Config::stageHeight();
    // Each branch sets its flag as it queues, so a level assembled again does not repeat its
    // messages.
    if (_currentLevelId == 1 && !_hasSeenIntro) {
        _hasSeenIntro = true;
        TutorialMessage race(TEXT_FIRST_RACE, 300);
        if (!Config::isPortraitMode()) {
            // The rivals' boards, which only the landscape stage has room for.
            race.setHand(w / 2 + 200, h / 2 + 122);
        }
        queueFront(std::move(race));
        // Queued after the race message and therefore shown before it.
        queueFront(TutorialMessage(TEXT_FIRST_SHOTS, 300).setHand(w / 2, h - 60, Hand::DOWN));
    } else if (_currentLevelId == 2 && !_hasSeenAbility) {
        _hasSeenAbility = true;
        queueFront(TutorialMessage(TEXT_ABILITIES, 90).setHand(w / 2, 285));
    } else if (_currentLevelId == 3 && !_hasSent) {
        _hasSent = true;
        queueFront(TutorialMessage(TEXT_SENDING, 50).setHand(w / 2 + 65, 293));
    } else if (_currentLevelId == 4 && !_hasSeenBomb) {
        _hasSeenBomb = true;
        queueFront(TutorialMessage(TEXT_BOMBS, 100).setHand(w / 2, 285));
    }
}

void TutorialScreen::mainSimChanged(const simulation::Sim& sim) {
    readTick(sim.gameEvents());
}

void TutorialScreen::readTick(std::span<const simulation::GameEvent> events) {
    for (const simulation::GameEvent& event : events) {
        if (_currentLevelId == 1 && std::holds_alternative<simulation::FiredEvent>(event)) {
            _hasFired = true;
        } else if (const auto* triggered = std::get_if<simulation::AbilityTriggeredEvent>(&event);
                   triggered && _currentLevelId == 2) {
            // If several abilities trigger in one batch, the last one replaces the others and only
            // its hint is considered.
            _queuedAbility = triggered->ability->id;
        }
    }
    if (_queuedAbility <= 0) {
        return;
    }
    // Taking the id also clears it, so the next batch does not queue the same hint again.
    if (const std::optional<int> hint = abilityHint(std::exchange(_queuedAbility, 0))) {
        queueFront(TutorialMessage(*hint, 50, ABILITY_HINT_DELAY));
    }
}

// Finds the group whose range holds the id and returns its text the first time only. Id 5 falls in
// 4 to 6, so it yields the bomb text and sets that flag; after that 4, 5 and 6 yield nothing. An
// id outside the groups, such as 9, yields nothing either.
std::optional<int> TutorialScreen::abilityHint(int abilityId) {
    struct Group {
        int first, last;
        bool TutorialScreen::* seen;
        int text;
    };
    static constexpr Group GROUPS[] = {
        {1, 3, &TutorialScreen::_hasSeenRainbowAbility, TEXT_RAINBOW_ABILITY},
        {4, 6, &TutorialScreen::_hasSeenBombAbility, TEXT_BOMB_ABILITY},
        {7, 8, &TutorialScreen::_hasSeenElectricAbility, TEXT_ELECTRIC_ABILITY},
    };
    for (const Group& group : GROUPS) {
        if (abilityId >= group.first && abilityId <= group.last) {
            if (std::exchange(this->*group.seen, true)) {
                return std::nullopt;
            }
            return group.text;
        }
    }
    return std::nullopt;
}

void TutorialScreen::update(double deltaTime) {
    if (!_container) {
        return;
    }
    // The container's visibility stands for a message being on show, fades and delay included. It
    // is set at once by showNext(), so the idle count below already pauses in the same update.
    if (!_container->visible() && !_textQueue.empty()) {
        showNext();
    }
    countIdleTime(deltaTime);
}

void TutorialScreen::showNext() {
    TutorialMessage message = std::move(_textQueue.front());
    _textQueue.erase(_textQueue.begin());

    // The window starts transparent and 30 points low: a message with y 300 begins at 330 and
    // rises as it fades in.
    _container->setPosition(message.x, message.y + RISE);
    _container->setAlpha(0);
    _container->setVisible(true);
    _hand->setY(0);
    _text->setText(message.text);
    layOutWindow();

    scene::Tween& fadeIn = tween(_messageTween, *_container, WINDOW_FADE_SECONDS, ease::out)
                               .fadeTo(1)
                               .animate(scene::property::Y, message.y)
                               .setDelay(message.delay);
    // Still set when this message follows another of the same run, which has already been
    // announced.
    if (!_tutorialVisible) {
        if (message.delay == 0) {
            textShown();
        } else {
            // A delayed message is announced when its tween starts, not while it is still waiting
            // out of sight.
            fadeIn.onStart([this] { textShown(); });
        }
    }
    if (message.hand) {
        showHand(message);
    }
}

// Fits the window to the text, so the text must be set first. For a window 250 high with a bottom
// piece of 60, the bottom piece goes to y 190 and the top piece is cut at 220, which lets the two
// overlap. A bottom piece lower than BOTTOM_OVERLAP would leave a gap.
void TutorialScreen::layOutWindow() {
    _button->setY(_text->y() + _text->textBounds().height + BUTTON_GAP);
    const double windowHeight = _button->y() + _button->height() + MARGIN;
    _windowTop->setClipRect(scene::Rect{0, 0, _windowTop->width(), windowHeight - BOTTOM_OVERLAP});
    _windowBottom->setY(windowHeight - _windowBottom->height());
}

// The container takes the position and the fade while the picture inside it takes the bounce, so
// the two tweens never drive the same object.
void TutorialScreen::showHand(const TutorialMessage& message) {
    _handContainer->setPosition(*message.hand);
    _handContainer->setAlpha(0);
    _handContainer->setVisible(true);
    // Mirrored, the picture stands above the point instead of hanging below it.
    _hand->setScaleY(message.handDirection == TutorialMessage::Hand::UP ? 1 : -1);
    stopHand();
    tween(_handFadeTween, *_handContainer, HAND_FADE_SECONDS, ease::out)
        .fadeTo(1)
        .setDelay(message.delay)
        .onComplete([this] { bounceHand(); });
}

// The y is in the container's coordinates, so the hand swings between 0 and 20 points down whether
// or not it is mirrored.
void TutorialScreen::bounceHand() {
    tween(_handTween, *_hand, BOUNCE_SECONDS, ease::in)
        .animate(scene::property::Y, BOUNCE_HEIGHT)
        .setRepeat(scene::Tween::ENDLESS, true);
}

// The bounce repeats endlessly and never completes, so it has to be taken out of the juggler by
// hand.
void TutorialScreen::stopHand() {
    if (_handTween) {
        janitor().jugglerRemove(display::App::juggler(), _handTween);
        _handTween.reset();
    }
}

void TutorialScreen::onCloseClicked() {
    // Presses count only once the window has fully faded in. The fade-out then takes the same
    // slot, so a second press during it is ignored as well.
    if (!_messageTween || !_messageTween->isComplete()) {
        return;
    }
    _bg->setVisible(false);
    tween(_messageTween, *_container, WINDOW_FADE_SECONDS, ease::in)
        .fadeTo(0)
        .animate(scene::property::Y, _container->y() + SINK)
        .onComplete([this] { textHidden(); });
    // The hand fades in over 0.4 seconds and the window over 0.6, after the same delay. The bounce
    // has therefore begun before a press is accepted, and cannot start after this stop.
    stopHand();
    tween(_handFadeTween, *_handContainer, HAND_FADE_SECONDS, ease::in).fadeTo(0);
}

void TutorialScreen::textShown() {
    _bg->setVisible(true);
    _tutorialVisible = true;
    dispatchEvent(MESSAGE_SHOWN);
}

void TutorialScreen::textHidden() {
    _container->setVisible(false);
    // With more messages waiting, the run goes on and nothing is dispatched. The two messages of
    // level 1 thus give one MESSAGE_SHOWN and one MESSAGE_HIDDEN between them.
    if (_textQueue.empty()) {
        _tutorialVisible = false;
        dispatchEvent(MESSAGE_HIDDEN);
    }
}

void TutorialScreen::countIdleTime(double deltaTime) {
    // Idle time adds up only between messages and once the clock has been started; time spent
    // reading does not count.
    if (_container->visible() || !_timeStarted) {
        return;
    }
    _timePassed += deltaTime;
    if (_currentLevelId == 1 && !_hasFired && _timePassed > IDLE_SECONDS_BEFORE_REMINDER) {
        // Set although no shot was fired, so that the reminder is queued only once.
        _hasFired = true;
        queueFront(TutorialMessage(TEXT_SHOOT_REMINDER, 300)
                       .setHand(Config::stageWidth() / 2, 200, TutorialMessage::Hand::DOWN));
    }
}

void TutorialScreen::onHide() {
    // Nothing may go on acting behind the race once the overlay has gone, nor come back with it later.
    _textQueue.clear();
    _tutorialVisible = false;
    _bg->setVisible(false);
    // The background exists from construction and is hidden above in any case; the container and
    // the hand exist only after the load.
    if (!_container) {
        return;
    }
    // Once removed, the tweens cannot run their completion callbacks, so textHidden() is not
    // reached and the state is reset here directly. No MESSAGE_HIDDEN is dispatched on this path.
    for (scene::TweenPtr* slot : {&_messageTween, &_handTween, &_handFadeTween}) {
        if (*slot) {
            janitor().jugglerRemove(display::App::juggler(), *slot);
            slot->reset();
        }
    }
    _container->setVisible(false);
    _handContainer->setVisible(false);
}

void TutorialScreen::dispose() {
    _textQueue.clear();
    Screen::dispose();
}

} // namespace views
