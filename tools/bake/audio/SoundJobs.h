#pragma once

#include "bake/audio/Sound.h"
#include "bake/core/Job.h"

namespace bake {

/// One job for each effect and tune. The jobs refer to `sounds`, which must outlive them.
std::vector<Job> soundJobs(const Sounds& sounds);

} // namespace bake
