/*
 * Tests the small controls that several screens share: buttons, a gear, a prompt, ray bursts,
 * popups and a flip-clock row. Each test puts a control on the stage or builds it alone, then
 * moves the time on and compares positions, alpha, rotation or texture with worked values.
 * Pictures are plain textures made on the spot, so a control's state is often told by which
 * texture object it shows. Helpers build the loaded sound and texture page that some controls
 * need, and reach into a control's children by index, so the order of those children matters here.
 */
#include "controls/ContinueText.h"
#include "controls/PushButton.h"
#include "controls/RayBurst.h"
#include "controls/RayBurstRandom.h"
#include "controls/TextPopup.h"
#include "controls/flip_number/FlipSet.h"
#include "controls/game/Gear.h"
#include "display/DisplayFixture.h"
#include "display/TextField.h"
#include "foundation/sound/Sound.h"
#include "scene/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

/// How far apart two angles are, the short way round.
double turnBetween(double from, double to) {
    // The result is signed and lies between -pi and pi, so angles a whole turn apart count as
    // equal. From 0.1 to 2 pi - 0.1 it gives -0.2.
    return std::remainder(to - from, 2 * pi);
}

/// The toolkit's application, for the tweens, with pictures and sounds that the tests make.
class SharedControlsTest : public zintar::display::DisplayFixture {
protected:
    // The cast is to a reference, so a child of another type throws and fails the test instead of
    // giving a null.
    static const scene::Image& imageAt(const scene::Container& parent, std::size_t index) {
        return dynamic_cast<const scene::Image&>(*parent.childAt(index));
    }

    /// A sound of five seconds, as a loaded asset.
    static display::SoundAsset<> longSound(const std::string& name) {
        // Long enough that a sound once started is still playing when a test counts the sounds.
        auto sound = std::make_shared<zintar::sound::Sound>();
        sound->setSamples(support::steadySound(5000));
        auto asset = std::make_shared<zintar::assets::Asset>();
        asset->set_data(std::shared_ptr<zintar::sound::Sound>(sound));
        return {asset, "sound:" + name};
    }

    /// A page of flip-clock faces, each 20 x 30 and each its own region.
    display::PageAsset flipPage() {
        std::string xml = "<TextureAtlas>";
        const std::vector<std::string> names{"flip0",      "flip1",     "flip2",      "flip3", "flip4",
                                             "flip5",      "flip6",     "flip7",      "flip8", "flip9",
                                             "flip_empty", "flip_face", "flip_split", "icon"};
        // Region i starts at 20 * i, so the 14 names fill a strip 280 wide, the width of the
        // texture made below. The faces all look alike, and tests tell them apart by their texture
        // objects.
        for (std::size_t i = 0; i < names.size(); ++i) {
            xml += R"(<SubTexture name=")" + names[i] + R"(" x=")" + std::to_string(i * 20) +
                   R"(" y="0" width="20" height="30"/>)";
        }
        xml += "</TextureAtlas>";
        auto asset = std::make_shared<zintar::assets::Asset>();
        asset->set_data(std::make_shared<scene::TextureAtlas>(support::solidTexture(280, 30), xml, "flip.xml"));
        return {asset, "texturepage:flip.png"};
    }
};

TEST_F(SharedControlsTest, APushButtonSinksItsLabelWhileHeldAndTriggersAfterItsRelease) {
    // Two textures of one size, so that the face's texture shows which state the button is in.
    const auto up = support::solidTexture(100, 40);
    const auto down = support::solidTexture(100, 40, 0x888888);
    const auto button = stage.emplaceChild<controls::PushButton>(up, down, controls::ButtonSounds{}, "Go", 2, 10);
    button->setPosition(100, 100);
    int triggered = 0;
    button->addEventListener(controls::PushButton::TRIGGERED, [&] { ++triggered; });
    // Child 0 is the face and child 1 the label; an icon, once set, is child 2.
    const scene::Image& face = imageAt(*button, 0);
    const auto& label = dynamic_cast<const display::TextField&>(*button->childAt(1));
    // The label is as wide as its text, centred across the face and above its shadow.
    EXPECT_DOUBLE_EQ(label.x(), (100 - label.width()) / 2);
    EXPECT_EQ(label.height(), 30);
    EXPECT_EQ(label.fontSize(), 22);

    media.press({150, 120});
    // The press takes effect in the next frame, so a frame must run before the label and face are
    // read.
    media.frame();
    EXPECT_EQ(label.y(), 2);
    EXPECT_EQ(face.texture(), down);
    media.release({150, 120});
    media.frame();
    EXPECT_EQ(label.y(), 0);
    EXPECT_EQ(face.texture(), up);
    EXPECT_EQ(triggered, 1);

    // Dragged more than ten points away, the press lets go at once and never triggers.
    media.press({150, 120});
    media.frame();
    // The face runs from x = 100 to 200, so 211 is one point beyond the ten that are allowed past
    // its edge.
    media.movePointer({211, 120});
    media.frame();
    EXPECT_EQ(face.texture(), up);
    // Coming back over the button before letting go does not revive the press.
    media.release({150, 120});
    media.frame();
    EXPECT_EQ(triggered, 1);
}

TEST_F(SharedControlsTest, AnIconAloneIsCentredAndAHiddenOneLeavesTheLabelCentred) {
    const auto face = support::solidTexture(100, 40);
    const auto button = stage.emplaceChild<controls::PushButton>(face, face, controls::ButtonSounds{}, "", 2, 10);
    button->setIcon(support::solidTexture(20, 16));
    const scene::Image& icon = imageAt(*button, 2);
    // No label, so no gap.
    EXPECT_DOUBLE_EQ(icon.x(), 40);
    EXPECT_DOUBLE_EQ(icon.y(), 7);

    button->setText("Go");
    const auto& label = *button->childAt(1);
    EXPECT_DOUBLE_EQ(label.x(), icon.x() + 20 + 3);
    // Icon, gap of 3 and label are centred as one block. With a label 30 wide, the block is 53
    // wide and starts at 23.5.
    EXPECT_DOUBLE_EQ(icon.x(), (100 - label.width() - 20 - 3) / 2);
    // Clearing the icon hides its image but keeps it as a child, so the reference taken above
    // still holds.
    button->setIcon(nullptr);
    EXPECT_FALSE(icon.visible());
    EXPECT_DOUBLE_EQ(label.x(), (100 - label.width()) / 2);
}

TEST_F(SharedControlsTest, TheReleaseSoundCutsThePressSoundShort) {
    const auto face = support::solidTexture(100, 40);
    // One sound is expected in both rounds, for different reasons: with a release sound the press
    // sound is stopped in its favour, and without one nothing stops the press sound.
    for (const bool withRelease : {true, false}) {
        controls::ButtonSounds sounds{longSound("down"), withRelease ? longSound("up") : display::SoundAsset<>{}};
        const auto button = stage.emplaceChild<controls::PushButton>(face, face, sounds, "Go");
        media.tap({50, 20});
        media.frame();
        // Either the release sound alone, or the press sound playing on.
        EXPECT_EQ(media.soundsPlaying(), 1U) << withRelease;
        // Silence the sound and remove the button, or the next round would count this one's sound
        // and tap a stage with two buttons.
        platform::media().audio.stopAll();
        button->dispose();
        media.frame();
    }
}

TEST_F(SharedControlsTest, AGearTurnsOnceForEachCircumferenceOfTravel) {
    // The second argument sets the circumference, 50 pi or about 157, whatever the size of the
    // picture, which is only 40 wide.
    controls::Gear gear(support::solidTexture(40, 40), 50);
    const double circumference = 50 * pi;
    EXPECT_DOUBLE_EQ(gear.circumference(), circumference);
    // The gear rests at 0.18, and whole turns either way bring it back there. Half a turn onward
    // gives 0.18 + pi, which is past pi and is therefore read back one full turn lower, at about
    // -2.96.
    const struct {
        double position;
        double rotation;
    } cases[] = {{0, 0.18},
                 {circumference, 0.18},
                 {-circumference, 0.18},
                 {-circumference / 4, 0.18 - pi / 2},
                 {circumference / 2, 0.18 + pi - 2 * pi}};
    for (const auto& [position, rotation] : cases) {
        gear.positionalRotation(position);
        EXPECT_NEAR(gear.getRotation(), rotation, 1e-9) << position;
    }
}

TEST_F(SharedControlsTest, AContinuePromptRestartsItsFadeAndThenPulses) {
    const auto prompt = stage.emplaceChild<controls::ContinueText>("Tap to go on");
    EXPECT_EQ(prompt->alpha(), 0);
    prompt->show();
    // Stops part of the way through the first fade, so that the second show has something to
    // interrupt.
    media.run(0.15);
    // A second show starts again from nothing, and the first fade never starts a pulse of its own.
    prompt->show();
    EXPECT_EQ(prompt->alpha(), 0);
    media.run(0.3);
    // The fade ends at 0.4, and the pulse then takes 0.7 s up to 1 and 0.7 s back. A pulse left
    // over from the first show would run 0.15 s ahead and spoil these values.
    EXPECT_NEAR(prompt->alpha(), 0.4, 0.02);
    media.run(0.7);
    EXPECT_NEAR(prompt->alpha(), 1, 0.03);
    media.run(0.7);
    EXPECT_NEAR(prompt->alpha(), 0.4, 0.03);
    prompt->hide();
    media.run(0.35);
    EXPECT_EQ(prompt->alpha(), 0);
}

TEST_F(SharedControlsTest, ARayBurstFlaresOutOrTurnsUntilStopped) {
    const auto burst = stage.emplaceChild<controls::RayBurst>(support::solidTexture(4, 40), 12, 10, 0.8);
    // The scale is set before the trigger, which starts the burst from it.
    burst->baseScale = 2;
    EXPECT_FALSE(burst->visible());
    burst->trigger(1.5);
    EXPECT_TRUE(burst->visible());
    EXPECT_EQ(burst->alpha(), 0.8);
    EXPECT_EQ(burst->scaleX(), 2);
    media.run(1.6);
    // It kept the speed of a turn in ten seconds while it faded and shrank away.
    EXPECT_FALSE(burst->visible());
    EXPECT_EQ(burst->alpha(), 0);
    EXPECT_DOUBLE_EQ(burst->scaleX(), 0.5);
    // 1.5 s of a ten-second turn is 0.15 of 2 pi, which is 0.3 pi. The further 0.1 s that was run
    // adds nothing, as the burst is over.
    EXPECT_NEAR(burst->rotation(), 0.3 * pi, 1e-9);

    // Zero and negative durations both mean no end. Each trigger starts again from angle 0, so 2.5
    // s give a quarter turn in both rounds, and only stop() hides the burst.
    for (const double duration : {0.0, -1.0}) {
        burst->trigger(duration);
        media.run(2.5);
        EXPECT_NEAR(turnBetween(pi / 2, burst->rotation()), 0, 0.02) << duration;
        EXPECT_EQ(burst->alpha(), 0.8);
        EXPECT_EQ(burst->scaleX(), 2);
        EXPECT_TRUE(burst->visible());
        burst->stop();
        EXPECT_FALSE(burst->visible());
    }
}

TEST_F(SharedControlsTest, ARandomRingStartsEveryRayAgainFromItsOwnAngle) {
    const auto ring = stage.emplaceChild<controls::RayBurstRandom>(
        std::vector{support::solidTexture(4, 40), support::solidTexture(6, 30)}, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        const scene::Image& ray = imageAt(*ring, i);
        EXPECT_EQ(ray.alpha(), 0.5);
        // The scale is random, so only its range can be checked: from 0.5 up to but not including
        // 1.
        EXPECT_GE(ray.scaleX(), 0.5);
        EXPECT_LT(ray.scaleX(), 1);
        // The two pictures take turns round the ring, which gives widths of 4, 6, 4 and 6.
        EXPECT_EQ(ray.texture()->width(), i % 2 == 0 ? 4 : 6);
    }
    ring->trigger();
    // Turns the rays away from their starting angles, so that the second trigger has something to
    // put back.
    media.run(3);
    ring->stop();
    EXPECT_FALSE(ring->visible());
    ring->trigger();
    EXPECT_TRUE(ring->visible());
    for (std::size_t i = 0; i < 4; ++i) {
        // Four rays stand a quarter turn apart. The angles are compared by turnBetween() because 3
        // pi / 2 may be read back as -pi / 2.
        EXPECT_NEAR(turnBetween(i * pi / 2, imageAt(*ring, i).rotation()), 0, 1e-9) << i;
    }
    // Neighbours turn once in 20 and in 23 seconds.
    media.run(10);
    EXPECT_NEAR(turnBetween(pi, imageAt(*ring, 0).rotation()), 0, 0.02);
    // In ten seconds ray 0 makes half a turn, while ray 1 makes 10/23 of one on top of its own
    // quarter.
    EXPECT_NEAR(turnBetween(pi / 2 + 2 * pi * 10 / 23, imageAt(*ring, 1).rotation()), 0, 0.02);
}

TEST_F(SharedControlsTest, AnOverridingWordStopsTheOneBeforeItForGood) {
    const auto popup = stage.emplaceChild<controls::TextPopup>();
    popup->trigger(support::solidTexture(100, 20), controls::TextPopup::ANIMATION_SLIDE_IN);
    // The popup keeps a single image and swaps its texture, so this reference shows the second
    // word too.
    const scene::Image& word = imageAt(*popup, 0);
    EXPECT_EQ(word.y(), 250);
    EXPECT_EQ(word.alpha(), 0);
    EXPECT_EQ(word.scaleX(), 0.7);
    // The pivot is half the word's width, so it moves to 30 for the next word, which is 60 wide.
    EXPECT_EQ(word.pivotX(), 50);
    media.run(0.6);

    // The last argument lets this word cut in on the one that is still rising.
    popup->trigger(support::solidTexture(60, 10), controls::TextPopup::ANIMATION_QUICK, true);
    // A quick word starts 20 below its place, rests at 0 and leaves to 20 above.
    EXPECT_EQ(word.y(), 20);
    EXPECT_EQ(word.pivotX(), 30);
    EXPECT_EQ(word.texture()->width(), 60);
    media.run(0.55);
    EXPECT_NEAR(word.y(), 0, 1);
    media.run(0.5);
    EXPECT_EQ(word.y(), -20);
    EXPECT_EQ(word.alpha(), 0);
    EXPECT_DOUBLE_EQ(word.scaleX(), 0.7);
    // The first word's rise was stopped, so it never sends the picture on its own way out.
    media.run(1.5);
    EXPECT_EQ(word.y(), -20);
}

TEST_F(SharedControlsTest, AWordFromFarBelowIsUnseenUntilItHasRisenHalfWay) {
    const auto popup = stage.emplaceChild<controls::TextPopup>();
    popup->trigger(support::solidTexture(100, 20), controls::TextPopup::ANIMATION_SWOOP_ACROSS);
    const scene::Image& word = imageAt(*popup, 0);
    // Starts above any height that the word takes. Since y grows downward, the largest y is the
    // lowest point at which the word was seen.
    double seenLowest = -1000;
    for (int frame = 0; frame < 72; ++frame) {
        media.frame();
        if (word.alpha() > 0) {
            seenLowest = std::max(seenLowest, word.y());
        }
    }
    // Over the driver, the clock and the badges, the word does not show through as a ghost.
    EXPECT_LE(seenLowest, 125);
    EXPECT_NEAR(word.y(), 0, 1);
    EXPECT_NEAR(word.alpha(), 1, 0.05);
}

TEST_F(SharedControlsTest, AFlipRowShowsTheLastDigitsAndEasesToItsTarget) {
    const display::PageAsset page = flipPage();
    // Child 1 of each digit is the picture with its face, which is compared with the page's own
    // region.
    const auto faceOf = [&](const controls::FlipSet& row, std::size_t position) {
        return imageAt(dynamic_cast<const scene::Container&>(*row.childAt(position)), 1).texture();
    };
    // Two digits that start at 5. The unused place in front shows the empty face until padding is
    // told not to fade.
    const auto row = stage.emplaceChild<controls::FlipSet>(page, "flip_face", "flip_split", 2, 5);
    EXPECT_EQ(faceOf(*row, 0), page["flip_empty"]);
    EXPECT_EQ(faceOf(*row, 1), page["flip5"]);
    row->fadePaddedNumbers = false;
    row->setValue(5);
    EXPECT_EQ(faceOf(*row, 0), page["flip0"]);
    // Digits that do not fit are dropped from the left, so 123 shows as 23.
    row->setValue(123);
    EXPECT_EQ(faceOf(*row, 0), page["flip2"]);
    EXPECT_EQ(faceOf(*row, 1), page["flip3"]);
    // A negative number shows as zero.
    row->setValue(-4);
    EXPECT_EQ(faceOf(*row, 1), page["flip0"]);

    // Each step closes 7 % of the gap until the step is too small to matter.
    row->setValueTarget(10);
    EXPECT_EQ(faceOf(*row, 1), page["flip0"]);
    const auto wide = stage.emplaceChild<controls::FlipSet>(page, "flip_face", "flip_split", 3, 0);
    wide->setValueTarget(100);
    // Starts at 1 to count setValueTarget() itself. The limit of 200 ends the loop if the row
    // never arrives.
    int calls = 1;
    while (faceOf(*wide, 0) != page["flip1"] && calls < 200) {
        wide->update(1);
        ++calls;
    }
    // After 81 steps the gap is 100 * 0.93^81, about 0.28, and the row still shows 99. The next
    // step would be about 0.02, small enough to end the easing, and the row jumps to 100.
    EXPECT_EQ(calls, 82);

    const auto withIcon = stage.emplaceChild<controls::FlipSet>(page, "flip_face", "flip_split", 2, 0, "icon");
    // The icon is child 0 and 20 wide. With a gap of 1 the first digit stands at 21, and the
    // second one digit's width further on.
    EXPECT_EQ(withIcon->childAt(1)->x(), 21);
    EXPECT_EQ(withIcon->childAt(2)->x(), 41);
}

} // namespace
