#pragma once

#include "display/AssetRef.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "scene/Tween.h"

#include <functional>
#include <optional>

namespace views::map {

/// The map's controls over the scenery: the two mission arrows, the star badge of the next one, the mode list and the
/// rate-game button, each with its own slide on and off the stage. A slide stops the one before it where it stands.
class MapControls : public display::Sprite {
public:
    using Callback = std::function<void()>;

    static constexpr double SHOW_TIME = 0.5;
    static constexpr double HIDE_TIME = 0.4;

    /// Without the rate-game button when `withRateButton` is off. Every control starts invisible and off the stage.
    MapControls(const display::PageAsset& story, bool withRateButton);

    display::Button& previousArrow() { return *_previousButton; }
    display::Button& nextArrow() { return *_nextButton; }
    /// None when the configuration leaves it out.
    display::Button* rateButton() { return _rateButton.get(); }

    /// The mode list is made by the screen, which hands it over here to be slid.
    void setModeList(scene::NodePtr modeList);
    scene::Node* modeList() const { return _modeList.get(); }

    scene::Node& previousHolder() { return *_previous; }
    scene::Node& nextHolder() { return *_next; }

    /// The locked picture, and with it the star badge when `badge` is set; or, open, the night line's picture.
    void setNextLook(bool locked, bool badge, bool night = false);
    /// The badge's text; empty when no stars are missing.
    void setBadgeCount(int starsMissing);
    const std::string& badgeText() const { return _badgeText->text(); }
    bool badgeVisible() const { return _badge->visible(); }
    const scene::Node& badge() const { return *_badge; }

    // The slides. A slide in is the caller's to refuse; these only move.
    void animateArrowPrev(bool show, Callback callback = {}, double time = SHOW_TIME);
    void animateArrowNext(bool show, Callback callback = {}, double time = SHOW_TIME);
    void animateModeList(bool show, Callback callback = {}, double time = SHOW_TIME);
    void animateRateGame(bool show, Callback callback = {}, double time = SHOW_TIME);

private:
    void slide(scene::TweenPtr& slot, scene::Node& control, scene::Property property, double goal, bool show,
               Callback callback, double time);

    display::PageAsset _story;
    std::shared_ptr<display::Sprite> _previous;
    std::shared_ptr<display::Button> _previousButton;
    std::shared_ptr<display::Sprite> _next;
    std::shared_ptr<display::Button> _nextButton;
    std::shared_ptr<display::Sprite> _badge;
    std::shared_ptr<display::TextField> _badgeText;
    std::shared_ptr<display::Button> _rateButton;
    scene::NodePtr _modeList;

    scene::TweenPtr _previousSlide;
    scene::TweenPtr _nextSlide;
    scene::TweenPtr _modeListSlide;
    scene::TweenPtr _rateSlide;
};

} // namespace views::map
