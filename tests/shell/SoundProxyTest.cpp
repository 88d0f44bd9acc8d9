/*
 * Checks the volumes, fades, switches and looping of SoundProxy by measuring what an offscreen
 * mixer puts out. Effects and music have separate switches and configured volumes. Time passes
 * only through media.frames and media.run, so a fade can be stopped and measured at any point.
 */
#include "shell/SoundProxy.h"

#include "app/Config.h"
#include "support/graphics/OffscreenMedia.h"

#include <gtest/gtest.h>

namespace {

using app::SoundProxy;

// The members are built before the constructor's body runs, media after the host it needs. The
// configuration has to be merged before init, and shutdown runs while media and host still exist.
struct SoundProxyTest : testing::Test {
    SoundProxyTest() {
        app::Config::initialize(false);
        app::Config::instance().mergeText(R"({"audio": {"sound_volume": 0.6, "music_volume": 0.7}})");
        SoundProxy::init();
    }
    ~SoundProxyTest() override { SoundProxy::shutdown(); }

    // Each sample has the same value, so a change in loudness comes from the volume and not from
    // the wave.
    static std::shared_ptr<SoundProxy> makeSound(int seconds) {
        auto sound = std::make_shared<SoundProxy>();
        sound->setSamples(std::make_shared<platform::Sound>(std::vector<std::int16_t>(8000 * seconds, 8000), 1, 8000));
        return sound;
    }

    double loudness() const { return media.lastMix().back(); }

    support::TestHost host;
    support::OffscreenMedia media{host};
    std::shared_ptr<SoundProxy> sound = makeSound(10);
};

TEST_F(SoundProxyTest, EffectsTakeTheVolumeThatTheSwitchHadWhenTheyStarted) {
    const auto first = sound->play(0, 0, app::SoundTransform{0.5, 1.5});
    EXPECT_FALSE(SoundProxy::toggleSound());
    // 0.5 times the configured 0.6 gives 0.3, and the 1.5 is held to 1. Turning the switch off
    // leaves a running effect alone.
    EXPECT_EQ(first->transform(), (app::SoundTransform{0.3, 1}));
    EXPECT_EQ(sound->play()->transform().volume, 0);
    EXPECT_EQ(sound->playMusic()->transform().volume, 0.7);
}

TEST_F(SoundProxyTest, FadesTakeTheirTimeAndAFadeOutEndsTheTrack) {
    sound->fadeMusicIn(0, SoundProxy::FOREVER);
    media.frames(5);
    const double full = loudness();
    ASSERT_GT(full, 0);

    sound->fadeMusicOut(2);
    media.run(1);
    EXPECT_NEAR(loudness() / full, 0.5, 0.05);
    media.run(0.9);
    EXPECT_TRUE(sound->isMusicFadingOut());
    media.run(0.1);
    EXPECT_FALSE(sound->isMusicPlaying());
}

TEST_F(SoundProxyTest, TheMusicSwitchCutsAFadeInShortAndEndsAFadeOut) {
    const auto leaving = makeSound(10);
    SoundProxy::toggleMusic();
    leaving->playMusic();
    leaving->fadeMusicOut(2);
    sound->fadeMusicIn(8, SoundProxy::FOREVER);
    media.frames(5);
    EXPECT_EQ(loudness(), 0);

    EXPECT_TRUE(SoundProxy::toggleMusic());
    media.frames(5);
    EXPECT_FALSE(leaving->isMusicPlaying());
    EXPECT_EQ(media.soundsPlaying(), 1U);
    // Five frames of an eight-second fade would be barely audible, so this holds only if the
    // switch jumps to full volume.
    EXPECT_GT(loudness(), 0.05);
}

TEST_F(SoundProxyTest, PausedMusicResumesWhereItWasAndLoopsFromItsStart) {
    sound = makeSound(2);
    sound->playMusic(0, SoundProxy::FOREVER);
    media.run(1.5);
    sound->pauseMusic();
    media.run(1);
    sound->unpauseMusic();
    media.run(0.75);
    // The second of pause does not count: 1.5 + 0.75 seconds in a two-second sound is 250 ms into
    // its second round.
    EXPECT_NEAR(sound->getTime(), 250, 40);

    // Half a second is left from 1500 ms, and a count of 1 means one pass in all.
    sound->playMusic(1500, 1);
    media.run(0.75);
    EXPECT_FALSE(sound->isMusicPlaying());
}

} // namespace
