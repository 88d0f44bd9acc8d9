/*
 * Checks how emitters fill a particle group and how the group ages what it holds, with plain
 * numbers and no stage. A test writes the parameters as JSON and builds an emitter from them. It
 * lets the emitter add particles through doBurst or update, then moves time on with group.update
 * and reads the particles back.
 */
#include "controls/map/particles/MapEmitter.h"
#include "controls/map/particles/SmokeEmitter.h"
#include "support/host/TestHost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace controls::map::particles;

struct MapParticlesTest : testing::Test {
    support::TestHost host;
    // The group has room for 200 particles, the limit that the burst test runs into.
    MapParticleGroup group{200};

    // The node is given the address of _json, so the tree has to be a member rather than a local.
    // Each call replaces the tree that earlier nodes were made over; the tests here use no earlier
    // emitter after such a call.
    zintar::config::ConfigNode parameters(const char* text) {
        _json = nlohmann::ordered_json::parse(text);
        return zintar::config::ConfigNode(&_json, "test");
    }

private:
    nlohmann::ordered_json _json;
};

TEST_F(MapParticlesTest, ABurstFillsOnlyTheFreeSlots) {
    // The comma operator makes the burst happen before the count is read, and the outer brackets
    // keep the macro from taking it as two arguments. Without parameters a burst adds nothing.
    EXPECT_EQ((MapEmitter(parameters("{}")).doBurst(group, 0, 0), group.particleCount()), 0);
    const MapEmitter emitter(parameters(R"({"particles_per_burst": 150.7})"));
    // 150.7 is cut down to 150, not rounded up. The second burst finds 50 free slots and fills
    // just those, and the third finds none.
    emitter.doBurst(group, 5, 6);
    EXPECT_EQ(group.particleCount(), 150);
    const double oldest = group.particles()[0].x;
    emitter.doBurst(group, 5, 6);
    EXPECT_EQ(group.particleCount(), 200);
    emitter.doBurst(group, 5, 6);
    EXPECT_EQ(group.particleCount(), 200);
    // The first particle is still in its slot, so a full group drops new particles instead of
    // replacing old ones.
    EXPECT_EQ(group.particles()[0].x, oldest);
}

TEST_F(MapParticlesTest, ABurstParticleKeepsItsLookUntilItsFadeAndThenShrinksAway) {
    MapEmitter(parameters(R"({"particles_per_burst": 1, "lifetime": 2, "fade_start_time": 0.5, "scale": 0.8,
                              "alpha": 0.6, "speed": 100})"))
        .doBurst(group, 0, 0);
    MapParticle& particle = group.particles()[0];
    // The configured alpha does not show at birth; it is applied by the group's update.
    EXPECT_EQ(particle.alpha, 1);
    // The fade starts at a fraction of the lifetime: 0.5 of 2 s is an age of 1 s, where alpha and
    // scale still have their full values. At 1.5 s both are halved, to 0.3 and 0.4, and at 2 s the
    // particle is removed.
    group.update(1);
    EXPECT_DOUBLE_EQ(particle.alpha, 0.6);
    EXPECT_DOUBLE_EQ(particle.scale, 0.8);
    EXPECT_NEAR(std::hypot(particle.x, particle.y), 100, 1e-9);
    group.update(0.5);
    EXPECT_DOUBLE_EQ(particle.alpha, 0.3);
    EXPECT_DOUBLE_EQ(particle.scale, 0.4);
    group.update(0.5);
    EXPECT_EQ(group.particleCount(), 0);
}

TEST_F(MapParticlesTest, SmokeGrowsAndFadesFromItsBirth) {
    SmokeEmitter smoke(parameters(R"({"particles_per_burst": 1, "lifetime": 2, "start_scale": 1, "end_scale": 3,
                                     "speed": 30})"));
    smoke.update(0, group, 500, 100);
    ASSERT_EQ(group.particleCount(), 1);
    group.update(1);
    const MapParticle& particle = group.particles()[0];
    EXPECT_DOUBLE_EQ(particle.scale, 2);
    EXPECT_DOUBLE_EQ(particle.alpha, 0.5);
    // At speed 30 a puff covers 30 points in a second, within 0.15 radians of straight up. It
    // therefore rises at least 29.6 points and drifts sideways by less than 4.5.
    EXPECT_LT(particle.y, 100 - 29);
    EXPECT_LT(std::abs(particle.x - 500), 30 * std::sin(0.15) + 1e-9);
}

TEST_F(MapParticlesTest, ALongFramePuffsSeveralTimesAndTheRestWaits) {
    SmokeEmitter smoke(parameters(R"({"particles_per_second": 4})"));
    // The first update finds the train far from where smoke was last made.
    smoke.update(0, group, 1000, 0);
    EXPECT_EQ(group.particleCount(), 5);
    // At 4 puffs a second, each uses up 0.25 s. One second gives three puffs of five particles, as
    // the time left must be more than 0.25 s, not equal to it. The last 0.25 s is kept, and the
    // extra millisecond below releases the fourth puff.
    smoke.update(1, group, 1000, 0);
    EXPECT_EQ(group.particleCount(), 20);
    EXPECT_DOUBLE_EQ(smoke.frameTime(), 0.25);
    smoke.update(0.001, group, 1000, 0);
    EXPECT_EQ(group.particleCount(), 25);
}

TEST_F(MapParticlesTest, MovementCountsFromTheLastPuffThatMovementMade) {
    // At 0.001 puffs a second, time alone would need 1000 s for one, so the puffs counted here
    // come from movement.
    SmokeEmitter smoke(parameters(R"({"particles_per_burst": 1, "particles_per_second": 0.001})"));
    smoke.update(0, group, 0.5, 0);
    EXPECT_EQ(group.particleCount(), 0);
    std::vector<int> puffs;
    for (int frame = 1; frame <= 8; ++frame) {
        const int before = group.particleCount();
        smoke.update(0.01, group, 10.0 * frame, 0);
        if (group.particleCount() > before) {
            puffs.push_back(frame);
        }
    }
    // The train moves 10 points a frame and has to be more than 30 from the last puff. Frame 3 is
    // at exactly 30 and makes none, frame 4 at 40 does; counted from there, frame 7 is at 30 again
    // and frame 8 puffs.
    EXPECT_EQ(puffs, (std::vector<int>{4, 8}));
    group.clearParticles();
    SmokeEmitter still(parameters(R"({"particles_per_burst": 1, "particles_per_second": 0.001})"));
    still.update(0, group, 30, 0);
    still.update(0, group, 30, 0);
    EXPECT_EQ(group.particleCount(), 0);
}

} // namespace
