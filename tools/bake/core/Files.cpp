/*
 * Reads, writes and lists files for the baking code, and checks relative paths; failures to open
 * or write surface as std::runtime_error without a source location.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const Path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& path, std::string_view bytes) {
    // A bare file name has an empty parent, which is no folder to create.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Buffered bytes may reach the disk only on closing, so the stream is tested after that; a
    // full disk would otherwise go unnoticed.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<Path> findFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    // A missing folder counts as an empty one.
    if (!is_directory(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

Path withExtension(Path path, std::string_view extension) {
    return path.replace_extension(extension);
}

void requireInside(const Path& path) {
    // Normalising comes first so that inner steps cancel out: a/../b becomes b and passes, while
    // a/../../b becomes ../b and throws.
    if (path.empty() || path.is_absolute() || *path.lexically_normal().begin() == "..") {
        throw std::runtime_error("the path \"" + path.string() + "\" leaves the assets folder");
    }
}

} // namespace bake
