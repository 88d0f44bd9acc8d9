// A wide stage shows the edges of the neighbouring stops' horizons beside a stop's own.

#include "content/BakedPage.h"
#include "content/ShippedConfig.h"

#include <gtest/gtest.h>

namespace {

/// The baked page of the stops' horizons.
struct MapDistanceContent : support::ShippedConfig {
    /// The pass's pines are the only green of its snowy, bluish horizon.
    static bool pine(platform::Rgba pixel) {
        return pixel.a > 128 && pixel.g > pixel.r + 25 && pixel.g + 12 >= pixel.b;
    }

    support::BakedPage page{baked("assets/texture_pages/map/4.png")};
};

TEST_F(MapDistanceContent, NoPineOfThePassStandsWhereANeighbouringStopSeesItsHorizon) {
    ASSERT_TRUE(page.regions.contains("pass_distance"));
    const support::BakedPage::Region& area = page.regions.at("pass_distance");
    ASSERT_EQ(area.width, 1100);
    // Horizons scroll at 0.8 of the track: seen from a stop 1100 away, the pass's horizon stands 880 off, and on a
    // stage 1067 wide the view's middle lies 27 left of the middle of the stop's own. So the stop after sees the pass's
    // horizon up to 374 right of its middle, and the stop before from 319 left of it.
    constexpr int MIDDLE = 550;
    constexpr int SEEN_FROM_AFTER = 374;
    constexpr int SEEN_FROM_BEFORE = -319;
    int inside = 0;
    for (int x = 0; x < area.width; ++x) {
        const int along = x - MIDDLE;
        for (int y = 0; y < area.height; ++y) {
            if (!pine(page.at("pass_distance", x, y))) {
                continue;
            }
            if (along > SEEN_FROM_BEFORE && along < SEEN_FROM_AFTER) {
                ++inside;
            } else {
                ADD_FAILURE() << "a pine at " << along << " from the middle";
                return;
            }
        }
    }
    EXPECT_GT(inside, 1000) << "the pines are found at all";
}

} // namespace
