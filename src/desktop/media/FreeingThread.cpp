/*
 * Resources queue up under the shared state's mutex, and the thread takes the whole queue at once
 * and destroys it with the mutex released, so that handing over need not wait for a destructor.
 */
#include "desktop/media/FreeingThread.h"

#include <utility>

namespace desktop {

FreeingThread::FreeingThread() : _thread([this](const std::stop_token& stop) { run(stop); }) {}

FreeingThread::~FreeingThread() {
    _thread.request_stop();
    _thread.join();
}

void FreeingThread::State::take(std::unique_ptr<Held> held) {
    {
        const std::scoped_lock lock(mutex);
        if (!stopped) {
            queue.push_back(std::move(held));
        }
    }
    // Otherwise it goes here, outside the lock.
    changed.notify_all();
}

void FreeingThread::wait() {
    std::unique_lock lock(_state->mutex);
    // A batch leaves the queue before it is destroyed, so an empty queue alone does not mean that
    // all is freed.
    _state->changed.wait(lock, [this] { return _state->queue.empty() && !_state->freeing; });
}

int FreeingThread::freed() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->freed;
}

void FreeingThread::run(const std::stop_token& stop) {
    State& state = *_state;
    std::unique_lock lock(state.mutex);
    while (true) {
        // A stop request ends this wait too, but the loop is left only once the queue is empty.
        state.changed.wait(lock, stop, [&state] { return !state.queue.empty(); });
        if (state.queue.empty()) {
            break;
        }
        std::vector<std::unique_ptr<Held>> batch = std::exchange(state.queue, {});
        const auto count = static_cast<int>(batch.size());
        state.freeing = true;
        lock.unlock();
        batch.clear();
        lock.lock();
        state.freeing = false;
        state.freed += count;
        state.changed.notify_all();
    }
    state.stopped = true;
    state.changed.notify_all();
}

} // namespace desktop
