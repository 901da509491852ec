/*
 * Checks the easing curves by name and by value. The names from EaseNames feed a parameterised
 * suite that parses each one, evaluates the curve at its ends and at 98 points and more between
 * them, while separate tests pin the name count, rejected spellings and a few known curve values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Easing.h"

namespace {

using engine::Ease;
using engine::EaseNames;
using engine::EaseType;
using engine::ParseEase;

class EveryEase : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryEase, StartsAtZeroAndEndsAtOne) {
    const auto ease = ParseEase(GetParam());
    ASSERT_TRUE(ease.has_value()) << GetParam();
    EXPECT_EQ(Ease(*ease, 0.0f), 0.0f);
    EXPECT_EQ(Ease(*ease, 1.0f), 1.0f);
    EXPECT_EQ(engine::EaseName(*ease), GetParam());
}

// NaN fails both comparisons and infinity fails one, so this range check also proves the value
// finite. The margin of 0.5 leaves room for curves that overshoot.
TEST_P(EveryEase, StaysFiniteAndNearTheRangeInBetween) {
    const EaseType ease = *ParseEase(GetParam());
    for (int i = 1; i < 100; ++i) {
        const float value = Ease(ease, static_cast<float>(i) / 100.0f);
        EXPECT_TRUE(value > -0.5f && value < 1.5f) << GetParam() << " at " << i << "% gives " << value;
    }
}

std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (const auto name : EaseNames()) names.emplace_back(name);
    return names;
}

// The parameter doubles as the test name suffix, so a failure names its curve.
INSTANTIATE_TEST_SUITE_P(AllCurves, EveryEase, ::testing::ValuesIn(AllNames()),
                         [](const auto& info) { return info.param; });

TEST(EaseNames, AreTheThirtyTwoStandardNamesAndNothingElse) {
    EXPECT_EQ(EaseNames().size(), 32u);
    EXPECT_FALSE(ParseEase("EaseOutBack").has_value());  // case counts
    EXPECT_FALSE(ParseEase("").has_value());
    EXPECT_FALSE(ParseEase("punch").has_value());
}

TEST(EaseCurves, HaveTheirCharacteristicShapes) {
    EXPECT_FLOAT_EQ(Ease(EaseType::linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Ease(EaseType::easeInQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Ease(EaseType::easeOutQuad, 0.5f), 0.75f);
    EXPECT_GT(Ease(EaseType::easeOutBack, 0.7f), 1.0f);   // overshoots, then settles
    EXPECT_LT(Ease(EaseType::easeInBack, 0.2f), 0.0f);    // winds up first
    // The first bounce touches down at t = 1/2.75, where 7.5625 * t * t = 1.
    EXPECT_NEAR(Ease(EaseType::easeOutBounce, 1.0f / 2.75f), 1.0f, 1e-4f);
}

}  // namespace
