#pragma once

#include "contexts/ContextComponent.h"
#include "platform/Timer.h"

#include <memory>

namespace contexts {

class MessageBoxComponent;

/// Asks the player to rate the game; a yes opens the rating page and earns gems. It also decides, now and then, whether
/// the map offers its rate button.
class RatePopupComponent : public ContextComponent {
public:
    /// Puzzles of the last group that need a star before an unrated player is offered the button.
    static constexpr int STARRED_PUZZLES_FOR_BUTTON = 5;

    struct Settings {
        std::string link;
        int rewardGemCount = 0;
        double buttonChancePerMinute = 0;
        /// How often the button is considered; 0 never.
        double buttonCheckMinutes = 0;

        /// From `rate_app`.
        static Settings fromConfig();
    };

    explicit RatePopupComponent(MessageBoxComponent& messageBoxComponent);

    void dispose() override;

    void handlerShowPopup();
    /// Shows the map's rate button when the player has earned it.
    void onShowTimer();

protected:
    void onInit() override;

private:
    void onAnswer(bool rated);
    void doRateApp() const;
    void hideRateAppButton();

    MessageBoxComponent& _msgBoxComp;
    Settings _settings;
    std::unique_ptr<platform::Timer> _showTimer;
};

} // namespace contexts
