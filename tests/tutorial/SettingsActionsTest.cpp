/*
 * Checks what each settings button changes, which outside effects it asks for and in what order,
 * and how the labels follow. SettingsActions reads and writes GlobalSettings and PlayerPrefs,
 * which run here on a scoped preference store, and sends everything else through the effects
 * interface. The recording implementation turns those requests into one ordered list of strings
 * that the tests compare whole, so an extra, missing or swapped call fails. Labels are computed on
 * request from the current settings and the player record.
 */
#include "tutorial/SettingsActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalSettings.h"
#include "platform/PlayerPrefs.h"
#include "support/ScopedPreferenceStore.h"

namespace {

// Clicks and links are kept apart from the ordered list, so the expected sequences contain only
// the effects that matter to them.
class RecordingEffects : public ISettingsEffects {
public:
    void PlayClick() override { ++clicks; }
    void SetCategoryVolume(const std::string& category, float volume) override {
        // The cast drops the fraction, which suits the on and off volumes 1 and 0; a volume of 0.5
        // would be logged as 0.
        calls.push_back(category + "=" + std::to_string(static_cast<int>(volume)));
    }
    void PlayGameplayMusic() override { calls.push_back("music"); }
    void RequestNotificationPermission() override { calls.push_back("permission"); }
    void RescheduleNotifications() override { calls.push_back("reschedule"); }
    void CancelNotifications() override { calls.push_back("cancel"); }
    void TrackEvent(const std::string& event) override { calls.push_back("track " + event); }
    void LogAppEvent(const std::string& name, const std::string& type) override {
        calls.push_back("app " + name + "/" + type);
    }
    void ClosePopup() override { calls.push_back("close"); }
    void OpenShopAtPermanents() override { calls.push_back("shop permanents"); }
    bool OpenUrl(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    void Quit() override { calls.push_back("quit"); }
    void AskToConfirmReset() override { calls.push_back("confirm?"); }

    std::vector<std::string> calls;
    std::vector<std::string> urls;
    int clicks = 0;
};

class SettingsActionsTest : public ::testing::Test {
protected:
    // Declared first so that the scoped store is in place before the other members are built, and
    // destroyed last.
    testing_support::ScopedPreferenceStore store;
    RecordingEffects effects;
    SettingsActions::Player player;
    SettingsActions settings{effects,
                             [this] { return player; },
                             {"https://example.org/terms", "https://example.org/privacy", "help@example.org"},
                             {"Desk 1", "Linux", "1.7.4"}};

    // Runs after the members are constructed, so the settings are loaded from the scoped store and
    // not from real preferences.
    void SetUp() override { GlobalSettings::Init(); }
};

TEST_F(SettingsActionsTest, MusicOffThenOnRestoresVolumeAndMusic) {
    // Fixes the starting state, since the expected sequence depends on the first press switching
    // music off.
    GlobalSettings::SetIsMusicOn(true);
    settings.MusicTogglePressed();
    EXPECT_EQ(settings.CheckLabels().music, "MUSIC: <color=#FF7800>OFF</color>");
    settings.MusicTogglePressed();
    EXPECT_EQ(settings.CheckLabels().music, "MUSIC: <color=yellow>ON</color>");
    // Each press sets the volume first and then asks for the music, also when switching off.
    const std::vector<std::string> expected{"Music=0", "music", "Music=1", "music"};
    EXPECT_EQ(effects.calls, expected);
}

TEST_F(SettingsActionsTest, EachSwitchFlipsItsSettingAndLabel) {
    struct Case {
        // The action, its getter and its label are held as pointers, so one loop can run the same
        // check on every switch in the table.
        void (SettingsActions::*press)();
        bool (*read)();
        std::string SettingsActions::Labels::*label;
        const char* prefix;
    };
    // Without the permanent, a press on the auto tapper opens the shop and does not flip the
    // switch, so its row would fail.
    player.permaAutoTapperLevel = 1;
    const std::vector<Case> cases{
        {&SettingsActions::SoundTogglePressed, &GlobalSettings::IsSfxOn, &SettingsActions::Labels::sound, "SOUND: "},
        {&SettingsActions::NotificationsTogglePressed, &GlobalSettings::IsNotificationsOn,
         &SettingsActions::Labels::notifications, "NOTIFICATIONS: "},
        {&SettingsActions::HapticTogglePressed, &GlobalSettings::IsVibrationOn, &SettingsActions::Labels::haptics,
         "HAPTIC FEEDBACK: "},
        {&SettingsActions::AutotapperTogglePressed, &GlobalSettings::IsAutotapperOn,
         &SettingsActions::Labels::autoTapper, "AUTO TAPPER: "},
    };
    for (const Case& c : cases) {
        // Two presses cover both directions whatever value the setting starts with.
        for (int press = 0; press < 2; ++press) {
            const bool before = c.read();
            (settings.*c.press)();
            EXPECT_NE(c.read(), before) << c.prefix;
            EXPECT_EQ(settings.CheckLabels().*c.label,
                      std::string(c.prefix) + (c.read() ? SettingsActions::On : SettingsActions::Off));
        }
    }
}

TEST_F(SettingsActionsTest, NotificationsSwitchAsksPermissionOrCancelsAndReports) {
    GlobalSettings::SetIsNotificationsOn(false);
    settings.NotificationsTogglePressed();
    // Switching on asks for permission before rescheduling.
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"permission", "reschedule"}));
    effects.calls.clear();
    settings.NotificationsTogglePressed();
    // Switching off reports to both event channels and then cancels the notifications.
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"track NOTIFICATION_OPTIONS_OFF",
                                                       "app notifications_off/options", "cancel"}));
}

TEST_F(SettingsActionsTest, AutoTapperWithoutThePermanentOpensTheShopAndKeepsTheSwitch) {
    player.permaAutoTapperLevel = 0;
    GlobalSettings::SetIsAutotapperOn(true);
    // The stored switch is on, but at level 0 the label still reads OFF: it shows the effective
    // state, not the stored one.
    EXPECT_EQ(settings.CheckLabels().autoTapper, "AUTO TAPPER: <color=#FF7800>OFF</color>");
    settings.AutotapperTogglePressed();
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"close", "shop permanents"}));
    // The press was diverted to the shop, so the stored choice survives and can take effect once
    // the permanent is owned.
    EXPECT_TRUE(GlobalSettings::IsAutotapperOn());

    player.permaAutoTapperLevel = 4;
    GlobalSettings::SetIsAutotapperOn(false);
    settings.AutotapperTogglePressed();
    EXPECT_EQ(settings.CheckLabels().autoTapper, "AUTO TAPPER: <color=yellow>ON</color>");
}

TEST_F(SettingsActionsTest, BackupAndIdLabels) {
    EXPECT_EQ(settings.CheckLabels().cloudBackup, "CLOUD BACKUP: <color=#FF7800>OFF</color>");
    // An empty id gives an empty label, not a prefix with nothing after it.
    EXPECT_EQ(settings.CheckLabels().playFabId, "");
    player = {0, true, "ABC123"};
    EXPECT_EQ(settings.CheckLabels().cloudBackup, "CLOUD BACKUP: <color=yellow>ON</color>");
    EXPECT_EQ(settings.CheckLabels().playFabId, "PlayFab ID: ABC123");
}

TEST_F(SettingsActionsTest, FeedbackMailCarriesEscapedSubjectAndDeviceInfo) {
    settings.FeedbackButtonPressed();
    ASSERT_EQ(effects.urls.size(), 1u);
    const std::string& link = effects.urls[0];
    EXPECT_EQ(link.rfind("mailto:help@example.org?subject=Glimmerfold%20Feedback&body=", 0), 0u) << link;
    // Spaces must be written as %20. The plus sign stands for a space only in form encoding, and a
    // mail program would show it literally.
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    // Unescaped, this part holds a bar, the id label, two spaces, another bar and the version. The
    // two spaces meet because the default player has no id to put between them.
    EXPECT_NE(link.find("%7C%20PlayFabID%3A%20%20%7C%20v1.7.4"), std::string::npos) << link;
    // Plus, ampersand and newline become %2B, %26 and %0A. A bare ampersand would end the body
    // field of the mail link early.
    EXPECT_EQ(SettingsActions::EscapeUrl("a+b c&d\n"), "a%2Bb%20c%26d%0A");
}

TEST_F(SettingsActionsTest, TermsAndPrivacyOpenTheirAddresses) {
    settings.TermsButtonPressed();
    settings.PrivacyButtonPressed();
    EXPECT_EQ(effects.urls, (std::vector<std::string>{"https://example.org/terms", "https://example.org/privacy"}));
}

TEST_F(SettingsActionsTest, ResetAsksFirstAndOnlyAConfirmMarksTheErase) {
    settings.ResetGameButtonPressed();
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"confirm?"}));
    // Cancelling drops the pending request, so the confirmation on the next line has nothing to
    // act on and writes no mark.
    settings.ResetCancelled();
    settings.ResetConfirmed();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("DeleteAllAtStart"), 0);

    // This variant goes through the same confirmation but also leaves the mark for skipping
    // tutorials.
    settings.ResetGameAndSkipTutorialsButtonPressed();
    settings.ResetConfirmed();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("DeleteAllAtStart"), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("SkipTutorialsAtStart"), 1);
    // Quitting is the last effect requested, after the confirmation has been handled.
    EXPECT_EQ(effects.calls.back(), "quit");
}

}  // namespace
