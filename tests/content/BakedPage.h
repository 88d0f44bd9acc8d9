#pragma once

#include "desktop/media/PngCodec.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace support {

/// A baked texture page: its pictures, and where each region lies on them.
struct BakedPage {
    struct Region {
        std::size_t picture = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// `png` is the page's own picture; its description lies beside it.
    explicit BakedPage(const std::filesystem::path& png) {
        pictures.push_back(decode(png));
        std::ifstream atlas(std::filesystem::path(png).replace_extension(".xml"));
        // A page too large for one texture lists its further pictures, each around its own regions.
        const std::regex line(
            R"re(<Page imagePath="([\w.]+)"|name="(\w+)" x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)"|</Page>)re");
        std::size_t picture = 0;
        for (std::string text; std::getline(atlas, text);) {
            std::smatch match;
            if (!std::regex_search(text, match, line)) {
                continue;
            }
            if (match[1].matched) {
                picture = pictures.size();
                pictures.push_back(decode(png.parent_path() / match[1].str()));
            } else if (match[2].matched) {
                regions[match[2]] = {picture, std::stoi(match[3]), std::stoi(match[4]), std::stoi(match[5]),
                                     std::stoi(match[6])};
            } else {
                picture = 0;
            }
        }
    }

    /// A texel of a region, from its corner.
    platform::Rgba at(const std::string& region, int x, int y) const {
        const Region& found = regions.at(region);
        return pictures[found.picture].at(found.x + x, found.y + y);
    }

    std::vector<platform::Bitmap> pictures;
    std::map<std::string, Region, std::less<>> regions;

private:
    static platform::Bitmap decode(const std::filesystem::path& png) {
        std::ifstream in(png, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return desktop::decodePng(bytes, png.string());
    }
};

} // namespace support
