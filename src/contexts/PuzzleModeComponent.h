#pragma once

#include "app/Publisher.h"
#include "contexts/ContextComponent.h"
#include "models/game_modes/PuzzleRules.h"

#include <optional>

namespace contexts {

class MessageBoxComponent;
class NotificationComponent;

/// Joins the puzzle map to the flow: it keeps the player's choices on the map in the profile, checks the price of the
/// chosen ability set, and starts the race. It draws nothing itself.
class PuzzleModeComponent : public ContextComponent {
public:
    static constexpr std::string_view SCREEN_MAP = "map";

    /// Neither is owned; both outlive the component.
    PuzzleModeComponent(MessageBoxComponent& messageBox, NotificationComponent& notifications);

    /// Asked of a chosen set before its race: it names the kit, and its price unless it is free.
    std::string confirmQuestion(int abilitySetId) const;

    /// Whether a video-ad service has said that it has an offer to make.
    bool videoAdAvailable() const { return _videoAdAvailable; }

protected:
    void onInit() override;

private:
    void onStartClicked(const app::PuzzleChoice& choice);
    void onLevelChanged(const app::PuzzleChoice& choice);
    void onAbilityChanged(int abilitySetId);
    void onMascotChanged(int mascotId);
    void onAvatarSelected(const std::string& avatar);
    void onResultsDismissed();

    void handlerShowPuzzle();
    void handlerRestoreMenus();
    void handlerSetVideoAdAvailable();
    void handlerSetVideoAdUnavailable();
    void handlerGiveVideoAdReward();

    /// Whether the chosen set can be paid for; explains why not, when it cannot.
    bool canPayForAbilitySet();
    void startRace(const app::PuzzleChoice& choice);
    void confirmAbilitySet(int abilitySetId);

    MessageBoxComponent& _messageBox;
    NotificationComponent& _notifications;
    std::optional<models::PuzzleRules> _rules;
    double _ratePopupChance = 0;
    double _adPopupChance = 0;
    bool _videoAdAvailable = false;
};

} // namespace contexts
