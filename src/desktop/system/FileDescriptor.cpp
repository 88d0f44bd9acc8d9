/*
 * Ties one POSIX descriptor to the life of an object, so that closing the file and dropping its
 * lock both follow from destroying it. Locking, reading and writing start again when a signal
 * interrupts them; other errors there go through fail(), which turns errno into an exception.
 */
#include "desktop/system/FileDescriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <utility>

namespace desktop {

// O_CLOEXEC keeps a started program from inheriting the descriptor, and the lock with it. If
// opening fails the destructor does not run, so close never gets -1.
FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : _path(std::move(path)), _descriptor(::open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) {
        fail();
    }
}

FileDescriptor::~FileDescriptor() {
    ::close(_descriptor);
}

bool FileDescriptor::isRegularFile() const {
    struct stat opened{};
    if (::fstat(_descriptor, &opened) != 0) {
        fail();
    }
    return S_ISREG(opened.st_mode);
}

bool FileDescriptor::isAt(const std::filesystem::path& path) const {
    struct stat opened{};
    struct stat named{};
    if (::fstat(_descriptor, &opened) != 0) {
        fail();
    }
    // Inode numbers are unique only within a device, so both must match. A missing path answers
    // false, which makes DiskStore::claim take the lock anew.
    return ::stat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

bool FileDescriptor::tryLock() {
    while (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return false;
        }
        if (errno != EINTR) {
            fail();
        }
    }
    return true;
}

platform::Bytes FileDescriptor::readAll(std::size_t largest) {
    platform::Bytes bytes;
    std::array<std::uint8_t, 65536> block;
    while (const ssize_t count = ::read(_descriptor, block.data(), block.size())) {
        // bytes never outgrows largest, so the subtraction cannot wrap. With largest at 100000, a
        // block of 65536 leaves 34464, and a next one of 40000 fails.
        if (count > 0 && std::cmp_greater(count, largest - bytes.size())) {
            errno = EFBIG;
            fail();
        }
        if (count > 0) {
            bytes.insert(bytes.end(), block.begin(), block.begin() + count);
        } else if (errno != EINTR) {
            fail();
        }
    }
    return bytes;
}

void FileDescriptor::writeAll(platform::ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(_descriptor, bytes.data(), bytes.size());
        if (count >= 0) {
            // A write may take only a part: 4 of 10 bytes leave 6 for the next round.
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            fail();
        }
    }
}

void FileDescriptor::sync() {
    if (::fsync(_descriptor) != 0) {
        fail();
    }
}

// Reads errno, so it must directly follow the failed call.
void FileDescriptor::fail() const {
    throw std::system_error(errno, std::generic_category(), _path.string());
}

} // namespace desktop
