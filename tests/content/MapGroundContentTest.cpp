// Where one stop's ground melts into the next, the trail and the grass go on without a step.

#include "content/BakedPage.h"
#include "content/ShippedConfig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// The baked page of the grounds.
struct MapGroundContent : support::ShippedConfig {
    // In a ground frame, x 700 and y 40 are the stop's middle and the landmark's foot.
    static constexpr int MIDDLE = 700;
    static constexpr int FOOT = 40;
    /// A ground melts into the one before over 30 points from here, where that one is 1100 further on.
    static constexpr int MELT = -566;
    static constexpr int STOP_GAP = 1100;

    static double luminance(platform::Rgba pixel) { return 0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b; }

    platform::Rgba at(const std::string& ground, int x, int y) const { return page.at(ground, MIDDLE + x, FOOT + y); }

    /// The row of the darkest line between the two heights: the trail's drawn edge.
    int edge(const std::string& ground, int x, int from, int to) const {
        int darkest = from;
        for (int y = from; y < to; ++y) {
            if (luminance(at(ground, x, y)) < luminance(at(ground, x, darkest))) {
                darkest = y;
            }
        }
        return darkest;
    }

    /// The mean brightness of the grass between the track and the trail.
    double grass(const std::string& ground, int x) const {
        double sum = 0;
        for (int y = 40; y < 126; ++y) {
            sum += luminance(at(ground, x, y));
        }
        return sum / 86;
    }

    support::BakedPage page{baked("assets/texture_pages/map/3.png")};
};

TEST_F(MapGroundContent, TheTrailGoesOnWithoutAStepWhereOneGroundMeltsIntoTheNext) {
    struct Join {
        std::string before;
        std::string after;
    };
    // The stops with a trail on both sides of the join; the first stop's ground also follows a copy of itself.
    for (const Join& join : {Join{"meadow_ground", "meadow_ground"}, Join{"meadow_ground", "windmill_ground"},
                             Join{"canyon_ground", "caves_ground"}, Join{"caves_ground", "pass_ground"}}) {
        SCOPED_TRACE(join.before + " into " + join.after);
        ASSERT_TRUE(page.regions.contains(join.before) && page.regions.contains(join.after));
        // Inside the band, where both show.
        for (int x = MELT + 5; x <= MELT + 30; x += 5) {
            SCOPED_TRACE(x);
            EXPECT_LE(std::abs(edge(join.before, x + STOP_GAP, 126, 139) - edge(join.after, x, 126, 139)), 1);
            EXPECT_LE(std::abs(edge(join.before, x + STOP_GAP, 167, 176) - edge(join.after, x, 167, 176)), 1);
            if (join.before == join.after) {
                EXPECT_NEAR(grass(join.before, x + STOP_GAP), grass(join.after, x), 4);
            }
        }
    }
}

} // namespace
