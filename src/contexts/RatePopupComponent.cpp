/*
 * Asks the rating question through the shared message box and handles both answers in onAnswer,
 * which records that the player was asked, rewards a yes and takes the button off the map.
 * Separately, an endless timer started in onInit calls onShowTimer, which reads the player's
 * progress and may put the button on the map. Both paths meet in the profile's rated flag, which
 * onAnswer sets and the timer reads.
 */
#include "contexts/RatePopupComponent.h"

#include "app/Config.h"
#include "contexts/MessageBoxComponent.h"
#include "contexts/Rewards.h"
#include "foundation/localization/Locale.h"
#include "mediators/RateAppButtonHost.h"
#include "models/Models.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "platform/Host.h"
#include "platform/Media.h"
#include "platform/Window.h"

#include <algorithm>

namespace contexts {

using mediators::RateAppButtonHost;
using zintar::localization::Locale;

namespace {

constexpr int TEXT_RATE_QUESTION = 3002;
constexpr double MS_PER_MINUTE = 60 * 1000;
constexpr std::string_view MAP_SCREEN = "map";

} // namespace

RatePopupComponent::Settings RatePopupComponent::Settings::fromConfig() {
    const app::ConfigNode config = app::Config::at("rate_app");
    // Filled by position, so the order must match the fields of Settings; the last two are both
    // doubles, and a swap would still compile.
    return {config["link"].text(), config["reward_gem_count"].integer(),
            config["rate_popup_chance_per_minute"].number(), config["button_check_minutes"].number(0)};
}

RatePopupComponent::RatePopupComponent(MessageBoxComponent& messageBoxComponent) : _msgBoxComp(messageBoxComponent) {}

void RatePopupComponent::onInit() {
    _settings = Settings::fromConfig();
    registerHandler(HANDLER_SHOW_POPUP, &RatePopupComponent::handlerShowPopup);
    if (_settings.buttonCheckMinutes > 0) {
        // The timer takes milliseconds: a setting of 2 minutes gives 120000. A missing setting
        // reads as 0, and then no timer is made.
        _showTimer = std::make_unique<platform::Timer>(_settings.buttonCheckMinutes * MS_PER_MINUTE,
                                                       platform::Timer::ENDLESS, [this] { onShowTimer(); });
        _showTimer->start();
    }
}

void RatePopupComponent::dispose() {
    // The timer's callback holds this component, so it goes before the base class is disposed of.
    _showTimer.reset();
    ContextComponent::dispose();
}

void RatePopupComponent::handlerShowPopup() {
    _msgBoxComp.ask(Locale::text(TEXT_RATE_QUESTION), [this] { onAnswer(true); }, [this] { onAnswer(false); });
}

void RatePopupComponent::onAnswer(bool rated) {
    // Either answer counts: a player who said no is not asked again by the button.
    models::Models::puzzleModule().setUserHasRatedApp();
    if (rated) {
        doRateApp();
        showThanksLater(janitor(), _msgBoxComp);
    }
    hideRateAppButton();
    // The reward follows the answer alone: a yes earns the gems even when the link is empty and no
    // page opens.
    if (rated) {
        grantGems(_settings.rewardGemCount);
    }
}

void RatePopupComponent::doRateApp() const {
    if (!_settings.link.empty()) {
        platform::media().window.openUrl(_settings.link);
    }
}

void RatePopupComponent::hideRateAppButton() {
    if (context().isScreenShown(MAP_SCREEN)) {
        context().callMediatorFunction(MAP_SCREEN, &RateAppButtonHost::hideRateAppButton);
    }
}

void RatePopupComponent::onShowTimer() {
    if (!context().isScreenShown(MAP_SCREEN)) {
        return;
    }
    const models::PuzzleModeModule& progress = models::Models::puzzleModule();
    if (!progress.hasUserRatedApp()) {
        const std::string& group = progress.lastPuzzleGroup();
        const std::vector<int> ids = progress.getPuzzleStarIds(group);
        // Counts puzzles, not stars: 3, 0, 1, 2, 1 and 1 stars make five starred puzzles, which is
        // just enough.
        const auto starred = std::ranges::count_if(ids, [&](int id) { return progress.getPuzzleStars(group, id) > 0; });
        if (starred < STARRED_PUZZLES_FOR_BUTTON) {
            return;
        }
    } else if (platform::random() > _settings.buttonChancePerMinute) {
        return;
    }
    context().callMediatorFunction(MAP_SCREEN, &RateAppButtonHost::showRateAppButton);
}

} // namespace contexts
