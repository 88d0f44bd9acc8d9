/*
 * Runs malloc_trim on one thread that sleeps until request() sets _requested; wait() sleeps on the
 * same condition until both flags are clear.
 */
#include "desktop/media/HeapTrimmer.h"

#include <malloc.h>

namespace desktop {

HeapTrimmer::HeapTrimmer() : _thread([this](const std::stop_token& stop) { run(stop); }) {}

HeapTrimmer::~HeapTrimmer() {
    // A request already waiting is still served before the thread ends and is joined.
    _thread.request_stop();
    _changed.notify_all();
}

void HeapTrimmer::request() {
    {
        const std::scoped_lock lock(_mutex);
        if (_requested || _running) {
            return;
        }
        _requested = true;
    }
    _changed.notify_all();
}

void HeapTrimmer::wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_requested && !_running; });
}

int HeapTrimmer::trims() const {
    const std::scoped_lock lock(_mutex);
    return _trims;
}

void HeapTrimmer::run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return _requested; })) {
        _requested = false;
        // Set before the lock goes, or wait() would return while the trim still runs.
        _running = true;
        lock.unlock();
        malloc_trim(0);
        lock.lock();
        _running = false;
        ++_trims;
        _changed.notify_all();
    }
}

} // namespace desktop
