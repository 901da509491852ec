/*
 * Guards the list of preference keys: its size, the uniqueness of its strings, its separation from
 * the unsynced keys, and the exact spelling of several stored names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/PlayerPrefKeys.h"
#include "core/PlayerPrefKeysNotSync.h"

TEST(PlayerPrefKeys, HoldsExactly167DistinctKeysAndThreeUnsyncedOnes) {
    const auto& keys = PlayerPrefKeys::All();
    // Adding or removing a key has to be matched here. The set below then catches two constants
    // that share one string, since a duplicate would make it smaller than the list.
    EXPECT_EQ(keys.size(), 167u);
    const std::set<std::string> distinct(keys.begin(), keys.end());
    EXPECT_EQ(distinct.size(), 167u);

    const auto unsynced = PlayerPrefKeysNotSync::All();
    EXPECT_EQ(unsynced.size(), 3u);
    for (const char* key : unsynced) {
        // A key found in both lists would be synced and excluded from syncing at once.
        EXPECT_EQ(distinct.count(key), 0u) << key;
    }
}

TEST(PlayerPrefKeys, KeepsTheStoredSpellingsOfOddKeys) {
    // Stored data and other clients use these exact strings; none may be "corrected".
    EXPECT_STREQ(PlayerPrefKeys::dailyRewardCurrentDay, "dailyRewardCurrentDay");
    // The macro compares characters, not the addresses of the literals.
    EXPECT_STREQ(PlayerPrefKeys::Settings_Sound_Off, "Settings_Sound_Off");
    EXPECT_STREQ(PlayerPrefKeys::Has_Unused_Premium_Spin, "Has_Unused_Premium_Spin");
    EXPECT_STREQ(PlayerPrefKeys::VEHICLE_PERK_POLICE_NEIGHBORHOOD_PATROLE, "VEHICLE_PERK_POLICE_NEIGHBORHOOD_PATROLE");
    EXPECT_STREQ(PlayerPrefKeys::VEHICLE_PERK_ICE_CREAM_TRUCK_LOVE_FOR_ICESCREAM,
                 "VEHICLE_PERK_ICE_CREAM_TRUCK_LOVE_FOR_ICESCREAM");
    EXPECT_STREQ(PlayerPrefKeys::LocalSaveFileID, "LocalSaveFileID");
    EXPECT_STREQ(PlayerPrefKeys::HasSeenVPTutorial1, "HasSeenVPTutorial1");
    EXPECT_STREQ(PlayerPrefKeys::MOST_LIFETIME_CASH, "MOST_LIFETIME_CASH");
    EXPECT_STREQ(PlayerPrefKeysNotSync::APPLE_SIGN_ID_TOKEN, "APPLE_SIGN_ID_TOKEN");
}
