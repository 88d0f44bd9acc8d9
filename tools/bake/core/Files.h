#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string readFile(const Path& path);

/// Creates the missing folders too.
void writeFile(const Path& path, std::string_view bytes);

/// Every file below a folder that has the extension, sorted so that baking is repeatable.
std::vector<Path> findFiles(const Path& folder, std::string_view extension);

Path withExtension(Path path, std::string_view extension);

/// Throws unless a path stays inside the folder that it is relative to.
void requireInside(const Path& path);

} // namespace bake
