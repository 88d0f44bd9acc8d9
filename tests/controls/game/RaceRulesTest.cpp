// The rules of the race screen's components that need no picture.

#include "controls/game/AnimationComponent.h"
#include "controls/game/BaseSimComponent.h"
#include "controls/game/CommentaryComponent.h"
#include "controls/game/InputAreaComponent.h"
#include "controls/game/Jitter.h"
#include "scene/Container.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using controls::BaseSimComponent;
using controls::CommentaryComponent;

// Flattens a reaction to one string, so that a table row can hold it: "happy1 face" is the emotion
// without the arms, and "none" stands for a null emotion, which must be caught before the string
// is built from it.
std::string describe(BaseSimComponent::Reaction reaction) {
    if (!reaction.emotion) {
        return "none";
    }
    return std::string(reaction.emotion) + (reaction.animateArms ? "" : " face");
}

TEST(CharacterReactionTest, TheFirstMatchWins) {
    struct Case {
        int cleared;
        int received;
        int roll;
        const char* expected;
    };
    // Rows are cleared, received, roll, expected. Clears are judged first: 16 cleared with 5
    // received is still "happy2". The roll matters only for the angry looks, where 0, 1 and 2 pick
    // angry3, angry2 and angry1, and 3 gives no reaction. One received row is too few to anger.
    for (const Case& c : std::initializer_list<Case>{{17, 0, 0, "happy3"},
                                                     {16, 5, 0, "happy2"},
                                                     {14, 0, 0, "happy2"},
                                                     {9, 0, 0, "happy1"},
                                                     {7, 4, 0, "happy1 face"},
                                                     {6, 2, 0, "angry3"},
                                                     {6, 2, 1, "angry2"},
                                                     {0, 9, 2, "angry1"},
                                                     {6, 2, 3, "none"},
                                                     {6, 1, 0, "none"},
                                                     {0, 0, 0, "none"}}) {
        EXPECT_EQ(describe(BaseSimComponent::characterReaction(c.cleared, c.received, c.roll)), c.expected)
            << c.cleared << " cleared, " << c.received << " received";
    }
}

TEST(CommentaryTest, BigClearsAndDeliveriesCallForTheBand) {
    using Call = CommentaryComponent::Call;
    // A big clear outranks a delivery: 14 with 9 still asks for a compliment or cheer. At 13 the
    // clear no longer counts, so 3 delivered brings the jeer, while 2 delivered brings nothing.
    EXPECT_EQ(CommentaryComponent::callFor(17, 0), Call::Compliment);
    EXPECT_EQ(CommentaryComponent::callFor(16, 0), Call::ComplimentOrCheer);
    EXPECT_EQ(CommentaryComponent::callFor(14, 9), Call::ComplimentOrCheer);
    EXPECT_EQ(CommentaryComponent::callFor(13, 3), Call::Jeer);
    EXPECT_EQ(CommentaryComponent::callFor(0, 2), Call::None);
    EXPECT_EQ(CommentaryComponent::callFor(13, 0), Call::None);
}

TEST(CommentaryTest, NoSoundPlaysTwiceInARow) {
    // The arguments are the new pick and the last one. A pick that equals the last moves to a
    // neighbour, 0 up to 1 and 3 down to 2; a last of -1 matches no pick.
    EXPECT_EQ(CommentaryComponent::pickWithoutRepeat(0, 0), 1);
    EXPECT_EQ(CommentaryComponent::pickWithoutRepeat(3, 3), 2);
    EXPECT_EQ(CommentaryComponent::pickWithoutRepeat(2, 1), 2);
    EXPECT_EQ(CommentaryComponent::pickWithoutRepeat(0, -1), 0);
}

TEST(InputAreaTest, TheAimingAreaReachesBeyondTheBoardAndTheSwapBandFillsTheRest) {
    // The margin of 40 widens the area on both sides: 250 - 40 = 210 and 300 + 80 = 380. Its
    // height is 560 - 69.5 = 490.5, taken as 490, which leaves 600 - 490 = 110 for the swap band.
    const auto layout = controls::InputAreaComponent::measure(250, 300, 560, 800, 600, -69.5, 40, false);
    EXPECT_EQ(layout.input, (scene::Rect{210, 0, 380, 490}));
    EXPECT_EQ(layout.swap, (scene::Rect{250, 490, 300, 110}));

    // With the last argument true the input covers the whole 390 by 585 stage, so no height is
    // left for swapping.
    const auto full = controls::InputAreaComponent::measure(45, 300, 560, 390, 585, -70, 40, true);
    EXPECT_EQ(full.input, (scene::Rect{0, 0, 390, 585}));
    EXPECT_EQ(full.swap.height, 0);
}

TEST(JitterTest, AShakeEndsWithEveryPieceBackInPlace) {
    double draw = 0.9;
    // The lambda reads draw by reference, so the test can change the random value between updates.
    controls::Jitter jitter(2, 100, [&] { return draw; });
    const auto board = std::make_shared<scene::Container>();
    const auto rails = std::make_shared<scene::Container>();
    board->setX(250);
    rails->setX(10);
    jitter.addObject(board);
    jitter.addObject(rails);

    jitter.startShake(5);
    // A shake of 5 at a rate of 100 lasts 5 / 100 = 0.05 s.
    EXPECT_DOUBLE_EQ(jitter.duration(), 0.05);
    jitter.update(0.02);
    // A draw of 0.9 maps to (2 * 0.9 - 1) * 2 = 1.6 points; a draw of 0.1 gives -1.6, hence 8.4
    // for the rails below.
    EXPECT_DOUBLE_EQ(board->x(), 251.6);
    draw = 0.1;
    jitter.update(0.02);
    EXPECT_DOUBLE_EQ(rails->x(), 8.4);
    jitter.update(0.02);
    // The updates now add up to 0.08 s, past the 0.05 s, and the offset must be taken off again
    // exactly.
    jitter.update(0.02);
    EXPECT_DOUBLE_EQ(board->x(), 250);
    EXPECT_DOUBLE_EQ(rails->x(), 10);

    jitter.startShake(5);
    jitter.update(0.01);
    // A negative shake uses up the time that is left, and the next update must still put the
    // pieces back.
    jitter.startShake(-30);
    jitter.update(0.01);
    EXPECT_DOUBLE_EQ(board->x(), 250);
    EXPECT_LE(jitter.duration(), 0);
    EXPECT_EQ(jitter.offset(), 0);
}

TEST(AnimationComponentTest, TheBannerCurveRushesAndNearlyHalts) {
    using controls::AnimationComponent;
    EXPECT_DOUBLE_EQ(AnimationComponent::easeOutInSharp5(0), 0);
    EXPECT_DOUBLE_EQ(AnimationComponent::easeOutInSharp5(0.5), 0.5);
    EXPECT_DOUBLE_EQ(AnimationComponent::easeOutInSharp5(1), 1);
    // Each half is a fifth-power curve. At 0.6 it is 0.5 + 0.5 * 0.2^5 = 0.50016, nearly at rest;
    // at 0.1 it is 0.5 * (1 - 0.8^5) = 0.336, already well on its way.
    EXPECT_NEAR(AnimationComponent::easeOutInSharp5(0.6), 0.5, 0.001);
    EXPECT_NEAR(AnimationComponent::easeOutInSharp5(0.1), 0.336, 0.001);

    const std::vector<double> delays{9, 0.1, 0.2};
    EXPECT_EQ(AnimationComponent::opponentInDelay(delays, 1), 0.1);
    // Place 0 has no delay even though the list holds 9 there, and a place past the list's end
    // gets 0 as well.
    EXPECT_EQ(AnimationComponent::opponentInDelay(delays, 0), 0);
    EXPECT_EQ(AnimationComponent::opponentInDelay(delays, 3), 0);
    EXPECT_EQ(AnimationComponent::opponentInDelay({0}, 1), 0);
}

} // namespace
