/*
 * Ties the random generator, and the shuffle and weighted choice that draw from it, to exact
 * number sequences, so that one seed gives one outcome. The draw count is checked as well, because
 * an extra or missing draw shifts everything drawn later. The last test covers the conversions
 * from double to int at and beyond the edges of the int range.
 */
#include "foundation/util/Random.h"

#include "foundation/util/Numbers.h"
#include "foundation/util/Probability.h"

#include <gtest/gtest.h>

#include <limits>

namespace zintar::util {
namespace {

std::vector<int> draws(Random&& random, int count) {
    std::vector<int> values(count);
    for (int& value : values) {
        value = random.randInt();
    }
    return values;
}

TEST(Random, GivesTheMinimalStandardStream) {
    // Each value is the one before times 16807, modulo 2147483647, starting from 1.
    EXPECT_EQ(draws(Random(), 5), (std::vector{16807, 282475249, 1622650073, 984943658, 1144108930}));
    EXPECT_EQ(draws(Random(), 10000).back(), 1043618065);
}

TEST(Random, FoldsAwkwardSeedsIntoRange) {
    // 2147483647 - 16807: a negative state is brought back into the positive range.
    EXPECT_EQ(Random(-1).randInt(), 2147466840);
    // A state of 0 would stay 0 for ever under multiplication, so it is stepped as if it were
    // 16807.
    EXPECT_EQ(draws(Random(0), 3), draws(Random(16807), 3));
    for (const int seed : {2147483647, -2147483647}) {
        // These seeds are 0 modulo 2147483647, so the first draw is 0. The stream then goes on
        // from 16807, whose square is 282475249.
        EXPECT_EQ(draws(Random(seed), 3), (std::vector{0, 282475249, 1622650073}));
    }
    // The smallest int has no positive counterpart, so it cannot simply be negated.
    EXPECT_GT(Random(std::numeric_limits<int>::min()).randInt(), 0);
}

TEST(Random, ResetRestartsTheStreamAndTheCount) {
    Random random(42);
    const double first = random.randNumber();
    random.randInt();
    EXPECT_EQ(random.count(), 2);
    random.reset();
    EXPECT_EQ(random.count(), 0);
    EXPECT_EQ(random.randNumber(), first);
}

TEST(Random, ShufflesIntoOneCycle) {
    Random random;
    std::vector<int> single{7};
    random.shuffleVector(single);
    std::vector list{0, 1, 2, 3, 4};
    random.shuffleVector(list);
    // Following the places gives 0, 2, 4, 3, 1 and back to 0: a single cycle, in which no element
    // keeps its place.
    EXPECT_EQ(list, (std::vector{2, 0, 4, 1, 3}));
    // Five elements take four draws and the single one took none.
    EXPECT_EQ(random.count(), 4);
}

TEST(Probability, EarlierEntriesTakeTheLowerRemainders) {
    Probability<char> table;
    table.addProbability('a', 1);
    table.addProbability('z', 0);
    table.addProbability('b', 2);
    table.addProbability('c', 3);
    Random random;
    std::string chosen;
    for (int i = 0; i < 5; ++i) {
        chosen += table.randomValue(random).value();
    }
    // The weights add up to 6: remainder 0 gives a, 1 and 2 give b, 3 to 5 give c, and z can never
    // come up. The first five draws leave 1, 1, 5, 2 and 4.
    EXPECT_EQ(chosen, "bbcbc");
}

TEST(Probability, AWeightlessTableStillDraws) {
    Probability<int> table;
    table.addProbability(1, 0);
    Random random;
    EXPECT_FALSE(table.randomValue(random));
    // The draw is used up even though there is nothing to choose.
    EXPECT_EQ(random.count(), 1);
}

TEST(Numbers, ConversionsAreDefinedForEveryInput) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    // The fraction is cut off and the rest wraps modulo 2^32: 4294967301.5 is 2^32 + 5.5 and gives
    // 5. 1e300 is a multiple of 2^32, hence 0.
    const std::pair<double, int> cases[] = {{2.9, 2},
                                            {-2.9, -2},
                                            {NAN, 0},
                                            {INF, 0},
                                            {-INF, 0},
                                            {4294967301.5, 5},
                                            {2147483648.0, INT32_MIN},
                                            {-2147483649.0, INT32_MAX},
                                            {1e300, 0}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(toInt(value), expected) << value;
    }
    // Here values beyond the range stop at its nearest end, and NaN still gives 0.
    const std::pair<double, int> saturated[] = {
        {2.9, 2},         {-2.9, -2},        {NAN, 0},           {INF, INT32_MAX},          {-INF, INT32_MIN},
        {3e9, INT32_MAX}, {-3e9, INT32_MIN}, {1e300, INT32_MAX}, {2147483647.9, INT32_MAX}, {-2147483648.9, INT32_MIN}};
    for (const auto& [value, expected] : saturated) {
        EXPECT_EQ(saturatingToInt(value), expected) << value;
    }
    EXPECT_EQ(roundToInt(2.5), 3);
    // Halves go up, towards positive infinity, not away from zero.
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(wrappingAdd(INT32_MAX, 1), INT32_MIN);
}

} // namespace
} // namespace zintar::util
