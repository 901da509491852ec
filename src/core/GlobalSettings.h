#pragma once

// The player's five on/off options. Nothing is kept in memory: every read and write goes
// straight to the preference store, so a change counts at once and travels with the save.
class GlobalSettings {
public:
    static bool IsVibrationOn();
    static void SetIsVibrationOn(bool on);
    static bool IsAutotapperOn();
    static void SetIsAutotapperOn(bool on);
    static bool IsSfxOn();
    static void SetIsSfxOn(bool on);
    static bool IsMusicOn();
    static void SetIsMusicOn(bool on);
    static bool IsNotificationsOn();
    static void SetIsNotificationsOn(bool on);

    // Writes the first-run defaults once per store; a later call keeps the player's choices.
    static void Init();

    GlobalSettings() = delete;
};
