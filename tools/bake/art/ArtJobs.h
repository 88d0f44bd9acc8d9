#pragma once

#include "bake/art/Art.h"
#include "bake/core/Job.h"

namespace bake {

/// One job for each page, picture and font. The jobs refer to `art`, which must outlive them.
std::vector<Job> artJobs(const Art& art);

} // namespace bake
