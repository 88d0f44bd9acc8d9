#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace desktop {

/// Gives the heap's free pages back to the system on a thread of its own. When a screen goes, hundreds of megabytes
/// of freed blocks can lie in the heap, and handing them back takes tens of milliseconds that no frame has to spare.
class HeapTrimmer {
public:
    HeapTrimmer();
    ~HeapTrimmer();
    HeapTrimmer(const HeapTrimmer&) = delete;
    HeapTrimmer& operator=(const HeapTrimmer&) = delete;
    HeapTrimmer(HeapTrimmer&&) = delete;
    HeapTrimmer& operator=(HeapTrimmer&&) = delete;

    /// Starts a trim, unless one is still running or waiting; returns at once.
    void request();
    /// Returns once no trim is running or waiting.
    void wait();
    int trims() const;

private:
    void run(const std::stop_token& stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    bool _requested = false;
    bool _running = false;
    int _trims = 0;
    std::jthread _thread;
};

} // namespace desktop
