/*
 * Sends pictures and sounds through encoding and decoding and compares what comes back, then
 * checks how the same work behaves on other threads. Direct calls go to decodePng and decodeSound,
 * whose errors begin with the file's name. For work in the background, a DecodingPool supplies the
 * threads, while a BackgroundDecoder hands back a ticket for each request and reports from pump,
 * in the order asked. Dropping a ticket cancels its report, so a test has to hold the tickets
 * whose results it expects. The remaining tests cover premultiplied alpha and clipped copies in
 * Bitmap.
 */
#include "desktop/media/BackgroundDecoder.h"
#include "desktop/media/PngCodec.h"
#include "desktop/media/SoundCodec.h"
#include "platform/Media.h"
#include "support/graphics/OffscreenMedia.h"
#include "support/graphics/Samples.h"
#include "support/host/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <future>
#include <random>

namespace desktop {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Decoder, APictureKeepsItsPixelsAndItsScale) {
    platform::Bitmap picture(3, 2, {1, 2, 3, 4}, 2);
    // A fully transparent pixel with colour left in it: the comparison fails if the codec clears
    // or changes colours where alpha is 0.
    picture.at(2, 1) = {250, 0, 9, 0};
    const platform::Bitmap decoded = decodePng(encodePng(picture), "a.png");
    // Three pixels at scale 2 make 1.5 points, so the scale has to travel inside the PNG.
    EXPECT_EQ(decoded.widthInPoints(), 1.5);
    EXPECT_TRUE(std::ranges::equal(decoded.pixels(), picture.pixels()));
}

TEST(Decoder, APictureReadiedForTheGpuStaysPremultipliedWhateverIsCopiedOrFilledIn) {
    const platform::Rgba half{200, 100, 51, 128};
    // Each colour times 128 / 255, rounded: 200 gives 100.4, 100 gives 50.2 and 51 gives 25.6,
    // hence 100, 50 and 26. Alpha stays as it was.
    const platform::Rgba halfPremultiplied{100, 50, 26, 128};
    platform::Bitmap readied(2, 1, half);
    readied.premultiply();
    // Must change nothing, since the bitmap remembers its state. A second multiplication would
    // take red from 100 down to 50.
    readied.premultiply();
    EXPECT_EQ(readied.at(0, 0), halfPremultiplied) << "once only";

    platform::Bitmap straight(2, 1, half);
    // The source holds straight pixels and the target premultiplied ones, so the copy has to
    // convert on the way. A plain copy of the bytes would leave 200 in red.
    readied.copyPixels(straight, {0, 0, 1, 1}, 1, 0);
    EXPECT_EQ(readied.at(1, 0), halfPremultiplied);
    readied.fill({0, 0, 1, 1}, half);
    EXPECT_EQ(readied.at(0, 0), halfPremultiplied);

    // A straight picture that takes premultiplied pixels becomes premultiplied as a whole.
    straight.copyPixels(readied, {0, 0, 1, 1}, 1, 0);
    // The copy touched just the pixel at 1, but the flag covers the whole bitmap, so the pixel at
    // 0 has to be converted with it. Otherwise one picture would mix both forms.
    EXPECT_TRUE(straight.premultiplied());
    EXPECT_EQ(straight.at(0, 0), halfPremultiplied);
    EXPECT_EQ(straight.at(1, 0), halfPremultiplied);
}

TEST(Decoder, PremultiplyingRoundsEveryColourTimesItsAlphaToTheNearest) {
    // One pixel more than a multiple of four, so that the last goes the slow way.
    platform::Bitmap picture(256 * 256 + 1, 1);
    // The low byte of i is the colour and the next byte the alpha, so the 65536 first pixels hold
    // every pair of the two. For example, i = 32968 is 128 * 256 + 200: colour 200 at alpha 128.
    // Green runs the other way, so that swapped channels show.
    for (int i = 0; i < picture.width(); ++i) {
        const auto colour = static_cast<std::uint8_t>(i % 256);
        picture.at(i, 0) = {colour, static_cast<std::uint8_t>(255 - colour), colour,
                            static_cast<std::uint8_t>(i / 256 % 256)};
    }
    const platform::Bitmap straight = picture;
    picture.premultiply();
    // No product of two bytes lies halfway between multiples of 255.
    const auto nearest = [](int colour, int alpha) { return (2 * colour * alpha + 255) / 510; };
    // Each pixel adds at most 1, however many of its channels differ. In whole numbers, 51 at
    // alpha 128 should give (2 * 51 * 128 + 255) / 510 = 26.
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
    // Four interleaved samples in two channels are two frames. Both ends of the 16-bit range are
    // among them, where a conversion would clip or wrap first.
    const platform::Sound sound({0, 32767, -32768, 1234}, 2, 22050);
    const platform::Sound decoded = decodeSound(bytesOf(support::wavOf(sound)), "a.wav");
    EXPECT_EQ(decoded.samples(), sound.samples());
    EXPECT_EQ(decoded.frameCount(), 2U);
    EXPECT_EQ(decoded.sampleRate(), 22050);
}

// Weights are pixel counts against a limit of 100. Sides 8 and 5 weigh 64 + 25 = 89, and 30 would
// add 900, so it waits and then goes alone. Side 12 weighs 144 and also goes although it is over
// the limit; the failure after it adds nothing and shares its frame, while side 2 has to wait for
// the next.
TEST(Decoder, AFrameReceivesNoMoreThanItsWeightUnlessThatIsOnePicture) {
    const auto pixels = [](const platform::Bitmap& bitmap) { return double(bitmap.width() * bitmap.height()); };
    DecodingPool pool;
    BackgroundDecoder<platform::Bitmap> decoder(pool, decodePng, pixels, 100);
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
        // Taking the list and leaving an empty one behind keeps each frame's reports apart.
        frames.push_back(std::exchange(widths, {}));
    }
    EXPECT_EQ(frames, (std::vector<std::vector<int>>{{8, 5}, {30}, {12, 0}, {2}}));
}

TEST(Decoder, ALongSoundIsReadAsItPlaysFromAnyFrame) {
    constexpr int RATE = 8000;
    std::vector<std::int16_t> samples(2 * 21 * RATE);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Left samples count up and right ones down, with different periods, so swapped channels
        // or a wrong position show. The cast to int comes before the minus because i is unsigned.
        samples[i] = static_cast<std::int16_t>(i % 2 == 0 ? i % 30011 : -static_cast<int>(i % 7919));
    }
    const auto pool = std::make_shared<DecodingPool>();
    const platform::Sound decoded = decodeSound(bytesOf(support::wavOf({samples, 2, RATE})), "long.wav", pool);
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
            // The piece holds 5000 samples, which are 2500 frames of two channels: read counts
            // frames, not samples.
            ASSERT_EQ(reader->read(piece), 2500U);
            reader->seek(100);
            // Seeking to frame 100 skips 200 samples, which are filled in here so that the whole
            // can be compared below.
            read.assign(samples.begin(), samples.begin() + 200);
        }
        while (const std::size_t frames = reader->read(piece)) {
            read.insert(read.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(2 * frames));
        }
        EXPECT_EQ(read, samples);
        // Forwards into the middle, back to the start and close to the end, each after the reader
        // has already run to its end once.
        for (const std::size_t frame : {12345U, 0U, 20U * RATE}) {
            reader->seek(frame);
            // Room for three samples takes one whole frame of two; a frame is never split.
            ASSERT_EQ(reader->read(std::span(piece).first(3)), 1U);
            EXPECT_EQ(piece[0], samples[2 * frame]);
            EXPECT_EQ(piece[1], samples[2 * frame + 1]);
        }
    }
}

TEST(Decoder, DamageNamesTheFile) {
    const Bytes png = encodePng(*support::stripes({0xFF0000, 0x00FF00}, 8));
    Bytes flipped = png;
    // A PNG ends with a 12-byte IEND chunk. The cut of 5 bytes above damages that chunk alone,
    // while this byte lies before it, so a decoder that stops checking early is caught by one or
    // the other.
    flipped[png.size() - 20] ^= 0xFF;
    for (const Bytes& bad : {Bytes{}, bytesOf("not what it claims to be"), Bytes(png.begin(), png.end() - 5), flipped,
                             bytesOf(support::wavOf({{}, 1, 44100}))}) {
        EXPECT_TRUE(support::errorOf([&] { decodePng(bad, "ui.png"); }).starts_with("ui.png: "));
        EXPECT_TRUE(support::errorOf([&] { decodeSound(bad, "pop.mp3"); }).starts_with("pop.mp3: "));
    }
}

TEST(Decoder, ReportsLaterInOrderUnlessTheTicketWasDropped) {
    DecodingPool pool;
    BackgroundDecoder<platform::Bitmap> decoder(pool, decodePng);
    std::vector<std::string> reports;
    const auto report = [&](const std::shared_ptr<platform::Bitmap>& bitmap, const std::string& error) {
        // Seven letters are the length of "bad.png", with which the error begins.
        reports.push_back(bitmap ? std::to_string(bitmap->width()) : error.substr(0, 7));
    };
    // The largest picture is asked for first, so the small bad one may well be finished sooner and
    // still has to be reported second.
    const auto large = decoder.decodeLater(encodePng({500, 500}), "large.png", report);
    decoder.decodeLater(encodePng({2, 2}), "dropped.png", report).reset();
    const auto bad = decoder.decodeLater({1, 2, 3}, "bad.png", report);
    EXPECT_TRUE(reports.empty());
    decoder.pump(true);
    EXPECT_EQ(reports, (std::vector<std::string>{"500", "bad.png"}));
}

long threadsOfThisProcess() {
    // Linux keeps one entry in this directory for each living thread of the process.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

TEST(Decoder, AScreensPicturesAndSoundsDecodeOnAFewThreadsAndReportInTheOrderAsked) {
    support::TestHost host;
    support::OffscreenMedia media(host);
    // Noise, so that each picture takes a while to decode.
    std::mt19937 random(7);
    platform::Bitmap noise(600, 600);
    for (platform::Rgba& pixel : noise.pixels()) {
        pixel = std::bit_cast<platform::Rgba>(static_cast<std::uint32_t>(random()));
    }
    const Bytes png = encodePng(noise);
    const std::vector<std::int16_t> samples(2 * 21 * 8000, 100);
    const std::string longSound = support::wavOf({samples, 2, 8000});

    // Counted once the media exist, so that threads started by the requests below would show as an
    // increase.
    const long before = threadsOfThisProcess();
    std::vector<std::string> pictures;
    std::vector<std::string> sounds;
    std::vector<std::shared_ptr<void>> tickets;
    constexpr int PICTURES = 40;
    for (int i = 0; i < PICTURES; ++i) {
        const auto report = [&pictures, i](const std::shared_ptr<platform::Bitmap>& bitmap, const std::string&) {
            pictures.push_back(bitmap ? std::to_string(i) : "failed");
        };
        tickets.push_back(platform::media().images.decodeLater(png, "noise.png", report));
        if (i % 10 == 0) {
            const auto heard = [&sounds](const std::shared_ptr<platform::Sound>& sound, const std::string&) {
                // Each channel that plays a long sound opens a reader of its own.
                sounds.push_back(sound && sound->source() && sound->source()->open() ? "sound" : "failed");
            };
            tickets.push_back(platform::media().sounds.decodeLater(bytesOf(longSound), "tune.wav", heard));
        }
    }
    EXPECT_LE(threadsOfThisProcess(), before) << "the pool's threads were there before";

    ASSERT_TRUE(media.runUntil([&] { return pictures.size() + sounds.size() == tickets.size(); }));
    std::vector<std::string> expected;
    for (int i = 0; i < PICTURES; ++i) {
        expected.push_back(std::to_string(i));
    }
    EXPECT_EQ(pictures, expected);
    EXPECT_EQ(sounds, std::vector<std::string>(PICTURES / 10, "sound"));
}

TEST(DecodingPool, GoingDropsWhatHasNotBegunAndWaitsForWhatHas) {
    std::future<int> begun;
    std::vector<std::shared_future<int>> dropped;
    {
        DecodingPool pool(1);
        EXPECT_EQ(pool.threadCount(), 1U);
        std::promise<void> started;
        std::promise<std::shared_future<int>> lastQueued;
        // The first job goes on once the last one queued behind it has been dropped, which a pool that ran it instead
        // would never do.
        begun = pool.run([&started, last = lastQueued.get_future()]() mutable {
            started.set_value();
            return last.get().wait_for(std::chrono::seconds(20)) == std::future_status::ready ? 1 : 0;
        });
        // Without this wait the pool might be destroyed before the job had begun, and would then
        // drop it with the others.
        started.get_future().wait();
        for (int i = 0; i < 3; ++i) {
            dropped.push_back(pool.run([] { return 2; }).share());
        }
        lastQueued.set_value(dropped.back());
    }
    EXPECT_EQ(begun.get(), 1);
    for (const std::shared_future<int>& result : dropped) {
        // A job destroyed without running breaks its promise, which makes the future ready with
        // this exception.
        EXPECT_THROW(result.get(), std::future_error);
    }
}

TEST(Bitmap, CopyingReplacesPixelsAndStaysInsideBothPictures) {
    const platform::Rgba old{9, 9, 9, 255};
    const platform::Rgba faint{1, 2, 3, 4};
    platform::Bitmap target(4, 4, old);
    // Source pixel (x, y) lands on (x + 2, y - 1). Of the 3 x 2 source, the upper row falls above
    // the target and the last column to its right, which leaves (2, 0) and (3, 0). The faint alpha
    // of 4 shows that pixels are replaced, not blended.
    target.copyPixels({3, 2, faint}, {-1, 0, 10, 10}, 1, -1);
    EXPECT_EQ(std::ranges::count(target.pixels(), faint), 2);
    EXPECT_EQ(target.at(2, 0), faint);
    EXPECT_EQ(target.at(3, 0), faint);
}

} // namespace
} // namespace desktop
