/*
 * Checks the calls that other parts make on GameCore directly: converting coins to cash, spending,
 * counting taps, the daily gem cap, saving, the vehicle offer and the hype reset. Most tests build
 * an EconomyWorld, set player fields or core members, make one call and read the same state back.
 * The save tests need a started game and a backend that counts uploads, so they use GameCoreWorld
 * instead. Table-driven tests build a new world for a case when its state would otherwise carry
 * over to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameCoreWorld.h"
#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "core/PrestigeManager.h"
#include "engine/Engine.h"
#include "platform/PlayerPrefs.h"
#include "rewards/HomeMessageType.h"
#include "rewards/MessageManager.h"
#include "support/EconomyWorld.h"
#include "support/MessageBar.h"
#include "support/LogCapture.h"
#include "traffic/VehiclePerks.h"

namespace {

using core_test::GameCoreWorld;
using platform::PlayerPrefs;
using testing_support::EconomyWorld;

// Stands in for the hype manager with a bonus that ignores the flag passed to it, so the expected
// cash can be worked out by hand. The base class gets 0 and a null pointer, so a test should use
// it for the bonus alone.
class FixedBonusPrestige : public PrestigeManager {
public:
    explicit FixedBonusPrestige(double percent) : PrestigeManager(0, nullptr), percent_(percent) {}
    double GetPrestigeBonus(bool) const override { return percent_; }

private:
    double percent_;
};

TEST(CoinToCash, OnlineIncomeTakesEveryBoostAndOfflineIncomeOnlyValueAndHype) {
    EconomyWorld world;
    world.core.presMan = std::make_unique<FixedBonusPrestige>(50);
    world.core.adBoostActive = true;
    world.player().permaBoostCoinWithCash = 1;  // x2
    world.player().permaBoostCoinWithGems = 5;  // x2.0
    // Both results start from 10 coins * value 2 * 1.5 for the 50 percent bonus = 30. The online
    // call then doubles three times, for the ad boost and the two permanent boosts: 30 * 2 * 2 * 2
    // = 240. Passing true, for offline income, leaves those three out.
    EXPECT_DOUBLE_EQ(world.core.GetCashForCoins(10, 2, false), 240);
    EXPECT_DOUBLE_EQ(world.core.GetCashForCoins(10, 2, true), 30);
}

TEST(CoinToCash, WithoutHypeManagerOrBoostsCoinsConvertAtTheCoinValue) {
    EconomyWorld world;
    EXPECT_DOUBLE_EQ(world.core.GetCashForCoins(10, 3, false), 30);
    // A coin value of -1 asks for the value of the coin mined now, which is 1 at tap level 0.
    EXPECT_DOUBLE_EQ(world.core.GetCashForCoins(10, -1, false), 10 * CryptoManager::GetCurrentCoinValue());
}

TEST(CashAndGems, RemovalsRefuseOverdraftsAndLogWithoutChangingAnything) {
    testing_support::LogCapture log;
    EconomyWorld world;
    world.player().cash = 100;
    world.player().gems = 10;

    // A refused removal returns false and takes nothing, not even the part that is covered.
    // Spending the exact balance is allowed, as the next removal shows.
    EXPECT_FALSE(world.core.RemoveCash(100.5));
    EXPECT_TRUE(log.Contains("ERROR: Insufficient funds. Costs: 100.5, Cash 100"));
    EXPECT_EQ(world.player().cash, 100);
    EXPECT_TRUE(world.core.RemoveCash(100));
    EXPECT_EQ(world.player().cash, 0);

    EXPECT_FALSE(world.core.RemoveGems(11));
    EXPECT_TRUE(log.Contains("ERROR: Insufficient gems. Costs: 11, Gems 10"));
    EXPECT_EQ(world.player().gems, 10);
    EXPECT_TRUE(world.core.RemoveGems(10));
    EXPECT_EQ(world.player().gems, 0);
}

TEST(Taps, TapsCountForTheRateTheRecordAndATapBoostWhileCounting) {
    EconomyWorld world;
    // This tap comes before counting starts, so it reaches the lifetime and per-second counts (1 +
    // 4 = 5) but not the boost count, which stays at 4.
    world.core.AddTap();
    world.core.StartTapBoostCount();
    world.core.AddTaps(4);
    EXPECT_EQ(world.player().timesTapped, 5);
    EXPECT_EQ(world.core.tapPerSecCounter, 5);
    EXPECT_EQ(world.core.tapCounter, 4);
    // Stopping only freezes the boost count so that it can still be read; clearing it is a
    // separate call.
    world.core.StopTapBoostCount();
    world.core.AddTap();
    EXPECT_EQ(world.core.tapCounter, 4);
    world.core.ClearTapBoostCount();
    EXPECT_EQ(world.core.tapCounter, 0);
}

TEST(Taps, TapBoostCountsAreRoundedUpToTheHundredOnlyWithAnAutoTapper) {
    struct Case {
        int autoTapperLevel;
        int counted;
        int rounded;
    };
    // Rounding applies only close below a hundred: 191 becomes 200 but 190 stays. A full hundred
    // and zero are left alone, and without an auto tapper even 191 is kept.
    for (const Case& c : {Case{1, 191, 200}, Case{1, 190, 190}, Case{1, 200, 200}, Case{1, 0, 0}, Case{0, 191, 191}}) {
        SCOPED_TRACE(c.counted);
        EconomyWorld world;
        world.player().permaBoostAutoMiner = c.autoTapperLevel;
        world.core.tapCounter = c.counted;
        world.core.RoundTapBoostTapsForAutoTapper();
        EXPECT_EQ(world.core.tapCounter, c.rounded);
    }
}

TEST(FormatTime, HoursAreUnboundedMinutesAndSecondsTwoDigits) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 3725 s is 3600 + 2 * 60 + 5. Fractions are cut, not rounded, so 59.9 stays at 59 and never
    // shows as a full minute.
    for (const Case& c : {Case{3725, "1:02:05"}, Case{59.9, "0:00:59"}, Case{360000, "100:00:00"}, Case{0, "0:00:00"}}) {
        EXPECT_EQ(GameCore::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

TEST(FreeGems, TheDailyCapFollowsThePermanentLevel) {
    EconomyWorld world;
    world.player().maxFreeGems = 2;  // 75 a day
    world.core.CountFreeGems(70);
    EXPECT_FALSE(world.core.MaxFreeGemsReached());
    EXPECT_EQ(world.core.GetDailyGemsLeft(), 5);
    // 70 + 5 meets the cap of 75 exactly, and that already counts as reached.
    world.core.CountFreeGems(5);
    EXPECT_TRUE(world.core.MaxFreeGemsReached());
    EXPECT_EQ(world.core.GetDailyGemsLeft(), 0);
}

TEST(SavePacing, UploadsOnlyAfterTheGapOrWhenForcedAndAlwaysWritesLocally) {
    struct Case {
        const char* name;
        float sinceLastUpload;
        bool force;
        int uploads;
        float clockAfter;
    };
    // The gap of 15 s must be exceeded: 15 does not upload, 16 does. An upload sets the clock back
    // to 0; without one it keeps its value, so the wait goes on.
    for (const Case& c : {Case{"12 s after an upload", 12, false, 0, 12}, Case{"12 s, forced", 12, true, 1, 0},
                          Case{"exactly at the gap", 15, false, 0, 15}, Case{"past the gap", 16, false, 1, 0}}) {
        SCOPED_TRACE(c.name);
        GameCoreWorld world;
        core_test::CountingBackend& backend = world.Backend();
        GameCore& core = world.StartedCore();
        // This member holds the seconds since the last upload, not a point in time.
        core.lastTimeSavedToCloud = c.sinceLastUpload;
        core.autosaveTimer = 50;
        world.player().cash = 123;
        // With the stored value gone, the "123" read below can only come from this save.
        PlayerPrefs::DeleteKey(PlayerPrefKeys::CASH);

        core.SaveGame(true, c.force);

        EXPECT_EQ(backend.uploads, c.uploads);
        EXPECT_EQ(core.lastTimeSavedToCloud, c.clockAfter);
        EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::CASH), "123");
        EXPECT_EQ(core.autosaveTimer, 0);
    }
}

TEST(SavePacing, NothingIsSavedDuringTheTutorial) {
    GameCoreWorld world;
    GameCore& core = world.StartedCore();
    // Set after the start, because a started world has the tutorial completed. Even the force flag
    // passed below must not get past this check.
    TutorialManager::tutorialCompleted = false;
    world.player().cash = 55;
    PlayerPrefs::DeleteKey(PlayerPrefKeys::CASH);  // the first start wrote the starting state
    core.SaveGame(false, true);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::CASH), "");
}

TEST(VehicleUpgrade, OffersAPerkWhilePerksLagBehindTheHypeLevel) {
    // Lives for the whole test; the EconomyWorld inside the loop has the same name and hides it
    // there.
    engine::Engine world;
    struct Case {
        const char* name;
        int prestigeLevel;
        int activePerks;
        bool allItemsOwned;
        bool offered;
    };
    // From hype level 1 on, the offer stands while the active perks do not exceed the level, so 1
    // perk at level 1 still gets one and 2 do not. At level 0 the player must own the full set of
    // items first. With 20 perks nothing is left to offer, even at level 25.
    for (const Case& c : {Case{"first hype level, no perk", 1, 0, false, true},
                          Case{"perks caught up", 1, 1, false, true},
                          Case{"perks ahead", 1, 2, false, false},
                          Case{"no hype yet, items missing", 0, 0, false, false},
                          Case{"no hype yet, all items owned", 0, 0, true, true},
                          Case{"all perks owned", 25, 20, false, false}}) {
        SCOPED_TRACE(c.name);
        EconomyWorld world;
        testing_support::MessageBar bar;
        world.player().prestigeLevel = c.prestigeLevel;
        if (c.allItemsOwned) world.player().pItemsOwned->fill(1);
        for (int i = 0; i < c.activePerks; ++i) PlayerPrefs::SetInt(VehiclePerks::AllVehiclePerkIds()[i], 1);
        EXPECT_EQ(world.core.TryShowVehicleUpgrade(), c.offered);
        // The return value and the message on the bar must agree, since a caller sees only the
        // first and the player only the second.
        EXPECT_EQ(MessageManager::IsMessageVisible(HomeMessageType::VehicleUprade), c.offered);
    }
}

TEST(HypeReset, KeepsLifetimeValuesAndClearsTheRun) {
    EconomyWorld world;
    world.player().cash = 5000;
    world.player().gems = 30;
    world.player().lifetimeCash = 9000;
    world.player().tapLevel = 7;
    world.player().pItemsOwned->fill(1);
    // Generators are bought as well, so the reset is seen to reach the miners and not just the
    // player record.
    world.miner(0).BuyGenerator(12);
    world.core.Reset();
    // The reset itself raises the hype level, here from 0 to 1, so calling it twice would count
    // two resets.
    EXPECT_EQ(world.player().prestigeLevel, 1);
    EXPECT_EQ(world.player().cash, 0);
    EXPECT_EQ(world.player().tapLevel, 0);
    EXPECT_EQ(world.player().gems, 30);
    EXPECT_EQ(world.player().lifetimeCash, 9000);
    EXPECT_EQ(world.miner(0).generatorsOwned, 0);
    EXPECT_EQ((*world.player().pItemsOwned)[0], 0);
}

}  // namespace
