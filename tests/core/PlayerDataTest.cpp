/*
 * Checks the player record: what its constructor keeps or clamps, how its setters limit changes,
 * and which effects they have elsewhere. Tests of plain fields build a bare record through a
 * helper. Tests that follow achievements use the player inside an EconomyWorld, where a change of
 * cash, level or tap level must also reach the achievement progress. The lootbox test needs just
 * an Engine beside its record.
 */
#include <gtest/gtest.h>

#include <memory>

#include "addons/LootboxesDataAccessor.h"
#include "core/PlayerData.h"
#include "engine/Engine.h"
#include "rewards/AchievementKeys.h"
#include "support/EconomyWorld.h"

namespace {

// Sets the permanent upgrade fields alone; the rest is zero apart from 10 gems, and there is no
// array of owned prestige items.
PlayerData Record(int autoMiner, int offline, int withCash, int withGems, int maxFreeGems, int removeAds) {
    return PlayerData(10, 0, 0, 0, 0, 0, nullptr, 0, 0, autoMiner, offline, withCash, withGems, maxFreeGems, 0, 0, 0,
                      0, 0, removeAds);
}

TEST(PlayerData, ConstructorClampsFivePermanentFieldsButNotTheGemBoost) {
    const PlayerData data = Record(-3, -1, -2, -3, -4, -5);
    EXPECT_EQ(data.permaBoostAutoMiner, 0);
    EXPECT_EQ(data.permaBoostOfflineLevel, 0);
    EXPECT_EQ(data.permaBoostCoinWithCash, 0);
    EXPECT_EQ(data.maxFreeGems, 0);
    EXPECT_EQ(data.permaRemoveAds, 0);
    // The negative gem boost is kept as given, so code that reads this field must cope with it;
    // PermaBoostValues is expected to return 1.0 for level -3.
    EXPECT_EQ(data.permaBoostCoinWithGems, -3);
}

TEST(PlayerData, ConstructorStoresEveryValueInOrder) {
    auto items = std::make_shared<std::array<std::int32_t, 3>>(std::array<std::int32_t, 3>{1, 0, 1});
    // Neighbouring arguments differ, so swapping two adjacent ones of the long parameter list
    // makes a check fail.
    const PlayerData data(7, 1.5, 3, 40, 2.5, 2, items, 9.5, 60, 4, 1, 2, 3, 5, 8, 11.5, 6, 12, 99.5, 1);
    EXPECT_EQ(data.gems, 7);
    EXPECT_EQ(data.cash, 1.5);
    EXPECT_EQ(data.tapLevel, 3);
    EXPECT_EQ(data.timesTapped, 40);
    EXPECT_EQ(data.minedInQuest, 2.5);
    EXPECT_EQ(data.prestigeLevel, 2);
    EXPECT_EQ(data.pItemsOwned, items);  // held, not copied
    EXPECT_EQ(data.offlineCoins, 9.5);
    EXPECT_EQ(data.secondsGone, 60);
    EXPECT_EQ(data.permaBoostAutoMiner, 4);
    EXPECT_EQ(data.permaBoostOfflineLevel, 1);
    EXPECT_EQ(data.permaBoostCoinWithCash, 2);
    EXPECT_EQ(data.permaBoostCoinWithGems, 3);
    EXPECT_EQ(data.maxFreeGems, 5);
    EXPECT_EQ(data.openedGifts, 8);
    EXPECT_EQ(data.cashTotalSession, 11.5);
    EXPECT_EQ(data.level, 6);
    EXPECT_EQ(data.dailyGems, 12);
    EXPECT_EQ(data.lifetimeCash, 99.5);
    EXPECT_EQ(data.permaRemoveAds, 1);
    // The session high is not a constructor argument and starts at 0 even though the record begins
    // with cash 1.5.
    EXPECT_EQ(data.highestCashInPlaySession, 0);
}

TEST(PlayerData, PermanentSettersOnlyRaiseUnlessReset) {
    PlayerData data = Record(0, 0, 0, 0, 4, 1);
    // Without the reset flag a lower value is ignored, so 4 survives the 2; with the flag even 0
    // is accepted.
    data.SetMaxFreeGems(2, false);
    EXPECT_EQ(data.maxFreeGems, 4);
    data.SetMaxFreeGems(5, false);
    EXPECT_EQ(data.maxFreeGems, 5);
    data.SetMaxFreeGems(0, true);
    EXPECT_EQ(data.maxFreeGems, 0);

    data.SetPermaBoostAutoMiner(3, false);
    data.SetPermaBoostAutoMiner(1, false);
    EXPECT_EQ(data.permaBoostAutoMiner, 3);
    data.SetPermaBoostCoinWithGems(0, true);
    EXPECT_EQ(data.permaBoostCoinWithGems, 0);

    data.SetPermaRemoveAds(0);  // a plain assignment, no reset flag needed
    EXPECT_EQ(data.permaRemoveAds, 0);
}

TEST(PlayerData, AddCashMovesAllThreeTotalsEvenWhenNegative) {
    PlayerData data = Record(0, 0, 0, 0, 0, 0);
    data.AddCash(100);
    // A negative amount lowers the current, session and lifetime totals alike, but the high mark
    // keeps the 100 reached before it.
    data.AddCash(-30);
    EXPECT_EQ(data.cash, 70);
    EXPECT_EQ(data.cashTotalSession, 70);
    EXPECT_EQ(data.lifetimeCash, 70);
    EXPECT_EQ(data.highestCashInPlaySession, 100);
}

TEST(PlayerData, NewHighestCashMovesTheOwnDollarAchievement) {
    testing_support::EconomyWorld world;
    PlayerData& data = world.player();
    world.achievements().SetAchievementProgress(AchievementKeys::OWN_DOLLAR, 500, true);
    data.AddCash(200);  // a new high of the run, but below the recorded progress
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::OWN_DOLLAR), 500);
    // 200 + 400 = 600 passes the recorded 500, so the progress follows the new high.
    data.AddCash(400);
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::OWN_DOLLAR), 600);
    data.RemoveCash(300);
    // The balance is now 600 - 300 + 100 = 400, below the high of 600.
    data.AddCash(100);  // not a new high
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::OWN_DOLLAR), 600);
}

TEST(PlayerData, OfflineCoinsAndTheirSecondsClearTogether) {
    PlayerData data = Record(0, 0, 0, 0, 0, 0);
    data.AddOfflineCoins(50);
    data.AddOfflineTime(120);
    // This clears the seconds alone; the 50 coins stay until RefreshOfflineCoins runs.
    data.RefreshOfflineDoubleTime();
    EXPECT_EQ(data.offlineCoins, 50);
    EXPECT_EQ(data.secondsGone, 0);
    data.RefreshOfflineCoins();
    data.RefreshOfflineDoubleTime();
    EXPECT_EQ(data.offlineCoins, 0);
    EXPECT_EQ(data.secondsGone, 0);
}

TEST(PlayerData, EachRiseOfThePrestigeLevelFromTwentyGrantsOneEpicLootbox) {
    engine::Engine world;
    using Lootboxes::LootboxesDataAccessor;
    using Lootboxes::LootboxType;
    PlayerData data = Record(0, 0, 0, 0, 0, 0);
    // The count is compared with this starting amount, so the test does not depend on how many
    // boxes a new engine holds.
    const int before = LootboxesDataAccessor::GetLootboxAmount(LootboxType::Epic);
    data.SetPrestigeLevel(19);
    EXPECT_EQ(LootboxesDataAccessor::GetLootboxAmount(LootboxType::Epic), before);
    data.SetPrestigeLevel(20);
    // Setting 20 a second time is not a rise, which keeps a repeated call from granting another
    // box.
    data.SetPrestigeLevel(20);
    EXPECT_EQ(LootboxesDataAccessor::GetLootboxAmount(LootboxType::Epic), before + 1) << "the same level again grants nothing";
    data.SetPrestigeLevel(21);
    data.SetPrestigeLevel(21);
    EXPECT_EQ(LootboxesDataAccessor::GetLootboxAmount(LootboxType::Epic), before + 2);
    EXPECT_EQ(data.prestigeLevel, 21);
}

TEST(PlayerData, SetPlayerLevelReportsTheLevelAndRaisesTheEvent) {
    testing_support::EconomyWorld world;
    world.achievements();
    int raised = 0;
    // The event is static and outlives this test, while the listener holds a reference to a local
    // counter. It therefore has to be removed before the function ends.
    const auto handle = PlayerData::OnPlayerLevelChanged.AddListener([&raised] { ++raised; });
    world.player().SetPlayerLevel(4);
    PlayerData::OnPlayerLevelChanged.RemoveListener(handle);
    EXPECT_EQ(world.player().level, 4);
    EXPECT_EQ(raised, 1);
    // The achievement counts levels from 1 while the field counts from 0, so level 4 reports 5.
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::REACH_LVL), 5);
}

TEST(PlayerData, ResetTapLevelClearsTheTapUpgradeAchievement) {
    testing_support::EconomyWorld world;
    // The progress is seeded with the same 12 as the tap level, so the zero at the end can come
    // from the reset alone.
    world.achievements().SetAchievementProgress(AchievementKeys::TAP_UPGRADE, 12, true);
    world.player().AddTapLevel(12);
    world.player().ResetTapLevel();
    EXPECT_EQ(world.player().tapLevel, 0);
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::TAP_UPGRADE), 0);
}

}  // namespace
