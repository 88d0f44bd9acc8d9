#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A rectangle of whole pixels, measured from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect intersection(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// From 0xRRGGBB.
    static constexpr Rgba of(std::uint32_t colour, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                static_cast<std::uint8_t>(colour), alpha};
    }

    bool operator==(const Rgba&) const = default;
};

/// Multiplies each colour by its alpha, as the GPU holds it, rounding to the nearest.
void premultiply(const Rgba* from, Rgba* to, std::size_t count);

/// A picture in memory: rows from the top. Its alpha is not premultiplied unless it says so, as the pictures that a
/// decoder readies for the GPU beside the main thread do. Copying it clones the pixels.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {}, double scale = 1);

    int width() const { return _width; }
    int height() const { return _height; }
    /// Pixels to a point.
    double scale() const { return _scale; }
    double widthInPoints() const { return _width / _scale; }
    double heightInPoints() const { return _height / _scale; }

    Rgba& at(int x, int y) { return _pixels[index(x, y)]; }
    Rgba at(int x, int y) const { return _pixels[index(x, y)]; }
    std::span<Rgba> pixels() { return _pixels; }
    std::span<const Rgba> pixels() const { return _pixels; }

    bool premultiplied() const { return _premultiplied; }
    /// Premultiplies every pixel, once.
    void premultiply();

    /// The colour is not premultiplied.
    void fill(PixelRect area, Rgba colour);
    /// Replaces pixels, alpha included. What lies outside either picture is left out. If either picture is
    /// premultiplied, so is the result.
    void copyPixels(const Bitmap& source, PixelRect area, int toX, int toY);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    double _scale = 1;
    std::vector<Rgba> _pixels;
    bool _premultiplied = false;
};

} // namespace platform
