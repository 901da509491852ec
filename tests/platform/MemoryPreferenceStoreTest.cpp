/*
 * Checks PlayerPrefs with a ScopedPreferenceStore in place: a missing key gives the caller's
 * default, and an int read as a string comes back as its text.
 */
#include <gtest/gtest.h>

#include "platform/PlayerPrefs.h"
#include "support/ScopedPreferenceStore.h"

namespace {

TEST(PlayerPrefs, ReadsDefaultsForMissingKeysAndOtherKindsThroughTheirText) {
    testing_support::ScopedPreferenceStore store;
    platform::PlayerPrefs::SetInt("A", 3);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("A"), 3);
    EXPECT_EQ(platform::PlayerPrefs::GetString("A", "none"), "3");
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    platform::PlayerPrefs::DeleteKey("A");
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("A"));
}

}  // namespace
