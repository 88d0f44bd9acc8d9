/*
 * Keeps the pictures of one layout as PNG files in a folder. The constructor gives every shot a
 * number, and that map, which no later call changes, ties a shot's name to its file name and to
 * its slot on the contact sheet. What has been taken is not remembered in memory: the methods look
 * in the folder each time, so pictures written by another process or left by an earlier run count
 * as well. The sheet and the search for copies therefore make sense once the pictures are all
 * written. The folder has to exist before pictures are cleared or written.
 */
#include "support/tour/Album.h"

#include "desktop/media/PngCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <regex>

namespace support {

namespace fs = std::filesystem;

namespace {

/// A picture made smaller by whole boxes of pixels, averaged.
platform::Bitmap shrink(const platform::Bitmap& picture, int factor) {
    // Whole-number division drops the columns and rows left over at the right and bottom edges. A
    // picture 1083 pixels high shrunk by 5 becomes 216 high, and its last 3 rows are never read.
    // The factor must be at least 1.
    platform::Bitmap small(picture.width() / factor, picture.height() / factor, {});
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            std::array<int, 4> sum{};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const platform::Rgba pixel = picture.at(x * factor + dx, y * factor + dy);
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                    sum[3] += pixel.a;
                }
            }
            const int count = factor * factor;
            small.at(x, y) = {static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
                              static_cast<std::uint8_t>(sum[2] / count), static_cast<std::uint8_t>(sum[3] / count)};
        }
    }
    return small;
}

/// Digits of three by five cells, a row to five bits, for the numbers on the contact sheet.
constexpr std::array<std::array<std::uint8_t, 5>, 10> DIGITS{{{7, 5, 5, 5, 7},
                                                              {2, 6, 2, 2, 7},
                                                              {7, 1, 7, 4, 7},
                                                              {7, 1, 7, 1, 7},
                                                              {5, 5, 7, 1, 1},
                                                              {7, 4, 7, 1, 7},
                                                              {7, 4, 7, 5, 7},
                                                              {7, 1, 1, 1, 1},
                                                              {7, 5, 7, 5, 7},
                                                              {7, 5, 7, 1, 7}}};

// Each digit takes four cells, three for its strokes and one as a gap, and one more cell makes the
// left margin. The plate for a two-digit number is thus 2 * 4 * 3 + 3 = 27 pixels wide and 7 * 3 =
// 21 high. The number must not be negative, since each character indexes DIGITS.
void drawNumber(platform::Bitmap& sheet, int number, int x, int y) {
    constexpr int CELL = 3;
    const std::string digits = fmt::format("{:02}", number);
    const int width = static_cast<int>(digits.size()) * 4 * CELL + CELL;
    sheet.fill({x, y, width, 7 * CELL}, platform::Rgba::of(0x2B1B3D));
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const auto& rows = DIGITS[static_cast<std::size_t>(digits[d] - '0')];
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The highest of the three bits is the left column: the row 6, binary 110, fills
                // the left and middle cells.
                if ((rows[static_cast<std::size_t>(row)] >> (2 - column)) & 1) {
                    sheet.fill(
                        {x + CELL + static_cast<int>(d) * 4 * CELL + column * CELL, y + CELL + row * CELL, CELL, CELL},
                        platform::Rgba::of(0xFFF3D6));
                }
            }
        }
    }
}

// The exceptions are switched on before the file is opened, so a path that cannot be opened throws
// here too.
void writePng(const fs::path& file, const platform::Bitmap& picture) {
    const std::vector<std::uint8_t> png = desktop::encodePng(picture);
    std::ofstream out;
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

std::vector<std::uint8_t> readFile(const fs::path& file) {
    std::ifstream in;
    in.exceptions(std::ios::failbit | std::ios::badbit);
    in.open(file, std::ios::binary);
    // These iterators read from the stream's buffer directly, so reaching the end sets no failbit
    // and the exceptions above stay quiet.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

Album::Album(fs::path folder, std::string layout, const std::vector<std::vector<std::string>>& walks)
    : _folder(std::move(folder)), _layout(std::move(layout)) {
    for (const std::vector<std::string>& shots : walks) {
        for (const std::string& shot : shots) {
            // The size is read before the shot goes in, so numbers run from 1 without gaps through
            // all the walks. A name given twice keeps its first number and uses up no other.
            _numbers.emplace(shot, static_cast<int>(_numbers.size()) + 1);
        }
    }
}

void Album::clear(const std::vector<std::string>& shots) const {
    // The two digits keep the contact sheet, `<layout>-sheet.png`, from matching, so it is left in
    // place.
    const std::regex numbered(fmt::format(R"({}-\d\d-(.+)\.png)", _layout));
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        std::smatch match;
        // The match points into this string, which is why it is held in a variable as long as
        // match[1] is read.
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, match, numbered) &&
            (shots.empty() || std::ranges::find(shots, match[1].str()) != shots.end())) {
            fs::remove(entry.path());
        }
    }
}

// A shot has to be on the road before it can be taken. The throw stops a walk that snaps a name
// its list lacks.
void Album::take(std::string_view shot, const platform::Bitmap& picture) const {
    const auto number = _numbers.find(shot);
    if (number == _numbers.end()) {
        throw std::logic_error(fmt::format("No picture on the road is called '{}'.", shot));
    }
    writePng(_folder / fileName(number->second, shot), picture);
}

bool Album::has(const std::string& shot) const {
    return fs::exists(_folder / fileName(shot));
}

std::string Album::fileName(int number, std::string_view shot) const {
    // Layout "phone", number 7 and shot "intro" give "phone-07-intro.png". The padding makes a
    // folder sorted by name follow the road.
    return fmt::format("{}-{:02}-{}.png", _layout, number, shot);
}

std::string Album::fileName(const std::string& shot) const {
    // A name that is not on the road makes at() throw std::out_of_range, and so does has(), which
    // comes through here.
    return fileName(_numbers.at(shot), shot);
}

int Album::writeSheet() const {
    std::map<int, platform::Bitmap> thumbnails;
    int width = 0;
    int height = 0;
    for (const auto& [shot, number] : _numbers) {
        const fs::path file = _folder / fileName(number, shot);
        // A picture that was not taken keeps its slot, which stays blank on the sheet.
        if (!fs::exists(file)) {
            continue;
        }
        const platform::Bitmap picture = desktop::decodePng(readFile(file), file.string());
        // A picture 1080 high is shrunk by 1080 / 200 = 5. One lower than 200 would give 0, so the
        // factor is held at 1 and the picture keeps its size.
        const platform::Bitmap& thumbnail = thumbnails[number] =
            shrink(picture, std::max(1, picture.height() / THUMBNAIL_HEIGHT));
        width = std::max(width, thumbnail.width());
        height = std::max(height, thumbnail.height());
    }
    if (thumbnails.empty()) {
        return 0;
    }
    constexpr int GAP = 6;
    constexpr int COLUMNS = 6;
    const int slots = static_cast<int>(_numbers.size());
    // Rounded up: 13 slots need (13 + 5) / 6 = 3 rows. All slots count here, filled or not, as the
    // numbers decide the places.
    const int rows = (slots + COLUMNS - 1) / COLUMNS;
    platform::Bitmap sheet(GAP + COLUMNS * (width + GAP), GAP + rows * (height + GAP), platform::Rgba::of(0x56607A));
    for (const auto& [number, thumbnail] : thumbnails) {
        // Numbers start at 1, so number 8 gives 7 and stands in the second column of the second
        // row.
        const int x = GAP + (number - 1) % COLUMNS * (width + GAP);
        const int y = GAP + (number - 1) / COLUMNS * (height + GAP);
        sheet.copyPixels(thumbnail, {0, 0, thumbnail.width(), thumbnail.height()}, x, y);
        drawNumber(sheet, number, x, y);
    }
    writePng(_folder / fmt::format("{}-sheet.png", _layout), sheet);
    return static_cast<int>(thumbnails.size());
}

std::vector<std::pair<std::string, std::string>> Album::copies() const {
    // Sorted by number, so that of two equal pictures the one earlier on the road counts as the
    // original.
    std::map<int, std::string> byNumber;
    for (const auto& [shot, number] : _numbers) {
        if (fs::exists(_folder / fileName(number, shot))) {
            byNumber.emplace(number, fileName(number, shot));
        }
    }
    // By a hash of their bytes, so that only one picture is held at a time, besides one that may be its copy.
    std::multimap<std::size_t, std::string> seen;
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& [number, name] : byNumber) {
        const std::vector<std::uint8_t> bytes = readFile(_folder / name);
        const std::size_t hash =
            std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        const auto [from, to] = seen.equal_range(hash);
        // Equal hashes only name candidates; the bytes decide.
        const auto copied =
            std::find_if(from, to, [&](const auto& earlier) { return readFile(_folder / earlier.second) == bytes; });
        if (copied != to) {
            found.emplace_back(name, copied->second);
        }
        // Entered after the search, so that a picture is never compared with itself. Copies go in
        // too, but entries of equal hash keep their order of insertion, so a third equal picture
        // is again reported against the first.
        seen.emplace(hash, name);
    }
    return found;
}

} // namespace support
