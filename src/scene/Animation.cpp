/*
 * Takes an animation out of its scheduler, silently or with FINISHED sent afterwards.
 */
#include "scene/Animation.h"

#include "scene/Scheduler.h"

namespace scene {

void Animation::cancel() {
    if (_scheduler) {
        _scheduler->remove(*this);
    }
}

void Animation::finish() {
    cancel();
    dispatchEvent(FINISHED);
}

} // namespace scene
