/*
 * Checks the geometry of the aiming guides without drawing them. AimPath turns a simulated shot
 * into one straight AimLine per run between bounces, and a length limit set after sync() then
 * shortens the first line and hides the others. AimLine divides its length into a gap, a body and
 * a fade, while AimArc spreads four corners between two directions. Since y grows downwards, a
 * climbing shot has falling y values.
 */
#include "controls/sim/AimArc.h"
#include "controls/sim/AimLine.h"
#include "controls/sim/AimPath.h"
#include "support/host/TestHost.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace {

using controls::sim::AimArc;
using controls::sim::AimLine;
using controls::sim::AimPath;
using zintar::config::ConfigNode;

/// A shot that climbs from (150, 476), off the right wall at y 326 and the left at y 26, with the three points of each
/// bounce; 300 points each way.
simulation::LinePath zigzag() {
    // The bounces are the third and sixth points, which gives runs of 150, 300 and 20 units along
    // each axis. Their lengths are these times the square root of 2, about 212, 424 and 28.
    simulation::LinePath path;
    const std::vector<simulation::SimVector> points = {{150, 476}, {290, 336}, {300, 326}, {290, 316},
                                                       {10, 36},   {0, 26},    {10, 16},   {20, 6}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        path.addWaypoint(points[i], 0.05 * static_cast<double>(i));
    }
    return path;
}

struct AimGuides : testing::Test {
    // The reference stays valid when later calls grow the vector, because it refers to the shared
    // object and not to the vector's slot. Each call overwrites the one config block.
    AimPath& makePath(int maxLines) {
        block = {{"max_lines", maxLines}, {"line_speed", 2}, {"line_fade_out_dist", 10}, {"texture", "line"}};
        paths.push_back(std::make_shared<AimPath>(nullptr, "line", scene::Smoothing::Bilinear));
        paths.back()->readConfig(ConfigNode(&block, "aim_line"));
        return *paths.back();
    }

    // Declared first so that it is destroyed last, after the paths made under it.
    support::TestHost host;
    nlohmann::ordered_json block;
    std::vector<std::shared_ptr<AimPath>> paths;
};

TEST_F(AimGuides, LayOneLineToEachRunBetweenBouncesUpToTheCap) {
    AimPath& path = makePath(2);
    path.sync(zigzag());
    ASSERT_EQ(path.linesInUse(), 2);
    EXPECT_EQ(path.line(0).position(), (scene::Point{150, 476}));
    EXPECT_NEAR(path.line(0).length(), 150 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(path.line(0).rotation(), std::numbers::pi / 4, 1e-12) << "clockwise from straight up";
    EXPECT_EQ(path.line(1).position(), (scene::Point{300, 326}));
    EXPECT_NEAR(path.line(1).rotation(), -std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(path.fullLength(1), 300 * std::sqrt(2.0), 1e-9) << "the second ends at the second bounce";

    // A cap above the number of runs adds nothing: 5 allowed, 3 runs, 3 lines.
    path.setMaxLinesOverride(5);
    path.sync(zigzag());
    EXPECT_EQ(path.linesInUse(), 3);
    path.clearMaxLinesOverride();
    path.sync(zigzag());
    EXPECT_EQ(path.linesInUse(), 2);
    // Lowering the cap hides the surplus line but keeps it, so it can still be asked for by index.
    EXPECT_FALSE(path.line(2).visible());

    AimPath& none = makePath(0);
    none.sync(zigzag());
    EXPECT_EQ(none.linesInUse(), 0);
}

TEST_F(AimGuides, ShowEveryLineInUseAgainAtEachSync) {
    AimPath& path = makePath(3);
    path.sync(zigzag());
    path.setMaxLength(45);
    // Makes sure that the limit has hidden the line, without which the checks after the second
    // sync would prove nothing.
    ASSERT_FALSE(path.line(1).visible());
    path.sync(zigzag());
    EXPECT_TRUE(path.line(1).visible());
    EXPECT_TRUE(path.line(2).visible());
}

TEST_F(AimGuides, CutTheFirstLineShortAndHideTheRestBelowItsLength) {
    AimPath& path = makePath(3);
    path.sync(zigzag());
    const double first = path.fullLength(0);
    // 45 is far below the first line's 212 or so, so the cut falls within that line.
    path.setMaxLength(45);
    EXPECT_EQ(path.line(0).length(), 45);
    EXPECT_FALSE(path.line(1).visible());
    EXPECT_FALSE(path.line(2).visible());
    // Once the limit passes the first line's full length, that line stops at its own length and
    // the others return.
    path.setMaxLength(first + 1);
    EXPECT_EQ(path.line(0).length(), first);
    EXPECT_TRUE(path.line(1).visible());
    path.setMaxLength(AimPath::NO_LIMIT);
    EXPECT_EQ(path.line(0).length(), first);
}

// Each end takes the fade distance, but at most half the line. At length 100 that is 10 + 80 + 10;
// at 16 the half is 8, so the ends take 8 each and nothing remains for the body.
TEST_F(AimGuides, FadeTheFarEndAndLeaveOutTheNearOne) {
    const auto made = std::make_shared<AimLine>(nullptr, scene::Smoothing::Bilinear, 10);
    AimLine& line = *made;
    line.setLength(100);
    EXPECT_EQ(line.nearGap(), 10);
    EXPECT_EQ(line.body(), 80);
    EXPECT_EQ(line.farFade(), 10);
    line.setLength(16);
    EXPECT_EQ(line.nearGap(), 8) << "a short line shows only its far half";
    EXPECT_EQ(line.body(), 0);
    EXPECT_EQ(line.farFade(), 8);
}

TEST_F(AimGuides, SpanAFanFromTheAimToTheBarrel) {
    nlohmann::ordered_json arc = {{"max_length", 120},
                                  {"colour", {255, 224, 138}},
                                  {"vertex_alpha", {0, 0.1, 0.5, 0}},
                                  {"vertex_arrangement", 0}};
    const auto made = std::make_shared<AimArc>();
    AimArc& fan = *made;
    fan.readConfig(ConfigNode(&arc, "arc"));
    EXPECT_EQ(fan.getCappedArcDist(200), 120);
    EXPECT_EQ(fan.getCappedArcDist(80), 80);
    // The two directions are unit vectors that setLength() scales. Corner 2 is the origin, corners
    // 0 and 3 lie 100 units along the first and second direction, and corner 1 is midway between
    // those two, at (50, -50).
    fan.setupArc({0, -1}, {1, 0});
    fan.setLength(100);
    EXPECT_EQ(fan.corner(2).position, (scene::Point{0, 0}));
    EXPECT_EQ(fan.corner(0).position, (scene::Point{0, -100}));
    EXPECT_EQ(fan.corner(3).position, (scene::Point{100, 0}));
    EXPECT_EQ(fan.corner(1).position, (scene::Point{50, -50}));
    // The config's 255, 224 and 138 packed as red, green and blue bytes: FF, E0, 8A.
    EXPECT_EQ(fan.colour(), 0xFFE08Au);

    // New directions move the corners even at the same length.
    fan.setupArc({-1, 0}, {0, -1});
    fan.setLength(100);
    EXPECT_EQ(fan.corner(0).position, (scene::Point{-100, 0}));
}

} // namespace
