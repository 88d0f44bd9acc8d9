#include "desktop/media/CompilerCode.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace desktop {

namespace {

/// LLVM, with which the software renderer, and the drivers of some GPUs, compile shaders.
constexpr std::string_view COMPILER_LIBRARY = "libLLVM";
/// Code that can be read and run but not written: only such pages are always the file's own.
constexpr std::string_view CODE_PERMISSIONS = "r-xp";

std::string fileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// Whether every page of the range that the process holds is the file's own. One that the loader had to write, as it
/// must for a library with relocations in its code, would be lost by a release, so such a library is left alone.
bool holdsOnlyFilePages(std::uintptr_t start, std::size_t length) {
    constexpr int PRESENT_BIT = 63;
    constexpr int FILE_PAGE_BIT = 61;
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::ifstream pagemap("/proc/self/pagemap", std::ios::binary);
    std::vector<std::uint64_t> entries(length / pageSize);
    pagemap.seekg(static_cast<std::streamoff>(start / pageSize * sizeof(std::uint64_t)));
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the file is an array of 64-bit entries.
    pagemap.read(reinterpret_cast<char*>(entries.data()),
                 static_cast<std::streamsize>(entries.size() * sizeof(std::uint64_t)));
    if (!pagemap) {
        return false;
    }
    return std::ranges::none_of(entries, [](std::uint64_t entry) {
        return ((entry >> PRESENT_BIT) & 1U) != 0 && ((entry >> FILE_PAGE_BIT) & 1U) == 0;
    });
}

/// The answers of the check above, by the mapping's range and file: a library stays where it was loaded.
std::map<std::string, bool, std::less<>>& checkedMappings() {
    static std::map<std::string, bool, std::less<>> checked;
    return checked;
}

} // namespace

CompilerCode CompilerCode::find() {
    CompilerCode code;
    std::ifstream maps("/proc/self/maps");
    // start-end permissions offset device inode path
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        std::string offset;
        std::string device;
        std::string inode;
        std::string path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        if (permissions != CODE_PERMISSIONS || !fileName(path).starts_with(COMPILER_LIBRARY)) {
            continue;
        }
        const std::size_t dash = range.find('-');
        const std::uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        const auto [checked, isNew] = checkedMappings().try_emplace(range.append(" ").append(inode), false);
        if (isNew) {
            checked->second = holdsOnlyFilePages(start, end - start);
        }
        if (checked->second) {
            code._ranges.push_back({start, end - start});
        }
    }
    return code;
}

void CompilerCode::release() const {
    for (const Range& range : _ranges) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the address comes from the kernel's list of mappings.
        madvise(reinterpret_cast<void*>(range.start), range.length, MADV_DONTNEED);
    }
}

std::size_t CompilerCode::residentBytes() const {
    constexpr std::size_t BYTES_PER_KB = 1024;
    std::ifstream smaps("/proc/self/smaps");
    std::size_t resident = 0;
    bool inRange = false;
    for (std::string line; std::getline(smaps, line);) {
        const std::size_t dash = line.find('-');
        const bool header = dash != std::string::npos && line.find(' ') > dash;
        if (header) {
            const std::uintptr_t start = std::stoull(line.substr(0, dash), nullptr, 16);
            inRange = std::ranges::any_of(_ranges, [start](const Range& range) { return range.start == start; });
        } else if (inRange && line.starts_with("Rss:")) {
            resident += std::stoull(line.substr(line.find_first_of("0123456789"))) * BYTES_PER_KB;
        }
    }
    return resident;
}

} // namespace desktop
