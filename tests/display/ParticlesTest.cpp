/*
 * Runs particle groups on a test stage and checks them through pixels and through the particles
 * themselves. An initialiser passed to addParticles sets up each new particle, update then ages
 * the living ones, and a particle whose own update answers true leaves the group. Counted makes a
 * lifetime exact in updates, and its mark shows which stored object a place in the group is using.
 */
#include "display/particles/ParticleGroup.h"
#include "display/particles/SimpleParticle.h"
#include "support/graphics/GraphicsFixture.h"
#include "support/host/Errors.h"

#include <gmock/gmock.h>

#include <numbers>

namespace zintar::display::particles {
namespace {

using support::isColour;
using testing::ElementsAre;

/// Lives for as many updates as it was given, and keeps its mark through a reset.
class Counted : public Particle {
public:
    // True means finished. The count drops before the test, so 0 ends on the first update, while 5
    // survives five updates and ends on the sixth.
    bool update(double /*deltaTime*/) override { return --updatesLeft < 0; }

    int mark = 0;
    int updatesLeft = 0;
};

class ParticlesTest : public support::GraphicsFixture {
protected:
    template <class P>
    std::shared_ptr<ParticleGroup<P>> addGroup(int capacity) {
        return stage.emplaceChild<ParticleGroup<P>>(capacity);
    }

    // Reads the living particles in group order, so a test can compare both who is left and where
    // they stand.
    static std::vector<int> marks(ParticleGroup<Counted>& group) {
        std::vector<int> result;
        for (const Counted& particle : group.particles()) {
            result.push_back(particle.mark);
        }
        return result;
    }
};

TEST_F(ParticlesTest, AGroupWithoutTextureDrawsNothing) {
    const auto group = addGroup<Particle>(4);
    group->addParticles(
        [](Particle& particle) {
            particle.x = 50;
            particle.y = 50;
        },
        1);
    EXPECT_TRUE(isColour(media.pixel({50, 50}), scene::BLACK));
    EXPECT_EQ(media.drawCalls(), 0);

    group->setTexture(support::solidTexture(20, 10));
    // The picture is centred on the particle: 20 x 10 around (50, 50) covers 40 to 60 across and
    // 45 to 55 down, so (59, 54) is inside and (61, 50) is not.
    EXPECT_TRUE(isColour(media.pixel({50, 50}), scene::WHITE));
    EXPECT_TRUE(isColour(media.pixel({59, 54}), scene::WHITE));
    EXPECT_TRUE(isColour(media.pixel({61, 50}), scene::BLACK));
    EXPECT_EQ(media.drawCalls(), 1);
}

TEST_F(ParticlesTest, EachParticleShowsItsColumnWithItsTintAlphaAndTurn) {
    const auto group = addGroup<Particle>(3);
    // Cut into 4 columns of 10; texture picks the column from 0. The white one at index 2 lets a
    // tint show unchanged.
    group->setTexture(scene::Texture::fromBitmap(support::stripes({0xFF0000, 0x00FF00, 0xFFFFFF, 0x0000FF}, 10)), 4);
    group->addParticles(
        [n = 0](Particle& particle) mutable {
            particle.x = 20 + 40 * n;
            particle.y = 20;
            particle.scale = 2;
            particle.texture = 2;
            if (n == 1) {
                particle.colour = 0xFF8000;
                particle.alpha = 0.5;
            }
            if (n == 2) {
                particle.texture = 0;
                particle.scale = 1;
                particle.rotation = std::numbers::pi / 4;
            }
            ++n;
        },
        3);
    const platform::Bitmap shot = media.screenshot();
    EXPECT_TRUE(isColour(shot.at(11, 11), scene::WHITE));
    EXPECT_TRUE(isColour(shot.at(28, 28), scene::WHITE));
    // Half of 0xFF8000 over a black stage gives 0x804000.
    EXPECT_TRUE(isColour(shot.at(60, 20), 0x804000));
    // A square of 10 turned by an eighth reaches 7 along the axes, and leaves its corners empty.
    EXPECT_TRUE(isColour(shot.at(100, 15), 0xFF0000));
    EXPECT_TRUE(isColour(shot.at(105, 20), 0xFF0000));
    EXPECT_TRUE(isColour(shot.at(95, 15), scene::BLACK));
    EXPECT_EQ(group->bounds(), (scene::Rect{0, 0, 0, 0}));
}

TEST_F(ParticlesTest, FinishedParticlesMakeWayAndTheRestKeepTheirOrder) {
    const auto group = addGroup<Counted>(4);
    group->addParticles(
        [mark = 1](Counted& particle) mutable {
            particle.mark = mark++;
            // Even marks end on the first update, odd ones outlive it.
            particle.updatesLeft = particle.mark % 2 == 0 ? 0 : 5;
        },
        4);
    group->update(0.1);
    EXPECT_THAT(marks(*group), ElementsAre(1, 3));
    // Nine are asked for but only two places are free. This initialiser sets no mark, so the 2 and
    // 4 that follow show the finished objects being used again, behind the living.
    group->addParticles([](Counted& particle) { particle.updatesLeft = 5; }, 9);
    EXPECT_THAT(marks(*group), ElementsAre(1, 3, 2, 4));
    EXPECT_EQ(group->capacityLeft(), 0);

    int calls = 0;
    group->addParticles([&](Counted&) { ++calls; }, 0);
    group->clearParticles();
    EXPECT_EQ(group->particleCount(), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(support::errorOf([&] { group->setCapacity(3); }), "Implement me");
    group->setCapacity(6);
    EXPECT_EQ(group->capacityLeft(), 6);
}

TEST_F(ParticlesTest, ASimpleParticleFliesAndFadesOverItsLife) {
    const auto group = addGroup<SimpleParticle>(1);
    group->addParticles(
        [](SimpleParticle& particle) {
            particle.reset();
            particle.velocityX = 10;
            particle.accelerationY = 20;
            particle.lifeTime = 1;
            particle.endScale = 3;
            particle.endAlpha = 0;
        },
        1);
    // Half of a one-second life: x is 10 * 0.5, y is 20 * 0.5 * 0.5 / 2 = 2.5, and scale and alpha
    // are midway to their end values.
    group->update(0.5);
    ASSERT_EQ(group->particleCount(), 1);
    const SimpleParticle& particle = group->particles()[0];
    EXPECT_DOUBLE_EQ(particle.x, 5);
    EXPECT_DOUBLE_EQ(particle.y, 2.5);
    EXPECT_DOUBLE_EQ(particle.scale, 2);
    EXPECT_DOUBLE_EQ(particle.alpha, 0.5);
    // The age now equals lifeTime, which already ends the particle.
    group->update(0.5);
    EXPECT_EQ(group->particleCount(), 0);
}

} // namespace
} // namespace zintar::display::particles
