#include "bake/core/Bakery.h"

#include "bake/core/Parallel.h"

#include <atomic>
#include <map>
#include <sstream>

namespace bake {

namespace {

constexpr auto MANIFEST = ".baked";

using Makers = std::map<Path, Location>;

Makers listOutputs(const std::vector<Job>& jobs) {
    Makers makers;
    for (const Job& job : jobs) {
        for (const Path& output : job.outputs) {
            blaming(job.source, [&] { requireInside(output); });
            if (const auto [first, isNew] = makers.emplace(output, job.source); !isNew) {
                throw BakeError(job.source, output.string() + " is already made at " + first->second.toString());
            }
        }
    }
    return makers;
}

void replaceManifest(const Path& assets, const Makers& makers) {
    std::istringstream previous(exists(assets / MANIFEST) ? readFile(assets / MANIFEST) : "");
    for (std::string line; std::getline(previous, line);) {
        if (!makers.contains(line)) {
            requireInside(line);
            remove(assets / line);
        }
    }
    std::string manifest;
    for (const auto& [output, source] : makers) {
        manifest += output.string() + '\n';
    }
    writeFile(assets / MANIFEST, manifest);
}

void copyIfDifferent(const Path& from, const Path& to) {
    const std::string bytes = readFile(from);
    if (!exists(to) || readFile(to) != bytes) {
        writeFile(to, bytes);
    }
}

} // namespace

BakeReport runJobs(const std::vector<Job>& jobs, const Cache& cache, const Path& assets) {
    replaceManifest(assets, listOutputs(jobs));
    std::atomic<int> made = 0;
    auto errors = inParallel(jobs.size(), [&](std::size_t index) {
        const Job& job = jobs[index];
        const Cache::Entry entry = blaming(job.source, [&] { return cache.obtain(job); });
        made += entry.wasMade ? 1 : 0;
        for (const Path& output : job.outputs) {
            copyIfDifferent(entry.folder / output.filename(), assets / output);
        }
    });
    return {made, std::move(errors)};
}

} // namespace bake
