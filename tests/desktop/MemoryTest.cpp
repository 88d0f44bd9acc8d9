#include "support/graphics/OffscreenMedia.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <memory>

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

} // namespace
