#include "desktop/media/DecodingPool.h"

#include <algorithm>
#include <utility>

namespace desktop {

unsigned DecodingPool::threadsForThisMachine() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 0 ? cores - 1 : 1, 1U, MOST_THREADS);
}

DecodingPool::DecodingPool(unsigned threads) {
    for (unsigned i = 0; i < std::max(threads, 1U); ++i) {
        _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

DecodingPool::~DecodingPool() {
    std::deque<std::function<void()>> dropped;
    {
        const std::scoped_lock lock(_mutex);
        dropped = std::exchange(_queue, {});
    }
    // Outside the lock, as what a job holds may take locks of its own as it goes.
    dropped.clear();
    for (std::jthread& thread : _threads) {
        thread.request_stop();
    }
    _threads.clear();
}

void DecodingPool::push(std::function<void()> job) {
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(job));
    }
    _changed.notify_one();
}

void DecodingPool::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_queue.empty(); })) {
        std::function<void()> job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        job();
        // Whatever the job holds goes before the lock is taken again.
        job = nullptr;
        lock.lock();
    }
}

} // namespace desktop
