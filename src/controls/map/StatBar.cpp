/*
 * Sets a coin and a gem counter side by side and passes amounts on to them. Relative gains go
 * through gain() and absolute values through set(), and both normally just move the counter's
 * target. The shown number then follows in update(), so without that call each frame only instant
 * changes become visible.
 */
#include "controls/map/StatBar.h"

#include "app/Config.h"

namespace controls::map {

namespace {

constexpr double COIN_WIDTH_LANDSCAPE = 160;
constexpr double GEM_WIDTH_LANDSCAPE = 124;
constexpr double COIN_WIDTH_PORTRAIT = 128;
constexpr double GEM_WIDTH_PORTRAIT = 96;
constexpr double GAP = 10;

// The sizes of gain, the first sound being the smallest.
constexpr int NO_SOUND = -1;
constexpr int BIG_COIN_GAIN = 1200;
constexpr int MIDDLE_COIN_GAIN = 700;
constexpr int BIG_GEM_GAIN = 3;
constexpr int MIDDLE_GEM_GAIN = 2;

} // namespace

// The upper bound is exclusive and the middle one inclusive: 699 gives 0, 700 and 1200 give 1, and
// 1201 gives 2.
int StatBar::coinSound(int amount) {
    if (amount <= 0) {
        return NO_SOUND;
    }
    return amount > BIG_COIN_GAIN ? 2 : amount >= MIDDLE_COIN_GAIN ? 1 : 0;
}

// One gem gives 0, two or three give 1, and four or more give 2.
int StatBar::gemSound(int amount) {
    if (amount <= 0) {
        return NO_SOUND;
    }
    return amount > BIG_GEM_GAIN ? 2 : amount >= MIDDLE_GEM_GAIN ? 1 : 0;
}

StatBar::StatBar(const zintar::display::PageAsset& page, std::vector<zintar::display::SoundAsset<>> coinSounds,
                 std::vector<zintar::display::SoundAsset<>> gemSounds)
    : _coinSounds(std::move(coinSounds)), _gemSounds(std::move(gemSounds)) {
    const bool portrait = app::Config::isPortraitMode();
    _coins = add<StatBarValue>(page["top_bar_bg"], page["top_bar_coins"],
                               portrait ? COIN_WIDTH_PORTRAIT : COIN_WIDTH_LANDSCAPE);
    _gems = add<StatBarValue>(page["top_bar_bg"], page["top_bar_gems"],
                              portrait ? GEM_WIDTH_PORTRAIT : GEM_WIDTH_LANDSCAPE);
    _gems->setX(_coins->width() + GAP);
    _coins->setValue(0);
    _gems->setValue(0);
}

// A negative amount lowers the target without a sound or a pulse, and 0 changes nothing that can
// be seen.
void StatBar::addCoins(int amount) {
    gain(*_coins, amount, coinSound(amount));
    play(_coinSounds, coinSound(amount));
}

void StatBar::addGems(int amount) {
    gain(*_gems, amount, gemSound(amount));
    play(_gemSounds, gemSound(amount));
}

void StatBar::setCoins(int value, bool instant) {
    set(*_coins, value, instant, _coinSounds);
}

void StatBar::setPremium(int value, bool instant) {
    set(*_gems, value, instant, _gemSounds);
}

void StatBar::update(double deltaTime) {
    _coins->update(deltaTime);
    _gems->update(deltaTime);
}

// Adds to the target and not to the number on show: a counter at 40 on its way to 100 that gains
// 50 goes on to 150.
void StatBar::gain(StatBarValue& counter, int amount, int size) {
    // Gains that come in while the counter runs add up.
    counter.setTargetValue(counter.targetValue() + amount);
    if (size != NO_SOUND) {
        counter.pulseIcon();
    }
}

void StatBar::set(StatBarValue& counter, int value, bool instant,
                  const std::vector<zintar::display::SoundAsset<>>& sounds) {
    if (instant) {
        counter.setValue(value);
        return;
    }
    // Compared with the target, so that repeating a value while the counter still runs towards it
    // gives no second sound. A rise of any amount plays the largest sound, and a drop is silent.
    if (counter.targetValue() < value) {
        play(sounds, 2);
        counter.pulseIcon();
    }
    counter.setTargetValue(value);
}

void StatBar::play(const std::vector<zintar::display::SoundAsset<>>& sounds, int size) {
    // The sign is tested before the cast, since NO_SOUND would turn into a huge index.
    if (size < 0 || static_cast<std::size_t>(size) >= sounds.size() || !sounds[static_cast<std::size_t>(size)]) {
        return;
    }
    sounds[static_cast<std::size_t>(size)]->play();
}

} // namespace controls::map
