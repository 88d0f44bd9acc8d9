/*
 * Keeps one running total of allocations per thread, fed by the sanitizer's hook or by the
 * replaced `operator new`. A counter notes the total when it is built and reports the growth
 * since, so counters can overlap, and freeing memory lowers nothing.
 */
#include "support/host/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer owns the allocator, and reports each allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

namespace support {

AllocationCounter::AllocationCounter() : _start(allocations) {}

std::size_t AllocationCounter::count() const {
    return allocations - _start;
}

} // namespace support
