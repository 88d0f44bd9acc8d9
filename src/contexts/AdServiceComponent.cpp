/*
 * Shows full-screen ads through the platform's ad service and signals when the flow may go on. The
 * interstitial handler needs both _adReady and a cached ad, while the offer popup needs only the
 * cached ad. Both paths raise _adOnScreen, and onAdEvent turns the end of the ad into the
 * completion signal. _readyTimer sets _adReady again once the interval has passed.
 */
#include "contexts/AdServiceComponent.h"

#include "app/Config.h"
#include "contexts/MessageBoxComponent.h"
#include "contexts/Rewards.h"
#include "foundation/localization/Locale.h"
#include "foundation/util/Error.h"
#include "platform/Host.h"

#include <cmath>

namespace contexts {

using platform::AdService;
using zintar::localization::Locale;

namespace {

constexpr int TEXT_AD_OFFER = 3004;
constexpr int FIRST_IOS_WITH_ADS = 6;
constexpr double MS_PER_MINUTE = 60 * 1000;

AdService& service() {
    return platform::host().ads();
}

// Systems other than iOS pass. On iOS, version 5 fails and 6 passes, and an unreadable version,
// reported as -1, fails too.
bool deviceShowsAds() {
    return !app::Config::isIOS() || app::Config::getIOSMajorVersion() >= FIRST_IOS_WITH_ADS;
}

} // namespace

AdServiceComponent::Settings AdServiceComponent::Settings::fromConfig() {
    const app::ConfigNode config = app::Config::at("ad_service");
    Settings settings{config["app_id"].text(), config["app_sig"].text(),
                      static_cast<int>(std::trunc(config["ad_interval_minutes"].number())),
                      config["reward_gem_count"].integer()};
    // The minutes were truncated above, so 2.9 counts as 2, while 0.5 becomes 0 and is refused.
    if (settings.intervalMinutes < 1) {
        throw zintar::util::Error("ad_service.ad_interval_minutes must be at least 1");
    }
    return settings;
}

AdServiceComponent::AdServiceComponent(MessageBoxComponent& messageBoxComponent)
    : _msgBoxComp(messageBoxComponent), _enabled(deviceShowsAds()) {}

void AdServiceComponent::onInit() {
    // Registered even where ads are disabled, so that a request still gets its completion signal.
    registerHandler(HANDLER_SHOW_INTERSTITIAL, &AdServiceComponent::handlerShowInterstitial);
    if (!_enabled) {
        return;
    }
    _settings = Settings::fromConfig();
    service().start(_settings.appId, _settings.appSignature);
    service().listen([this](AdService::Event event) { onAdEvent(event); });
    registerHandler(HANDLER_SHOW_AD_SERVICE_POPUP, &AdServiceComponent::handlerShowAdServicePopup);
    registerHandler(HANDLER_CACHE_INTERSTITIAL, &AdServiceComponent::handlerCacheInterstitial);
    _readyTimer =
        std::make_unique<platform::Timer>(_settings.intervalMinutes * MS_PER_MINUTE, 1, [this] { onReadyTimer(); });
    _readyTimer->start();
}

void AdServiceComponent::dispose() {
    // The timer exists only if onInit got past the enabled check, so it also tells whether a
    // listener was set. That listener captures this and must be replaced before the component
    // goes.
    if (_readyTimer) {
        service().listen({});
        _readyTimer.reset();
    }
    ContextComponent::dispose();
}

void AdServiceComponent::handlerShowAdServicePopup() {
    if (!service().hasCachedInterstitial()) {
        return;
    }
    _msgBoxComp.ask(Locale::text(TEXT_AD_OFFER), [this] { onOfferAccepted(); });
}

void AdServiceComponent::handlerShowInterstitial() {
    // With no ad to show, completion is signalled at once, or the flow would wait for a dismissal
    // that never comes.
    if (!_enabled || !_adReady || !service().hasCachedInterstitial()) {
        complete();
        return;
    }
    // Raised before the show, so that a failure reported during the call already counts as one on
    // screen.
    _adOnScreen = true;
    service().showInterstitial();
    service().cacheInterstitial();
    _adReady = false;
    _readyTimer->start();
}

void AdServiceComponent::handlerCacheInterstitial() {
    service().cacheInterstitial();
}

void AdServiceComponent::onAdEvent(AdService::Event event) {
    switch (event) {
    case AdService::Event::Dismissed:
        _adOnScreen = false;
        complete();
        break;
    case AdService::Event::Failed:
        // Nothing would ever dismiss an ad that failed on screen, so the failure ends the wait instead.
        if (std::exchange(_adOnScreen, false)) {
            complete();
        }
        break;
    case AdService::Event::Cached:
    case AdService::Event::Shown:
        break;
    }
}

void AdServiceComponent::onReadyTimer() {
    _adReady = true;
    // _adReady stays true while the cache is empty; the timer only repeats the request after each
    // further interval.
    if (!service().hasCachedInterstitial()) {
        _readyTimer->start();
        service().cacheInterstitial();
    }
}

// Leaves _adReady and the timer alone, so an ad watched by choice does not use up the interval's
// own ad.
void AdServiceComponent::onOfferAccepted() {
    // The reward comes before the ad has been watched.
    _adOnScreen = true;
    service().showInterstitial();
    service().cacheInterstitial();
    showThanksLater(janitor(), _msgBoxComp);
    grantGems(_settings.rewardGemCount);
}

void AdServiceComponent::complete() {
    context().sendSignal(SIGNAL_SHOW_INTERSTITIAL_COMPLETE);
}

} // namespace contexts
