#pragma once

#include "foundation/events/EventDispatcher.h"

#include <memory>

namespace scene {

class Scheduler;

/// Something that a scheduler moves through time. Always made with std::make_shared.
class Animation : public zintar::events::EventDispatcher {
public:
    /// The animation has ended and left its scheduler. Sent before any completion callback, which may thus reuse it.
    static constexpr zintar::events::EventType<> FINISHED{"removeFromJuggler"};

    virtual void advance(double seconds) = 0;

    /// The one that it is in, if any.
    Scheduler* scheduler() const { return _scheduler; }
    /// Leaves the scheduler without any callback or event.
    void cancel();

protected:
    void finish();

private:
    friend class Scheduler;

    Scheduler* _scheduler = nullptr;
};

using AnimationPtr = std::shared_ptr<Animation>;

} // namespace scene
