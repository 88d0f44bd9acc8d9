#pragma once

#include "models/user_profile/ProfileModule.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace models {

/// The saved progress through the puzzles, the purse, and the user's last choices.
class PuzzleModeModule : public ProfileModule {
public:
    static constexpr std::string_view NAME = "puzzle";
    static constexpr int VERSION = 4;
    /// The mascot, ability set or puzzle of a user who has not chosen one yet.
    static constexpr int NONE = -1;

    /// Takes its defaults from the configuration group `user.profile.puzzle`.
    PuzzleModeModule();

    int coins() const { return _values.coins; }
    /// The gems.
    int premiumCoins() const { return _values.premiumCoins; }
    /// A balance below 0 is stored as 0.
    void setCoins(int coins);
    void setPremiumCoins(int gems);

    /// An item id.
    int lastUsedMascot() const { return _values.lastUsedMascot; }
    int lastUsedAbilitySet() const { return _values.lastUsedAbilitySet; }
    const std::string& lastPuzzleGroup() const { return _values.lastPuzzleGroup; }
    int lastPuzzle() const { return _values.lastPuzzle; }
    const std::string& avatar() const { return _values.avatar; }
    bool hasUserRatedApp() const { return _values.hasUserRatedApp; }

    void setLastUsedMascot(int id);
    void setLastUsedAbilitySet(int id);
    void setLastPuzzle(std::string_view group, int id);
    void setAvatar(std::string_view name);
    void setUserHasRatedApp();

    /// Overwrites, even a better result.
    void setPuzzleStars(std::string_view group, int id, int stars);
    /// 0 when none are stored.
    int getPuzzleStars(std::string_view group, int id) const;
    int getPuzzleStarCount(std::string_view group) const;
    /// The puzzles that have a stored value, even one of 0.
    std::vector<int> getPuzzleStarIds(std::string_view group) const;

    void loadDefaults() override { _values = _defaults; }
    nlohmann::json toJSON() const override;
    bool fromJSON(const nlohmann::json& json) override;

private:
    using StarsById = std::map<int, int>;

    struct Values {
        int coins = 0;
        int premiumCoins = 0;
        int lastUsedMascot = NONE;
        int lastUsedAbilitySet = NONE;
        std::string lastPuzzleGroup;
        int lastPuzzle = NONE;
        std::map<std::string, StarsById, std::less<>> puzzleStars;
        std::string avatar;
        bool hasUserRatedApp = false;
    };

    const StarsById& starsOf(std::string_view group) const;
    /// False when anything in it was of the wrong type.
    bool readStars(const nlohmann::json& groups);

    Values _defaults;
    Values _values;
};

} // namespace models
