/*
 * Checks the value that a permanent upgrade gives for an item type and level, running one
 * comparison over levels inside and beyond the range of each upgrade.
 */
#include <gtest/gtest.h>

#include "shop/PermaBoostValues.h"

namespace {

using Type = ShopItemManager::ItemType;

struct Case {
    Type type;
    int level;
    double expected;
};

class PermaBoostValuesTable : public testing::TestWithParam<Case> {};

TEST_P(PermaBoostValuesTable, GivesTheUpgradeValue) {
    const Case& c = GetParam();
    // The comparison allows a few units in the last place, since values such as 1.2 have no exact
    // double form.
    EXPECT_DOUBLE_EQ(PermaBoostValues::GetVal(c.type, c.level), c.expected);
}

// At level 0 the two coin boosts give 1 and so leave income unchanged, while auto mining gives 0.
// The cash boost is level + 1, and a type without a value here, such as InstantCash, gives 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, PermaBoostValuesTable,
    testing::Values(Case{Type::PermaCoinBoostWithCash, 0, 1}, Case{Type::PermaCoinBoostWithCash, 3, 4},
                    Case{Type::PermaCoinBoostWithGems, 0, 1.0}, Case{Type::PermaCoinBoostWithGems, 1, 1.2},
                    Case{Type::PermaCoinBoostWithGems, 5, 2.0}, Case{Type::MaxFreeGems, 0, 25},
                    Case{Type::MaxFreeGems, 4, 150}, Case{Type::MaxFreeGems, 5, 200},
                    Case{Type::PermaAutoMining, 0, 0}, Case{Type::PermaAutoMining, 1, 20},
                    Case{Type::PermaAutoMining, 6, 125}, Case{Type::PermaOfflineLevel, 1, 0},
                    Case{Type::InstantCash, 0, 0}));

// A damaged stored level must never turn an income multiplier into 0.
INSTANTIATE_TEST_SUITE_P(
    LevelsOutsideTheTableReadTheNearestEnd, PermaBoostValuesTable,
    testing::Values(Case{Type::PermaCoinBoostWithGems, -3, 1.0}, Case{Type::PermaCoinBoostWithGems, 9, 2.0},
                    Case{Type::PermaCoinBoostWithCash, -1, 1}, Case{Type::PermaCoinBoostWithCash, 4, 4},
                    Case{Type::MaxFreeGems, -2, 25}, Case{Type::MaxFreeGems, 6, 200},
                    Case{Type::PermaAutoMining, -1, 0}, Case{Type::PermaAutoMining, 7, 125}));

}  // namespace
