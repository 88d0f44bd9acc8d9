/*
 * Plays the reveal as a schedule laid out in advance: one spin queues all the picture changes as
 * delayed calls, along with tweens for the gear's turn and the container's fades. Nothing runs per
 * frame here. The texture page has to be set first, since without an atlas and an image the
 * changes show nothing. Setting a page, spinning again and disposing all cancel what is still
 * queued.
 */
#include "controls/sim/AbilitySpinner.h"

#include "app/Config.h"
#include "display/App.h"
#include "platform/Host.h"

#include <algorithm>
#include <numeric>

namespace controls::sim {

AbilitySpinner::AbilitySpinner() {
    const app::ConfigNode game = app::Config::at("animation.game");
    _cycleCount = game["cycle_count"].integer();
    _cycleSpeed = game["cycle_speed"].number();
    _fadeSpeed = game["fade_speed"].number();
    _resultPause = game["result_pause"].number();
    _container = add<display::Sprite>();
    // Invisible until a spin fades it in.
    _container->setAlpha(0);
}

void AbilitySpinner::setTexturePage(std::shared_ptr<scene::TextureAtlas> atlas) {
    // Queued changes look up their picture in the current atlas when they fire, so they are
    // cancelled before it is replaced.
    clearAnimations();
    _atlas = std::move(atlas);
    if (scene::TexturePtr background = _atlas->getTexture("ability_background")) {
        if (_bg) {
            _bg->setTexture(std::move(background));
            _bg->fitToTexture();
        } else {
            _bg = addTo<display::Image>(*_container, std::move(background));
        }
        // The new picture may differ in size, and the gear has to turn about its middle.
        _bg->centrePivot();
    }
    if (!_image) {
        if (scene::TexturePtr blank = _atlas->getTexture("blank")) {
            _image = addTo<display::Image>(*_container, std::move(blank));
            _image->centrePivot();
        }
    }
}

void AbilitySpinner::spin(const std::vector<const simulation::Ability*>& abilities,
                          const simulation::Ability& finalAbility) {
    std::vector<const simulation::Ability*> order;
    for (const simulation::Ability* ability : abilities) {
        if (ability) {
            order.push_back(ability);
        }
    }
    // Fisher-Yates with the unseeded source: the order is for show only.
    for (std::size_t i = order.size(); i > 1; --i) {
        // The product could round up to i itself, which would be out of range; the limit keeps j
        // at i - 1 or below.
        const auto j = std::min(static_cast<std::size_t>(platform::random() * static_cast<double>(i)), i - 1);
        std::swap(order[i - 1], order[j]);
    }

    clearAnimations();
    const int count = static_cast<int>(_cycleCount);
    const double v = _cycleSpeed;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // Without abilities to flash past, only the last step is queued, so the won ability still
        // appears.
        if (!last && order.empty()) {
            continue;
        }
        const std::string name = last ? finalAbility.image : order[static_cast<std::size_t>(i) % order.size()]->image;
        // The delay grows with the square of i, so the gaps widen: with a count of 10 and a speed
        // of 0.1, steps 1, 2 and 9 fire at 0.01, 0.04 and 0.81 seconds. The name is captured by
        // value, so the call does not depend on the ability still existing.
        _swaps.push_back(delayCall(v * i * i / count, [this, name] { showPicture(name); }));
    }

    _container->setAlpha(0);
    _container->setY(-SLIDE);
    if (_bg) {
        // Back to 0, or a second spin would start at the final angle and not turn.
        _bg->setRotation(0);
        tween(_turn, *_bg, (count + 1) * v, scene::ease::out).rotateTo(TURN);
    }
    tween(_fadeIn, *_container, _fadeSpeed, scene::ease::out).fadeTo(1).animate(scene::property::Y, 0);
    // Waits for the full cycle time and the pause: 10 steps at 0.1 with a pause of 1 start it at 2
    // seconds, well after the last picture.
    tween(_fadeOut, *_container, _fadeSpeed, scene::ease::in)
        .fadeTo(0)
        .animate(scene::property::Y, SLIDE)
        .setDelay(count * v + _resultPause);
}

void AbilitySpinner::showPicture(const std::string& name) {
    if (!_atlas || !_image) {
        return;
    }
    scene::TexturePtr texture = _atlas->getTexture(name);
    // An unknown name leaves the picture before it in place.
    if (!texture) {
        return;
    }
    _image->setTexture(std::move(texture));
    _image->fitToTexture();
    _image->centrePivot();
}

void AbilitySpinner::clearAnimations() {
    // The scheduler belongs to the application, so without one there is nothing to remove from.
    if (!display::App::instance()) {
        return;
    }
    scene::Scheduler& juggler = display::App::juggler();
    for (scene::TweenPtr* slot : {&_fadeIn, &_fadeOut, &_turn}) {
        if (*slot) {
            janitor().jugglerRemove(juggler, *slot);
            slot->reset();
        }
    }
    // The list is emptied before the removals, so they cannot disturb the loop by changing it.
    for (const std::shared_ptr<scene::DelayedCall>& swap : std::exchange(_swaps, {})) {
        janitor().jugglerRemove(juggler, swap);
    }
}

void AbilitySpinner::dispose() {
    if (!disposed()) {
        // The queued calls hold a bare pointer to this object, so they go before the rest is torn
        // down.
        clearAnimations();
    }
    _atlas.reset();
    Sprite::dispose();
}

} // namespace controls::sim
