// What each store product gives, with and without a running game.
#include <gtest/gtest.h>

#include <string>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "shop/GlobalStoreHelper.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/WorldEngine.h"

namespace {

using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;

// A started economy whose player begins with 10 gems, the base of the fixed sums below. Tests with
// a table build one per case, so a grant never carries over into the next case.
struct RunningGame {
    RunningGame() { world.core.gameStarted = true; }
    testing_support::EconomyWorld world;
    PlayerData& player() { return world.player(); }
};

TEST(StoreGrant, GemPacksAndFixedBundlesPayTheirGems) {
    struct Case {
        const char* key;
        int gems;
    };
    // The starter and supercharge bundles pay here because a new game owns neither upgrade; with
    // the upgrade owned they pay nothing.
    for (const Case& c : {Case{"Gems1", 50}, Case{"Gems2", 150}, Case{"Gems3", 350}, Case{"Gems4", 1000},
                          Case{"Gems5", 2200}, Case{"Gems6", 5000}, Case{"ExpertBundle", 1200}, Case{"JackpotBundle", 250},
                          Case{"StarterBundle", 75}, Case{"SuperchargeBundle", 75}}) {
        SCOPED_TRACE(c.key);
        RunningGame game;
        const double before = game.player().gems;
        GlobalStoreHelper::RewardItem(c.key);
        EXPECT_EQ(game.player().gems - before, c.gems);
        // The amount looked up for a key has to agree with the amount really paid.
        EXPECT_EQ(GlobalStoreHelper::GetGemAmount(c.key), c.gems);
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::HasMadePurchase), 1);
        // Saved: the stored gems carry the grant.
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::GEMS), static_cast<int>(game.player().gems));
    }
}

// The purchase mark is set whether or not the key is known, so it must not be read as proof that
// something was granted.
TEST(StoreGrant, AKeyOutsideTheCatalogueGrantsNothingButCountsAsAPurchase) {
    testing_support::LogCapture log;
    RunningGame game;
    const double before = game.player().gems;
    GlobalStoreHelper::RewardItem("Gems7");
    EXPECT_EQ(game.player().gems, before);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::HasMadePurchase), 1);
    EXPECT_EQ(GlobalStoreHelper::GetGemAmount("Gems7"), 0);
    EXPECT_TRUE(log.Contains("Gem ID 'Gems7' does not exist."));
    EXPECT_FALSE(GlobalStoreHelper::IsCatalogueKey("Gems7"));
    EXPECT_TRUE(GlobalStoreHelper::IsCatalogueKey("AutoTapper6"));
}

// A grant leaves the higher of the owned level and the product's level. AutoTapper2 lifts 1 to 2
// but leaves 4 at 4, and AutoTapper6 goes from 0 straight to 6 without the steps between.
TEST(StoreGrant, LevelsOnlyRise) {
    struct Case {
        const char* key;
        // A pointer to member lets one table run through different level fields of the player.
        int PlayerData::*level;
        int before;
        int after;
    };
    for (const Case& c : {Case{"AutoTapper2", &PlayerData::permaBoostAutoMiner, 1, 2},
                          Case{"AutoTapper2", &PlayerData::permaBoostAutoMiner, 4, 4},
                          Case{"AutoTapper6", &PlayerData::permaBoostAutoMiner, 0, 6},
                          Case{"DailyGemsSextupler", &PlayerData::maxFreeGems, 1, 4},
                          Case{"DailyGemsDoubler", &PlayerData::maxFreeGems, 3, 3},
                          Case{"CryptoTripler", &PlayerData::permaBoostCoinWithCash, 0, 2},
                          Case{"CryptoDoubler", &PlayerData::permaBoostCoinWithCash, 3, 3},
                          Case{"PermaOfflineLevels", &PlayerData::permaBoostOfflineLevel, 0, 1},
                          Case{"RemoveAds", &PlayerData::permaRemoveAds, 0, 1}}) {
        SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.before));
        RunningGame game;
        game.player().*c.level = c.before;
        GlobalStoreHelper::RewardItem(c.key);
        EXPECT_EQ(game.player().*c.level, c.after);
    }
}

// No economy is created, so the grant has no player to change and has to work on the stored
// preferences alone.
TEST(StoreGrant, WithoutAGameTheStoredValuesAreRaised) {
    testing_support::WorldEngine engine;
    testing_support::ScopedPreferenceStore store;
    PlayerPrefs::SetInt(Keys::PERMA_BOOST_AUTO_MINER, 6);
    PlayerPrefs::SetInt(Keys::GEMS, 10);
    GlobalStoreHelper::RewardItem("PermaBundle1");
    // The stored level 6 is above what the bundle gives, so it stays, while the levels not yet
    // owned are raised to 1.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::PERMA_BOOST_AUTO_MINER), 6);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::MAX_FREE_GEMS), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::PERMA_BOOST_OFFLINE_LEVEL), 1);
    // Base 75 plus 50 for the auto tapper already owned (a level above the tier's one icon).
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::GEMS), 10 + 75 + 50);
    GlobalStoreHelper::RewardItem("Gems2");
    // The sum carries on from the 135 gems stored by the bundle: 135 + 150 = 285.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::GEMS), 10 + 125 + 150);
}

TEST(StoreGrant, StarterAndSuperchargeBundlesGrantOnlyWhileTheirUpgradeIsMissing) {
    struct Case {
        const char* key;
        const char* storedKey;
        int stored;
        int gems;
    };
    for (const Case& c : {Case{"StarterBundle", Keys::PERMA_BOOST_AUTO_MINER, 0, 75},
                          Case{"StarterBundle", Keys::PERMA_BOOST_AUTO_MINER, 1, 0},
                          Case{"SuperchargeBundle", Keys::PERMA_BOOST_OFFLINE_LEVEL, 0, 75},
                          Case{"SuperchargeBundle", Keys::PERMA_BOOST_OFFLINE_LEVEL, 1, 0}}) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.stored));
        RunningGame game;
        // The upgrade is set in the stored preferences and not in the player's field, so the case
        // holds only if the bundle looks at the stored value. It is written after the game is
        // built and before the grant.
        PlayerPrefs::SetInt(c.storedKey, c.stored);
        const double before = game.player().gems;
        GlobalStoreHelper::RewardItem(c.key);
        EXPECT_EQ(game.player().gems - before, c.gems);
        // The mark is set even in the two cases where the bundle grants nothing.
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::HasMadePurchase), 1);
    }
}

TEST(StoreGrant, PermaBundlesGrantOnceByTheirFlagsAndPayTheRewardOfWhatIsOwned) {
    struct Case {
        std::vector<const char*> earlier;
        const char* key;
        bool grants;
    };
    // A bundle blocks itself and the lower tiers but leaves the higher ones open: after bundle 2,
    // bundle 1 gives nothing and bundle 3 still grants.
    for (const Case& c : {Case{{}, "PermaBundle1", true}, Case{{"PermaBundle1"}, "PermaBundle1", false},
                          Case{{"PermaBundle1"}, "PermaBundle2", true}, Case{{"PermaBundle2"}, "PermaBundle1", false},
                          Case{{"PermaBundle3"}, "PermaBundle2", false}, Case{{"PermaBundle2"}, "PermaBundle3", true}}) {
        SCOPED_TRACE(c.key);
        RunningGame game;
        for (const char* key : c.earlier) GlobalStoreHelper::RewardItem(key);
        const double before = game.player().gems;
        GlobalStoreHelper::RewardItem(c.key);
        // Every bundle that grants also pays gems, so a rise in gems is enough to tell a grant
        // from a refusal.
        EXPECT_EQ(game.player().gems > before, c.grants);
    }
    // A player with auto-tapper level 2 only: 250 + 50 + 125.
    RunningGame game;
    // This game is created after the loop, when the games of the cases are already gone. The
    // player starts with 10 gems and ends with 435.
    game.player().permaBoostAutoMiner = 2;
    GlobalStoreHelper::RewardItem("PermaBundle2");
    EXPECT_EQ(game.player().gems, 10 + 425);
    // The owned level equals what this bundle gives, so it stays at 2; levels are raised to a
    // value and not added together.
    EXPECT_EQ(game.player().permaBoostAutoMiner, 2);
    EXPECT_EQ(game.player().maxFreeGems, 2);
    EXPECT_EQ(game.player().permaBoostCoinWithCash, 1);
    EXPECT_EQ(game.player().permaBoostOfflineLevel, 1);
}

TEST(StoreGrant, APermaBundleInAServerGrantPaysNoGemsWhileAGemPackDoes) {
    RunningGame game;
    // The flag holds back the gems of the bundle but not its levels, and a plain gem pack ignores
    // it: 10 + 0 + 50 = 60.
    GlobalStoreHelper::ignoreGemsInPacks = true;
    GlobalStoreHelper::RewardItem("PermaBundle3");
    EXPECT_EQ(game.player().gems, 10);
    EXPECT_EQ(game.player().permaRemoveAds, 1);
    EXPECT_EQ(game.player().permaBoostAutoMiner, 4);
    EXPECT_EQ(game.player().maxFreeGems, 5);
    GlobalStoreHelper::RewardItem("Gems1");
    EXPECT_EQ(game.player().gems, 60);
    // The flag is static and outlives the test, so leaving it on would take the bundle gems away
    // from later tests.
    GlobalStoreHelper::ignoreGemsInPacks = false;
}

// Spins are a count and not a level: one from the single product and one from the jackpot bundle
// make 2. Only the bundle adds gems.
TEST(StoreGrant, PremiumSpinsAddUp) {
    RunningGame game;
    GlobalStoreHelper::RewardItem("PremiumSpin");
    GlobalStoreHelper::RewardItem("JackpotBundle");
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::Has_Unused_Premium_Spin), 2);
    EXPECT_EQ(game.player().gems, 10 + 250);
}

}  // namespace
