#pragma once

#include "platform/Bytes.h"

#include <filesystem>

namespace desktop {

/// An open file. Every failure throws a std::system_error that names it.
class FileDescriptor {
public:
    /// `flags` are those of open(2).
    FileDescriptor(std::filesystem::path path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    platform::Bytes readAll();
    void writeAll(platform::ByteView bytes);
    /// Returns when what was written has reached the disk.
    void sync();

private:
    [[noreturn]] void fail() const;

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace desktop
