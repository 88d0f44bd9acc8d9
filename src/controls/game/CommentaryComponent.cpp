/*
 * Chooses the announcer's sounds and word pictures and times them. Sounds are requested in
 * onLoaderInitialized and the popup is made in onLoadComplete. During the race, syncSim turns the
 * local board's counts for a tick into a call and draws a sound for it, while update measures the
 * gap since the last such call and gives the hurry warning. The countdown, the finish and the
 * closing cheers have hooks of their own. Sounds go out through play and words through showWord,
 * which both skip what is not there.
 */
#include "controls/game/CommentaryComponent.h"

#include "app/Config.h"
#include "controls/TextPopup.h"
#include "controls/game/TickCounts.h"
#include "display/App.h"
#include "platform/Host.h"
#include "shell/SoundProxy.h"
#include "simulation/Sim.h"

#include <fmt/format.h>

namespace controls {

namespace {

constexpr int COMPLIMENT_COUNT = 6;
constexpr int JEER_COUNT = 4;
/// Compliments from this index on have no picture.
constexpr int COMPLIMENT_PICTURES = 3;
constexpr double MIN_SOUND_GAP = 0.5;
constexpr double MIN_TIME_FOR_PICTURE = 2;
constexpr int COMPLIMENT_CLEARED = 16;
constexpr int CHEER_CLEARED = 13;
constexpr int JEER_RECEIVED = 3;
constexpr double POPUP_LIFT = 20;

double gameTiming(std::string_view key) {
    return app::Config::at("animation.screen.game." + std::string(key)).number();
}

bool coinFlip() {
    return platform::random() < 0.5;
}

} // namespace

CommentaryComponent::CommentaryComponent(GameScreenHost& gameScreen)
    : GameScreenComponent(gameScreen), _hurryThreshold(app::Config::at("sim_ui.game_ending_warning").number()) {}

// Of six with 3 as the last, a drawn 3 becomes 2, so 2 is twice as likely as each of the others. A
// repeated 0 becomes 1, so the list needs at least two entries. The starting value of -1 matches
// no draw, so the first one stands.
int CommentaryComponent::pickWithoutRepeat(int drawn, int last) {
    if (drawn != last) {
        return drawn;
    }
    return drawn == 0 ? 1 : drawn - 1;
}

// The clear limits are exclusive and the jeer limit is inclusive: 17 cleared gives a compliment,
// 14 to 16 a compliment or cheer, and with 13 or fewer, 3 received gives a jeer. Clears are tested
// first, so 14 cleared with 5 received is no jeer.
CommentaryComponent::Call CommentaryComponent::callFor(int cleared, int received) {
    if (cleared > COMPLIMENT_CLEARED) {
        return Call::Compliment;
    }
    if (cleared > CHEER_CLEARED) {
        return Call::ComplimentOrCheer;
    }
    return received >= JEER_RECEIVED ? Call::Jeer : Call::None;
}

void CommentaryComponent::onLoaderInitialized() {
    display::LoadableSprite& loader = gameScreen().loader();
    const app::ConfigNode sounds = app::Config::at("sounds");
    const auto request = [&](const std::string& key) {
        return loader.requestSound<app::SoundProxy>(sounds[key].text());
    };
    _countdown1 = request("countdown1");
    _countdown2 = request("countdown2");
    // The count is one more than the number of cheers.
    const int cheerCount = static_cast<int>(sounds["cheer_count"].number());
    // A count of 4 requests files 1 to 3. A count of 1 or less leaves the list empty, which
    // playCheerSound allows for.
    for (int n = 1; n < cheerCount; ++n) {
        _cheers.push_back(
            loader.requestSound<app::SoundProxy>(fmt::format("{}{}.mp3", sounds["cheer_prefix"].text(), n)));
    }
    // The keys count from 1 but the list from 0, so index 0 plays compliment1. The picture names
    // in syncSim use the index itself.
    for (int n = 1; n <= COMPLIMENT_COUNT; ++n) {
        _compliments.push_back(request(fmt::format("compliment{}", n)));
    }
    for (int n = 1; n <= JEER_COUNT; ++n) {
        _jeers.push_back(request(fmt::format("jeer{}", n)));
    }
    _hurry = request("hurry");
    _gameOver = request("gameOver");
}

void CommentaryComponent::onLoadComplete() {
    _textPopup = make<TextPopup>();
    _textPopup->setPosition(app::Config::stageWidth() / 2, app::Config::stageHeight() / 2 + POPUP_LIFT);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_POPUP, _textPopup);
}

void CommentaryComponent::reset(simulation::Sim& /*sim*/) {
    _hurryCalled = false;
}

void CommentaryComponent::update(double deltaTime) {
    const double time = gameScreen().time();
    // Once the local board has ended, the race is over for its player: no hurry over the results.
    if (!_finished && !_hurryCalled && time < _hurryThreshold && time > 0) {
        // The flag keeps later frames below the threshold silent until a reset clears it.
        _hurryCalled = true;
        play(_hurry);
    }
    // Updates stop during a pause, so paused time does not count towards the gap.
    _timeSinceLastSound += deltaTime;
}

void CommentaryComponent::syncSim(simulation::Sim& sim) {
    // A tick within the gap is dropped, not saved for later. The counter starts at 1, above the
    // gap of 0.5, so the first call need not wait.
    if (sim.id() != GameScreenHost::MAIN_SIM_ID || _timeSinceLastSound <= MIN_SOUND_GAP) {
        return;
    }
    // The board's events are readable only during this call, so the counts cannot be taken later.
    const TickCounts counts = TickCounts::of(sim);
    switch (callFor(counts.cleared, counts.received)) {
    case Call::Compliment: {
        const int index = playComplimentSound();
        // Only indexes 0 to 2 have a picture, and in the last 2 seconds the sound plays without
        // one.
        if (index < COMPLIMENT_PICTURES && gameScreen().time() > MIN_TIME_FOR_PICTURE) {
            showWord(fmt::format("compliment{}", index), TextPopup::ANIMATION_SLIDE_IN);
        }
        break;
    }
    case Call::ComplimentOrCheer:
        if (coinFlip()) {
            playComplimentSound();
        } else {
            playCheerSound();
        }
        break;
    case Call::Jeer:
        if (!coinFlip()) {
            // Returning here leaves the gap counter alone, so a jeer that loses the toss does not
            // silence the next tick.
            return;
        }
        playJeerSound();
        break;
    case Call::None:
        return;
    }
    // Only calls made here restart the gap; the countdown, hurry and finish sounds do not.
    _timeSinceLastSound = 0;
}

void CommentaryComponent::onMainSimGameOver() {
    _finished = true;
    showWord("finish", TextPopup::ANIMATION_SLIDE_IN);
    play(_gameOver);
}

void CommentaryComponent::onAssembled() {
    // On the race's scheduler, so that a pause at the assembly holds the countdown back.
    const double messageDelay = gameTiming("messageDelay");
    janitor().jugglerDelayCall(
        gameScreen().gameJuggler(),
        [this] {
            showWord("ready", TextPopup::ANIMATION_SWOOP_ACROSS);
            play(_countdown1);
        },
        messageDelay);
    // Both delays start now, so with a messageDelay of 1.5 the ready word comes at 1.5 seconds and
    // the start word at 3.
    janitor().jugglerDelayCall(
        gameScreen().gameJuggler(),
        [this] {
            play(_countdown2);
            // This is the one word shown with override set.
            showWord("start", TextPopup::ANIMATION_QUICK, true);
        },
        2 * messageDelay);
}

void CommentaryComponent::animateOut() {
    // This uses the application's scheduler, not the race's, and starts the whole list of cheers
    // together instead of drawing one.
    janitor().jugglerDelayCall(
        display::App::juggler(),
        [this] {
            for (const Sound& cheer : _cheers) {
                play(cheer);
            }
        },
        gameTiming("railOutDelay"));
}

int CommentaryComponent::playComplimentSound() {
    const int index =
        pickWithoutRepeat(static_cast<int>(platform::host().random().index(_compliments.size())), _lastCompliment);
    _lastCompliment = index;
    play(_compliments[static_cast<std::size_t>(index)]);
    return index;
}

int CommentaryComponent::playJeerSound() {
    const int index = pickWithoutRepeat(static_cast<int>(platform::host().random().index(_jeers.size())), _lastJeer);
    _lastJeer = index;
    play(_jeers[static_cast<std::size_t>(index)]);
    return index;
}

void CommentaryComponent::playCheerSound() {
    // The number of cheers comes from the configuration and may be zero, which leaves no index to
    // draw. Compliments and jeers have fixed counts.
    if (_cheers.empty()) {
        return;
    }
    play(_cheers[platform::host().random().index(_cheers.size())]);
}

void CommentaryComponent::showWord(std::string_view picture, int animationType, bool override) {
    // The popup does not exist before onLoadComplete, and a word asked for earlier is dropped.
    if (!_textPopup) {
        return;
    }
    _textPopup->trigger(gameScreen().simTexturePage()[picture], static_cast<TextPopup::AnimationType>(animationType),
                        override);
}

void CommentaryComponent::play(const Sound& sound) {
    if (sound) {
        sound->play();
    }
}

} // namespace controls
