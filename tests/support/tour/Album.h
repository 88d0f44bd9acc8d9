#pragma once

#include "platform/Bitmap.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

/// One layout's pictures of the tour, numbered by their place on the road, and its contact sheet. The road is given
/// as the names of its pictures, walk by walk, in the order they are taken.
class Album {
public:
    Album(std::filesystem::path folder, std::string layout, const std::vector<std::vector<std::string>>& walks);

    /// Removes the pictures of this layout that an earlier tour left of these shots, under whatever number, or of
    /// every shot when none are named.
    void clear(const std::vector<std::string>& shots = {}) const;

    void take(std::string_view shot, const platform::Bitmap& picture) const;

    bool has(const std::string& shot) const;
    std::string fileName(int number, std::string_view shot) const;
    std::string fileName(const std::string& shot) const;

    /// Every picture of the layout in the folder, small, in the order of their numbers, each marked with its number.
    /// The number of pictures.
    int writeSheet() const;

    /// The pictures of the layout in the folder that are another's copy byte for byte, each with the first one that
    /// it copies, by their file names. Every state the tour stops at is a moment of its own, so a copy is a picture
    /// taken before the game moved on.
    std::vector<std::pair<std::string, std::string>> copies() const;

private:
    static constexpr int THUMBNAIL_HEIGHT = 200;

    std::filesystem::path _folder;
    std::string _layout;
    std::map<std::string, int, std::less<>> _numbers;
};

} // namespace support
