#pragma once

#include "platform/Audio.h"
#include "scene/BitmapFont.h"
#include "scene/QuadShape.h"

#include <string>
#include <vector>

/// Small pictures, fonts and sounds whose every pixel and sample a test can foretell.
namespace support {

/// One texel to a point.
scene::TexturePtr solidTexture(int width, int height, scene::Colour colour = scene::WHITE, std::uint8_t alpha = 255);
/// Upright stripes of the given colours, each `side` texels square.
std::shared_ptr<platform::Bitmap> stripes(const std::vector<scene::Colour>& colours, int side, double scale = 1);
/// As the contents of a file.
std::string pngOf(const platform::Bitmap& bitmap);

/// Describes a font of size and line height 20 on a page of 8 x 20, in which every printable ASCII character but the
/// space is that whole page, and all advance by 10.
std::string blockFontXml(const std::string& name = "default");
/// That font, in white.
std::shared_ptr<scene::BitmapFont> blockFont(const std::string& name = "default");

/// Mono at 44,100 frames a second, every sample the same.
std::shared_ptr<platform::Sound> steadySound(double milliseconds, double level = 0.5);
/// As the contents of a file.
std::string wavOf(const platform::Sound& sound);

} // namespace support
