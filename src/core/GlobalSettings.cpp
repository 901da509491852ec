/*
 * Maps five on/off options onto integers in the preference store through two pairs of helpers with
 * opposite meanings. Each getter and its setter must use the same pair and key, or a saved choice
 * would read back reversed.
 */
#include "core/GlobalSettings.h"

#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {

// Vibration and the auto-tapper are stored as "1 = on": absent means off until Init.
bool ReadEnabled(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }
// Only an exact 1 reads back as on; any other stored number is off.
void WriteEnabled(const char* key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }

// Sound, music and notifications are stored inverted ("0 = on") so an absent key means on.
bool ReadNotOff(const char* key) { return PlayerPrefs::GetInt(key, 0) == 0; }
// Turning the option on stores 0, the same value an absent key reads as; any other number means
// off.
void WriteNotOff(const char* key, bool on) { PlayerPrefs::SetInt(key, on ? 0 : 1); }

}  // namespace

bool GlobalSettings::IsVibrationOn() { return ReadEnabled(PlayerPrefKeys::SETTINGS_VIBRATION_ENABLED); }
void GlobalSettings::SetIsVibrationOn(bool on) { WriteEnabled(PlayerPrefKeys::SETTINGS_VIBRATION_ENABLED, on); }
bool GlobalSettings::IsAutotapperOn() { return ReadEnabled(PlayerPrefKeys::SETTINGS_AUTOTAPPER_ENABLED); }
void GlobalSettings::SetIsAutotapperOn(bool on) { WriteEnabled(PlayerPrefKeys::SETTINGS_AUTOTAPPER_ENABLED, on); }
bool GlobalSettings::IsSfxOn() { return ReadNotOff(PlayerPrefKeys::Settings_Sound_Off); }
void GlobalSettings::SetIsSfxOn(bool on) { WriteNotOff(PlayerPrefKeys::Settings_Sound_Off, on); }
bool GlobalSettings::IsMusicOn() { return ReadNotOff(PlayerPrefKeys::Settings_Music_Off); }
void GlobalSettings::SetIsMusicOn(bool on) { WriteNotOff(PlayerPrefKeys::Settings_Music_Off, on); }
bool GlobalSettings::IsNotificationsOn() { return ReadNotOff(PlayerPrefKeys::Settings_Notifications_Off); }
void GlobalSettings::SetIsNotificationsOn(bool on) { WriteNotOff(PlayerPrefKeys::Settings_Notifications_Off, on); }

// Only the two options whose absent key means off need a default here; the other three already
// start as on.
void GlobalSettings::Init() {
    if (PlayerPrefs::GetInt(PlayerPrefKeys::SETTINGS_INITIALIZED, 0) == 1) {
        return;
    }
    SetIsVibrationOn(true);
    SetIsAutotapperOn(true);
    // Written last, so a run cut short before this point sets the defaults again next time.
    PlayerPrefs::SetInt(PlayerPrefKeys::SETTINGS_INITIALIZED, 1);
}
