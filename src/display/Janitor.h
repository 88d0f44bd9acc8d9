#pragma once

#include "display/Alias.h"
#include "foundation/janitor/Janitor.h"
#include "scene/Scheduler.h"
#include "scene/Tween.h"

#include <limits>

namespace zintar::display {

class Mediator;

/// A janitor that also undoes display children, mediators and tweens, each kind from the newest to the oldest.
/// Children are only detached, never disposed. Any parent, child or scheduler may die before the janitor does.
class Janitor : public janitor::Janitor {
public:
    static constexpr std::size_t ON_TOP = std::numeric_limits<std::size_t>::max();

    ~Janitor() override;

    void addChild(scene::Container& parent, const scene::NodePtr& child) { addChildAt(parent, child, ON_TOP); }
    void addChildAt(scene::Container& parent, const scene::NodePtr& child, std::size_t index);
    /// Does nothing unless this janitor added the child to that parent.
    void removeChild(scene::Container& parent, const scene::NodePtr& child);

    void addMediator(std::shared_ptr<Mediator> mediator);
    /// Disposes it, if this janitor holds it.
    void removeMediator(const Mediator& mediator);

    void jugglerAdd(scene::Scheduler& scheduler, const scene::AnimationPtr& animation);
    /// Runs no callback. Does nothing unless this janitor added the animation to that scheduler.
    void jugglerRemove(scene::Scheduler& scheduler, const scene::AnimationPtr& animation);
    std::shared_ptr<scene::DelayedCall> jugglerDelayCall(scene::Scheduler& scheduler, std::function<void()> function,
                                                         double delay);

    /// Starts a tween, for the caller to give it its goals: `tween(juggler, *panel, 0.5).fadeTo(1)`.
    scene::Tween& tween(scene::Scheduler& scheduler, scene::Node& target, double time,
                        scene::Easing easing = scene::ease::linear);
    /// The same, in place of the tween in `slot`, which stops where it is.
    scene::Tween& tween(scene::Scheduler& scheduler, scene::TweenPtr& slot, scene::Node& target, double time,
                        scene::Easing easing = scene::ease::linear);

    void cleanupChildren();
    void cleanupMediators();
    void cleanupJugglees();

    void dispose() override;

private:
    /// What was put where. The place is only compared, since it may be gone.
    template <class Item>
    struct Placement {
        const void* place;
        std::weak_ptr<Item> item;
    };

    void registerStep(bool& registered, void (Janitor::*step)());

    std::vector<Placement<scene::Node>> _children;
    std::vector<std::shared_ptr<Mediator>> _mediators;
    std::vector<Placement<scene::Animation>> _jugglees;
    bool _usesChildren = false;
    bool _usesMediators = false;
    bool _usesJugglees = false;
};

} // namespace zintar::display
