#pragma once

#include <functional>
#include <utility>

namespace zintar::display::animation {

/// Changes one object by elapsed seconds. Its owner drives it, so it stands still whenever the owner does.
/// `Object` needs only the accessors that the kind uses: x() and setX(), setAlpha(), setScaleX() and so on.
template <class Object>
class Animation {
public:
    using Callback = std::function<void(Animation&)>;

    explicit Animation(Object* object = nullptr) : _object(object) {}
    virtual ~Animation() = default;

    /// Empties the base fields only: whoever takes a pooled animation sets every field of its kind.
    void disposeLight() {
        _object = nullptr;
        _delay = 0;
        start();
    }

    /// Rewinds, keeping the delay. Each callback is called once.
    void start(Callback startCallback = {}, Callback finishCallback = {}) {
        _elapsedDelay = 0;
        _elapsedTime = 0;
        _startCallback = std::move(startCallback);
        _finishCallback = std::move(finishCallback);
    }

    /// True in the step in which the animation finishes.
    bool update(double deltaTime) {
        if (deltaTime == 0) {
            return false;
        }
        if (_elapsedDelay < _delay) {
            _elapsedDelay += deltaTime;
            if (_elapsedDelay < _delay) {
                return false;
            }
            deltaTime = _elapsedDelay - _delay;
            _elapsedDelay = _delay;
            if (!begin()) {
                return true;
            }
        } else if (_delay == 0 && _elapsedTime == 0 && !begin()) {
            return true;
        }

        const bool finished = onUpdate(deltaTime);
        _elapsedTime += deltaTime;
        if (finished) {
            onFinish();
            callOnce(_finishCallback);
        }
        return finished;
    }

    /// Replays all the time run so far in one step, for an owner that has just reset the animated values.
    void resync() {
        const double total = _elapsedDelay + _elapsedTime;
        _elapsedDelay = 0;
        _elapsedTime = 0;
        update(total);
    }

    Object* object() const { return _object; }
    void setObject(Object* object) { _object = object; }
    /// Seconds run after the delay. Inside onUpdate it does not include the current step yet.
    double elapsedTime() const { return _elapsedTime; }
    double delay() const { return _delay; }
    void setDelay(double delay) { _delay = delay; }

protected:
    virtual void onStart() {}
    virtual void onFinish() {}
    /// True when the animation has finished.
    virtual bool onUpdate(double /*deltaTime*/) { return true; }

private:
    /// False when the start callback sent this animation back to its pool.
    bool begin() {
        const bool hadObject = _object != nullptr;
        onStart();
        callOnce(_startCallback);
        return _object != nullptr || !hadObject;
    }

    void callOnce(Callback& callback) {
        if (const Callback call = std::exchange(callback, nullptr)) {
            call(*this);
        }
    }

    Object* _object;
    double _elapsedDelay = 0;
    double _elapsedTime = 0;
    double _delay = 0;
    Callback _startCallback;
    Callback _finishCallback;
};

} // namespace zintar::display::animation
