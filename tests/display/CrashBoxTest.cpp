/*
 * Lets a frame listener throw on each frame and checks that the handler reports and acts on just
 * the first error. The evidence is the text passed to its callback, the count of playing sounds
 * and two pixels of the stage.
 */
#include "display/UncaughtErrorEventHandler.h"
#include "foundation/sound/Sound.h"
#include "support/graphics/GraphicsFixture.h"

#include <gmock/gmock.h>

namespace zintar::display {
namespace {

using testing::ElementsAre;

using CrashBoxTest = support::GraphicsFixture;

TEST_F(CrashBoxTest, OnlyTheFirstUncaughtErrorStopsTheSoundsAndIsShown) {
    std::vector<std::string> texts;
    const UncaughtErrorEventHandler box(400, 300, [&](const std::string& text) { texts.push_back(text); });
    auto sound = std::make_shared<sound::Sound>();
    sound->setSamples(support::steadySound(5000));
    sound->play();
    media.frame();
    EXPECT_EQ(media.soundsPlaying(), 1U);

    int frames = 0;
    stage.addEventListener(scene::Node::ENTER_FRAME, [&] {
        if (++frames == 1) {
            throw std::runtime_error("boom");
        }
        // An int carries no message and doesn't derive from std::exception, so it takes another
        // catch path than "boom".
        throw 42;
    });
    media.frame();
    EXPECT_TRUE(box.caught());
    EXPECT_EQ(media.soundsPlaying(), 0U);
    // Started again after the first error, so the 1 below shows that the later error left sounds
    // alone.
    sound->play();
    media.frame();
    EXPECT_THAT(texts, ElementsAre("boom"));
    EXPECT_EQ(media.soundsPlaying(), 1U);
    // The box darkens the stage beneath it.
    stage.setColour(scene::WHITE);
    EXPECT_TRUE(support::isColour(media.pixel({390, 290}), 0x4D4D4D));
    EXPECT_TRUE(support::isColour(media.pixel({410, 310}), scene::WHITE));
}

} // namespace
} // namespace zintar::display
