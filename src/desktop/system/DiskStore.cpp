#include "desktop/system/DiskStore.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdlib>

namespace desktop {

namespace fs = std::filesystem;

namespace {

/// With the folder locked, one draft to a record serves. Older games named theirs for their process.
constexpr std::string_view DRAFT = ".draft";

bool isDraft(const std::string& name) {
    const std::size_t at = name.rfind(DRAFT);
    return at != std::string::npos && at > 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at + DRAFT.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

/// How often a lock file that is no plain file is set aside before the folder counts as unusable.
constexpr int MAX_LOCK_REPAIRS = 3;

bool isMissing(const std::system_error& error) {
    return error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory;
}

} // namespace

FolderInUse::FolderInUse(fs::path folder)
    : std::runtime_error("the data folder " + folder.string() + " is in use by another running game"),
      _folder(std::move(folder)) {}

DiskStore::DiskStore(fs::path folder) : _folder(std::move(folder)) {
    try {
        claim();
    } catch (const FolderInUse&) {
        throw;
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // Reading may still work; each write tries again and reports its own failure.
    }
}

fs::path DiskStore::defaultFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / "plimbo";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/plimbo";
}

std::optional<platform::Bytes> DiskStore::read(const std::string& name) {
    // Without O_NONBLOCK a pipe in the record's place would hold the game until a writer came.
    std::unique_ptr<FileDescriptor> file;
    try {
        file = std::make_unique<FileDescriptor>(_folder / name, O_RDONLY | O_NONBLOCK);
    } catch (const std::system_error& error) {
        if (isMissing(error)) {
            return std::nullopt;
        }
        throw;
    }
    if (!file->isRegularFile()) {
        throw std::runtime_error((_folder / name).string() + ": not a regular file");
    }
    return file->readAll(LARGEST_RECORD);
}

bool DiskStore::exists(const std::string& name) const {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(_folder / name, ignored));
}

void DiskStore::write(const std::string& name, platform::ByteView record) {
    if (record.size() > LARGEST_RECORD) {
        throw std::system_error(EFBIG, std::generic_category(), (_folder / name).string());
    }
    claim();
    const fs::path draft = _folder / (name + std::string(DRAFT));
    clearDraft(draft);
    try {
        // Made anew, so that whatever came into the draft's place since (a link, a pipe) fails the save, and is never
        // followed or waited for.
        FileDescriptor file(draft, O_WRONLY | O_CREAT | O_EXCL);
        file.writeAll(record);
        file.sync();
        fs::rename(draft, _folder / name);
    } catch (...) {
        std::error_code ignored;
        if (fs::symlink_status(draft, ignored).type() == fs::file_type::regular) {
            fs::remove(draft, ignored);
        }
        throw;
    }
    FileDescriptor(_folder, O_RDONLY | O_DIRECTORY).sync();
}

std::string DiskStore::setAside(const std::string& name) {
    for (int number = 1;; ++number) {
        std::string backup = name + ".backup" + std::to_string(number);
        if (!fs::exists(fs::symlink_status(_folder / backup))) {
            fs::rename(_folder / name, _folder / backup);
            return backup;
        }
    }
}

std::string DiskStore::locate(const std::string& name) const {
    std::error_code ignored;
    const fs::path path = fs::absolute(_folder / name, ignored).lexically_normal();
    // The player knows their home folder by its short name.
    if (const char* home = std::getenv("HOME"); home && *home) {
        const fs::path relative = path.lexically_relative(fs::path(home).lexically_normal());
        if (!relative.empty() && *relative.begin() != "..") {
            return (fs::path("~") / relative).string();
        }
    }
    return path.string();
}

void DiskStore::claim() {
    // A folder taken away and made again while the game runs has a new lock file, which must be taken anew.
    if (_lock && _lock->isAt(_folder / LOCK_FILE)) {
        return;
    }
    _lock.reset();
    fs::create_directories(_folder);
    auto lock = openLock();
    if (!lock->tryLock()) {
        throw FolderInUse(_folder);
    }
    _lock = std::move(lock);
    removeDrafts();
}

std::unique_ptr<FileDescriptor> DiskStore::openLock() {
    const fs::path path = _folder / LOCK_FILE;
    for (int attempt = 0;; ++attempt) {
        try {
            // No link is followed out of the folder, and a pipe does not wait for a writer.
            auto lock = std::make_unique<FileDescriptor>(path, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
            if (lock->isRegularFile()) {
                return lock;
            }
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::too_many_symbolic_link_levels && error.code() != std::errc::is_a_directory) {
                throw;
            }
        }
        if (attempt == MAX_LOCK_REPAIRS) {
            throw std::runtime_error(path.string() + ": not a regular file");
        }
        setLockAside();
    }
}

void DiskStore::setLockAside() {
    // Two games may find the same thing in the lock's place at once. Only the one that holds the folder's own lock
    // moves it, and only while it is still no plain file, so that neither moves the lock file the other just made.
    FileDescriptor folder(_folder, O_RDONLY | O_DIRECTORY);
    if (!folder.tryLock()) {
        throw FolderInUse(_folder);
    }
    std::error_code ignored;
    const fs::file_type type = fs::symlink_status(_folder / LOCK_FILE, ignored).type();
    if (type != fs::file_type::regular && type != fs::file_type::not_found) {
        setAside(LOCK_FILE);
    }
}

void DiskStore::clearDraft(const fs::path& draft) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(draft, error))) {
        return;
    }
    // A folder with something in it cannot go, and is kept.
    if (!fs::remove(draft, error) && error == std::errc::directory_not_empty) {
        setAside(draft.filename().string());
    } else if (error) {
        throw std::system_error(error, draft.string());
    }
}

void DiskStore::removeDrafts() const {
    // No other game writes here while the lock is held, so every draft is one that a killed game left behind, and the
    // record beside it is whole. Whatever else sits in a draft's place (a pipe, a link) goes too, and a link's target
    // stays as it is.
    std::error_code error;
    for (fs::directory_iterator entry(_folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        if (isDraft(entry->path().filename().string()) &&
            entry->symlink_status(ignored).type() != fs::file_type::directory) {
            fs::remove(entry->path(), ignored);
        }
    }
}

} // namespace desktop
