/*
 * Checks that no two jobs claim one output, obtains the jobs' files from the cache in parallel and
 * copies them into the assets folder. The map from output to source line starts with the names
 * that the jobs declare; undeclared files found in the cache entries join it afterwards, on one
 * thread. That map then replaces the manifest, from which the next run learns what to delete. A
 * failing job becomes a message in the report, while a clash between declared outputs throws
 * before any job runs.
 */
#include "bake/core/Bakery.h"

#include "bake/core/Parallel.h"

#include <algorithm>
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
        // The declared outputs of a failed job are in the map too, so copies from an earlier run
        // stay.
        if (!makers.contains(line)) {
            // The line comes from disk, and one like ../x would make the removal reach outside the
            // assets folder.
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
    Makers makers = listOutputs(jobs);
    // The files that a job makes beside those it names, such as the further pictures of a large page.
    std::vector<std::vector<std::pair<Path, Path>>> extras(jobs.size());
    std::atomic<int> made = 0;
    auto errors = inParallel(jobs.size(), [&](std::size_t index) {
        const Job& job = jobs[index];
        const Cache::Entry entry = blaming(job.source, [&] { return cache.obtain(job); });
        made += entry.wasMade ? 1 : 0;
        for (const Path& output : job.outputs) {
            copyIfDifferent(entry.folder / output.filename(), assets / output);
        }
        for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(entry.folder)) {
            // An undeclared file lands beside the job's first output: with ui/page.svg declared,
            // page-1.png becomes ui/page-1.png. A job must therefore declare at least one output.
            const Path output = job.outputs.front().parent_path() / file.path().filename();
            if (std::ranges::find(job.outputs, output) == job.outputs.end()) {
                // Each job fills its own slot, so the workers need no lock here.
                extras[index].emplace_back(file.path(), output);
            }
        }
    });
    // Only once every job has named its files, so that none overwrites another's.
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        for (const auto& [from, output] : extras[index]) {
            if (const auto [first, isNew] = makers.emplace(output, jobs[index].source); !isNew) {
                errors.push_back(
                    BakeError(jobs[index].source, output.string() + " is already made at " + first->second.toString())
                        .what());
                continue;
            }
            copyIfDifferent(from, assets / output);
        }
    }
    replaceManifest(assets, makers);
    return {made, std::move(errors)};
}

} // namespace bake
