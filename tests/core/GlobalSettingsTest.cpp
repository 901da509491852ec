/*
 * Checks how the vibration, autotapper, sound, music and notification options read through
 * GlobalSettings and which integers they leave in the preference store. A test first opens a
 * ScopedPreferenceStore, then calls Init or the setters and compares the getters or the stored
 * keys.
 */
#include <gtest/gtest.h>

#include "core/GlobalSettings.h"
#include "core/PlayerPrefKeys.h"
#include "support/ScopedPreferenceStore.h"

namespace {

struct AllFive {
    bool vibration, autotapper, sfx, music, notifications;
    bool operator==(const AllFive&) const = default;
};

AllFive Read() {
    return {GlobalSettings::IsVibrationOn(), GlobalSettings::IsAutotapperOn(), GlobalSettings::IsSfxOn(),
            GlobalSettings::IsMusicOn(), GlobalSettings::IsNotificationsOn()};
}

}  // namespace

TEST(GlobalSettings, FreshStoreReadsDefaultsBeforeAndAfterInit) {
    testing_support::ScopedPreferenceStore store;
    // With nothing stored, the two enabled-style flags read off, while the three off-style flags
    // read on because no off flag is set.
    EXPECT_EQ(Read(), (AllFive{false, false, true, true, true}));
    GlobalSettings::Init();
    EXPECT_EQ(Read(), (AllFive{true, true, true, true, true}));
    EXPECT_EQ(store->GetInt(PlayerPrefKeys::SETTINGS_INITIALIZED), 1);
}

TEST(GlobalSettings, SecondInitKeepsThePlayersChoices) {
    testing_support::ScopedPreferenceStore store;
    GlobalSettings::Init();
    GlobalSettings::SetIsVibrationOn(false);
    GlobalSettings::SetIsAutotapperOn(false);
    // The initialized flag is already 1, so this call must leave the values alone; writing the
    // defaults again would turn both options back on.
    GlobalSettings::Init();
    EXPECT_FALSE(GlobalSettings::IsVibrationOn());
    EXPECT_FALSE(GlobalSettings::IsAutotapperOn());
}

TEST(GlobalSettings, InvertedOptionsAreStoredAsOffFlags) {
    testing_support::ScopedPreferenceStore store;
    GlobalSettings::SetIsMusicOn(false);
    GlobalSettings::SetIsSfxOn(true);
    GlobalSettings::SetIsNotificationsOn(false);
    EXPECT_EQ(store->GetInt(PlayerPrefKeys::Settings_Music_Off), 1);
    EXPECT_EQ(store->GetInt(PlayerPrefKeys::Settings_Sound_Off), 0);
    EXPECT_EQ(store->GetInt(PlayerPrefKeys::Settings_Notifications_Off), 1);
}

TEST(GlobalSettings, AnyStoredValueButTheOnValueReadsOff) {
    testing_support::ScopedPreferenceStore store;
    // The value 2 reads off under both senses: music needs an off flag of 0, vibration an enabled
    // flag of 1.
    store->SetInt(PlayerPrefKeys::Settings_Music_Off, 2);
    store->SetInt(PlayerPrefKeys::SETTINGS_VIBRATION_ENABLED, 2);
    EXPECT_FALSE(GlobalSettings::IsMusicOn());
    EXPECT_FALSE(GlobalSettings::IsVibrationOn());
}
