/*
 * Drives GameCore one frame at a time through AdvanceFrame and checks what its timers trigger:
 * production income, auto taps, the tap rate and sleep mode; the daily refresh is called directly.
 * The frame length is an argument, so minutes of play run without waiting. Production drops the
 * time beyond one slice while the auto tapper carries it over, and the tests pin both. Timers and
 * static flags last from frame to frame, so they are set after the game has started and again
 * before each case that shares a game.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameCoreWorld.h"
#include "core/BoostManager.h"
#include "core/ICoinTapArea.h"
#include "core/PlayerPrefKeys.h"
#include "core/TapUpgrades.h"
#include "persistence/SaveGameManager.h"
#include "persistence/VyTime.h"
#include "platform/PlayerPrefs.h"
#include "shop/GlobalAdHelper.h"

namespace {

using core_test::DateTime;
using core_test::GameCoreWorld;
using platform::PlayerPrefs;

// A coin area with one finger held down and the auto tapper running at 20 taps a second, which
// lets the loop earn taps without real input.
class FingerOnCoin : public ICoinTapArea {
public:
    int FingersOnCoin() const override { return 1; }
    float AutoTapSpeed() const override { return 20.0f; }
    bool IsAutoTapperActive() const override { return true; }
};

// A started game whose first miner produces 10 coins a second.
class ProducingGame : public ::testing::Test {
protected:
    void SetUp() override {
        world.StartedCore();
        world.miner(0).BuyGenerator(10);
        // Computed by the game's own conversion after the purchase, so the tests compare numbers
        // of slices and do not depend on the coin value or on boosts.
        slice = core().GetCashForCoins(core().genMan->GetProduction() * GameCore::refreshProductionIncome);
    }
    GameCore& core() { return *world.core; }

    GameCoreWorld world;
    double slice = 0;
};

TEST_F(ProducingGame, AProductionSlicePaysATenthOfASecondAndDropsTheExcess) {
    struct Case {
        const char* name;
        float frameSeconds;
        int frames;
        int slicesPaid;
    };
    // Six frames add up to 0.12 s and pay one slice; the 0.02 s left over are lost. A frame of 5 s
    // also pays one slice, not fifty, so a stall never brings a burst of income.
    for (const Case& c : {Case{"five frames of 0.02 s are not yet a slice", 0.02f, 5, 0},
                          Case{"six frames of 0.02 s pay one slice", 0.02f, 6, 1},
                          Case{"a five-second frame pays one slice", 5.0f, 1, 1},
                          Case{"two five-second frames pay two", 5.0f, 2, 2}}) {
        SCOPED_TRACE(c.name);
        world.player().cash = 0;
        // Time left from the start or from the case before would make the first slice come too
        // early.
        core().timer = 0;
        for (int i = 0; i < c.frames; ++i) core().AdvanceFrame(c.frameSeconds);
        EXPECT_DOUBLE_EQ(world.player().cash, slice * c.slicesPaid);
        if (c.slicesPaid > 0) {
            EXPECT_EQ(core().timer, 0.0f);
        }
    }
}

TEST_F(ProducingGame, TheSliceFactorIsTheWidenedSinglePrecisionTenth) {
    // An exact comparison on purpose: 0.1 stored as a float and widened to double is slightly more
    // than the double 0.1. Declaring the constant as a plain double would change each payout by
    // that factor.
    EXPECT_EQ(GameCore::refreshProductionIncome, 0.10000000149011612);
    EXPECT_EQ(GameCore::multiTapIncomeUpdateRate, 0.20000000298023224);
}

TEST_F(ProducingGame, AfterALongFrameTheAutoTapperPaysOneSlicePerFrame) {
    FingerOnCoin finger;
    core().tapArea = &finger;
    const int tapsPerSlice = static_cast<int>(20.0f * static_cast<float>(GameCore::multiTapIncomeUpdateRate));
    // One slice is 20 * 0.2 = 4 taps. The 3 s frame pays the first slice and keeps about 2.8 s in
    // the timer, so the frames of zero length that follow pay one more each until it is used up.
    core().AdvanceFrame(3.0f);
    EXPECT_EQ(world.player().timesTapped, tapsPerSlice);
    core().AdvanceFrame(0.0f);
    EXPECT_EQ(world.player().timesTapped, 2 * tapsPerSlice);
    for (int i = 0; i < 30; ++i) core().AdvanceFrame(0.0f);
    const int slices = world.player().timesTapped / tapsPerSlice;
    // 3 / 0.2 is 15 slices, but the carried time is a float and may end just short of the last
    // one, so 14 passes too.
    EXPECT_GE(slices, 14);
    EXPECT_LE(slices, 15);
    EXPECT_LE(core().updateMultiTapTimer, 0.2f);
}

TEST_F(ProducingGame, TapsPerSecondAreMeasuredOnceASecondAndCappedAtFifty) {
    struct Case {
        int taps;
        int shown;
    };
    for (const Case& c : {Case{0, 0}, Case{10, 10}, Case{50, 50}, Case{51, 50}, Case{5000, 50}}) {
        SCOPED_TRACE(c.taps);
        core().tapPerSecTimeCounter = 0;
        // A value that no measurement gives, so an update before the full second would be noticed.
        core().tapsPerSecond = -1;
        core().AddTaps(c.taps);
        core().AdvanceFrame(0.5f);
        EXPECT_EQ(core().tapsPerSecond, -1) << "not measured before a full second";
        // The two frames add up to 1.01 s. The count is shown as it is, 10 taps as 10, and cut at
        // 50.
        core().AdvanceFrame(0.51f);
        EXPECT_EQ(core().tapsPerSecond, c.shown);
    }
}

TEST(SleepMode, StartsAfterTwoIdleMinutesUnlessTutorialBoostOrAdHoldIt) {
    struct Case {
        const char* name;
        bool tutorialCompleted;
        bool productionBoost;
        bool adRunning;
        bool sleeps;
    };
    for (const Case& c : {Case{"idle", true, false, false, true},
                          Case{"during the tutorial", false, false, false, false},
                          Case{"while a production boost runs", true, true, false, false},
                          Case{"while a rewarded video runs", true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        GameCoreWorld world;
        GameCore& core = world.StartedCore();
        // Set once the core has started, so that the start cannot overwrite the flag before the
        // idle frames run.
        TutorialManager::tutorialCompleted = c.tutorialCompleted;
        GlobalAdHelper::IsAdRunning = c.adRunning;
        if (c.productionBoost) {
            world.boosts->ActivateBoost(BoostManager::BoostType::Production, std::vector<double>{22, 1000}, 0, false,
                                        false);
        }
        // 130 idle seconds go well past the two-minute limit, so a case that stays awake is really
        // held awake.
        for (int i = 0; i < 130; ++i) core.AdvanceFrame(1.0f);
        EXPECT_EQ(core.isSleeping, c.sleeps);
        EXPECT_EQ(world.screens->sleepCovers, c.sleeps ? 1 : 0);
    }
}

TEST_F(ProducingGame, SleepShowsTheCoverOnceAndStopsProductionUntilWokenUp) {
    for (int i = 0; i < 121; ++i) core().AdvanceFrame(1.0f);
    ASSERT_TRUE(core().isSleeping);
    const double cash = world.player().cash;
    // Ten more seconds asleep must neither open a second cover nor pay anything.
    for (int i = 0; i < 10; ++i) core().AdvanceFrame(1.0f);
    EXPECT_EQ(world.screens->sleepCovers, 1);
    EXPECT_EQ(world.player().cash, cash);
    EXPECT_GT(core().timer, 9.0f) << "the production timer keeps growing while asleep";

    core().ResetSleepModeTimer();
    // The timer holds about 10 s by now, yet this short frame pays a single slice and drops the
    // rest. Sleeping therefore earns nothing afterwards through the loop.
    core().AdvanceFrame(0.01f);
    EXPECT_DOUBLE_EQ(world.player().cash, cash + slice) << "the first slice after waking pays 0.1 s once";
}

TEST(DailyRefresh, RunsOncePerCalendarDayOfTheTrustedClock) {
    struct Case {
        const char* name;
        std::optional<DateTime> stored;
        DateTime now;
        bool refreshes;
    };
    // The year has to count as well as the day: from 31 December 2024 to 1 January 2025 the day of
    // the year falls from 366 to 1. A stored date ahead of the clock in the same year gives no
    // refresh, so turning the clock back gains nothing.
    const std::vector<Case> cases{
        {"never refreshed", std::nullopt, DateTime(2024, 3, 5, 9, 0, 0), true},
        {"31 December, then 1 January", DateTime(2024, 12, 31, 23, 0, 0), DateTime(2025, 1, 1, 0, 5, 0), true},
        {"a later day of the same year", DateTime(2024, 3, 5, 9, 0, 0), DateTime(2024, 6, 1, 9, 0, 0), true},
        {"the same day", DateTime(2024, 3, 5, 1, 0, 0), DateTime(2024, 3, 5, 23, 0, 0), false},
        {"a stored date ahead in the same year", DateTime(2024, 6, 1, 9, 0, 0), DateTime(2024, 3, 5, 9, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameCoreWorld world;
        world.clock->SetDeviceUtc(c.now);
        GameCore& core = world.StartedCore();
        if (c.stored) {
            // Written after the start, so it is the date that the call below compares with.
            PlayerPrefs::SetString(PlayerPrefKeys::DAILY_BONUS_RECEIVED_TIME, VyTime::Serialize(*c.stored));
        }
        // These values differ from what a refresh writes, so both a missing and an unwanted
        // refresh show up.
        world.player().dailyGems = 17;
        PlayerPrefs::SetInt(PlayerPrefKeys::FREE_SPIN_AVAILABLE, 0);
        PlayerPrefs::SetInt(PlayerPrefKeys::AD_BOOST_AMOUNT, 2);
        PlayerPrefs::SetInt(PlayerPrefKeys::DAILY_ENGAGEMENT_MESSAGE_TRACKED, 1);
        PlayerPrefs::SetInt(PlayerPrefKeys::QUEST_LOOTBOX_ON_COOLDOWN, 1);

        core.RefreshDailyBonuses();

        EXPECT_EQ(world.player().dailyGems, c.refreshes ? 0 : 17);
        EXPECT_EQ(SaveGameManager::IsFreeSpinAvailable(), c.refreshes);
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::AD_BOOST_AMOUNT), c.refreshes ? 6 : 2);
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::DAILY_ENGAGEMENT_MESSAGE_TRACKED), c.refreshes ? 0 : 1);
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::QUEST_LOOTBOX_ON_COOLDOWN), c.refreshes ? 0 : 1);
        if (c.refreshes) {
            const int deal = SaveGameManager::LoadDailyDeal();
            // The deal is checked by range only, 1 to 4, not for one fixed value.
            EXPECT_GE(deal, 1);
            EXPECT_LE(deal, 4);
            // The refresh stores the current date, which is what blocks a second one on the same
            // day.
            EXPECT_EQ(SaveGameManager::GetDailyBonusReceivedTime()->Date(), c.now.Date());
        }
    }
}

}  // namespace
