/*
 * Carries out the settings screen's buttons. Toggles flip a value in GlobalSettings and pass side
 * effects such as volume, notifications and links to effects_, while CheckLabels reads the same
 * settings back as button texts. A game reset takes two steps: a button records which kind is
 * wanted and asks, then ResetConfirmed acts on the record.
 */
#include "tutorial/SettingsActions.h"

#include <httplib.h>

#include "core/GameCore.h"
#include "core/GlobalSettings.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

const char* OnOff(bool on) { return on ? SettingsActions::On : SettingsActions::Off; }

}  // namespace

SettingsActions::SettingsActions(ISettingsEffects& effects, std::function<Player()> player, Addresses addresses,
                                 Device device)
    : effects_(effects), player_(std::move(player)), addresses_(std::move(addresses)), device_(std::move(device)) {}

SettingsActions::Labels SettingsActions::CheckLabels() const {
    const Player player = CurrentPlayer();
    Labels labels;
    labels.music = std::string("MUSIC: ") + OnOff(GlobalSettings::IsMusicOn());
    labels.sound = std::string("SOUND: ") + OnOff(GlobalSettings::IsSfxOn());
    labels.notifications = std::string("NOTIFICATIONS: ") + OnOff(GlobalSettings::IsNotificationsOn());
    labels.haptics = std::string("HAPTIC FEEDBACK: ") + OnOff(GlobalSettings::IsVibrationOn());
    labels.cloudBackup = std::string("CLOUD BACKUP: ") + OnOff(player.loggedIn);
    labels.playFabId = player.playFabId.empty() ? std::string() : "PlayFab ID: " + player.playFabId;
    // Shows on only when the player owns a level and the setting is on, so a stored on without a
    // level still reads as off.
    labels.autoTapper =
        std::string("AUTO TAPPER: ") + OnOff(player.permaAutoTapperLevel > 0 && GlobalSettings::IsAutotapperOn());
    return labels;
}

void SettingsActions::MusicTogglePressed() {
    const bool on = !GlobalSettings::IsMusicOn();
    GlobalSettings::SetIsMusicOn(on);
    // The volume is set before the click is requested, so the click is played under the new
    // setting.
    effects_.SetCategoryVolume("Music", on ? 1.0f : 0.0f);
    effects_.PlayGameplayMusic();
    effects_.PlayClick();
}

void SettingsActions::SoundTogglePressed() {
    const bool on = !GlobalSettings::IsSfxOn();
    GlobalSettings::SetIsSfxOn(on);
    effects_.SetCategoryVolume("SFX", on ? 1.0f : 0.0f);
    effects_.PlayClick();
}

void SettingsActions::NotificationsTogglePressed() {
    effects_.PlayClick();
    const bool on = !GlobalSettings::IsNotificationsOn();
    GlobalSettings::SetIsNotificationsOn(on);
    if (on) {
        platform::Log::Info("Notifications request 3");
        // Permission is requested before the notifications are scheduled again; switching off
        // reports the choice and cancels them instead.
        effects_.RequestNotificationPermission();
        effects_.RescheduleNotifications();
        return;
    }
    effects_.TrackEvent("NOTIFICATION_OPTIONS_OFF");
    effects_.LogAppEvent("notifications_off", "options");
    effects_.CancelNotifications();
}

void SettingsActions::AutotapperTogglePressed() {
    effects_.PlayClick();
    // Without a purchased level the press leads to the shop and leaves the stored setting
    // untouched.
    if (CurrentPlayer().permaAutoTapperLevel <= 0) {
        effects_.ClosePopup();
        effects_.OpenShopAtPermanents();
        return;
    }
    GlobalSettings::SetIsAutotapperOn(!GlobalSettings::IsAutotapperOn());
}

void SettingsActions::HapticTogglePressed() {
    effects_.PlayClick();
    GlobalSettings::SetIsVibrationOn(!GlobalSettings::IsVibrationOn());
}

void SettingsActions::TermsButtonPressed() {
    effects_.PlayClick();
    effects_.OpenUrl(addresses_.terms);
}

void SettingsActions::PrivacyButtonPressed() {
    effects_.PlayClick();
    effects_.OpenUrl(addresses_.privacy);
}

std::string SettingsActions::EscapeUrl(const std::string& text) {
    std::string escaped = httplib::detail::encode_query_param(text);
    // Mail links take a plus sign literally, so any left by the encoder becomes %20: "a+b" turns
    // into "a%20b". The replacement contains no plus, so searching on from the same position still
    // ends.
    for (std::size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at)) {
        escaped.replace(at, 1, "%20");
    }
    return escaped;
}

// Only the subject and body are escaped; the address goes in as it stands. The body's leading
// newlines leave room to write above the device details, and the player id is read at the time of
// the call.
std::string SettingsActions::FeedbackMailLink() const {
    const std::string body = "\n\n-------------------------------\nDevice Info:\n" + device_.model + " | " + device_.os +
                             " | PlayFabID: " + CurrentPlayer().playFabId + " | v" + device_.version +
                             "\n-------------------------------";
    return "mailto:" + addresses_.support + "?subject=" + EscapeUrl("Glimmerfold Feedback") + "&body=" + EscapeUrl(body);
}

void SettingsActions::FeedbackButtonPressed() {
    effects_.PlayClick();
    effects_.OpenUrl(FeedbackMailLink());
}

void SettingsActions::ResetGameButtonPressed() {
    effects_.PlayClick();
    // Recorded before asking, because ResetConfirmed takes no argument and learns the kind from
    // this field. Pressing the other reset button later overwrites it.
    pendingReset_ = PendingReset::Erase;
    effects_.AskToConfirmReset();
}

void SettingsActions::ResetGameAndSkipTutorialsButtonPressed() {
    effects_.PlayClick();
    pendingReset_ = PendingReset::EraseAndSkipTutorials;
    effects_.AskToConfirmReset();
}

void SettingsActions::ResetConfirmed() {
    const PendingReset reset = pendingReset_;
    // Cleared before acting, so a repeated confirmation, or one with no request behind it, does
    // nothing.
    pendingReset_ = PendingReset::None;
    if (reset == PendingReset::None) return;
    // Nothing is erased here: the request is left as flags in the preferences. The skip flag is
    // added to the delete flag, not used in its place.
    platform::PlayerPrefs::SetInt(GameCore::DeleteAllAtStartKey, 1);
    if (reset == PendingReset::EraseAndSkipTutorials) platform::PlayerPrefs::SetInt(GameCore::SkipTutorialsAtStartKey, 1);
    platform::Log::Info("DeleteAllAtStart");
    // Saved before quitting so that the flags are written out while the game still runs.
    platform::PlayerPrefs::Save();
    effects_.Quit();
}
