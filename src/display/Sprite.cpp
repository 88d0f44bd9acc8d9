/*
 * Manages what a sprite owns and has started, up to its disposal. Children are held in _owned,
 * while tweens and delayed calls go through a janitor that is made on first use. A callback may
 * dispose its own sprite, so the sprite, a child given up and an animation started too late are
 * each held until the frame ends.
 */
#include "display/Sprite.h"

#include "display/App.h"
#include "display/ForcedSize.h"
#include "foundation/util/Numbers.h"
#include "scene/Engine.h"

namespace zintar::display {

Sprite::Sprite() {
    setTouchable(false);
}

void Sprite::dispose() {
    // This comes first, since the steps below may drop the last other reference to the sprite
    // while this method still runs. Unlike shared_from_this(), the lock gives null rather than
    // throw when no shared_ptr holds the sprite.
    scene::Engine::keepUntilFrameEnd(weak_from_this().lock());
    if (_janitor) {
        _janitor->cleanup();
    }
    _owned.disposeAll();
    removeChildren();
    Container::dispose();
}

Janitor& Sprite::janitor() {
    if (!_janitor) {
        _janitor = std::make_unique<Janitor>();
    }
    return *_janitor;
}

void Sprite::giveUp(const std::shared_ptr<const void>& child) {
    scene::Engine::keepUntilFrameEnd(child);
    _owned.remove(child);
}

scene::Tween& Sprite::tween(scene::Node& target, double time, scene::Easing easing) {
    scene::TweenPtr slot;
    return tween(slot, target, time, easing);
}

scene::Tween& Sprite::tween(scene::TweenPtr& slot, scene::Node& target, double time, scene::Easing easing) {
    janitor().tween(App::juggler(), slot, target, time, easing);
    stopIfDisposed(slot);
    return *slot;
}

std::shared_ptr<scene::DelayedCall> Sprite::delayCall(double delay, std::function<void()> function) {
    auto call = janitor().jugglerDelayCall(App::juggler(), std::move(function), delay);
    stopIfDisposed(call);
    return call;
}

/// For the rest of a callback that has had its own sprite disposed.
void Sprite::stopIfDisposed(const scene::AnimationPtr& animation) const {
    // The animation is made and then cancelled, not refused, since the caller goes on to use the
    // result, for example to give a tween its goals.
    if (disposed()) {
        scene::Engine::keepUntilFrameEnd(animation);
        animation->cancel();
    }
}

void Sprite::setForcedSize(double width, double height) {
    if (_forcedSize) {
        _forcedSize->resize(util::toInt(width), util::toInt(height));
    } else {
        _forcedSize = add<ForcedSize>(util::toInt(width), util::toInt(height));
    }
}

scene::Rect Sprite::boundsUnder(const scene::Matrix& matrix) const {
    return _forcedSize ? _forcedSize->boundsUnder(matrix) : Container::boundsUnder(matrix);
}

void Sprite::setTouchableRecurse(bool touchable) {
    setTouchable(touchable);
    for (const Children::Entry& child : _owned.snapshot()) {
        // An owned thing without a node, such as a loader, has no touch setting.
        if (child.node) {
            child.node->setTouchable(touchable);
        }
    }
}

void Sprite::setMask() {
    setClipRect(scene::Rect{0, 0, width(), height()});
}

bool Sprite::isChainVisible() const {
    // The walk ends at the topmost node without testing that node's own flag; onStage() gives the
    // answer from there.
    for (const Node* node = this; node->parent(); node = node->parent()) {
        if (!node->visible()) {
            return false;
        }
    }
    return onStage();
}

} // namespace zintar::display
