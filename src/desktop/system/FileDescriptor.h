#pragma once

#include "platform/Bytes.h"

#include <cstddef>
#include <filesystem>
#include <limits>

namespace desktop {

/// An open file. Every failure throws a std::system_error that names it.
class FileDescriptor {
public:
    /// `flags` are those of open(2).
    FileDescriptor(std::filesystem::path path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    /// Whether what was opened is a plain file, and no pipe, device, socket or folder.
    bool isRegularFile() const;
    /// Whether `path` now names the very file that this one is.
    bool isAt(const std::filesystem::path& path) const;
    /// Takes the advisory lock of the file for this process, without waiting; false when another process holds it.
    /// The kernel lets it go when the file is closed, also by a process that dies.
    bool tryLock();

    /// Fails with EFBIG, having read no more than one byte past it, when the file holds more than `largest` bytes.
    platform::Bytes readAll(std::size_t largest = std::numeric_limits<std::size_t>::max());
    void writeAll(platform::ByteView bytes);
    /// Returns when what was written has reached the disk.
    void sync();

private:
    [[noreturn]] void fail() const;

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace desktop
