#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Bitmap;

/// A smoothed picture stretched over a rectangle of screen units.
struct NativePicture {
    std::shared_ptr<const Bitmap> bitmap;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// Above 0, the picture is this wide and repeats across the rectangle.
    double tileWidth = 0;
};

/// Bold, wrapped text in a bordered box at the screen's top-left corner.
struct NativeTextBox {
    std::string text;
    int width = 0;
    int height = 0;
    int fontSize = 15;
    std::uint32_t textColour = 0xFFFFFF;
    std::uint32_t backgroundColour = 0;
    double alpha = 1;
};

/// What the host itself shows above the scene, also before there is one. Later items lie on top.
class NativeLayer {
public:
    /// An item shows for as long as its handle lives.
    using Handle = std::shared_ptr<void>;

    virtual ~NativeLayer() = default;

    [[nodiscard]] virtual Handle show(NativePicture picture) = 0;
    [[nodiscard]] virtual Handle show(const NativeTextBox& box) = 0;
};

} // namespace platform
