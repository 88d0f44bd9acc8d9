#pragma once

#include "desktop/system/FileDescriptor.h"
#include "platform/Store.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace desktop {

/// Another running game holds the data folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

/// The local store as one file to a record, in a folder that belongs to one running game at a time: the store holds
/// the advisory lock of a file in it for as long as it lives, and writes nothing without it.
class DiskStore : public platform::Store {
public:
    /// The file in the folder whose lock says that a game uses it.
    static constexpr const char* LOCK_FILE = "plimbo.lock";

    /// Makes the folder and takes it, clearing away the drafts that a killed game left. Throws FolderInUse when another
    /// game holds it. Anything but a plain file in the lock's place (a pipe, a link, a folder) is set aside. A folder
    /// that cannot be made or locked now (a read-only disk, a file in its place) is tried again at each write.
    explicit DiskStore(std::filesystem::path folder);

    /// $XDG_DATA_HOME/plimbo, or ~/.local/share/plimbo.
    static std::filesystem::path defaultFolder();

    std::optional<platform::Bytes> read(const std::string& name) override;
    bool exists(const std::string& name) const override;
    void write(const std::string& name, platform::ByteView record) override;
    std::string setAside(const std::string& name) override;
    std::string locate(const std::string& name) const override;

private:
    /// Returns with the folder made and locked by this process, or throws.
    void claim();
    /// The lock file, opened without following a link; whatever else is in its place is set aside first.
    std::unique_ptr<FileDescriptor> openLock();
    void setLockAside();
    /// Clears the way for a new draft.
    void clearDraft(const std::filesystem::path& draft);
    void removeDrafts() const;

    std::filesystem::path _folder;
    std::unique_ptr<FileDescriptor> _lock;
};

} // namespace desktop
