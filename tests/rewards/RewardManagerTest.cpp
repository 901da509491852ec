/*
 * Checks the list of amounts RewardManager::CalcReward returns for a text key and a zero-based
 * level. One test walks the whole expected table, one asks for keys and levels beyond it, and one
 * changes a returned list to see that the next call is unaffected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewards/RewardManager.h"

namespace {

using Values = std::vector<int>;

TEST(RewardTable, GivesEachKeysValuesByLevel) {
    struct Row {
        const char* key;
        std::vector<Values> levels;
    };
    // A list's position is its level, so GEN at level 2 must give {22, 100}. The empty fifth
    // entries of FIESTA and Components are expected results too, not padding.
    const std::vector<Row> rows{
        {"CASH", {{30}, {150}, {300}, {4000}, {20000}}},
        {"GEN", {{22, 20}, {22, 50}, {22, 100}, {22, 250}, {22, 480}}},
        {"TAP", {{40, 10}, {80, 10}, {100, 20}, {200, 20}, {450, 20}}},
        {"GEMS", {{1}, {3}, {5}, {25}, {50}}},
        {"FIESTA", {{3}, {6}, {9}, {20}, {}}},
        {"Components", {{10}, {10}, {10}, {10}, {}}},
    };
    for (const Row& row : rows) {
        for (int level = 0; level < static_cast<int>(row.levels.size()); ++level) {
            SCOPED_TRACE(std::string(row.key) + " level " + std::to_string(level));
            EXPECT_EQ(RewardManager::CalcReward(row.key, level), row.levels[static_cast<std::size_t>(level)]);
        }
    }
}

TEST(RewardTable, AnythingOutsideTheTableGivesAnEmptyList) {
    struct Case {
        const char* key;
        int level;
    };
    // Keys match by exact case: Gems and COMPONENTS find nothing although GEMS and Components do.
    for (const Case& c : {Case{"CASH", -1}, Case{"CASH", 5}, Case{"GEN", 99}, Case{"FIESTA", 4},
                          Case{"Components", 4}, Case{"Gems", 0}, Case{"cash", 0}, Case{"", 0},
                          Case{"PREMIUMGEMS", 0}, Case{"COMPONENTS", 1}}) {
        SCOPED_TRACE(std::string(c.key) + " level " + std::to_string(c.level));
        EXPECT_TRUE(RewardManager::CalcReward(c.key, c.level).empty());
    }
}

TEST(RewardTable, EveryCallHandsOutItsOwnList) {
    Values first = RewardManager::CalcReward("GEN", 2);
    // Turns 100 into 200 in the caller's list only; a shared list would make the second call
    // return {22, 200}.
    first[1] *= 2;
    EXPECT_EQ(RewardManager::CalcReward("GEN", 2), (Values{22, 100}));
}

}  // namespace
