// Every text the main screens show stays inside its rectangle at every amount the game can
// show, from $0 up to the largest named unit: measured from the laid-out text, not from pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "MainScreensWorld.h"
#include "TextBoxes.h"
#include "core/GeneratorManager.h"
#include "core/LargeNumberConverter.h"
#include "ui/TopUIManager.h"

namespace {

using screens_test::MainScreensWorld;
using screens_test::TextsOutsideTheirBox;

struct Amount {
    const char* label;
    double value;
};

// The amount whose unit name is the widest one the game writes, at its longest value text.
double AmountWithTheLongestName() {
    int longest = 1;
    for (int multiplier = 1; multiplier <= LargeNumberConverter::MaxMultiplier; ++multiplier) {
        if (LargeNumberConverter::GetNameForMultiplier(multiplier).size() >
            LargeNumberConverter::GetNameForMultiplier(longest).size()) {
            longest = multiplier;
        }
    }
    return 888.888 * std::pow(10.0, 3.0 * longest);
}

std::vector<Amount> Amounts() {
    return {
        {"$0", 0.0},
        {"$25,002", 25'002.0},
        {"$2.5 Million", 2.5e6},
        {"$91.339 Billion", 91.339e9},
        {"the longest unit name", AmountWithTheLongestName()},
        {"the largest amount", std::numeric_limits<double>::max()},
    };
}

class TextFitsItsBoxTest : public ::testing::TestWithParam<Amount> {
protected:
    // The amount everywhere the screens show one: the top bar and every miner row.
    void ShowEverywhere(double value) {
        world.SetCash(value);
        TopUIManager& top = *world.hub->topUI;
        top.SetCashAmount(value);
        top.SetIncomePerSecond(value);
        top.SetCoinValue(value);
        top.SetGemAmount(std::numeric_limits<int>::max());
        for (int id = 0; id < GeneratorManager::GeneratorCount; ++id) {
            world.economy.miner(id).generatorsOwned = 1;
            GeneratorUI& row = world.Row(id);
            row.SetPrice(value);
            row.SetProduction(value);
            row.SetProductionForFirst(value);
        }
    }
    void ExpectEveryTextInside(const std::string& screen) {
        world.driver.Frames(3);
        for (const std::string& line : TextsOutsideTheirBox(world.engine)) {
            ADD_FAILURE() << screen << " at " << GetParam().label << ": " << line;
        }
    }

    MainScreensWorld world;
};

TEST_P(TextFitsItsBoxTest, OnTheHomeScreenAndTheMinersAndCryptoTabs) {
    const double value = GetParam().value;
    ShowEverywhere(value);
    ExpectEveryTextInside("home");

    ASSERT_TRUE(world.OpenTab("GenButton"));
    ShowEverywhere(value);
    ExpectEveryTextInside("Miners tab");
    ASSERT_TRUE(world.PressAt("Canvas/TabLayer/MinersScreen/tabButtons/OfflineTab"));
    ExpectEveryTextInside("Miners tab, Offline");

    ASSERT_TRUE(world.OpenTab("TapButton"));
    ShowEverywhere(value);
    ExpectEveryTextInside("Crypto tab");
}

INSTANTIATE_TEST_SUITE_P(Amounts, TextFitsItsBoxTest, ::testing::ValuesIn(Amounts()),
                         [](const ::testing::TestParamInfo<Amount>& info) { return "Amount" + std::to_string(info.index); });

}  // namespace
