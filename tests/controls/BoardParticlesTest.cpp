/*
 * Pins down the arithmetic of single particles and the way an emitter fills a group with them. A
 * SimParticle advances itself in update() from its own fields, in sub-steps of at most a thirtieth
 * of a second, and returns true at the end of its life. A SimEmitter reads its set from config,
 * and each doBurst() then writes new particles into the free slots of the group it is given.
 */
#include "controls/sim/particles/SimEmitter.h"
#include "controls/sim/particles/SimParticle.h"
#include "support/host/TestHost.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using controls::sim::particles::SimEmitter;
using controls::sim::particles::SimParticle;
using controls::sim::particles::SimParticleGroup;
using zintar::config::ConfigNode;

TEST(BoardParticles, MoveInSubStepsOfAThirtiethWithHalfStepGravity) {
    SimParticle particle;
    particle.lifetime = 1;
    particle.startAlpha = 1;
    particle.xVelocity = 90;
    particle.gravity = 600;
    particle.dampening = 3;
    // Splits into 1/30 and 1/60. Sideways, the move uses the speed before damping: 90/30 + 81/60 =
    // 4.35, while the speed goes 90, 81, 76.95. Downwards, damping comes before gravity is added:
    // 0 + 20 = 20, then 20 × 0.95 + 10 = 29.
    particle.update(0.05);
    EXPECT_NEAR(particle.x, 4.35, 1e-12);
    EXPECT_NEAR(particle.y, 0.75, 1e-12);
    EXPECT_NEAR(particle.xVelocity, 76.95, 1e-12);
    EXPECT_NEAR(particle.yVelocity, 29, 1e-12);
}

TEST(BoardParticles, ArePulledOnceASubStepHoweverShortTheStep) {
    // The pull adds the whole 50 per sub-step and is not scaled by time: a frame of 1/60 gains as
    // much as one of 1/30, and 0.1 seconds makes three sub-steps, so 150.
    for (const auto& [frame, pulls] : {std::pair{1.0 / 30, 1}, {1.0 / 60, 1}, {0.1, 3}}) {
        SimParticle particle;
        particle.lifetime = 1;
        particle.vacuumSpeed = 50;
        particle.vacuumX = 1000;
        particle.update(frame);
        EXPECT_NEAR(particle.xVelocity, 50.0 * pulls, 1e-9) << frame;
    }
    SimParticle onThePoint;
    onThePoint.lifetime = 1;
    onThePoint.vacuumSpeed = 50;
    // Particle and pull point coincide, so the distance is zero and must not be divided by.
    onThePoint.update(0.1);
    EXPECT_EQ(onThePoint.xVelocity, 0) << "no direction to pull in";
}

TEST(BoardParticles, WaitUnseenThenFadeLinearlyToTheirEnd) {
    SimParticle late;
    late.startTime = 0.2;
    late.lifetime = 1;
    late.startAlpha = 0.8;
    late.xVelocity = 10;
    EXPECT_FALSE(late.update(0.15));
    EXPECT_EQ(late.alpha, 0);
    EXPECT_EQ(late.x, 0);
    // 0.15 + 0.1 passes the 0.2 delay by 0.05, and at speed 10 that moves the particle 0.5.
    late.update(0.1);
    EXPECT_NEAR(late.elapsedTime, 0.05, 1e-12) << "only what came after the delay";
    EXPECT_NEAR(late.x, 0.5, 1e-12);

    SimParticle fading;
    fading.lifetime = 2;
    fading.fadeStartTime = 0.5;
    fading.startAlpha = 1;
    fading.update(0.5);
    EXPECT_DOUBLE_EQ(fading.alpha, 1);
    // The fade spans the 1.5 seconds from 0.5 to the end at 2. At 1.25 half of it is over; the
    // next 0.75 ends the life.
    fading.update(0.75);
    EXPECT_NEAR(fading.alpha, 0.5, 1e-12);
    EXPECT_TRUE(fading.update(0.75));
    EXPECT_NEAR(fading.alpha, 0, 1e-12);
}

struct Emitter : testing::Test {
    // The parsed JSON lives in the fixture because ConfigNode takes its address; another call
    // replaces it.
    SimEmitter make(const char* json) {
        params = nlohmann::ordered_json::parse(json);
        return SimEmitter(ConfigNode(&params, "set"));
    }

    support::TestHost host;
    nlohmann::ordered_json params;
    SimParticleGroup group{64};
};

TEST_F(Emitter, HandsOutItsFramesInTurnAndStartsAgainAtEachBurst) {
    SimEmitter emitter = make(R"({"particles_per_burst": 7, "textures": [[0, 3], [1, 2]]})");
    for (int burst = 0; burst < 2; ++burst) {
        // Leaves only this burst in the group, so the list below starts with the burst's first
        // particle.
        group.clearParticles();
        emitter.doBurst(group, 0, 0);
        std::vector<int> frames;
        for (const SimParticle& particle : group.particles()) {
            frames.push_back(particle.texture);
        }
        // Three of frame 0, two of frame 1, then round again until seven are out. A turn carried
        // over would start the second burst with 0, 1, 1.
        EXPECT_THAT(frames, testing::ElementsAre(0, 0, 0, 1, 1, 0, 0));
    }
    SimEmitter zero = make(R"({"particles_per_burst": 3, "textures": [[4, 0], [5, 1]]})");
    group.clearParticles();
    zero.doBurst(group, 0, 0);
    EXPECT_EQ(group.particles()[0].texture, 4) << "a pair of count 0 still gives one";
}

TEST_F(Emitter, TintsWithinItsRangeAndNeverDrawsTheGreatestValue) {
    SimEmitter emitter = make(R"({"particles_per_burst": 60, "textures": [[0, 1]]})");
    // Equal ends give exactly that value, so red can be 255, whereas green, drawn from a real
    // range, stays below its upper end.
    emitter.rMin = emitter.rMax = 255;
    emitter.gMin = 0;
    emitter.gMax = 255;
    emitter.bMin = emitter.bMax = 0;
    emitter.doBurst(group, 0, 0);
    for (const SimParticle& particle : group.particles()) {
        EXPECT_EQ(particle.colour >> 16, 255u);
        EXPECT_LT(particle.colour >> 8 & 0xFF, 255u);
        EXPECT_EQ(particle.colour & 0xFF, 0u);
    }
}

TEST_F(Emitter, ScalesCountAndSpeedByItsMultipliersAndStopsAtTheFreeSlots) {
    SimEmitter emitter = make(R"({"particles_per_burst": 2.5, "speed": 100, "textures": [[0, 1]]})");
    emitter.particlesPerBurstMultiplier = 3;
    emitter.speedMultiplier = 3;
    emitter.doBurst(group, 10, 20);
    // The multiplier applies before the fraction is dropped: 2.5 × 3 = 7.5 gives 7, where dropping
    // it first would give 6.
    ASSERT_EQ(group.particleCount(), 7);
    for (const SimParticle& particle : group.particles()) {
        EXPECT_NEAR(std::hypot(particle.xVelocity, particle.yVelocity), 300, 1e-9);
        EXPECT_EQ(particle.x, 10);
        EXPECT_EQ(particle.endAlpha, 0);
    }

    SimParticleGroup small(4);
    // Three of the four slots are taken, so only one of the seven particles wanted finds room.
    small.addParticles([](SimParticle& particle) { particle.lifetime = 9; }, 3);
    emitter.doBurst(small, 0, 0);
    EXPECT_EQ(small.particleCount(), 4);
    EXPECT_EQ(small.particles()[0].lifetime, 9) << "live particles are never displaced";
}

TEST_F(Emitter, RefusesASetWithoutFrames) {
    // A missing list and an empty one are both refused when the emitter is built, before any burst
    // could look for a frame.
    EXPECT_ANY_THROW(make(R"({"particles_per_burst": 1})"));
    EXPECT_ANY_THROW(make(R"({"particles_per_burst": 1, "textures": []})"));
}

} // namespace
