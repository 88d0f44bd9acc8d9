/*
 * Shares indices among threads through one atomic counter, so a thread that finishes early simply
 * takes the next index, and gathers error messages in one slot per index.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {

std::vector<std::string> inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };
    // The core count may be reported as 0, hence the lower bound of one thread.
    std::vector<std::jthread> threads(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    std::ranges::generate(threads, [&] { return std::jthread(drain); });
    // Destroying a jthread joins it, so the slots are complete before they are read.
    threads.clear();
    std::erase(errors, "");
    return errors;
}

} // namespace bake
