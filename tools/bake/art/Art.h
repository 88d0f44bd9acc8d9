#pragma once

#include "bake/core/BakeError.h"
#include "bake/core/Colour.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

inline constexpr double TEXELS_PER_POINT = 2;
/// The longest side of a texture that every GL ES 3.0 driver must take, and so the longest of a page.
inline constexpr int MAX_PAGE_SIDE = 2048;

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One picture, as a complete SVG document. Sizes and positions here are in texels.
struct Frame {
    std::string name;
    Location location;
    Size size;
    std::string svg;
    bool isTrimmed = true;
    bool isMeantEmpty = false;
    std::optional<Point> position;
};

/// A texture page, or a single picture, which is a page of one frame and has no atlas.
struct Page {
    Location location;
    bool isSinglePicture = false;
    double texelsPerPoint = TEXELS_PER_POINT;
    std::optional<Size> size;
    std::vector<Frame> frames;
};

/// A bitmap font. Lengths are in texels.
struct Font {
    Location location;
    std::string name;
    /// A fontconfig name.
    std::string face;
    double size = 0;
    double lineHeight = 0;
    double spacing = 0;
    double outlineWidth = 0;
    Colour fill;
    Colour outline;
    std::vector<int> codePoints;
    /// Characters that borrow the shape of another.
    std::map<int, int> standIns;
};

/// All that the art sources describe, by the path of its PNG.
struct Art {
    std::map<std::string, Page> pages;
    std::map<std::string, Font> fonts;
};

} // namespace bake
