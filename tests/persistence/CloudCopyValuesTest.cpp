// What a hostile or damaged cloud copy can do to the local store: unreadable values change
// nothing, raise-only purchases never fall, and a copy without one readable value is no copy.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/PlayerPrefKeys.h"
#include "persistence/BackendHandlerWorld.h"
#include "persistence/CloudDataTable.h"
#include "platform/PlayerPrefs.h"

namespace backend_handler_test {
namespace {

using platform::PlayerPrefs;

std::string Entry(const std::string& key, const std::string& value) { return key + kSection + value + "#"; }

TEST(CloudCopyValues, UnreadableValuesChangeNothingAndRaiseOnlyKeysOnlyRise) {
    testing_support::BackendClientWorld world;
    const struct {
        const char* key;
        const char* cloud;
        int expected;  // the local value is 1 (QUEST_SIZE, GEMS: 40)
    } cases[] = {
        {"PERMA_REMOVE_ADS", "", 1},
        {"PERMA_REMOVE_ADS", "abc", 1},
        {"PERMA_REMOVE_ADS", "1.5", 1},
        {"PERMA_REMOVE_ADS", "2147483648", 1},
        {"PERMA_REMOVE_ADS", "0", 1},
        {"MAX_FREE_GEMS", "", 1},
        {"MAX_FREE_GEMS", "x9", 1},
        {"MAX_FREE_GEMS", "4", 4},
        {"PERMA_BOOST_AUTO_MINER", "1.5", 1},
        {"PERMA_BOOST_AUTO_MINER", "-1", 1},
        {"PERMA_BOOST_AUTO_MINER", "6", 6},
        {"GEMS", "abc", 40},                   // an ordinary integer keeps its value too
        {"GEMS", "9223372036854775807", 40},
        {"GEMS", "12", 12},                    // and follows a readable cloud value down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- \"" + c.cloud + "\"");
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(c.key, std::string(c.key) == "GEMS" ? 40 : 1);
        // A readable neighbour makes this a real copy, so only the value's own rule decides.
        CloudDataTable::LoadBlob(Entry("TutorialCompleted", "1") + Entry(c.key, c.cloud));
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.expected);
        EXPECT_EQ(PlayerPrefs::GetInt("TutorialCompleted"), 1);
    }

    // The float of the copy: unreadable or beyond the float range, the local one stays.
    for (const char* cloud : {"", "abc", "NaN", "1e39", "Infinity"}) {
        PlayerPrefs::SetFloat("QUEST_DIFFICULTY", 0.25f);
        CloudDataTable::LoadBlob(Entry("TutorialCompleted", "1") + Entry("QUEST_DIFFICULTY", cloud));
        EXPECT_EQ(PlayerPrefs::GetFloat("QUEST_DIFFICULTY"), 0.25f) << cloud;
    }
    EXPECT_TRUE(world.log.Contains("Cloud value of QUEST_DIFFICULTY"));

    // The whole numbers inside the achievement entry follow the same rule.
    PlayerPrefs::SetInt("ACHIEVEMENT_TAP_LAST_UNREWARDED", 2);
    PlayerPrefs::SetInt("ACHIEVEMENT_TAP_HIGHEST_UNLOCKED", 3);
    CloudDataTable::LoadBlob(Entry("ACHIEVEMENT_DATA", "TAP:12.5:x:4.5;"));
    EXPECT_EQ(PlayerPrefs::GetString("ACHIEVEMENT_TAP_PROGRESS"), "12.5");
    EXPECT_EQ(PlayerPrefs::GetInt("ACHIEVEMENT_TAP_LAST_UNREWARDED"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("ACHIEVEMENT_TAP_HIGHEST_UNLOCKED"), 3);
    EXPECT_FALSE(world.log.Contains("9223372036854775807")) << "the refused value is not logged";
}

struct JunkCopy {
    const char* name;
    std::string data;
};

void PrintTo(const JunkCopy& copy, std::ostream* out) { *out << copy.name; }

class UnreadableCloudCopyTest : public BackendHandlerTest, public ::testing::WithParamInterface<JunkCopy> {};

// The copy of another device, newer than anything this device matched: the rule takes it, unless
// none of it reads.
TEST_P(UnreadableCloudCopyTest, IsNoCopyAndTheLocalStateStays) {
    PlayerPrefs::SetInt(PlayerPrefKeys::FIRSTSTART, 1);
    PlayerPrefs::SetInt(PlayerPrefKeys::GEMS, 50);
    PlayerPrefs::SetString(PlayerPrefKeys::CASH, "12345.5");
    PlayerPrefs::SetInt(PlayerPrefKeys::PERMA_REMOVE_ADS, 1);
    WriteCloud(3, "03/05/2024 11:00:00", GetParam().data);

    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    ASSERT_TRUE(Pump([&] { return world.calls.preStart > 0; })) << "the game still starts";
    Settle();

    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::GEMS), 50);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::CASH), "12345.5");
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::PERMA_REMOVE_ADS), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::FIRSTSTART), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::LocalSaveFileID), 0) << "the local copy matches no cloud version";
    EXPECT_TRUE(world.log.Contains("holds no readable value; the local state is kept"));
    EXPECT_EQ(world.calls.preStart, 1) << "the game still starts";
    EXPECT_EQ(world.calls.reloads, 0);
}

TEST_P(UnreadableCloudCopyTest, LeavesAFreshInstallFresh) {
    WriteCloud(3, "03/05/2024 11:00:00", GetParam().data);

    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    ASSERT_TRUE(Pump([&] { return world.calls.preStart > 0; })) << "the game still starts";
    Settle();

    // Nothing written: the first load still finds a fresh store and starts with its 10 gems.
    EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefKeys::GEMS));
    EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefKeys::FIRSTSTART));
    EXPECT_EQ(world.calls.preStart, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, UnreadableCloudCopyTest,
    ::testing::Values(JunkCopy{"Empty", ""}, JunkCopy{"Junk", "garbage!%%\x01~~"},
                      JunkCopy{"KeysWithoutValues", "GEMS" + kSection + "#CASH" + kSection + "#FIRSTSTART" + kSection + "#"},
                      JunkCopy{"SeparatorsRemoved", "GEMS50CASH12345.5FIRSTSTART1"},
                      JunkCopy{"OnlyUnreadableNumbers", "GEMS" + kSection + "abc#PERMA_REMOVE_ADS" + kSection + "1.5#"},
                      JunkCopy{"OnlyKeysOutsideTheTable", "IS_BANNED" + kSection + "1#LocalSaveFileID" + kSection + "9#"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace backend_handler_test
