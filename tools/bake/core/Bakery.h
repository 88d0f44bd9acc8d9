#pragma once

#include "bake/core/Cache.h"

namespace bake {

struct BakeReport {
    int made = 0;
    std::vector<std::string> errors;
};

/// Brings an assets folder up to date with a list of jobs. Unchanged files are not touched, and those that
/// an earlier run put there and no job makes any more are removed.
BakeReport runJobs(const std::vector<Job>& jobs, const Cache& cache, const Path& assets);

} // namespace bake
