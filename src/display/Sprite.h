#pragma once

#include "display/Children.h"
#include "display/Janitor.h"
#include "scene/Container.h"

#include <utility>

namespace zintar::display {

class ForcedSize;

/// The base of every screen and control: a container that owns what it builds and undoes what it starts. It takes no
/// touches until told to.
///
///     _title = add<TextField>(300, 40, "Options");
///     listen(*_back, Button::TRIGGERED, this, &Menu::close);
///
/// A disposed sprite stays in memory until the frame ends, so it may be disposed from inside its own callbacks.
class Sprite : public scene::Container {
public:
    Sprite();

    /// Cleans the janitor up and disposes what the sprite owns. Any other display child is only detached.
    void dispose() override;

    Janitor& janitor();
    Children& children() { return _owned; }
    bool hasChildren() const { return !_owned.empty(); }

    /// Makes a node, owns it and attaches it on top.
    template <class T, class... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        return addTo<T>(*this, std::forward<Arguments>(arguments)...);
    }

    /// The same, attached to another container. The load passes find it through its owner, not through its parent.
    template <class T, class... Arguments>
    std::shared_ptr<T> addTo(scene::Container& parent, Arguments&&... arguments) {
        auto child = make<T>(std::forward<Arguments>(arguments)...);
        janitor().addChild(parent, child);
        return child;
    }

    /// Makes a node, a loader or anything else with a dispose(), and owns it without attaching it.
    template <class T, class... Arguments>
    std::shared_ptr<T> make(Arguments&&... arguments) {
        return own(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    /// Takes over something that was made elsewhere.
    template <class T>
    std::shared_ptr<T> own(std::shared_ptr<T> child) {
        _owned.add(child);
        return child;
    }

    /// Disposes a child ahead of its owner, gives it up and empties the pointer. Does nothing for an empty pointer.
    template <class T>
    void discard(std::shared_ptr<T>& member) {
        if (const std::shared_ptr<T> child = std::move(member)) {
            giveUp(child);
            child->dispose();
        }
    }

    /// The same for all of a list, which is emptied.
    template <class T>
    void discard(std::vector<std::shared_ptr<T>>& list) {
        for (std::shared_ptr<T>& child : std::exchange(list, {})) {
            discard(child);
        }
    }

    /// Short for janitor().addEventListener.
    template <class T, class... Callable>
    void listen(events::EventDispatcher& source, const events::EventType<T>& type, Callable... listener) {
        janitor().addEventListener(source, type, std::move(listener)...);
    }

    // These run on the application's scheduler and end with the sprite. For another scheduler, ask the janitor.

    /// Starts a tween, for the caller to give it its goals: `tween(*_panel, 0.5, ease::out).fadeTo(1)`.
    scene::Tween& tween(scene::Node& target, double time, scene::Easing easing = scene::ease::linear);
    /// The same, in place of the tween in `slot`, which stops where it is.
    scene::Tween& tween(scene::TweenPtr& slot, scene::Node& target, double time,
                        scene::Easing easing = scene::ease::linear);
    std::shared_ptr<scene::DelayedCall> delayCall(double delay, std::function<void()> function);

    /// From now on the sprite reports this size, cut to whole points, whatever it holds. The size takes no touches.
    void setForcedSize(double width, double height);
    scene::Rect boundsUnder(const scene::Matrix& matrix) const override;

    /// For the sprite and the nodes that it owns, but not for the nodes that those own.
    void setTouchableRecurse(bool touchable);
    /// Clips the sprite to its present size.
    void setMask();
    /// Whether the sprite is on the stage and neither it nor any ancestor is hidden.
    bool isChainVisible() const;

private:
    void giveUp(const std::shared_ptr<const void>& child);
    void stopIfDisposed(const scene::AnimationPtr& animation) const;

    Children _owned;
    std::unique_ptr<Janitor> _janitor;
    std::shared_ptr<ForcedSize> _forcedSize;
};

} // namespace zintar::display
