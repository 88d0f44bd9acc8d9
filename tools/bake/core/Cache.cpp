/*
 * Finds or makes a job's folder under a name hashed from its recipe and file names. A finished
 * entry is found without a lock; otherwise the caller locks that key, looks again, lets the job
 * fill a draft folder and renames it into place.
 */
#include "bake/core/Cache.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

namespace bake {

namespace {

std::string keyOf(const Job& job) {
    std::string material = job.recipe;
    // A job writes under these names, so equal recipes with different file names need separate
    // folders. Parent folders are left out and do not split an entry.
    for (const Path& output : job.outputs) {
        material += '\n' + output.filename().string();
    }
    g_autofree gchar* hash =
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, material.data(), static_cast<gssize>(material.size()));
    return hash;
}

/// Holds a file exclusively. The system lets go of it if the process dies.
class FileLock {
public:
    explicit FileLock(const Path& path) : _descriptor(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (_descriptor < 0 || flock(_descriptor, LOCK_EX) != 0) {
            throw std::runtime_error("cannot lock " + path.string());
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(_descriptor); }

private:
    int _descriptor;
};

} // namespace

Cache::Cache(Path root) : _root(std::move(root)) {
    create_directories(_root);
}

Cache::Entry Cache::obtain(const Job& job) const {
    const Path folder = _root / keyOf(job);
    if (exists(folder)) {
        return {folder};
    }
    const Path lockFile = withExtension(folder, ".lock");
    const FileLock lock(lockFile);
    if (exists(folder)) {
        return {folder};
    }
    // An entry appears by a rename, so one that exists is whole.
    const Path draft = withExtension(folder, ".draft");
    // A run that died or threw may have left a partial draft.
    remove_all(draft);
    create_directories(draft);
    job.make(draft);
    rename(draft, folder);
    // The entry is in place before the lock file goes, so whoever locks later finds it at the
    // second look.
    remove(lockFile);
    return {folder, true};
}

} // namespace bake
