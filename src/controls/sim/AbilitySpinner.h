#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "scene/DelayedCall.h"
#include "scene/TextureAtlas.h"
#include "scene/Tween.h"
#include "simulation/config/Ability.h"

#include <memory>
#include <vector>

namespace controls::sim {

/// The reveal of a won ability: a badge fades in over the board, the player's abilities flash past in it ever more
/// slowly while its gear turns, it comes to rest on the one won and fades away. It runs on the application's
/// scheduler, so a pause of the race does not hold it.
class AbilitySpinner : public display::Sprite {
public:
    /// The badge's travel as it fades in from above and out downward.
    static constexpr double SLIDE = 40;
    /// Radians that the gear turns during one reveal.
    static constexpr double TURN = 4;

    AbilitySpinner();

    void setTexturePage(std::shared_ptr<scene::TextureAtlas> atlas);
    /// `abilities` are the board's own; null entries are skipped. A spin replaces the one before.
    void spin(const std::vector<const simulation::Ability*>& abilities, const simulation::Ability& finalAbility);
    void clearAnimations();

    void dispose() override;

    display::Sprite& container() { return *_container; }
    display::Image* background() const { return _bg.get(); }
    display::Image* picture() const { return _image.get(); }

private:
    void showPicture(const std::string& name);

    double _cycleCount;
    double _cycleSpeed;
    double _fadeSpeed;
    double _resultPause;
    std::shared_ptr<scene::TextureAtlas> _atlas;
    std::shared_ptr<display::Sprite> _container;
    std::shared_ptr<display::Image> _bg;
    std::shared_ptr<display::Image> _image;
    scene::TweenPtr _fadeIn;
    scene::TweenPtr _fadeOut;
    scene::TweenPtr _turn;
    std::vector<std::shared_ptr<scene::DelayedCall>> _swaps;
};

} // namespace controls::sim
