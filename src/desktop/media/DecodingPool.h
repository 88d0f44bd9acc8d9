#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace desktop {

/// A few threads that decode pictures and sounds beside the frames, each job in the order asked. A screen asks for
/// dozens of pictures at once, and a thread for each would only fight the main thread for the cores.
class DecodingPool {
public:
    /// One core is left to the main thread, and more than a few threads gain nothing while a screen's pages report
    /// in the order asked.
    static constexpr unsigned MOST_THREADS = 4;

    /// MOST_THREADS, or fewer on a machine with fewer cores beside the main thread, and at least one.
    static unsigned threadsForThisMachine();

    explicit DecodingPool(unsigned threads = threadsForThisMachine());
    /// Drops the jobs not yet begun, whose futures then hold std::future_error, and waits for those being done.
    ~DecodingPool();
    DecodingPool(const DecodingPool&) = delete;
    DecodingPool& operator=(const DecodingPool&) = delete;
    DecodingPool(DecodingPool&&) = delete;
    DecodingPool& operator=(DecodingPool&&) = delete;

    /// Queues the work, which must not reach anything that may go before the pool does.
    template <class Work>
    auto run(Work work) -> std::future<decltype(work())> {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        push([task = std::move(task)] { (*task)(); });
        return result;
    }

    std::size_t threadCount() const { return _threads.size(); }

private:
    void push(std::function<void()> job);
    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::function<void()>> _queue;
    std::vector<std::jthread> _threads;
};

} // namespace desktop
