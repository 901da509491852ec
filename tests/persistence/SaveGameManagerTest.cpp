/*
 * Pins down how the game's state is written to the preference store and read back: the player
 * record, miner records, quests, achievements, daily flags and the ad boost end date. Tests put
 * values or raw text under a key, call SaveGameManager, then compare either the objects it filled
 * or the exact stored text. The fixture supplies the economy whose miners are loaded and saved, a
 * controllable time world with a fake backend and a log, and a recording analytics sink. Damaged
 * text is a recurring case: it must give a default or be skipped, not throw.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "addons/AddonsHolder.h"
#include "core/Generator.h"
#include "core/PlayerPrefKeys.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "persistence/SaveGameManager.h"
#include "persistence/PersistenceWorld.h"
#include "platform/AnalyticsSink.h"
#include "platform/PlayerPrefs.h"
#include "support/EconomyWorld.h"

namespace persistence_test {
namespace {

using platform::PlayerPrefs;
using Keys = PlayerPrefKeys;

// Members are built in declaration order and destroyed in reverse, so the worlds stand before the
// manager and outlive it, and the sink exists before the scope that records into it.
class SaveGameManagerTest : public ::testing::Test {
protected:
    // A store that has been through its first load.
    void MarkInitialised() { PlayerPrefs::SetInt(Keys::FIRSTSTART, 1); }
    std::string Stored(const char* key) { return PlayerPrefs::GetString(key); }
    // Expected dates are computed from a Now() taken after the call under test, so the clock has
    // to stand still within a test.
    DateTime Now() { return VyTime::Now(); }

    testing_support::EconomyWorld economy;
    TrustedTimeWorld time;
    std::shared_ptr<platform::RecordingAnalyticsSink> analytics = std::make_shared<platform::RecordingAnalyticsSink>();
    const platform::AnalyticsSink::Scope recording{analytics};
    SaveGameManager sgm;
};

TEST_F(SaveGameManagerTest, AFreshStoreStartsANewGame) {
    const PlayerData data = sgm.Load();

    EXPECT_EQ(data.gems, 10);
    EXPECT_EQ(data.cash, 0.0);
    // The items are held by pointer, so a null must stop the test before the next line reads
    // through it.
    ASSERT_TRUE(data.pItemsOwned);
    EXPECT_EQ(*data.pItemsOwned, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(economy.miner(0).generatorsOwned, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::FIRSTSTART), 1);
    EXPECT_EQ(SaveGameManager::GetAdAvailableAdBoosts(), 6);
    EXPECT_TRUE(SaveGameManager::IsFreeSpinAvailable());
    EXPECT_TRUE(SaveGameManager::IsDailyRewardAvailable());
    EXPECT_TRUE(SaveGameManager::IsDoubleOfflineCoinsAvailable());
    // A new game stores the present moment as the boost's end, which makes the remaining time 0
    // rather than leaving the date unset.
    EXPECT_EQ(Stored(Keys::AD_BOOST_FINISH_DATE), VyTime::Serialize(Now()));
    EXPECT_EQ(SaveGameManager::GetAdBoostRemainingSeconds(), 0);
    ASSERT_EQ(analytics->EventsOf(platform::AnalyticsSink::Attribution).size(), 1u);
    EXPECT_EQ(analytics->EventsOf(platform::AnalyticsSink::Attribution)[0].name,
              Norvane::Analytics::AnalyticsHandlerAdjust::APP_INSTALL.Token());

    // The first Load set FIRSTSTART to 1, so this one must skip the new-game setup and the event
    // total stays at 1.
    sgm.Load();
    EXPECT_EQ(analytics->Events().size(), 1u) << "the first-start branch runs once per store";
}

// The new-game setup has to read these keys before it resets the record, otherwise a purchase
// already in the store would be lost.
TEST_F(SaveGameManagerTest, PurchasesGrantedBeforeTheFirstLoadSurviveIt) {
    PlayerPrefs::SetInt(Keys::PERMA_REMOVE_ADS, 1);
    PlayerPrefs::SetInt(Keys::PERMA_BOOST_AUTO_MINER, 2);
    PlayerPrefs::SetInt(Keys::MAX_FREE_GEMS, 3);
    PlayerPrefs::SetInt(Keys::GEMS, 500);  // not a permanent purchase: the new game starts with 10

    const PlayerData data = sgm.Load();

    EXPECT_EQ(data.gems, 10);
    EXPECT_EQ(data.permaRemoveAds, 1);
    EXPECT_EQ(data.permaBoostAutoMiner, 2);
    EXPECT_EQ(data.maxFreeGems, 3);
}

TEST_F(SaveGameManagerTest, EveryPlayerFieldRoundTrips) {
    MarkInitialised();
    auto items = std::make_shared<std::array<std::int32_t, 3>>(std::array<std::int32_t, 3>{1, 0, 1});
    // The doubles are chosen to be hard to store as text: 0.1 has no exact binary form, 1e300 is
    // huge and denorm_min is the smallest positive double. The checks below use exact equality, so
    // losing a single digit fails the test.
    const PlayerData saved(123, 0.1, 7, 4242, 1e300, 3, items, 12345.678901234567, 3600.5, 4, 1, 2, 3, 5, 17,
                           std::numeric_limits<double>::denorm_min(), 9, 25, 9.87654321e25, 1);

    sgm.Save(saved, false);
    const PlayerData loaded = sgm.Load();

    EXPECT_EQ(loaded.gems, 123);
    EXPECT_EQ(loaded.cash, 0.1);
    EXPECT_EQ(loaded.tapLevel, 7);
    EXPECT_EQ(loaded.timesTapped, 4242);
    EXPECT_EQ(loaded.minedInQuest, 1e300);
    EXPECT_EQ(loaded.prestigeLevel, 3);
    // Compares the array contents; Load may return a different array object from the one saved.
    EXPECT_EQ(*loaded.pItemsOwned, *items);
    EXPECT_EQ(loaded.offlineCoins, 12345.678901234567);
    EXPECT_EQ(loaded.secondsGone, 3600.5);
    EXPECT_EQ(loaded.permaBoostAutoMiner, 4);
    EXPECT_EQ(loaded.permaBoostOfflineLevel, 1);
    EXPECT_EQ(loaded.permaBoostCoinWithCash, 2);
    EXPECT_EQ(loaded.permaBoostCoinWithGems, 3);
    EXPECT_EQ(loaded.maxFreeGems, 5);
    EXPECT_EQ(loaded.openedGifts, 17);
    EXPECT_EQ(loaded.cashTotalSession, std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(loaded.level, 9);
    EXPECT_EQ(loaded.dailyGems, 25);
    EXPECT_EQ(loaded.lifetimeCash, 9.87654321e25);
    EXPECT_EQ(loaded.permaRemoveAds, 1);
}

TEST_F(SaveGameManagerTest, SaveWritesTheStoredForms) {
    MarkInitialised();
    PlayerData data = sgm.Load();
    data.cash = 0.1;
    data.lifetimeCash = 1e20;

    sgm.Save(data, false);

    // Doubles are stored as the shortest text that reads back to the same value, so 0.1 is not
    // written as 0.10000000000000001. Large values such as 1e20 take the exponent form with a
    // capital E and a sign.
    EXPECT_EQ(Stored(Keys::CASH), "0.1");
    EXPECT_EQ(Stored(Keys::MOST_LIFETIME_CASH), "1E+20");
    EXPECT_EQ(Stored(Keys::PLAYER_OFFLINE_TIME), VyTime::Serialize(Now()));
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::LAST_TIME_SAVED)) << "only a save with upload dates itself";
}

TEST_F(SaveGameManagerTest, AnUploadingSaveDatesItselfAndHandsTheCopyToTheBackend) {
    MarkInitialised();
    FakeBackend& backend = time.Backend();
    const PlayerData data = sgm.Load();

    sgm.Save(data, false);
    EXPECT_EQ(backend.uploads, 0);
    // The second argument asks for an upload: the save with false left the backend's count at 0,
    // and this one must raise it by exactly one.
    sgm.Save(data, true);

    EXPECT_EQ(backend.uploads, 1);
    EXPECT_EQ(Stored(Keys::LAST_TIME_SAVED), VyTime::Serialize(Now()));
}

TEST_F(SaveGameManagerTest, EverySaveIsCommittedToDisk) {
    MarkInitialised();
    const PlayerData data = sgm.Load();
    // Taken after Load, so commits made while loading do not count towards the difference.
    const int before = economy.store->SaveCount();

    sgm.Save(data, false);
    EXPECT_EQ(economy.store->SaveCount(), before + 1);
    // A flush commits even though nothing has changed since the save above.
    SaveGameManager::Flush();
    EXPECT_EQ(economy.store->SaveCount(), before + 2);
}

TEST_F(SaveGameManagerTest, MinerRecordsAreWrittenInListOrder) {
    // A record reads id:owned:offlineLevel:notificationSent:wasOwned:version and ends in a
    // semicolon, so this miner becomes 4:25:2:False:True:1; in the text.
    Generator& miner = economy.miner(4);
    miner.generatorsOwned = 25;
    miner.offlineLevel = 2;
    miner.wasOwned = true;
    miner.version = 1;

    SaveGameManager::SaveGenerators();

    const std::string data = Stored(Keys::GENERATOR_DATA);
    EXPECT_EQ(data.rfind("0:0:0:False:False:1;1:0:0:False:False:1;", 0), 0u) << data;
    // The leading semicolon ties the match to a whole record, since a bare 4:25 could also sit
    // inside the record of miner 14. The trailing 5: shows that the next id follows directly.
    EXPECT_NE(data.find(";4:25:2:False:True:1;5:"), std::string::npos) << data;
    // The expected last record is 21 characters long, so this compares the very end of the text
    // and shows that nothing follows miner 41.
    EXPECT_EQ(data.substr(data.size() - 21), "41:0:0:False:False:1;");
}

// One stored text and the state expected in the miner with the given id after loading; name
// becomes the suffix of the test's name.
struct MinerStringCase {
    const char* name;
    const char* data;
    int id;
    int owned;
    int offlineLevel;
    bool wasOwned;
    int version;
};

class MinerStringLoadTest : public SaveGameManagerTest, public ::testing::WithParamInterface<MinerStringCase> {};

TEST_P(MinerStringLoadTest, LoadsTheRecord) {
    const MinerStringCase& c = GetParam();
    PlayerPrefs::SetString(Keys::GENERATOR_DATA, c.data);

    SaveGameManager::LoadGenerators();

    const Generator& miner = economy.miner(c.id);
    EXPECT_EQ(miner.generatorsOwned, c.owned);
    EXPECT_EQ(miner.offlineLevel, c.offlineLevel);
    EXPECT_EQ(miner.wasOwned, c.wasOwned);
    EXPECT_EQ(miner.version, c.version);
}

// The version is taken only from a record of exactly six fields. With five or seven it becomes 1,
// so 3:10:1:False:True:4:9; loads as version 1 and not 4, while its other fields still count. The
// semicolon after the last record may be missing.
INSTANTIATE_TEST_SUITE_P(
    Records, MinerStringLoadTest,
    ::testing::Values(MinerStringCase{"SixFields", "4:25:2:False:True:1;", 4, 25, 2, true, 1},
                      MinerStringCase{"SecondOfTwo", "0:5:0:False:True:1;1:0:0:False:False:2;", 1, 0, 0, false, 2},
                      MinerStringCase{"FirstOfTwo", "0:5:0:False:True:1;1:0:0:False:False:2;", 0, 5, 0, true, 1},
                      MinerStringCase{"FiveFieldsMeanVersionOne", "3:10:1:False:True;", 3, 10, 1, true, 1},
                      MinerStringCase{"SevenFieldsMeanVersionOne", "3:10:1:False:True:4:9;", 3, 10, 1, true, 1},
                      MinerStringCase{"FlagsIgnoreCase", "2:1:0:false:TRUE:3;", 2, 1, 0, true, 3},
                      MinerStringCase{"NoFinalSemicolon", "2:8:1:False:True:2", 2, 8, 1, true, 2}),
    [](const ::testing::TestParamInfo<MinerStringCase>& info) { return info.param.name; });

TEST_F(SaveGameManagerTest, MinersWithoutARecordKeepTheirConstructorState) {
    economy.miner(7).generatorsOwned = 3;  // what the constructor and earlier steps left
    PlayerPrefs::SetString(Keys::GENERATOR_DATA, "0:5:0:True:True:1;");

    SaveGameManager::LoadGenerators();

    EXPECT_EQ(economy.miner(7).generatorsOwned, 3);
    EXPECT_TRUE(economy.miner(0).GetNotificationSent());
    // GeneratorAmount gets an entry, keyed by the id as text, only for a record that was read, so
    // miners without one do not appear in it.
    EXPECT_EQ(SaveGameManager::GeneratorAmount.Get().size(), 1u);
    EXPECT_EQ(SaveGameManager::GeneratorAmount.Get().at("0"), 5);
}

TEST_F(SaveGameManagerTest, DamagedMinerRecordsAreSkippedWithAWarning) {
    // Cloud copies are outside input: every kind of damage must leave the rest of the load intact.
    PlayerPrefs::SetString(Keys::GENERATOR_DATA,
                           "0:5:0:False:True:1;"        // good
                           "1:abc:0:False:True:1;"      // count not a number
                           "2:1:0:maybe:True:1;"        // flag neither True nor False
                           "3:1:0;"                     // too few fields
                           "4:7:1:False:True:x;"        // version not a number
                           "0:99:9:True:True:5;"        // the same id again
                           "garbage;;:::;"              // noise
                           "5:2:1:False:True:2;");      // good after the damage

    ASSERT_NO_THROW(SaveGameManager::LoadGenerators());

    // The first record for an id wins: the later one with 99 is refused, not merged or applied
    // over it.
    EXPECT_EQ(economy.miner(0).generatorsOwned, 5);
    EXPECT_EQ(economy.miner(1).generatorsOwned, 0);
    EXPECT_EQ(economy.miner(2).generatorsOwned, 0);
    EXPECT_EQ(economy.miner(3).generatorsOwned, 0);
    // Owned count 7 was readable, but the bad version came after it. The miner still has 0, so a
    // record must be checked in full before any of it is applied.
    EXPECT_EQ(economy.miner(4).generatorsOwned, 0);
    EXPECT_EQ(economy.miner(5).generatorsOwned, 2);
    EXPECT_EQ(economy.miner(5).version, 2);
    // The warning quotes the damaged record without its semicolon, which lets a maintainer find it
    // in the stored text.
    EXPECT_TRUE(time.log.Contains("Skipping a damaged miner record: \"1:abc:0:False:True:1\""));
    EXPECT_TRUE(time.log.Contains("Skipping a second miner record for id 0"));
}

TEST_F(SaveGameManagerTest, MinerStringRoundTrips) {
    // The ids cover the first, a middle and the last miner. They get 100, 109 and 141 owned and
    // offline levels 0, 9 and 8, and only miner 9 has the notification flag, so swapped records or
    // flags would show.
    for (int id : {0, 9, 41}) {
        Generator& miner = economy.miner(id);
        miner.generatorsOwned = 100 + id;
        miner.offlineLevel = id % 11;
        miner.wasOwned = true;
        miner.SetNotificationSent(id == 9);
    }
    SaveGameManager::SaveGenerators();
    const std::string written = Stored(Keys::GENERATOR_DATA);
    // Clearing the miners first means the values checked below can only have come from the stored
    // string.
    for (int id : {0, 9, 41}) {
        economy.miner(id).generatorsOwned = 0;
        economy.miner(id).offlineLevel = 0;
        economy.miner(id).wasOwned = false;
        economy.miner(id).SetNotificationSent(false);
    }

    SaveGameManager::LoadGenerators();
    // Saving again and comparing the whole text covers every miner and all six fields at once,
    // beyond the few values checked one by one.
    SaveGameManager::SaveGenerators();

    EXPECT_EQ(Stored(Keys::GENERATOR_DATA), written);
    EXPECT_EQ(economy.miner(41).generatorsOwned, 141);
    EXPECT_EQ(economy.miner(9).offlineLevel, 9);
    EXPECT_TRUE(economy.miner(9).GetNotificationSent());
}

TEST_F(SaveGameManagerTest, ASaveWithoutMinersKeepsTheStoredMiners) {
    MarkInitialised();
    PlayerPrefs::SetString(Keys::GENERATOR_DATA, "0:5:0:False:True:1;");
    const PlayerData data = sgm.Load();
    // With no generator manager there is nothing to write, and the save must leave the old text
    // alone instead of replacing it with an empty list, which would wipe the player's miners.
    economy.core.genMan.reset();

    sgm.Save(data, false);

    EXPECT_EQ(Stored(Keys::GENERATOR_DATA), "0:5:0:False:True:1;");
}

TEST_F(SaveGameManagerTest, TheAddonStringPassesThroughLoadAndSave) {
    MarkInitialised();
    PlayerPrefs::SetString(Keys::ADDONS_DATA, "[{\"Id\":\"x\",\"gen\":3}]");
    const PlayerData data = sgm.Load();
    // Deleting the key after Load proves that Save writes back the text Load kept in memory. It
    // must come back character for character.
    PlayerPrefs::DeleteKey(Keys::ADDONS_DATA);

    sgm.Save(data, false);

    EXPECT_EQ(Stored(Keys::ADDONS_DATA), "[{\"Id\":\"x\",\"gen\":3}]");
}

// The warns field separates text that cannot be read, which gives 0 and a log warning naming the
// key, from text that properly reads as its value.
struct DoubleCase {
    const char* stored;
    double expected;
    bool warns;
};

class LoadDoubleTest : public SaveGameManagerTest, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(LoadDoubleTest, ReadsTheStoredText) {
    PlayerPrefs::SetString("SOME_DOUBLE", GetParam().stored);
    EXPECT_EQ(SaveGameManager::LoadDouble("SOME_DOUBLE"), GetParam().expected);
    EXPECT_EQ(time.log.Contains("Unreadable number under SOME_DOUBLE"), GetParam().warns);
}

// A number must use up the whole text: 1.2.3 is refused and reads as 0, not as 1.2.
INSTANTIATE_TEST_SUITE_P(Texts, LoadDoubleTest,
                         ::testing::Values(DoubleCase{"", 0.0, false}, DoubleCase{"0.1", 0.1, false},
                                           DoubleCase{"1E+20", 1e20, false}, DoubleCase{"-2.5", -2.5, false},
                                           DoubleCase{"abc", 0.0, true}, DoubleCase{"1.2.3", 0.0, true}));

TEST_F(SaveGameManagerTest, AMissingDoubleReadsZero) { EXPECT_EQ(SaveGameManager::LoadDouble("ABSENT"), 0.0); }

TEST_F(SaveGameManagerTest, ADamagedPlayerRecordLoadsWithoutThrowing) {
    MarkInitialised();
    PlayerPrefs::SetString(Keys::CASH, "lots");
    PlayerPrefs::SetString(Keys::OFFLINE_TIME, "NaNx");
    // A readable value beside the damaged ones shows that a bad field falls back to 0 alone and
    // does not stop the rest of the record from loading.
    PlayerPrefs::SetInt(Keys::GEMS, 40);

    // Declared outside the macro because ASSERT_NO_THROW runs its statement in a block of its own,
    // and the loaded data is needed afterwards.
    PlayerData data(0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_NO_THROW(data = sgm.Load());

    EXPECT_EQ(data.cash, 0.0);
    EXPECT_EQ(data.secondsGone, 0.0);
    EXPECT_EQ(data.gems, 40);
}

TEST_F(SaveGameManagerTest, QuestRoundTrips) {
    // The arguments are begin, goal, type, generator id, reward type, difficulty and size. Begin
    // is a double kept as text, while difficulty goes into the store as a native float, as the
    // last two checks show.
    SaveGameManager::SaveQuest(0.1, 1e15, "MINE", 12, 3, 0.7f, 4);

    EXPECT_EQ(SaveGameManager::LoadQuestBegin(), 0.1);
    EXPECT_EQ(SaveGameManager::LoadQuestGoal(), 1e15);
    EXPECT_EQ(SaveGameManager::LoadQuestType(), "MINE");
    EXPECT_EQ(SaveGameManager::LoadGenQuestID(), 12);
    EXPECT_EQ(SaveGameManager::LoadRewardType(), 3);
    EXPECT_EQ(SaveGameManager::LoadQuestDifficulty(), 0.7f);
    EXPECT_EQ(SaveGameManager::LoadQuestSize(), 4);
    EXPECT_EQ(Stored(Keys::QUEST_BEGIN), "0.1");
    EXPECT_EQ(PlayerPrefs::GetFloat(Keys::QUEST_DIFFICULTY), 0.7f);
}

TEST_F(SaveGameManagerTest, AQuestNeverSavedReadsEmpty) {
    EXPECT_EQ(SaveGameManager::LoadQuestBegin(), 0.0);
    EXPECT_EQ(SaveGameManager::LoadQuestType(), "");
    EXPECT_EQ(SaveGameManager::LoadQuestSize(), 0);
    EXPECT_EQ(SaveGameManager::LoadQuestDifficulty(), 0.0f);
}

TEST_F(SaveGameManagerTest, AchievementsKeepThreeKeysEach) {
    // Each id yields keys of the form ACHIEVEMENT_id_PROGRESS, _LAST_UNREWARDED and
    // _HIGHEST_UNLOCKED, so changing an id or a suffix loses track of progress already stored. The
    // -1 checks that a negative level survives.
    SaveGameManager::SaveAchievements({{"GEN_3", SavedAchievement{250.5, 2, 4}}, {"TAP_UPGRADE", {0.1, -1, 0}}});

    EXPECT_EQ(Stored("ACHIEVEMENT_GEN_3_PROGRESS"), "250.5");
    EXPECT_EQ(PlayerPrefs::GetInt("ACHIEVEMENT_GEN_3_LAST_UNREWARDED"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("ACHIEVEMENT_GEN_3_HIGHEST_UNLOCKED"), 4);
    EXPECT_EQ(SaveGameManager::LoadAchievementProgress("TAP_UPGRADE"), 0.1);
    EXPECT_EQ(SaveGameManager::LoadAchievementLastUnrewardedLevel("TAP_UPGRADE"), -1);
    EXPECT_EQ(SaveGameManager::LoadAchievementHighestUnlockedReward("GEN_3"), 4);
    EXPECT_EQ(SaveGameManager::LoadAchievementProgress("NEVER_SAVED"), 0.0);
    // A missing level reads as 0, not -1, so callers cannot tell an achievement never saved from
    // one stored at 0.
    EXPECT_EQ(SaveGameManager::LoadAchievementLastUnrewardedLevel("NEVER_SAVED"), 0);
}

TEST_F(SaveGameManagerTest, FlagsAndTheirStoredValues) {
    // Describes one flag: its key, the three functions working on it, the number stored while it
    // is on and the answer given before anything is stored.
    struct Flag {
        const char* key;
        void (*enable)();
        void (*disable)();
        bool (*available)();
        int storedWhenEnabled;
        bool availableWhenMissing;
    };
    // The daily reward is stored the other way round from the rest: 0 means available. A missing
    // key reads as 0, so that reward starts out available while the other three start out
    // unavailable.
    const Flag flags[] = {
        {Keys::FREE_SPIN_AVAILABLE, SaveGameManager::EnableFreeSpin, SaveGameManager::DisableFreeSpin,
         SaveGameManager::IsFreeSpinAvailable, 1, false},
        {Keys::DAILY_REWARD_AVAILABLE, SaveGameManager::EnableDailyReward, SaveGameManager::DisableDailyReward,
         SaveGameManager::IsDailyRewardAvailable, 0, true},
        {Keys::DOUBLE_COINS_AVAILABLE, SaveGameManager::EnableDoubleOfflineCoins,
         SaveGameManager::DisableDoubleOfflineCoins, SaveGameManager::IsDoubleOfflineCoinsAvailable, 1, false},
        {Keys::DAILY_TANK_PERK_DROP_AVAILABLE, SaveGameManager::EnableDailyTankReward,
         SaveGameManager::DisableDailyTankReward, SaveGameManager::IsDailyTankRewardAvailable, 1, false},
    };
    for (const Flag& flag : flags) {
        SCOPED_TRACE(flag.key);
        // Has to come before disable and enable, because the key is absent only until one of them
        // writes it.
        EXPECT_EQ(flag.available(), flag.availableWhenMissing);
        flag.disable();
        EXPECT_FALSE(flag.available());
        // Off is the opposite number: 1 - 1 = 0 for the free spin, but 1 - 0 = 1 for the daily
        // reward.
        EXPECT_EQ(PlayerPrefs::GetInt(flag.key), 1 - flag.storedWhenEnabled);
        flag.enable();
        EXPECT_TRUE(flag.available());
        EXPECT_EQ(PlayerPrefs::GetInt(flag.key), flag.storedWhenEnabled);
    }
}

TEST_F(SaveGameManagerTest, SavingADealKeepsThePreviousOne) {
    SaveGameManager::SaveDailyDeal(2);
    // Saving moves the current deal into the last-deal slot before storing the new one, so after 2
    // and then 3 the current deal is 3 and the last is 2.
    SaveGameManager::SaveDailyDeal(3);
    EXPECT_EQ(SaveGameManager::LoadDailyDeal(), 3);
    EXPECT_EQ(SaveGameManager::LoadLastDailyDeal(), 2);
}

TEST_F(SaveGameManagerTest, TheDailyBonusTimeIsNothingWhenNeverSetOrUnreadable) {
    EXPECT_EQ(SaveGameManager::GetDailyBonusReceivedTime(), std::nullopt);
    SaveGameManager::PlayerReceivedDailyBonus();
    EXPECT_EQ(Stored(Keys::DAILY_BONUS_RECEIVED_TIME), VyTime::Serialize(Now()));
    EXPECT_EQ(VyTime::Serialize(SaveGameManager::GetDailyBonusReceivedTime()), VyTime::Serialize(Now()));

    // Text that is not a date must give the same empty answer as a missing key, so that callers
    // have one case to handle.
    PlayerPrefs::SetString(Keys::DAILY_BONUS_RECEIVED_TIME, "yesterday-ish");
    EXPECT_EQ(SaveGameManager::GetDailyBonusReceivedTime(), std::nullopt);
}

// Sets the boost's stored end relative to the present and reads it back the same way. Reading the
// store directly shows whether a call rewrote the date, which the returned seconds alone would not
// tell.
class AdBoostTest : public SaveGameManagerTest {
protected:
    void StoreEndIn(TimeSpan fromNow) {
        PlayerPrefs::SetString(Keys::AD_BOOST_FINISH_DATE, VyTime::Serialize(Now() + fromNow));
    }
    TimeSpan StoredEndFromNow() { return VyTime::Parse(Stored(Keys::AD_BOOST_FINISH_DATE)) - Now(); }
};

TEST_F(AdBoostTest, RemainingSecondsAreCappedAtOneDay) {
    StoreEndIn(TimeSpan::FromHours(30));
    EXPECT_EQ(SaveGameManager::GetAdBoostRemainingSeconds(), 86'400);
    // Asking for the remaining time also changes the store: an end 30 hours away is pulled back to
    // 24 hours from now. An end within the day, such as 23 hours or 82,800 seconds, is left
    // untouched below.
    EXPECT_EQ(StoredEndFromNow(), TimeSpan::FromHours(24));

    StoreEndIn(TimeSpan::FromHours(23));
    const std::string stored = Stored(Keys::AD_BOOST_FINISH_DATE);
    EXPECT_EQ(SaveGameManager::GetAdBoostRemainingSeconds(), 82'800);
    EXPECT_EQ(Stored(Keys::AD_BOOST_FINISH_DATE), stored);
}

TEST_F(AdBoostTest, AnEndedBoostHasNoSecondsLeft) {
    StoreEndIn(TimeSpan::FromSeconds(-1));
    EXPECT_EQ(SaveGameManager::GetAdBoostRemainingSeconds(), 0);
    // An end equal to the present moment already counts as over, so the boundary gives 0 as well.
    StoreEndIn(TimeSpan::Zero());
    EXPECT_EQ(SaveGameManager::GetAdBoostRemainingSeconds(), 0);
}

TEST_F(AdBoostTest, AddingSecondsStartsAtNowOrExtendsTheRunningBoostUpToOneDay) {
    StoreEndIn(TimeSpan::FromHours(-3));
    SaveGameManager::AddAdBoostRemainingSeconds(14'400);
    // The end had passed three hours ago, so the four hours count from now. Adding them to the old
    // end would have left only one hour.
    EXPECT_EQ(StoredEndFromNow(), TimeSpan::FromSeconds(14'400));

    SaveGameManager::AddAdBoostRemainingSeconds(14'400);
    EXPECT_EQ(StoredEndFromNow(), TimeSpan::FromSeconds(28'800));

    StoreEndIn(TimeSpan::FromHours(20));
    SaveGameManager::AddAdBoostRemainingSeconds(14'400);
    // Twenty hours still running plus four more gives 24 hours, or 86,400 seconds, which lands
    // exactly on the limit.
    EXPECT_EQ(StoredEndFromNow(), TimeSpan::FromSeconds(86'400));
}

TEST_F(AdBoostTest, AdRemovalAlwaysLeavesOneSecond) {
    economy.player().SetPermaRemoveAds(1);
    // The boost ended hours ago, yet the answer is 1 and not 0, so with ads removed a caller
    // testing for seconds left still finds the boost running.
    StoreEndIn(TimeSpan::FromHours(-3));
    EXPECT_EQ(SaveGameManager::GetAdBoostRemainingSeconds(), 1);
}

TEST_F(AdBoostTest, AnUnreadableEndMeansNoBoostEvenWhenTheClockIsCorrectedBack) {
    // The trusted now lies before the device's midnight, where an unreadable date would land.
    time.clock->SetDeviceUtc(DateTime(2024, 3, 5, 1, 0, 0));
    // Taking two hours off 01:00 puts the trusted now at 23:00 on 4 March. An unreadable date that
    // fell back to midnight of 5 March would then lie an hour ahead and wrongly count as a running
    // boost.
    VyTime::offset = TimeSpan::FromHours(2);
    PlayerPrefs::SetString(Keys::AD_BOOST_FINISH_DATE, "??");

    EXPECT_EQ(SaveGameManager::GetAdBoostRemainingSeconds(), 0);
    SaveGameManager::AddAdBoostRemainingSeconds(60);
    // The unreadable end is treated as already over, so the new 60 seconds start from now.
    EXPECT_EQ(StoredEndFromNow(), TimeSpan::FromSeconds(60));
}

TEST_F(SaveGameManagerTest, TheDailyRefreshCheckNeverAnswers) {
    bool answered = false;
    // The flag is read as soon as the call returns, so this pins that the callback is not run
    // during the call; a caller must not wait on its answer.
    SaveGameManager::CheckServerForCanRefreshDailyBonus([&](bool) { answered = true; });
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace persistence_test
