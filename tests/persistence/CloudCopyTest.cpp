/*
 * Pins down the text form of the cloud copy, what loading it does to the local store, and the rule
 * that chooses between two copies. Building, escaping, parsing and loading go through
 * CloudDataTable, whose blob is a run of key, divider, value and '#'. CloudConflictRule takes its
 * facts as plain values, so its table needs no server or login. State lives in the store and in
 * the static device list of PlayFabHandler; the tests count on starting with an empty store, no
 * list and the clock at 03/05/2024 12:00:00.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/PlayerPrefKeys.h"
#include "persistence/CloudConflictRule.h"
#include "persistence/CloudDataTable.h"
#include "persistence/DeviceIDLoginList.h"
#include "persistence/PlayFabHandler.h"
#include "platform/DeviceInfo.h"
#include "platform/PlayerPrefs.h"
#include "support/BackendClientWorld.h"

namespace {

using platform::PlayerPrefs;
// Spelled as its two UTF-8 bytes, so the value does not depend on how the source file is encoded.
const std::string kSection = "\xC2\xA7";  // the key-value divider

class CloudCopyTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the world is set up before the body runs
    // and torn down after it.
    testing_support::BackendClientWorld world;
};

TEST_F(CloudCopyTest, TheTableHoldsEverySyncedKeyOnceWithItsType) {
    const auto& entries = CloudDataTable::Entries();
    ASSERT_EQ(entries.size(), CloudDataTable::EntryCount);
    std::set<std::string> keys;
    int strings = 0;
    for (const auto& entry : entries) {
        keys.insert(entry.key);
        strings += entry.type == CloudDataType::String ? 1 : 0;
    }
    // The set drops duplicates, so equal sizes mean no key is listed twice.
    EXPECT_EQ(keys.size(), entries.size());
    EXPECT_EQ(strings, 27);
    EXPECT_EQ(*CloudDataTable::TypeOf("QUEST_DIFFICULTY"), CloudDataType::Float);
    EXPECT_EQ(std::string(entries.front().key), "HighestLevelEver");
    EXPECT_EQ(std::string(entries.back().key), "ACHIEVEMENT_DATA");
    // These keys describe this install or its sync state. TypeOf answers with an empty optional
    // for them, which keeps them out of the exchange.
    for (const char* local : {"LocalSaveFileID", "LocalDataSuccessfullyUploaded", "IS_BANNED", "LAST_TIME_SAVED",
                              "LoggedInWithDeviceID", "UserPlayFabID", "VEHICLE_RESKILL_COST", "DeleteAllAtStart"}) {
        EXPECT_FALSE(CloudDataTable::TypeOf(local)) << local;
    }
}

TEST_F(CloudCopyTest, AFreshStoreReadsZeroEmptyAndTheFloatText) {
    EXPECT_EQ(CloudDataTable::ReadLocal({"GEMS", CloudDataType::Integer}), "0");
    EXPECT_EQ(CloudDataTable::ReadLocal({"CASH", CloudDataType::String}), "");
    EXPECT_EQ(CloudDataTable::ReadLocal({"QUEST_DIFFICULTY", CloudDataType::Float}), "0");
    PlayerPrefs::SetFloat("QUEST_DIFFICULTY", 0.2f);
    // The float is written in its short form, not as the 0.200000003 that 0.2f really holds.
    EXPECT_EQ(CloudDataTable::ReadLocal({"QUEST_DIFFICULTY", CloudDataType::Float}), "0.2");
    const std::string blob = CloudDataTable::BuildBlob({{"GEMS", "0"}, {"CASH", ""}});
    // An empty value still gets its divider, and the last entry ends in '#' like the others.
    EXPECT_EQ(blob, "GEMS" + kSection + "0#CASH" + kSection + "#");
}

TEST_F(CloudCopyTest, SeparatorsInsideATextSurviveTheRoundTrip) {
    // Both separators, a literal %23 and a trailing percent sign: an escape that left its own
    // marker character alone would bring this text back changed.
    const std::string tricky = "a#b" + kSection + "c%23d%";
    const std::string blob = CloudDataTable::BuildBlob({{"QUEST_TYPE", tricky}, {"GEMS", "7"}});
    const auto entries = CloudDataTable::ParseBlob(blob);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].second, tricky);
    EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"GEMS", "7"}));
    // A value without separators travels exactly as the older copies carried it.
    EXPECT_EQ(CloudDataTable::Escape("12:3:1;GEN_0"), "12:3:1;GEN_0");

    CloudDataTable::LoadBlob(blob);
    EXPECT_EQ(PlayerPrefs::GetString("QUEST_TYPE"), tricky);
    EXPECT_EQ(PlayerPrefs::GetInt("GEMS"), 7);
}

TEST_F(CloudCopyTest, LoadingTakesOnlyTableKeysTypedByTheTable) {
    PlayerPrefs::SetInt("LocalSaveFileID", 3);
    const std::string blob = "IS_BANNED" + kSection + "1#LocalSaveFileID" + kSection + "99#DeleteAllAtStart" + kSection +
                             "1#GEMS" + kSection + "12#CASH" + kSection + "1.5E+20#NoDivider#TAP_LEVEL" + kSection +
                             "x#QUEST_DIFFICULTY" + kSection + "0.35#";
    // Four matches GEMS, CASH, TAP_LEVEL and QUEST_DIFFICULTY: an entry under a table key counts
    // even when its value is refused.
    EXPECT_EQ(CloudDataTable::LoadBlob(blob), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("IS_BANNED"));
    // Taking the 99 would make this device claim a match with a cloud version it never loaded, and
    // the conflict rule compares that number.
    EXPECT_EQ(PlayerPrefs::GetInt("LocalSaveFileID"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("DeleteAllAtStart"));
    EXPECT_EQ(PlayerPrefs::GetInt("GEMS"), 12);
    EXPECT_EQ(PlayerPrefs::GetString("CASH"), "1.5E+20");
    EXPECT_FALSE(PlayerPrefs::HasKey("TAP_LEVEL"));  // an unreadable integer changes nothing
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("QUEST_DIFFICULTY"), 0.35f);
    EXPECT_TRUE(world.log.Contains("IS_BANNED"));
}

TEST_F(CloudCopyTest, RaiseOnlyKeysNeverLower) {
    struct Case {
        int local;
        std::string cloud;
        int expected;
    };
    // The local value is set again for each case. A cloud 1 leaves a local 2 alone, a cloud 2
    // lifts a local 1, and unreadable text leaves the 4 as it was.
    for (const Case& c : {Case{2, "1", 2}, Case{1, "2", 2}, Case{3, "3", 3}, Case{4, "bad", 4}}) {
        PlayerPrefs::SetInt("PERMA_REMOVE_ADS", c.local);
        CloudDataTable::LoadBlob("PERMA_REMOVE_ADS" + kSection + c.cloud + "#");
        EXPECT_EQ(PlayerPrefs::GetInt("PERMA_REMOVE_ADS"), c.expected) << c.local << " vs " << c.cloud;
    }
    // An ordinary integer follows the cloud down.
    PlayerPrefs::SetInt("GEMS", 50);
    CloudDataTable::LoadBlob("GEMS" + kSection + "10#");
    EXPECT_EQ(PlayerPrefs::GetInt("GEMS"), 10);
}

TEST_F(CloudCopyTest, AchievementDataBecomesThreeKeysPerRecord) {
    const std::string text =
        CloudDataTable::BuildAchievementData({{"TAP", 1e20, -1, 4}, {"GEN_0", 12.5, 2, 1}});
    // The order in a record is name, progress, last unrewarded, highest unlocked; ':' parts the
    // fields and ';' ends the record.
    EXPECT_EQ(text, "TAP:1E+20:-1:4;GEN_0:12.5:2:1;");
    // The appended record has two fields instead of four. It is skipped without spoiling the good
    // records before it.
    CloudDataTable::LoadBlob("ACHIEVEMENT_DATA" + kSection + text + "BROKEN:1;#");
    EXPECT_EQ(PlayerPrefs::GetString("ACHIEVEMENT_TAP_PROGRESS"), "1E+20");
    EXPECT_EQ(PlayerPrefs::GetInt("ACHIEVEMENT_TAP_LAST_UNREWARDED"), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("ACHIEVEMENT_GEN_0_HIGHEST_UNLOCKED"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("ACHIEVEMENT_BROKEN_PROGRESS"));
}

// The decision on a read that another device (or none) uploaded last, unless stated.
struct DecisionCase {
    const char* name;
    CloudReadFacts facts;
    CloudReadOutcome expected;
};

// The baseline is a game that has been started and whose last upload is unconfirmed (-1). The
// cloud time keeps its default, which the "no cloud time" case relies on.
CloudReadFacts Other(std::int64_t local, std::uint32_t cloud) {
    CloudReadFacts facts;
    facts.cloudDevice = "other";
    facts.thisDevice = "this";
    facts.localSaveFileID = local;
    facts.dataVersion = cloud;
    facts.localLastTimeSaved = "03/05/2024 12:00:00";
    facts.firstStart = 1;
    facts.localDataSuccessfullyUploaded = -1;
    return facts;
}

// Works on its own copy of the facts. It also sets the upload flag, back to -1 unless told
// otherwise, so a flag set earlier is lost here.
CloudReadFacts With(CloudReadFacts facts, const char* cloudTime, int uploaded = -1) {
    facts.cloudLastTimeSaved = cloudTime;
    facts.localDataSuccessfullyUploaded = uploaded;
    return facts;
}

TEST_F(CloudCopyTest, TheConflictRuleTable) {
    CloudReadFacts sameDevice5 = Other(5, 9);
    sameDevice5.cloudDevice = "this";
    CloudReadFacts sameDevice0 = Other(0, 3);
    sameDevice0.cloudDevice = "this";
    CloudReadFacts migrated = Other(9, 4);
    migrated.forceConflictResolutionAfterMigration = true;
    // The same times and confirmed upload as the LoadCloud case below. The one difference is that
    // a cloud copy was already loaded in this process, which turns the outcome into
    // OverwriteAndReload.
    CloudReadFacts secondRead = With(Other(4, 7), "03/05/2024 12:00:00", 1);
    secondRead.loadedFromCloudThisSession = true;
    CloudReadFacts neverStarted = With(Other(4, 7), "03/05/2024 11:59:29");
    neverStarted.firstStart = 0;

    // A higher cloud version alone does not decide. On the same device a local 5 stands against a
    // cloud 9, while a local 0 means never synced and loads. For another device at 4 vs 7 the save
    // times count: with the local save at 12:00:00, a cloud save at 11:59:30 still loads, but one
    // second earlier the player is asked. At equal times an unconfirmed upload keeps the local
    // copy.
    const DecisionCase cases[] = {
        {"same device, local 5, cloud 9", sameDevice5, CloudReadOutcome::KeepLocal},
        {"same device, never synced", sameDevice0, CloudReadOutcome::LoadCloud},
        {"other device, empty account", Other(0, 0), CloudReadOutcome::KeepLocal},
        {"other device, never synced", Other(0, 3), CloudReadOutcome::LoadCloud},
        {"other device, 4 vs 4", Other(4, 4), CloudReadOutcome::KeepLocal},
        {"identity moved", migrated, CloudReadOutcome::AskPlayer},
        {"4 vs 7, cloud 31 s older", With(Other(4, 7), "03/05/2024 11:59:29"), CloudReadOutcome::AskPlayer},
        {"4 vs 7, cloud 31 s older, never started", neverStarted, CloudReadOutcome::LoadCloud},
        {"4 vs 7, cloud 30 s older", With(Other(4, 7), "03/05/2024 11:59:30"), CloudReadOutcome::LoadCloud},
        {"4 vs 7, same time, upload unconfirmed", With(Other(4, 7), "03/05/2024 12:00:00", -1),
         CloudReadOutcome::KeepLocal},
        {"4 vs 7, same time, upload confirmed", With(Other(4, 7), "03/05/2024 12:00:00", 1),
         CloudReadOutcome::LoadCloud},
        {"4 vs 7, second read this process", secondRead, CloudReadOutcome::OverwriteAndReload},
        {"4 vs 7, no cloud time", Other(4, 7), CloudReadOutcome::LoadCloud},
    };
    for (const DecisionCase& c : cases) {
        EXPECT_EQ(CloudConflictRule::Decide(c.facts), c.expected) << c.name;
    }
}

TEST_F(CloudCopyTest, ConflictTextsOfBothCopies) {
    PlayerPrefs::SetInt("PLAYER_LEVEL", 4);
    PlayerPrefs::SetInt("PRESTIGE_LEVEL", 12345);
    PlayerPrefs::SetString("LAST_TIME_SAVED", "03/07/2024 21:05:00");
    const SyncConflictTexts texts = CloudConflictRule::BuildConflictTexts(
        {{"data", "PLAYER_LEVEL" + kSection + "9#GEMS" + kSection + "2500#PRESTIGE_LEVEL" + kSection + "x#"},
         {"LAST_TIME_SAVED", "03/08/2024 09:05:00"}});
    // Levels are stored from zero and shown from one: the local 4 reads as 5, the cloud 9 as 10.
    EXPECT_EQ(texts.localLevel, "5");
    EXPECT_EQ(texts.localResets, "12,345");
    EXPECT_EQ(texts.localGems, "10");  // a fresh store
    // Stored times use the 24-hour clock, the shown ones the 12-hour clock without seconds, so
    // 21:05:00 becomes 09:05 PM.
    EXPECT_EQ(texts.localDate, "03/07/2024 09:05 PM");
    EXPECT_EQ(texts.cloudLevel, "10");
    // An unreadable number in the cloud copy is shown as 0. It does not borrow the local 12,345,
    // which would make the two copies look alike.
    EXPECT_EQ(texts.cloudResets, "0");
    EXPECT_EQ(texts.cloudGems, "2,500");
    EXPECT_EQ(texts.cloudDate, "03/08/2024 09:05 AM");
}

TEST_F(CloudCopyTest, TheDeviceListTravelsAsCompactJson) {
    DeviceIDLoginList list;
    list.deviceIDs.emplace_back("a1", "03/05/2024 12:00:00");
    // Compares the exact text, so member names, their order and the lack of spaces are all part of
    // the format.
    EXPECT_EQ(list.ToJson(), R"({"deviceIDs":[{"deviceID":"a1","loginDateTime":"03/05/2024 12:00:00"}]})");
    const auto back = DeviceIDLoginList::FromJson(list.ToJson());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->deviceIDs.size(), 1u);
    EXPECT_EQ(back->deviceIDs[0].loginDateTime, "03/05/2024 12:00:00");
    // Text that does not parse gives an empty optional, which callers can tell from a list without
    // entries.
    EXPECT_FALSE(DeviceIDLoginList::FromJson("not json"));
}

TEST_F(CloudCopyTest, CrossDeviceWithinSevenDays) {
    EXPECT_FALSE(PlayFabHandler::IsCrossDevicePlayer());  // no list before the first read
    struct Case {
        const char* first;
        const char* second;
        bool expected;
    };
    // Now is 03/05/2024 12:00:00.
    for (const Case& c : {Case{"03/04/2024 12:00:00", "02/28/2024 12:00:00", true},
                          Case{"03/04/2024 12:00:00", "02/26/2024 12:00:00", false}}) {
        PlayFabHandler::deviceIDLoginList = DeviceIDLoginList{};
        // The phone was seen one day ago in both cases. The tablet's 02/28 is six days back, as
        // 2024 has a 02/29, and counts; 02/26 is eight days back and does not, which leaves one
        // recent device.
        PlayFabHandler::deviceIDLoginList->deviceIDs = {{"phone", c.first}, {"tablet", c.second}};
        EXPECT_EQ(PlayFabHandler::IsCrossDevicePlayer(), c.expected) << c.second;
    }
    // This device's own entry counts as read now, whatever its date says.
    PlayFabHandler::deviceIDLoginList->deviceIDs = {{"phone", "02/01/2024 12:00:00"}};
    // Adds this device stamped with the current time. The phone's entry is over a month old, so
    // this is the first recent one.
    PlayFabHandler::AddDeviceID(platform::DeviceInfo::UniqueIdentifier());
    EXPECT_EQ(PlayFabHandler::deviceIDLoginList->deviceIDs.back().loginDateTime, "03/05/2024 12:00:00");
    // Four days old, hence the second recent device, which is what makes the player cross-device.
    PlayFabHandler::deviceIDLoginList->deviceIDs.emplace_back("tablet", "03/01/2024 12:00:00");
    EXPECT_TRUE(PlayFabHandler::IsCrossDevicePlayer());
}

}  // namespace
