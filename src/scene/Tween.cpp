/*
 * Drives tracks of numbers from their start to their goal, over one or more passes. Each advance
 * adds to the elapsed time, and step then applies the values and handles the end of a pass,
 * repeating while time is left over. Callbacks may reset the tween or take it off its scheduler,
 * so the code checks for that after them before it touches the run again.
 */
#include "scene/Tween.h"

#include "foundation/util/Error.h"
#include "foundation/util/Numbers.h"

#include <cmath>
#include <utility>

namespace scene {

namespace {

// An empty function becomes null, which call treats as nothing to do.
std::shared_ptr<const Tween::Callback> share(Tween::Callback callback) {
    return callback ? std::make_shared<const Tween::Callback>(std::move(callback)) : nullptr;
}

} // namespace

Tween::Tween(Node& target, double time, Easing easing) {
    reset(target, time, easing);
}

Tween::Tween(double time, Easing easing) {
    reset(time, easing);
}

Tween& Tween::reset(Node& target, double time, Easing easing) {
    // Replacing the whole run also drops its tracks, delay and callbacks. The count lies outside
    // it, so that an advance in progress can tell that its run is gone.
    _run = {.time = time, .easing = easing, .target = &target, .targetLifetime = target.lifetime()};
    ++_resets;
    return *this;
}

Tween& Tween::reset(double time, Easing easing) {
    _run = {.time = time, .easing = easing};
    ++_resets;
    return *this;
}

Tween& Tween::animate(Property property, double goal) {
    if (!_run.target) {
        throw zintar::util::Error("A tween without a node has no properties");
    }
    _run.tracks.push_back({.goal = goal, .property = property});
    return *this;
}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set, double goal) {
    _run.tracks.push_back({std::move(get), std::move(set), goal});
    return *this;
}

Tween& Tween::animate(double& variable, double goal) {
    return animate([&variable] { return variable; }, [&variable](double value) { variable = value; }, goal);
}

Tween& Tween::setDelay(double seconds) {
    // Shifts the elapsed time by the change in delay, so a second call replaces the first: 0.2
    // gives -0.2, and 0.5 after that gives -0.5.
    _run.elapsed += std::exchange(_run.delay, seconds) - seconds;
    return *this;
}

Tween& Tween::setRepeat(int passes, bool reverse) {
    _run.passesLeft = passes;
    _run.reverse = reverse;
    return *this;
}

Tween& Tween::setRounding(bool rounding) {
    _run.rounding = rounding;
    return *this;
}

Tween& Tween::onStart(Callback callback) {
    _run.onStart = share(std::move(callback));
    return *this;
}

Tween& Tween::onUpdate(Callback callback) {
    _run.onUpdate = share(std::move(callback));
    return *this;
}

Tween& Tween::onRepeat(Callback callback) {
    _run.onRepeat = share(std::move(callback));
    return *this;
}

Tween& Tween::onComplete(Callback callback) {
    _run.onComplete = share(std::move(callback));
    return *this;
}

std::optional<double> Tween::goal(Property property) const {
    for (const Track& track : _run.tracks) {
        if (track.property == property) {
            return track.goal;
        }
    }
    return std::nullopt;
}

void Tween::advance(double seconds) {
    if (_run.complete || (_run.target && _run.targetLifetime.expired())) {
        _run.complete = true;
        finish();
        return;
    }
    _run.elapsed += seconds;
    if (_run.elapsed < 0) {
        return;
    }
    const NodePtr target = _run.target ? _run.target->weak_from_this().lock() : nullptr;
    // The flag is set before the callback runs, so onStart is called once in a run.
    if (!std::exchange(_run.started, true) && !call(_run.onStart)) {
        return;
    }
    // One long advance can span several passes: with a time of 0.5 and endless repeats, 1.2
    // seconds finish two passes and show the third at 0.2.
    while (step()) {
    }
}

/// Shows the current moment, and answers whether time is left over for another pass.
bool Tween::step() {
    // A time of 0 counts as over at once, which also avoids dividing by it.
    const bool passIsOver = _run.elapsed >= _run.time;
    const double ratio = passIsOver ? 1 : _run.elapsed / _run.time;
    const unsigned resets = _resets;
    apply(_run.backwards ? 1 - ratio : ratio);
    if (resets != _resets || !call(_run.onUpdate) || !passIsOver) {
        return false;
    }
    // ENDLESS is 0, so it neither matches here nor is counted down below. Three passes go 3, 2, 1
    // and end here.
    if (_run.passesLeft == 1) {
        _run.complete = true;
        // Copied and called last, after the tween has finished, so that onComplete can reset it
        // for another run.
        const SharedCallback onComplete = _run.onComplete;
        finish();
        if (onComplete) {
            (*onComplete)();
        }
        return false;
    }
    if (_run.passesLeft > 1) {
        --_run.passesLeft;
    }
    _run.backwards = _run.reverse && !_run.backwards;
    _run.elapsed -= _run.time;
    // Without the test of the time, an endless tween of length 0 with time left over would loop
    // for ever.
    return call(_run.onRepeat) && _run.elapsed > 0 && _run.time > 0;
}

void Tween::apply(double ratio) {
    const double way = _run.easing(ratio);
    for (std::size_t i = 0; i < _run.tracks.size(); ++i) {
        Track& track = _run.tracks[i];
        // Read on the first application, after the delay and onStart, then kept, so later passes
        // begin from the same value.
        if (!track.start) {
            track.start = track.property ? (_run.target->*track.property->get)() : track.get();
        }
        // An easing may leave 0..1: from 10 to 20, a way of 1.1 gives 21.
        const double exact = std::lerp(*track.start, track.goal, way);
        const double value = _run.rounding ? zintar::util::roundHalfUp(exact) : exact;
        if (track.property) {
            (_run.target->*track.property->set)(value);
        } else {
            track.set(value);
        }
    }
}

// Taken by value: the callback may replace or reset the one that the tween holds, and must outlive that.
bool Tween::call(SharedCallback callback) { // NOLINT(performance-unnecessary-value-param)
    if (!callback) {
        return true;
    }
    const auto before = std::pair(_resets, scheduler());
    (*callback)();
    return before == std::pair(_resets, scheduler());
}

} // namespace scene
