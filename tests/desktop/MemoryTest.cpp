#include "support/graphics/OffscreenMedia.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace {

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

} // namespace
