#pragma once

#include "controls/ContinueText.h"
#include "controls/RayBurstComplex.h"
#include "controls/map/ResultNotification.h"
#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/TouchBG.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace controls::map {

/// What the map shows after a race: the banner, the player in a pose that fits the result, the stars flying in one
/// after another, turning rays and a column of rows for what was earned. A tap dismisses it once it has built up.
class ResultFlash : public zintar::display::Sprite {
public:
    /// The rating of a bonus race, which has none.
    static constexpr int NO_STARS = -1;

    /// Built hidden. Star sounds 1 to 3 go with the earned stars and the fourth with the first one missed.
    ResultFlash(const zintar::display::PageAsset& page, std::vector<zintar::display::SoundAsset<>> starSounds,
                zintar::display::SoundAsset<> resultNotificationSound, std::function<void()> completeCB);

    /// Rows are added before the trigger; `text` is already localised and `icon` is a picture of the page.
    void addNotification(const std::string& text, const std::optional<std::string>& icon = std::nullopt);
    /// `stars` is 0 to 3, or NO_STARS; `avatar` is the player's avatar name.
    void trigger(int stars, const std::string& avatar, bool isHardMode);
    /// What a tap does; ignored until the flash has built up.
    void animateOut();
    bool isHiding() const { return _animatingOut || !visible(); }
    bool isReady() const { return _ready; }
    void playResultSound();
    /// Holds everything but the shade; its origin is the middle of the player.
    const zintar::display::Sprite& content() const { return *_container; }
    const controls::ContinueText& prompt() const { return *_continue; }
    /// The band under the last row that the prompt is written on, in the content.
    const zintar::display::Sprite& promptBand() const { return *_promptBand; }

private:
    void flyStar(std::size_t index, bool earned, bool firstMissed, bool isHardMode);
    void later(double delay, std::function<void()> function);
    void cancelLater();
    void playStarSound(std::size_t index);

    zintar::display::PageAsset _page;
    std::vector<zintar::display::SoundAsset<>> _starSounds;
    zintar::display::SoundAsset<> _notificationSound;
    std::function<void()> _completeCB;
    bool _animatingOut = true;
    bool _ready = false;

    std::shared_ptr<zintar::display::TouchBG> _background;
    std::shared_ptr<zintar::display::Sprite> _container;
    /// Behind the rays, which shine on it alone.
    std::shared_ptr<zintar::display::Image> _backing;
    std::shared_ptr<controls::RayBurstComplex> _rays;
    std::shared_ptr<zintar::display::Image> _banner;
    std::shared_ptr<zintar::display::Image> _avatar;
    std::array<std::shared_ptr<zintar::display::Image>, 3> _stars;
    std::vector<std::shared_ptr<ResultNotification>> _notifications;
    std::shared_ptr<zintar::display::Sprite> _rows;
    std::shared_ptr<zintar::display::Sprite> _promptBand;
    std::shared_ptr<controls::ContinueText> _continue;
    scene::TweenPtr _promptBandTween;
    std::vector<scene::AnimationPtr> _pending;
    scene::TweenPtr _containerTween;
    scene::TweenPtr _backgroundTween;
    scene::TweenPtr _bannerTween;
};

} // namespace controls::map
