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
    return file->readAll();
}

void DiskStore::write(const std::string& name, platform::ByteView record) {
    claim();
    const fs::path draft = _folder / (name + std::string(DRAFT));
    try {
        FileDescriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.writeAll(record);
        file.sync();
        fs::rename(draft, _folder / name);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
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
    auto lock = std::make_unique<FileDescriptor>(_folder / LOCK_FILE, O_RDONLY | O_CREAT);
    if (!lock->tryLock()) {
        throw FolderInUse(_folder);
    }
    _lock = std::move(lock);
    removeDrafts();
}

void DiskStore::removeDrafts() const {
    // No other game writes here while the lock is held, so every draft is one that a killed game left behind, and the
    // record beside it is whole.
    std::error_code error;
    for (fs::directory_iterator entry(_folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        if (isDraft(entry->path().filename().string()) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular) {
            fs::remove(entry->path(), ignored);
        }
    }
}

} // namespace desktop
