/*
 * Builds textures, a font, PNG data and sounds from a few numbers, without reading a file. The
 * font joins a solid texture, as its page, to a generated XML description. WAV data is put
 * together by hand from nested chunks, whose numbers are all written with the lowest byte first.
 */
#include "support/graphics/Samples.h"

#include "desktop/media/PngCodec.h"

#include <fmt/core.h>

namespace support {

using platform::Bitmap;
using platform::Rgba;

namespace {

constexpr int SAMPLE_RATE = 44100;

// Bytes beyond `byteCount` are dropped. 44100 is AC44 in hexadecimal, so four bytes of it are 44
// AC 00 00.
std::string littleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) {
        bytes.push_back(static_cast<char>(value >> 8 * i));
    }
    return bytes;
}

// The size counts the contents alone, not the name or itself. RIFF pads chunks of odd length, but
// the contents built here have even lengths and need none.
std::string chunk(const std::string& name, const std::string& contents) {
    return name + littleEndian(contents.size(), 4) + contents;
}

} // namespace

scene::TexturePtr solidTexture(int width, int height, scene::Colour colour, std::uint8_t alpha) {
    return scene::Texture::fromBitmap(std::make_shared<Bitmap>(width, height, Rgba::of(colour, alpha)),
                                      {.mipmaps = false});
}

std::shared_ptr<Bitmap> stripes(const std::vector<scene::Colour>& colours, int side, double scale) {
    auto bitmap = std::make_shared<Bitmap>(side * static_cast<int>(colours.size()), side, Rgba{}, scale);
    for (int i = 0; i < std::ssize(colours); ++i) {
        // With a side of 4, the third stripe starts at x = 8. `scale` goes to the bitmap and does
        // not alter these texel counts.
        bitmap->fill({i * side, 0, side, side}, Rgba::of(colours[i]));
    }
    return bitmap;
}

std::string pngOf(const Bitmap& bitmap) {
    const std::vector<std::uint8_t> bytes = desktop::encodePng(bitmap);
    return {bytes.begin(), bytes.end()};
}

std::string blockFontXml(const std::string& name) {
    std::string glyphs;
    for (int character = ' '; character <= '~'; ++character) {
        // The id is an int, so it is written as a number and quotes or ampersands need no
        // escaping. An offset of 1 and a width of 8 in an advance of 10 leave one blank column on
        // either side.
        glyphs += fmt::format(R"(<char id="{}" x="0" y="0" width="{}" height="20" xoffset="1" xadvance="10"/>)",
                              character, character == ' ' ? 0 : 8);
    }
    return fmt::format(R"(<font><info face="{}" size="20"/><common lineHeight="20"/><chars>{}</chars></font>)", name,
                       glyphs);
}

std::shared_ptr<scene::BitmapFont> blockFont(const std::string& name) {
    return std::make_shared<scene::BitmapFont>(solidTexture(8, 20), blockFontXml(name), "block.fnt");
}

std::shared_ptr<platform::Sound> steadySound(double milliseconds, double level) {
    // Both numbers are truncated: 10 milliseconds make 441 samples, and a level of 0.5 makes
    // 16383. The level must stay between -1 and 1 to fit 16 bits.
    const std::vector samples(static_cast<std::size_t>(milliseconds * SAMPLE_RATE / 1000),
                              static_cast<std::int16_t>(level * 32767));
    return std::make_shared<platform::Sound>(samples, 1, SAMPLE_RATE);
}

std::string wavOf(const platform::Sound& sound) {
    constexpr int PCM = 1;
    const int frameBytes = 2 * sound.channelCount();
    const std::string format = littleEndian(PCM, 2) + littleEndian(sound.channelCount(), 2) +
                               littleEndian(sound.sampleRate(), 4) + littleEndian(sound.sampleRate() * frameBytes, 4) +
                               littleEndian(frameBytes, 2) + littleEndian(16, 2);
    std::string data;
    for (const std::int16_t sample : sound.samples()) {
        data += littleEndian(static_cast<std::uint16_t>(sample), 2);
    }
    // The outer size covers the word WAVE and both inner chunks: 441 mono samples are 882 bytes of
    // data, so it is 4 + 24 + 890 = 918.
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

} // namespace support
