#include "desktop/media/FreeingThread.h"
#include "desktop/media/PngCodec.h"
#include "platform/Bitmap.h"
#include "platform/Media.h"
#include "support/graphics/OffscreenMedia.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST(MemoryTest, ABigBlockGoesBackToTheSystemEvenAfterAnotherHasBeenFreed) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer brings an allocator of its own.";
#endif
    support::TestHost host;
    support::OffscreenMedia media{host};
    // The size of a page of pictures.
    constexpr std::size_t PAGE = 8 << 20;
    {
        const std::vector<std::uint8_t> first(PAGE, 1);
    }
    const std::size_t mapped = mallinfo2().hblkhd;
    const std::vector<std::uint8_t> second(PAGE, 1);
    EXPECT_GE(mallinfo2().hblkhd, mapped + PAGE);
}

TEST(MemoryTest, SmallBlocksFreedInTheMiddleOfTheHeapGoBackToTheSystemWithinASecond) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer brings an allocator of its own.";
#endif
    support::TestHost host;
    support::OffscreenMedia media{host};
    // What a screen's nodes and a decoder's sounds leave behind: blocks below the size that is mapped apart.
    constexpr std::size_t BLOCK = 64 << 10;
    constexpr std::size_t FREED = 32 << 20;
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks;
    for (std::size_t taken = 0; taken < FREED; taken += BLOCK) {
        blocks.push_back(std::make_unique<std::uint8_t[]>(BLOCK));
    }
    // Above them, so that the heap cannot simply shrink from its top.
    const auto above = std::make_unique<std::uint8_t[]>(BLOCK);
    const std::size_t before = residentBytes();
    blocks.clear();
    media.frames(61);
    // The pages go back beside the main thread, which asked for that in one of those frames.
    media.desktop().trimmer().wait();
    EXPECT_EQ(media.desktop().trimmer().trims(), 1);
    EXPECT_LE(residentBytes() + FREED / 2, before);
}

/// Notes the thread that destroys it, and how many of its kind are alive.
struct Tracked {
    static inline std::atomic<int> alive = 0;
    static inline std::atomic<int> destroyed = 0;

    explicit Tracked(std::thread::id* freedOn) : freedOn(freedOn) { ++alive; }
    Tracked(Tracked&& other) noexcept : freedOn(std::exchange(other.freedOn, nullptr)) { ++alive; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    Tracked& operator=(Tracked&&) = delete;
    ~Tracked() {
        --alive;
        if (freedOn) {
            ++destroyed;
            *freedOn = std::this_thread::get_id();
        }
    }

    std::thread::id* freedOn;
};

TEST(MemoryTest, WhatIsHandedToTheFreeingThreadIsDestroyedThereOnceAndNothingIsLeftWhenItStops) {
    Tracked::destroyed = 0;
    std::thread::id early;
    std::thread::id late;
    std::shared_ptr<Tracked> outlives;
    {
        desktop::FreeingThread freeing;
        std::shared_ptr<Tracked> shared = freeing.share(Tracked(&early));
        const std::shared_ptr<Tracked> copy = shared;
        shared.reset();
        EXPECT_EQ(Tracked::destroyed, 0) << "while another owner holds it";
        outlives = freeing.share(Tracked(&late));
        // Handed over when the last owner lets go, here on the main thread.
    }
    EXPECT_NE(early, std::thread::id{});
    EXPECT_NE(early, std::this_thread::get_id());
    EXPECT_EQ(Tracked::destroyed, 1);
    outlives.reset();
    EXPECT_EQ(late, std::this_thread::get_id()) << "the thread has stopped, so whoever lets go frees it";
    EXPECT_EQ(Tracked::destroyed, 2);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(MemoryTest, ADecodedPictureOfABlockOfItsOwnIsFreedBesideTheMainThread) {
    support::TestHost host;
    support::OffscreenMedia media{host};
    desktop::FreeingThread& freeing = media.desktop().freeing();
    // Side by side: a picture in the heap, and one of a megabyte at least.
    for (const auto& [side, handedOver] : std::vector<std::pair<int, int>>{{16, 0}, {600, 1}}) {
        const std::vector<std::uint8_t> png = desktop::encodePng(platform::Bitmap(side, side, {1, 2, 3, 255}));
        const int before = freeing.freed();
        std::shared_ptr<platform::Bitmap> picture = platform::media().images.decode(png, "a.png");
        EXPECT_EQ(picture->at(side - 1, side - 1), (platform::Rgba{1, 2, 3, 255}));
        picture.reset();
        freeing.wait();
        EXPECT_EQ(freeing.freed() - before, handedOver) << side << " pixels a side";
    }
}

} // namespace
