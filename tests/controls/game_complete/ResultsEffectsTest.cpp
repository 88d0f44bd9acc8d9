// The results' fireworks and sparkles, and the carts' names, with the shipped board page.

#include "controls/character/CastFixture.h"
#include "controls/game/RaceParts.h"
#include "controls/game_complete/PlayerCart.h"
#include "controls/game_complete/Sparkle.h"
#include "controls/game_complete/particles/FireworkEmitter.h"
#include "display/App.h"

#include <gtest/gtest.h>

namespace {

using controls::game_complete::PlayerCart;
using controls::game_complete::Sparkle;
using controls::game_complete::particles::FireworkEmitter;
using controls::game_complete::particles::FireworkParticle;

// Each row sets up a new particle and makes a single update with the whole time, so the look must
// follow from the age alone. In the second row the fade is half over at 1.5, between 1 and 2, so
// 0.8 becomes 0.4 and the scale 2 becomes 1. The last row shows that a particle can finish at full
// opacity.
TEST(FireworkParticleTest, HoldsItsLookUntilTheFadeAndThenShrinksAwayAsItFades) {
    struct Case {
        double lifetime;
        double fadeStart;
        double at;
        double alpha;
        double scale;
        bool finished;
    };
    // Start opacity 0.8 and start scale 2.
    const Case cases[] = {
        {2, 1, 0.5, 0.8, 2, false},
        {2, 1, 1.5, 0.4, 1, false},
        {2, 1, 2, 0, 0, true},
        // A fade that would start at or after the end never shows.
        {1, 1, 0.99, 0.8, 2, false},
        {1, 1.5, 1, 0.8, 2, true},
    };
    for (const Case& c : cases) {
        FireworkParticle particle;
        // The reset comes first, as it would wipe the values that are set after it.
        particle.reset();
        particle.lifetime = c.lifetime;
        particle.fadeStartTime = c.fadeStart;
        particle.startAlpha = 0.8;
        particle.scale = particle.startScale = 2;
        particle.xVelocity = 30;
        const bool finished = particle.update(c.at);
        EXPECT_NEAR(particle.alpha, c.alpha, 1e-9) << c.fadeStart << " at " << c.at;
        EXPECT_NEAR(particle.scale, c.scale, 1e-9) << c.fadeStart << " at " << c.at;
        EXPECT_EQ(finished, c.finished) << c.fadeStart << " at " << c.at;
    }
}

// After a reset the scale is 1 and the colour has every bit set, while the other fields checked
// here are 0. Anything left over would carry into the next use of the same particle.
TEST(FireworkParticleTest, ResetsEverythingItAdds) {
    FireworkParticle particle;
    particle.lifetime = 3;
    particle.gravity = 9;
    particle.startScale = 2;
    particle.colour = 0x808080;
    particle.reset();
    EXPECT_EQ(particle.lifetime, 0);
    EXPECT_EQ(particle.gravity, 0);
    EXPECT_EQ(particle.startScale, 0);
    EXPECT_EQ(particle.endScale, 0);
    EXPECT_EQ(particle.colour, 0xFFFFFFFFU);
    EXPECT_EQ(particle.scale, 1);
}

TEST(FireworkTintTest, DarkensAllThreeChannelsAlikeAndNeverBrightensPastWhite) {
    // Each channel is 255 * (1 + value), cut to a whole number: -0.5 gives 127.5, so 127 three
    // times. Values above 0 stay at white, and those below -1 stop at black instead of wrapping
    // round.
    EXPECT_EQ(FireworkEmitter::tint(-0.5), 127U * 65536 + 127 * 256 + 127);
    EXPECT_EQ(FireworkEmitter::tint(0), 0xFFFFFFU);
    EXPECT_EQ(FireworkEmitter::tint(0.3), 0xFFFFFFU);
    EXPECT_EQ(FireworkEmitter::tint(-1.5), 0U);
}

// The device is a parameter so that a derived fixture can run the same set-up on a phone.
struct ResultsEffectsTest : support::RaceParts {
    explicit ResultsEffectsTest(support::Device device = support::Device::Desktop) : RaceParts(device) {}

    std::shared_ptr<zintar::display::Sprite> layer = std::make_shared<zintar::display::Sprite>();
};

TEST_F(ResultsEffectsTest, ABurstTakesOnlyTheFreeSlotsAndTheSparksFlyOutAndSink) {
    FireworkEmitter emitter(*layer, boardPage());
    FireworkEmitter::Group& group = *emitter.group();
    // The counts below rest on this capacity: six bursts of 36 sparks make 216, the seventh finds
    // 24 free slots, and the eighth finds none and must leave the living sparks alone.
    ASSERT_EQ(group.currentCapacity(), 240);
    for (int burst = 0; burst < 6; ++burst) {
        emitter.burst(100, 200);
    }
    EXPECT_EQ(group.particleCount(), 216);
    emitter.burst(100, 200);
    EXPECT_EQ(group.particleCount(), 240) << "the last 24 slots";
    emitter.burst(100, 200);
    EXPECT_EQ(group.particleCount(), 240);

    double spread = 0;
    for (const FireworkParticle& spark : group.particles()) {
        EXPECT_EQ(spark.texture, 0);
        // The lowest byte is compared with the third one, which are equal in a grey.
        EXPECT_EQ(spark.colour & 0xFF, (spark.colour >> 16) & 0xFF) << "a grey or white";
        EXPECT_GE(spark.scale, 0.45 - 1e-9);
    }
    // The distance is measured from the burst's own point, and the furthest spark has to be more
    // than 40 points out after 0.3 s.
    emitter.update(0.3);
    for (const FireworkParticle& spark : group.particles()) {
        spread = std::max(spread, std::hypot(spark.x - 100, spark.y - 200));
    }
    EXPECT_GT(spread, 40);
    emitter.update(2);
    EXPECT_EQ(group.particleCount(), 0) << "every spark has outlived its longest life";

    // After dispose the emitter has no group, and further calls must neither fail nor create one.
    emitter.dispose();
    emitter.burst(100, 200);
    emitter.update(0.1);
    EXPECT_EQ(emitter.group(), nullptr);
}

TEST_F(ResultsEffectsTest, ASparkleWaitsUnseenTwinklesInAndOutThenShowsUpElsewhere) {
    auto sparkle = std::make_shared<Sparkle>(boardPage());
    const zintar::display::Image& image = sparkle->image();
    EXPECT_EQ(image.alpha(), 0);
    // The arguments are a delay of 3 s and a fade of 2 s each way. The runs below therefore stop
    // at 2.9 s, still waiting, at 4 s, half way in, at 5 s, fully shown, and at 6 s, half way out.
    sparkle->sparkleIn(3, 2);
    const scene::Point first = image.position();
    // The place is drawn at random, so only its range can be checked: 30 points stay free at
    // either side of the 800-wide stage.
    EXPECT_GE(first.x, 30);
    EXPECT_LT(first.x, 800 - 30);
    EXPECT_GE(image.scaleX(), 0.2);
    EXPECT_LT(image.scaleX(), 0.8);

    driver.run(2.9);
    EXPECT_EQ(image.alpha(), 0) << "during the delay";
    // The sparkle drifts only once it shows; during the delay it must keep the place it was given.
    EXPECT_EQ(image.position(), first);
    driver.run(1.1);
    EXPECT_NEAR(image.alpha(), 0.5, 0.05) << "half way in";
    driver.run(1);
    EXPECT_NEAR(image.alpha(), 1, 0.05);
    const scene::Point drifted = image.position();
    EXPECT_LE(std::abs(drifted.x - first.x), 15);
    driver.run(1);
    EXPECT_NEAR(image.alpha(), 0.5, 0.05) << "half way out";

    sparkle->stop();
    // Stopping freezes the sparkle in the middle of its fade and does not hide it, so opacity and
    // place are compared with what they were at that moment.
    const double alpha = image.alpha();
    const scene::Point stopped = image.position();
    driver.run(3);
    EXPECT_EQ(image.alpha(), alpha) << "it stays where and as it was";
    EXPECT_EQ(image.position(), stopped);
    EXPECT_FALSE(sparkle->running());
}

TEST_F(ResultsEffectsTest, AfterOneTwinkleTheSparkleComesBackAtANewPlace) {
    auto sparkle = std::make_shared<Sparkle>(boardPage());
    sparkle->sparkleIn(0, 2);
    const scene::Point first = sparkle->image().position();
    // Without a delay one twinkle takes 2 s in and 2 s out. At 4.1 s the next one is 0.1 s old, so
    // its opacity is only about 0.05.
    driver.run(4.1);
    EXPECT_TRUE(sparkle->running());
    EXPECT_NE(sparkle->image().position(), first);
    EXPECT_LT(sparkle->image().alpha(), 0.2) << "fading in again";
    // The sparkle would go on by itself, so the test ends it.
    sparkle->dispose();
}

/// Only for its blank cast atlas.
struct Cast : support::CastFixture {
    using support::CastFixture::makeCastAtlas;
};

// Runs on the phone, with carts 60 points wide, where names and medals have the least room.
struct PortraitCartTest : ResultsEffectsTest {
    PortraitCartTest() : ResultsEffectsTest(support::Device::Phone) {}

    std::shared_ptr<scene::TextureAtlas> atlas = Cast::makeCastAtlas();
};

TEST_F(PortraitCartTest, ANameIsSplitAtItsFirstBlankAndASecondNameReusesTheLines) {
    auto cart = std::make_shared<PlayerCart>(boardPage(), *atlas, 1003, 60);
    cart->setName("Mr Jo Li");
    ASSERT_EQ(cart->nameFields().size(), 2U);
    // These references are kept across the later setName calls, so the cart has to reuse its text
    // fields and not replace them.
    const auto& one = *cart->nameFields()[0];
    const auto& two = *cart->nameFields()[1];
    EXPECT_EQ(one.text(), "Mr");
    EXPECT_EQ(two.text(), "Jo Li");
    // The two lines meet in the middle of the plate.
    const scene::Rect plate = cart->namePlate();
    const double middle = plate.y + plate.height / 2;
    // The bottom of the first line's glyphs and the top of the second's both touch the plate's
    // middle, give or take 1.5 points.
    EXPECT_NEAR(one.y() + one.textBounds().bottom(), middle, 1.5);
    EXPECT_NEAR(two.y() + two.textBounds().y, middle, 1.5);
    EXPECT_EQ(one.fontSize(), two.fontSize()) << "one size for both lines";

    cart->setName("Madam Pekoe");
    // The shown size is the one left after shrinking to fit. Both lines must share it, even if
    // only one of them is too wide.
    const double shrunk = one.shownFontSize();
    EXPECT_LT(shrunk, 20) << "a long first line shrinks";
    EXPECT_EQ(shrunk, two.shownFontSize()) << "and the second line with it";
    EXPECT_GE(shrunk, PlayerCart::MIN_NAME_SIZE);

    // Whole, it would be too small to read: its shortest word stands for it.
    cart->setName("Professor Fizz");
    EXPECT_EQ(one.text(), "Fizz");
    EXPECT_EQ(two.text(), "");
    EXPECT_GE(one.shownFontSize(), PlayerCart::MIN_NAME_SIZE);

    cart->setName("Rivet");
    // A one-word name empties the second field but keeps it, so the list still has two.
    ASSERT_EQ(cart->nameFields().size(), 2U);
    EXPECT_EQ(one.text(), "Rivet");
    EXPECT_EQ(two.text(), "");
    EXPECT_NEAR(one.y() + one.textBounds().y + one.textBounds().height / 2, middle, 0.5) << "alone in the middle";
    EXPECT_GT(one.shownFontSize(), shrunk) << "a short name takes its own size, until the row agrees on one";
    EXPECT_LE(two.y() + two.height(), plate.bottom()) << "the names stay on the front";
}

TEST_F(PortraitCartTest, ARankedRideEndsWithThePlatePinnedTheRayOnAndTheFireworkCalled) {
    auto cart = std::make_shared<PlayerCart>(boardPage(), *atlas, 1001, 60);
    cart->setX(200);
    cart->setRank(2);
    cart->setEmotion("happy1");
    cart->addRay(boardPage());
    cart->addRay(boardPage());
    // Ranks count from 0 in the cart and from 1 in the texture names, so rank 2 wears "rank_3".
    EXPECT_EQ(cart->rankText().width(), boardPage()["rank_3"]->width());
    double burstX = 0;
    double burstY = 0;
    int burstRank = -1;
    // The ride goes from 400 up to 200 at 0.01 s a point, which is 2 s, after a delay of 0.5 s.
    // The callback writes to locals of this test, so they have to outlive the ride.
    cart->move(400, 200, 0.01, 0.5, [&](double x, double y, int rank) {
        burstX = x;
        burstY = y;
        burstRank = rank;
    });
    const double height = cart->containerHeight();
    // The heights given to move are where the cart's bottom edge goes, so the container's own y
    // lies its height above them.
    EXPECT_EQ(cart->container().y(), 400 - height);
    EXPECT_NEAR(cart->time(), 2, 1e-9);
    driver.run(0.4);
    EXPECT_EQ(cart->container().y(), 400 - height) << "during the delay";
    // The runs now add up to 2.6 s, just past the 2.5 s of delay and ride.
    driver.run(2.2);
    EXPECT_FALSE(cart->riding());
    EXPECT_EQ(cart->container().y(), std::round(200 - height));
    EXPECT_EQ(burstRank, 2);
    // The burst is centred on the cart: its x of 200 plus half of its width of 60.
    EXPECT_EQ(burstX, 200 + 30);
    EXPECT_EQ(burstY, cart->container().y() + cart->cockpitY() + 50);
    ASSERT_NE(cart->ray(), nullptr);
    EXPECT_TRUE(cart->ray()->visible());
    // The emotion was set before the ride and shows on the face once the ride is over.
    EXPECT_EQ(cart->character().face()->currentAnimation(), "happy1");
    // The plate needs this further time to grow before its bounds mean anything.
    driver.run(1.1);
    // A narrow cart has no room beside the rider's face: the medal is pinned on the tub's corner, below the face.
    const scene::Rect plate = cart->rankPlate().bounds();
    EXPECT_TRUE(cart->rankPlate().visible());
    EXPECT_GT(plate.width, 20) << "grown";
    EXPECT_GE(plate.y, cart->cockpitY()) << "below the face";
    EXPECT_LE(plate.bottom(), cart->namePlate().y) << "on the rim, clear of the name";
    EXPECT_GE(plate.x, -5) << "within its half of the gap to the next cart";
    EXPECT_LE(plate.right(), 60) << "and on its own cart";

    // The pulleys turn with the ride, against each other.
    cart->update(0);
    EXPECT_NE(cart->gearLeft().getRotation(), 0);
    EXPECT_NEAR(cart->gearLeft().getRotation(), -cart->gearRight().getRotation(), 1e-9);
}

TEST_F(PortraitCartTest, AnAngryEmotionSaddensTheMood) {
    auto cart = std::make_shared<PlayerCart>(boardPage(), *atlas, 1004, 60);
    // The mood is read only after emote, which carries out the emotion that was set. A happy
    // emotion lifts the mood back to neutral and no further, so sadness does not stick.
    cart->setEmotion("angry2");
    cart->emote();
    EXPECT_EQ(cart->character().mood(), controls::Character::SAD);
    cart->setEmotion("happy3");
    cart->emote();
    EXPECT_EQ(cart->character().mood(), controls::Character::NEUTRAL);
}

} // namespace
