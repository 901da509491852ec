/*
 * Checks what a player earns for time spent away. A test sets up miners and perhaps an ad boost,
 * then passes HandleIdleTime the serialized moment of leaving. The results are read from the
 * player's pending coins and seconds. Expected amounts come from Pay, which repeats the income
 * formula with the seconds already split into boosted and plain ones. Coins and seconds follow
 * different rules: coins are capped by a miner's offline level, while seconds report the whole
 * absence.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerPrefKeys.h"
#include "norvane/AdManager.h"
#include "persistence/PersistenceWorld.h"
#include "persistence/VyTime.h"
#include "platform/PlayerPrefs.h"
#include "support/EconomyWorld.h"

namespace persistence_test {
namespace {

using platform::PlayerPrefs;
using Keys = PlayerPrefKeys;
using Norvane::Ads::AdManager;

class OfflineIncomeTest : public ::testing::Test {
protected:
    // Returns the live miner, so a later Pay call reads the same production and share that the
    // game code used.
    Generator& MinerAtLevel(int id, int offlineLevel, int owned = 1) {
        Generator& miner = economy.miner(id);
        miner.generatorsOwned = owned;
        miner.offlineLevel = offlineLevel;
        return miner;
    }
    // A negative span gives a moment in the future, which is how the clock-set-back test gets its
    // input.
    DateTime LeftAgo(TimeSpan away) { return VyTime::Now() - away; }
    void EndAdBoostAt(DateTime end) { PlayerPrefs::SetString(Keys::AD_BOOST_FINISH_DATE, VyTime::Serialize(end)); }
    void ReturnAfter(TimeSpan away) { economy.miners().HandleIdleTime(VyTime::Serialize(LeftAgo(away))); }
    // The income formula: (p * boosted * q) * 2, then p * plain * q, q the single-precision share.
    static double Pay(const Generator& miner, double boosted, double plain) {
        const double p = miner.GetProduction(true);
        // The share is a float widened to double, so 0.3 is really 0.30000001192092896. The tests
        // compare doubles exactly, so this cast and the order of the multiplications below have to
        // match the game's own; a regrouped product can differ in its last bits.
        const double q = static_cast<double>(miner.GetOfflinePercentage());
        double coins = 0.0;
        coins += (p * boosted * q) * 2;
        coins += p * plain * q;
        return coins;
    }
    double PendingCoins() { return economy.player().offlineCoins; }
    double PendingSeconds() { return economy.player().secondsGone; }

    testing_support::EconomyWorld economy;
    TrustedTimeWorld time;
};

TEST_F(OfflineIncomeTest, FourteenSecondsPayNothingFifteenPay) {
    const Generator& miner = MinerAtLevel(0, 1);
    ReturnAfter(TimeSpan::FromSeconds(14));
    // Below 15 seconds the absence is ignored altogether, so no seconds are reported either.
    EXPECT_EQ(PendingCoins(), 0.0);
    EXPECT_EQ(PendingSeconds(), 0.0);

    ReturnAfter(TimeSpan::FromSeconds(15));
    EXPECT_GT(PendingCoins(), 0.0);
    EXPECT_EQ(PendingCoins(), Pay(miner, 0, 15));
    EXPECT_EQ(PendingSeconds(), 15.0);
    EXPECT_TRUE(time.log.Contains("Idle Time: "));
}

TEST_F(OfflineIncomeTest, OfflineLevelZeroPaysNothingHoweverLong) {
    MinerAtLevel(0, 0, 50);
    ReturnAfter(TimeSpan::FromDays(3));
    EXPECT_EQ(PendingCoins(), 0.0);
    // Even 50 owned miners earn nothing at level 0, but the three days still show up as time gone.
    EXPECT_EQ(PendingSeconds(), TimeSpan::FromDays(3).TotalSeconds());
}

TEST_F(OfflineIncomeTest, ALevelPaysForAtMostThatManyHoursAtItsShare) {
    const Generator& miner = MinerAtLevel(2, 3, 4);
    ReturnAfter(TimeSpan::FromHours(5));
    const double p = miner.GetProduction(true);
    // Written out instead of calling Pay, so the numbers are checked independently: level 3 caps
    // the 18,000 seconds at 3 * 3,600 = 10,800, paid at a share of 0.3.
    EXPECT_EQ(PendingCoins(), p * 10'800 * 0.30000001192092896);
    EXPECT_EQ(PendingSeconds(), 18'000.0) << "the whole absence is reported, not the capped share";
}

TEST_F(OfflineIncomeTest, EveryMinerIsCappedByItsOwnLevel) {
    const Generator& short_ = MinerAtLevel(0, 1);
    const Generator& long_ = MinerAtLevel(5, 10, 3);
    ReturnAfter(TimeSpan::FromHours(2));
    // Of the 7,200 seconds away, level 1 pays for 3,600 while level 10 covers them all.
    EXPECT_EQ(PendingCoins(), Pay(short_, 0, 3'600) + Pay(long_, 0, 7'200));
}

TEST_F(OfflineIncomeTest, TimeUnderAnAdBoostThatEndedMeanwhilePaysDouble) {
    const Generator& miner = MinerAtLevel(1, 10);
    // One moment serves both as the start of the absence and as the base of the boost's end. The
    // boost covers the first 3,600 of 18,000 seconds, which count twice; the other 14,400 count
    // once.
    const DateTime left = LeftAgo(TimeSpan::FromHours(5));
    EndAdBoostAt(left + TimeSpan::FromHours(1));
    economy.miners().HandleIdleTime(VyTime::Serialize(left));
    EXPECT_EQ(PendingCoins(), Pay(miner, 3'600, 14'400));
}

TEST_F(OfflineIncomeTest, AnAdBoostRunningAtReturnCoveredTheWholeAbsence) {
    const Generator& miner = MinerAtLevel(1, 10);
    // A boost that is still running turns all paid time into boosted time. The cap still applies:
    // 12 hours away at level 10 pay for 36,000 boosted seconds, while 43,200 are reported.
    EndAdBoostAt(VyTime::Now() + TimeSpan::FromHours(2));
    ReturnAfter(TimeSpan::FromHours(12));
    EXPECT_EQ(PendingCoins(), Pay(miner, 36'000, 0));
    EXPECT_EQ(PendingSeconds(), 43'200.0);
}

TEST_F(OfflineIncomeTest, AReturnSoonAfterAnAdIsNoAbsence) {
    const Generator& miner = MinerAtLevel(0, 1);
    AdManager::AdWasPlayed = true;
    ReturnAfter(TimeSpan::FromSeconds(100));
    EXPECT_EQ(PendingCoins(), 0.0);
    // The ignored return uses up the flag, so it has to be set again for the second half. After
    // 200 seconds the return is paid in full and the flag stays set. The limit lies somewhere
    // between 100 and 200 seconds; this test does not pin it down.
    EXPECT_FALSE(AdManager::AdWasPlayed);

    AdManager::AdWasPlayed = true;
    ReturnAfter(TimeSpan::FromSeconds(200));
    EXPECT_EQ(PendingCoins(), Pay(miner, 0, 200));
    EXPECT_TRUE(AdManager::AdWasPlayed);
}

TEST_F(OfflineIncomeTest, AProductionBoostAtReturnDoesNotRaiseOfflineIncome) {
    const Generator& miner = MinerAtLevel(0, 2, 5);
    // Worked out before the boost starts, so the expected amount cannot contain it.
    const double unboosted = Pay(miner, 0, 600);
    economy.RunProductionBoost(4);
    ReturnAfter(TimeSpan::FromSeconds(600));
    EXPECT_EQ(PendingCoins(), unboosted);
}

TEST_F(OfflineIncomeTest, IncomeAddsToWhatIsStillUncollected) {
    MinerAtLevel(0, 1);
    ReturnAfter(TimeSpan::FromSeconds(60));
    const double first = PendingCoins();
    ReturnAfter(TimeSpan::FromSeconds(60));
    // A second return adds to the pending amounts instead of replacing them: 60 + 60 seconds give
    // 120, and the coins double.
    EXPECT_EQ(PendingCoins(), first + first);
    EXPECT_EQ(PendingSeconds(), 120.0);
}

TEST_F(OfflineIncomeTest, TheStoredStartMovesToNow) {
    MinerAtLevel(0, 1);
    ReturnAfter(TimeSpan::FromMinutes(10));
    // Moving the start to now keeps the same absence from being paid again at the next return.
    EXPECT_EQ(PlayerPrefs::GetString(Keys::PLAYER_OFFLINE_TIME), VyTime::Serialize(VyTime::Now()));
}

TEST_F(OfflineIncomeTest, NoStoredTimeMeansNoIncomeAndNothingWritten) {
    MinerAtLevel(0, 1);
    // Empty text means there is no stored start. Unlike unreadable text it writes nothing, so the
    // key stays absent.
    economy.miners().HandleIdleTime("");
    EXPECT_EQ(PendingCoins(), 0.0);
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::PLAYER_OFFLINE_TIME));
}

TEST_F(OfflineIncomeTest, AnUnreadableStoredTimePaysNothing) {
    // Read as "today at midnight" it would pay for hours the player was never away.
    time.clock->SetDeviceUtc(DateTime(2024, 3, 5, 23, 0, 0));
    // At 23:00 a midnight reading would mean 23 hours away, and level 10 would pay for ten of
    // them, so the mistake could not go unnoticed.
    MinerAtLevel(0, 10, 10);
    economy.miners().HandleIdleTime("garbled");
    EXPECT_EQ(PendingCoins(), 0.0);
    EXPECT_EQ(PendingSeconds(), 0.0);
    EXPECT_TRUE(time.log.Contains("Could not parse: garbled"));
    // The unreadable text is replaced by the current time, so the next return has a start that
    // parses.
    EXPECT_EQ(PlayerPrefs::GetString(Keys::PLAYER_OFFLINE_TIME), VyTime::Serialize(VyTime::Now()));
}

TEST_F(OfflineIncomeTest, AClockSetBackPaysNothingAndReportsNoNegativeTime) {
    MinerAtLevel(0, 10, 10);
    // A running boost is included so that the negative span is also tried against the boosted
    // share.
    EndAdBoostAt(VyTime::Now() + TimeSpan::FromHours(2));
    ReturnAfter(TimeSpan::FromHours(-3));
    EXPECT_EQ(PendingCoins(), 0.0);
    EXPECT_EQ(PendingSeconds(), 0.0);
    // The start, three hours in the future, is pulled back to now; otherwise returns during those
    // hours would go unpaid too.
    EXPECT_EQ(PlayerPrefs::GetString(Keys::PLAYER_OFFLINE_TIME), VyTime::Serialize(VyTime::Now()));
}

}  // namespace
}  // namespace persistence_test
