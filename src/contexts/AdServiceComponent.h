#pragma once

#include "contexts/ContextComponent.h"
#include "platform/AdService.h"
#include "platform/Timer.h"

#include <memory>

namespace contexts {

class MessageBoxComponent;

/// Full-screen ads between races, at most one an interval, and an ad that the player may choose to watch for gems.
/// Only an installed application has it.
class AdServiceComponent : public ContextComponent {
public:
    /// How long a shown ad has the map wait, and how long a cache request is given before it is made again.
    struct Settings {
        std::string appId;
        std::string appSignature;
        int intervalMinutes = 1;
        int rewardGemCount = 0;

        /// From `ad_service`.
        static Settings fromConfig();
    };

    explicit AdServiceComponent(MessageBoxComponent& messageBoxComponent);

    void dispose() override;

    /// False on a device that cannot show the ads: then the map comes back at once after every race.
    bool enabled() const { return _enabled; }

    void handlerShowAdServicePopup();
    void handlerShowInterstitial();
    void handlerCacheInterstitial();

protected:
    void onInit() override;

private:
    void onAdEvent(platform::AdService::Event event);
    void onReadyTimer();
    void onOfferAccepted();
    void complete();

    MessageBoxComponent& _msgBoxComp;
    Settings _settings;
    bool _enabled;
    std::unique_ptr<platform::Timer> _readyTimer;
    bool _adReady = true;
    /// From the show to the dismissal, so that an ad that fails on screen still lets the flow go on.
    bool _adOnScreen = false;
};

} // namespace contexts
