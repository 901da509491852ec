/*
 * Pins the text, the unit name and the packed integer score that a double amount turns into, and
 * the way back from a score to text. Tables of worked figures go through one shared check, so the
 * outputs for an amount must agree with each other. Loops then cover the powers of a thousand up
 * to MaxMultiplier and a sweep of uneven amounts, and the remaining tests cover unit naming,
 * joining and singular or plural choice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/LargeNumberConverter.h"
#include "core/UnitNameUtil.h"
#include "engine/Engine.h"

namespace {

using LNC = LargeNumberConverter;

// The score is (multiplier + 1) * 1,000,000 plus the shown digits. 1.5e6 has multiplier 2 and
// shows 1.500, so it gives 3,000,000 + 1500; a whole figure drops its zeros, so 2e6 gives
// 3,000,002. Infinity is shown as the largest double: 1.79769e308 / 1e306 is 179.769, which scores
// 103,179,769.
struct Shown {
    double value;
    std::string detailed;  // hideDetailed false
    std::string shortText; // hideDetailed true
    std::string name;
    int score;
};

class BigNumberDisplay : public testing::TestWithParam<Shown> {};

TEST_P(BigNumberDisplay, ShowsValueNameAndScore) {
    const Shown& c = GetParam();
    EXPECT_EQ(LNC::GetValue(c.value, false), c.detailed);
    EXPECT_EQ(LNC::GetValue(c.value, true), c.shortText);
    EXPECT_EQ(LNC::GetName(c.value), c.name);
    EXPECT_EQ(LNC::ConvertNumberToShortInt(c.value), c.score);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedFigures, BigNumberDisplay,
    testing::Values(Shown{0, "0", "0", "", 1000000}, Shown{999.4, "999", "999", "", 1000999},
                    Shown{999.2, "999", "999", "", 1000999}, Shown{999.6, "1,000", "1,000", "", 2001000},
                    Shown{1000, "1,000", "1,000", "", 2001000}, Shown{123456, "123,456", "123,456", "", 2123456},
                    Shown{-5000, "-5000", "-5000", "", 1000000}, Shown{1e6, "1.000", "1", "Million", 3000001},
                    Shown{1.5e6, "1.500", "1.500", "Million", 3001500},
                    Shown{2e6, "2.000", "2", "Million", 3000002},
                    Shown{2.25e6, "2.250", "2.250", "Million", 3002250},
                    Shown{1001000, "1.001", "1.001", "Million", 3001001},
                    Shown{1.2345678e9, "1.235", "1.235", "Billion", 4001235},
                    Shown{999999999.9, "1.000", "1", "Billion", 4000001},
                    Shown{999998000, "999.998", "999.998", "Million", 3999998}));

// Around one million the rounded logarithm reaches 6 before the whole number rolls over; the
// number, the name and the score must still describe the same amount.
INSTANTIATE_TEST_SUITE_P(
    JustBelowOneMillion, BigNumberDisplay,
    testing::Values(Shown{999998.85, "999,999", "999,999", "", 2999999},
                    Shown{999999.4, "999,999", "999,999", "", 2999999},
                    Shown{999999.5, "1.000", "1", "Million", 3000001},
                    Shown{999999.99, "1.000", "1", "Million", 3000001}));

// Amounts below zero keep their sign; they have no leaderboard rank and score as zero.
INSTANTIATE_TEST_SUITE_P(
    NegativeAndNonFinite, BigNumberDisplay,
    testing::Values(Shown{-1e6, "-1.000", "-1", "Million", 1000000},
                    Shown{-1.5e6, "-1.500", "-1.500", "Million", 1000000},
                    Shown{-2.5e9, "-2.500", "-2.500", "Billion", 1000000},
                    Shown{std::numeric_limits<double>::quiet_NaN(), "0", "0", "", 1000000},
                    Shown{std::numeric_limits<double>::infinity(), "179.769", "179.769", "Bazillion 2", 103179769},
                    Shown{-std::numeric_limits<double>::infinity(), "-179.769", "-179.769", "Bazillion 2",
                          1000000}));

TEST(BigNumberDisplay, EveryPowerOfAThousandIsOneOfItsNameAndReadsBack) {
    for (int m = 2; m <= LNC::MaxMultiplier; ++m) {
        SCOPED_TRACE(m);
        const double exact = std::pow(10.0, 3 * m);
        // One ten-millionth below the power, for example 999999.9 for m = 2. Three decimals cannot
        // show the gap, so the value must carry into the multiplier above instead of appearing as
        // 1,000 of the one below.
        const double hairBelow = exact * (1.0 - 1e-7);
        for (const double value : {exact, hairBelow}) {
            EXPECT_EQ(LNC::GetMultiplier(value), m);
            EXPECT_EQ(LNC::GetValue(value, true), "1");
            EXPECT_EQ(LNC::GetName(value), LNC::GetNameForMultiplier(m));
            const int score = LNC::ConvertNumberToShortInt(value);
            // At multiplier 102 this is 103,000,001, well inside the int range.
            EXPECT_EQ(score, (m + 1) * 1000000 + 1);
            EXPECT_EQ(LNC::GetValueForShortInt(score), "1");
            EXPECT_EQ(LNC::GetNameForShortInt(score), LNC::GetNameForMultiplier(m));
        }
    }
}

// Multipliers 0 and 1 have no name because those amounts are written out in full. From 101 on the
// Latin names give way to a number, the multiplier minus 100.
TEST(BigNumberDisplay, NamesTheMultipliers) {
    const std::pair<int, const char*> names[] = {
        {0, ""},           {1, ""},
        {2, "Million"},    {3, "Billion"},
        {10, "Nonillion"}, {11, "Decillion"},
        {12, "Undecillion"}, {19, "Octodecillion"},
        {20, "Novemdecillion"}, {21, "Vigintillion"},
        {30, "Novemvigintillion"}, {99, "Octononagintillion"},
        {100, "Novemnonagintillion"}, {101, "Bazillion 1"},
        {102, "Bazillion 2"}};
    for (const auto& [m, name] : names) {
        EXPECT_EQ(LNC::GetNameForMultiplier(m), name) << m;
    }
    // The multiplier is the exponent divided by three, so 1e300 gives 100. 1e308 is 100 times
    // 1e306 and therefore stays in multiplier 102.
    EXPECT_EQ(LNC::GetName(1e300), "Novemnonagintillion");
    EXPECT_EQ(LNC::GetName(1e303), "Bazillion 1");
    EXPECT_EQ(LNC::GetName(1e306), "Bazillion 2");
    EXPECT_EQ(LNC::GetName(1e308), "Bazillion 2");
}

// The chosen kind of names belongs to the engine it was chosen in.
TEST(BigNumberDisplay, AlphabeticalNamesForTheOtherMode) {
    const engine::Engine world;
    LNC::SetNametype(LNC::nametype::Alphabetical);
    EXPECT_EQ(LNC::GetNameForMultiplier(2), "M");
    EXPECT_EQ(LNC::GetNameForMultiplier(4), "T");
    // Letter pairs start at multiplier 5, and the second letter runs through 26 values before the
    // first one moves: 5 + 26 = 31 is "ba".
    EXPECT_EQ(LNC::GetNameForMultiplier(5), "aa");
    EXPECT_EQ(LNC::GetNameForMultiplier(6), "ab");
    EXPECT_EQ(LNC::GetNameForMultiplier(31), "ba");
    {
        // A nested engine starts with the default names. Once it leaves scope, the outer engine's
        // alphabetical choice must apply again.
        const engine::Engine next;
        EXPECT_EQ(LNC::GetNameForMultiplier(2), "Million");
    }
    EXPECT_EQ(LNC::GetNameForMultiplier(2), "M");
}

// An amount without a unit name must not end in a blank, which the 123456 case checks.
TEST(BigNumberDisplay, ValueAndNameJoinWithOneBlank) {
    EXPECT_EQ(LNC::GetValueAndName(1e6), "1 Million");
    EXPECT_EQ(LNC::GetValueAndName(1.5e6), "1.500 Million");
    EXPECT_EQ(LNC::GetValueAndName(123456), "123,456");
    EXPECT_EQ(LNC::GetValueAndName(-2e6), "-2 Million");
}

// Reading back splits off the millions: 3001500 is group 3, so multiplier 2, with digits 1500.
// Zero packs to 1000000, so anything lower, negatives included, is printed as a plain integer.
TEST(BigNumberDisplay, ScoresReadBackAsTheirDigitsAndName) {
    EXPECT_EQ(LNC::GetValueAndNameForShortInt(3001500), "1.500 Million");
    EXPECT_EQ(LNC::GetValueAndNameForShortInt(3000002), "2 Million");
    EXPECT_EQ(LNC::GetValueAndNameForShortInt(2123456), "123,456");
    EXPECT_EQ(LNC::GetValueAndNameForShortInt(1000000), "0");
    // Scores of older or foreign clients without the packed form show as they are.
    EXPECT_EQ(LNC::GetValueAndNameForShortInt(123456), "123456");
    EXPECT_EQ(LNC::GetValueAndNameForShortInt(-2000000), "-2000000");
}

TEST(BigNumberDisplay, ScoreRoundTripGivesTheShownText) {
    // The factor 1.37 lands on uneven leading digits across the whole range, and nearbyint adds
    // whole amounts beside them. The score need not keep the full double, just enough to rebuild
    // the same short text and name.
    for (double value = 1.0; value < 1e300; value *= 1.37) {
        for (const double v : {value, std::nearbyint(value)}) {
            const int score = LNC::ConvertNumberToShortInt(v);
            ASSERT_EQ(LNC::GetValueForShortInt(score), LNC::GetValue(v, true)) << v;
            ASSERT_EQ(LNC::GetNameForShortInt(score), LNC::GetName(v)) << v;
        }
    }
}

// Zero takes the singular as well; the plural starts above 1, fractions included.
TEST(UnitNameUtil, SingularUpToOnePluralAbove) {
    EXPECT_EQ(UnitNameUtil::ChooseUnit("Miner", "Miners", 0), "Miner");
    EXPECT_EQ(UnitNameUtil::ChooseUnit("Miner", "Miners", 1), "Miner");
    EXPECT_EQ(UnitNameUtil::ChooseUnit("Miner", "Miners", 1.5), "Miners");
}

}  // namespace
