#include "desktop/media/BackgroundDecoder.h"
#include "desktop/media/PngCodec.h"
#include "desktop/media/SoundCodec.h"
#include "support/graphics/Samples.h"
#include "support/host/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace desktop {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Decoder, APictureKeepsItsPixelsAndItsScale) {
    platform::Bitmap picture(3, 2, {1, 2, 3, 4}, 2);
    picture.at(2, 1) = {250, 0, 9, 0};
    const platform::Bitmap decoded = decodePng(encodePng(picture), "a.png");
    EXPECT_EQ(decoded.widthInPoints(), 1.5);
    EXPECT_TRUE(std::ranges::equal(decoded.pixels(), picture.pixels()));
}

TEST(Decoder, APictureReadiedForTheGpuStaysPremultipliedWhateverIsCopiedOrFilledIn) {
    const platform::Rgba half{200, 100, 51, 128};
    const platform::Rgba halfPremultiplied{100, 50, 26, 128};
    platform::Bitmap readied(2, 1, half);
    readied.premultiply();
    readied.premultiply();
    EXPECT_EQ(readied.at(0, 0), halfPremultiplied) << "once only";

    platform::Bitmap straight(2, 1, half);
    readied.copyPixels(straight, {0, 0, 1, 1}, 1, 0);
    EXPECT_EQ(readied.at(1, 0), halfPremultiplied);
    readied.fill({0, 0, 1, 1}, half);
    EXPECT_EQ(readied.at(0, 0), halfPremultiplied);

    // A straight picture that takes premultiplied pixels becomes premultiplied as a whole.
    straight.copyPixels(readied, {0, 0, 1, 1}, 1, 0);
    EXPECT_TRUE(straight.premultiplied());
    EXPECT_EQ(straight.at(0, 0), halfPremultiplied);
    EXPECT_EQ(straight.at(1, 0), halfPremultiplied);
}

TEST(Decoder, PremultiplyingRoundsEveryColourTimesItsAlphaToTheNearest) {
    // One pixel more than a multiple of four, so that the last goes the slow way.
    platform::Bitmap picture(256 * 256 + 1, 1);
    for (int i = 0; i < picture.width(); ++i) {
        const auto colour = static_cast<std::uint8_t>(i % 256);
        picture.at(i, 0) = {colour, static_cast<std::uint8_t>(255 - colour), colour,
                            static_cast<std::uint8_t>(i / 256 % 256)};
    }
    const platform::Bitmap straight = picture;
    picture.premultiply();
    // No product of two bytes lies halfway between multiples of 255.
    const auto nearest = [](int colour, int alpha) { return (2 * colour * alpha + 255) / 510; };
    int wrong = 0;
    for (int i = 0; i < picture.width(); ++i) {
        const platform::Rgba before = straight.at(i, 0);
        const platform::Rgba after = picture.at(i, 0);
        wrong += after.r != nearest(before.r, before.a) || after.g != nearest(before.g, before.a) ||
                 after.b != nearest(before.b, before.a) || after.a != before.a;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Decoder, ASoundKeepsItsSamples) {
    const platform::Sound sound({0, 32767, -32768, 1234}, 2, 22050);
    const platform::Sound decoded = decodeSound(bytesOf(support::wavOf(sound)), "a.wav");
    EXPECT_EQ(decoded.samples(), sound.samples());
    EXPECT_EQ(decoded.frameCount(), 2U);
    EXPECT_EQ(decoded.sampleRate(), 22050);
}

TEST(Decoder, AFrameReceivesNoMoreThanItsWeightUnlessThatIsOnePicture) {
    const auto pixels = [](const platform::Bitmap& bitmap) { return double(bitmap.width() * bitmap.height()); };
    BackgroundDecoder<platform::Bitmap> decoder(decodePng, pixels, 100);
    std::vector<int> widths;
    const auto report = [&](const std::shared_ptr<platform::Bitmap>& bitmap, const std::string&) {
        widths.push_back(bitmap ? bitmap->width() : 0);
    };
    std::vector<std::shared_ptr<void>> tickets;
    // What is dropped or fails weighs nothing.
    for (const int side : {8, 5, 30, 4, 12}) {
        tickets.push_back(decoder.decodeLater(encodePng({side, side}), "a.png", report));
    }
    tickets[3].reset();
    tickets.push_back(decoder.decodeLater({1, 2, 3}, "bad.png", report));
    tickets.push_back(decoder.decodeLater(encodePng({2, 2}), "b.png", report));

    std::vector<std::vector<int>> frames;
    for (int frame = 0; frame < 4; ++frame) {
        decoder.pump(true);
        frames.push_back(std::exchange(widths, {}));
    }
    EXPECT_EQ(frames, (std::vector<std::vector<int>>{{8, 5}, {30}, {12, 0}, {2}}));
}

TEST(Decoder, ALongSoundIsReadAsItPlaysFromAnyFrame) {
    constexpr int RATE = 8000;
    std::vector<std::int16_t> samples(2 * 21 * RATE);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(i % 2 == 0 ? i % 30011 : -static_cast<int>(i % 7919));
    }
    const platform::Sound decoded = decodeSound(bytesOf(support::wavOf({samples, 2, RATE})), "long.wav");
    ASSERT_TRUE(decoded.source());
    EXPECT_TRUE(decoded.samples().empty());
    EXPECT_EQ(decoded.frameCount(), 21U * RATE);
    EXPECT_EQ(decoded.channelCount(), 2);

    // The first reader was opened, and the sound's opening read, as the sound was decoded; each later one beside the
    // main thread once the one before was taken. The second is sought back before its opening is used up.
    for (const int opened : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "reader " << opened);
        const auto reader = decoded.source()->open();
        std::vector<std::int16_t> piece(5000);
        std::vector<std::int16_t> read;
        if (opened == 2) {
            ASSERT_EQ(reader->read(piece), 2500U);
            reader->seek(100);
            read.assign(samples.begin(), samples.begin() + 200);
        }
        while (const std::size_t frames = reader->read(piece)) {
            read.insert(read.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(2 * frames));
        }
        EXPECT_EQ(read, samples);
        for (const std::size_t frame : {12345U, 0U, 20U * RATE}) {
            reader->seek(frame);
            ASSERT_EQ(reader->read(std::span(piece).first(3)), 1U);
            EXPECT_EQ(piece[0], samples[2 * frame]);
            EXPECT_EQ(piece[1], samples[2 * frame + 1]);
        }
    }
}

TEST(Decoder, DamageNamesTheFile) {
    const Bytes png = encodePng(*support::stripes({0xFF0000, 0x00FF00}, 8));
    Bytes flipped = png;
    flipped[png.size() - 20] ^= 0xFF;
    for (const Bytes& bad : {Bytes{}, bytesOf("not what it claims to be"), Bytes(png.begin(), png.end() - 5), flipped,
                             bytesOf(support::wavOf({{}, 1, 44100}))}) {
        EXPECT_TRUE(support::errorOf([&] { decodePng(bad, "ui.png"); }).starts_with("ui.png: "));
        EXPECT_TRUE(support::errorOf([&] { decodeSound(bad, "pop.mp3"); }).starts_with("pop.mp3: "));
    }
}

TEST(Decoder, ReportsLaterInOrderUnlessTheTicketWasDropped) {
    BackgroundDecoder<platform::Bitmap> decoder(decodePng);
    std::vector<std::string> reports;
    const auto report = [&](const std::shared_ptr<platform::Bitmap>& bitmap, const std::string& error) {
        reports.push_back(bitmap ? std::to_string(bitmap->width()) : error.substr(0, 7));
    };
    const auto large = decoder.decodeLater(encodePng({500, 500}), "large.png", report);
    decoder.decodeLater(encodePng({2, 2}), "dropped.png", report).reset();
    const auto bad = decoder.decodeLater({1, 2, 3}, "bad.png", report);
    EXPECT_TRUE(reports.empty());
    decoder.pump(true);
    EXPECT_EQ(reports, (std::vector<std::string>{"500", "bad.png"}));
}

TEST(Bitmap, CopyingReplacesPixelsAndStaysInsideBothPictures) {
    const platform::Rgba old{9, 9, 9, 255};
    const platform::Rgba faint{1, 2, 3, 4};
    platform::Bitmap target(4, 4, old);
    target.copyPixels({3, 2, faint}, {-1, 0, 10, 10}, 1, -1);
    EXPECT_EQ(std::ranges::count(target.pixels(), faint), 2);
    EXPECT_EQ(target.at(2, 0), faint);
    EXPECT_EQ(target.at(3, 0), faint);
}

} // namespace
} // namespace desktop
