#pragma once

#include <ctime>

namespace zintar::util {

/// Seconds of processor time that the calling thread has used, which is what holds up its frames: waits and other
/// threads' work are not counted.
inline double threadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Seconds of processor time that every thread of the process has used.
inline double processProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace zintar::util
