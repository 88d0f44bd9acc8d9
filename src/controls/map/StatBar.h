#pragma once

#include "controls/map/StatBarValue.h"
#include "display/AssetRef.h"

#include <vector>

namespace controls::map {

/// The coin and gem counters at the top of the map, which play a gain sound whose size follows the amount.
class StatBar : public zintar::display::Sprite {
public:
    /// Each list holds at least three sounds, from the smallest gain to the largest.
    StatBar(const zintar::display::PageAsset& page, std::vector<zintar::display::SoundAsset<>> coinSounds,
            std::vector<zintar::display::SoundAsset<>> gemSounds);

    void addCoins(int amount);
    void addGems(int amount);
    void setCoins(int value, bool instant = true);
    void setPremium(int value, bool instant = true);
    /// Every frame.
    void update(double deltaTime);

    /// Which of the sounds a gain plays, smallest first, or -1 for none.
    static int coinSound(int amount);
    static int gemSound(int amount);

    StatBarValue& coins() const { return *_coins; }
    StatBarValue& gems() const { return *_gems; }

private:
    void gain(StatBarValue& counter, int amount, int size);
    void set(StatBarValue& counter, int value, bool instant, const std::vector<zintar::display::SoundAsset<>>& sounds);
    static void play(const std::vector<zintar::display::SoundAsset<>>& sounds, int size);

    std::shared_ptr<StatBarValue> _coins;
    std::shared_ptr<StatBarValue> _gems;
    std::vector<zintar::display::SoundAsset<>> _coinSounds;
    std::vector<zintar::display::SoundAsset<>> _gemSounds;
};

} // namespace controls::map
