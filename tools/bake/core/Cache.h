#pragma once

#include "bake/core/Job.h"

namespace bake {

/// Baked files, in one folder for each recipe, named by its hash. Any number of processes may share a
/// cache, and it may be deleted whenever none is running.
class Cache {
public:
    struct Entry {
        Path folder;
        bool wasMade = false;
    };

    explicit Cache(Path root);

    /// The folder with a job's outputs. The job runs only if nobody has run it before.
    Entry obtain(const Job& job) const;

private:
    Path _root;
};

} // namespace bake
