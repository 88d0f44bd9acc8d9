#include "desktop/system/DiskStore.h"

#include "desktop/system/DiskFiles.h"
#include "desktop/system/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {

namespace fs = std::filesystem;

fs::path DiskStore::defaultFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / "plimbo";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/plimbo";
}

std::optional<platform::Bytes> DiskStore::read(const std::string& name) {
    if (!fs::exists(_folder / name)) {
        return std::nullopt;
    }
    return readFile(_folder / name);
}

void DiskStore::write(const std::string& name, platform::ByteView record) {
    fs::create_directories(_folder);
    // Named for the process, so that two running games cannot write into each other's draft.
    const fs::path draft = _folder / (name + ".draft" + std::to_string(::getpid()));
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
        if (!fs::exists(_folder / backup)) {
            fs::rename(_folder / name, _folder / backup);
            return backup;
        }
    }
}

} // namespace desktop
