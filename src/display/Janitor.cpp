/*
 * Records children, mediators and animations in one list for each kind and undoes them in steps
 * registered with the base janitor. The first addition of a kind registers its step, and the flag
 * that notes this lasts until dispose(). Children and animations are held weakly, beside the
 * address of where they were put, and are undone only if they are still there; mediators are owned
 * and get disposed.
 */
#include "display/Janitor.h"

#include "display/Mediator.h"
#include "scene/Engine.h"

#include <utility>

namespace zintar::display {

namespace {

/// Drops the record of one placement, if there is one, and those of items that are gone.
template <class Records, class Item>
bool forget(Records& records, const void* place, const std::shared_ptr<Item>& item) {
    // Noted in the predicate because erase_if also removes expired records, so its count would not
    // tell whether the wanted one was among them.
    bool found = false;
    std::erase_if(records, [&](const auto& record) {
        // Without the test of the item, a null one would match an expired record, whose lock() is
        // null as well.
        const bool matches = item && record.place == place && record.item.lock() == item;
        found = found || matches;
        return matches || record.item.expired();
    });
    return found;
}

/// Empties the list first, since undoing one record may add or remove others.
template <class Records, class Undo>
void undoNewestFirst(Records& records, Undo undo) {
    const Records taken = std::exchange(records, {});
    for (auto record = taken.rbegin(); record != taken.rend(); ++record) {
        undo(*record);
    }
}

void disposeMediator(const std::shared_ptr<Mediator>& mediator) {
    // Kept before the disposal, so that the mediator outlives its own dispose() even if that drops
    // the last other reference to it.
    scene::Engine::keepUntilFrameEnd(mediator);
    mediator->dispose();
}

} // namespace

Janitor::~Janitor() {
    // The lists are destroyed before the base destructor runs, so children and animations have to
    // be undone here, while their records still exist.
    cleanupJugglees();
    cleanupChildren();
}

void Janitor::addChildAt(scene::Container& parent, const scene::NodePtr& child, std::size_t index) {
    registerStep(_usesChildren, &Janitor::cleanupChildren);
    // A child added again to the same parent is not recorded twice; its record becomes the newest,
    // and so the first to be undone.
    forget(_children, &parent, child);
    _children.push_back({&parent, child});
    parent.addChildAt(child, index);
}

void Janitor::removeChild(scene::Container& parent, const scene::NodePtr& child) {
    if (forget(_children, &parent, child)) {
        parent.removeChild(child);
    }
}

void Janitor::addMediator(std::shared_ptr<Mediator> mediator) {
    registerStep(_usesMediators, &Janitor::cleanupMediators);
    _mediators.push_back(std::move(mediator));
}

void Janitor::removeMediator(const Mediator& mediator) {
    const auto found = std::ranges::find(_mediators, &mediator, &std::shared_ptr<Mediator>::get);
    if (found != _mediators.end()) {
        // A copy, for the erase drops the list's own.
        const std::shared_ptr<Mediator> held = *found; // NOLINT(performance-unnecessary-copy-initialization)
        // Off the list before it is disposed, so a dispose() that leads back here finds nothing
        // and does not run a second time.
        std::erase(_mediators, held);
        disposeMediator(held);
    }
}

void Janitor::jugglerAdd(scene::Scheduler& scheduler, const scene::AnimationPtr& animation) {
    registerStep(_usesJugglees, &Janitor::cleanupJugglees);
    forget(_jugglees, &scheduler, animation);
    _jugglees.push_back({&scheduler, animation});
    scheduler.add(animation);
}

void Janitor::jugglerRemove(scene::Scheduler& scheduler, const scene::AnimationPtr& animation) {
    if (forget(_jugglees, &scheduler, animation)) {
        scheduler.remove(animation);
    }
}

std::shared_ptr<scene::DelayedCall> Janitor::jugglerDelayCall(scene::Scheduler& scheduler,
                                                              std::function<void()> function, double delay) {
    auto call = std::make_shared<scene::DelayedCall>(std::move(function), delay);
    jugglerAdd(scheduler, call);
    return call;
}

scene::Tween& Janitor::tween(scene::Scheduler& scheduler, scene::Node& target, double time, scene::Easing easing) {
    // The slot starts empty, so no running tween is cancelled. It is gone on return and the
    // janitor's record is weak, so the returned reference relies on the scheduler to hold the
    // tween.
    scene::TweenPtr slot;
    return tween(scheduler, slot, target, time, easing);
}

scene::Tween& Janitor::tween(scene::Scheduler& scheduler, scene::TweenPtr& slot, scene::Node& target, double time,
                             scene::Easing easing) {
    if (slot) {
        slot->cancel();
    }
    slot = std::make_shared<scene::Tween>(target, time, easing);
    jugglerAdd(scheduler, slot);
    return *slot;
}

void Janitor::cleanupChildren() {
    undoNewestFirst(_children, [](const Placement<scene::Node>& record) {
        // A child that has moved to another parent since then is left there.
        if (const auto child = record.item.lock(); child && child->parent() == record.place) {
            child->removeFromParent();
        }
    });
}

void Janitor::cleanupMediators() {
    undoNewestFirst(_mediators, disposeMediator);
}

void Janitor::cleanupJugglees() {
    undoNewestFirst(_jugglees, [](const Placement<scene::Animation>& record) {
        if (const auto animation = record.item.lock(); animation && animation->scheduler() == record.place) {
            animation->cancel();
        }
    });
}

void Janitor::dispose() {
    // Forgets the records without undoing them: children stay attached, and neither mediators nor
    // animations are stopped from here. Clearing the flags lets a later addition register its step
    // again.
    _children.clear();
    _mediators.clear();
    _jugglees.clear();
    _usesChildren = _usesMediators = _usesJugglees = false;
    janitor::Janitor::dispose();
}

void Janitor::registerStep(bool& registered, void (Janitor::*step)()) {
    if (!std::exchange(registered, true)) {
        addCleanupCallback([this, step] { (this->*step)(); });
    }
}

} // namespace zintar::display
