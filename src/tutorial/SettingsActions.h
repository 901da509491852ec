#pragma once

#include <functional>
#include <string>

// What the settings popup's switches and buttons reach outside the popup.
class ISettingsEffects {
public:
    virtual ~ISettingsEffects() = default;
    virtual void PlayClick() = 0;
    virtual void SetCategoryVolume(const std::string& category, float volume) = 0;
    virtual void PlayGameplayMusic() = 0;
    virtual void RequestNotificationPermission() = 0;
    virtual void RescheduleNotifications() = 0;
    virtual void CancelNotifications() = 0;
    virtual void TrackEvent(const std::string& attributionEvent) = 0;
    virtual void LogAppEvent(const std::string& name, const std::string& type) = 0;
    virtual void ClosePopup() = 0;
    virtual void OpenShopAtPermanents() = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    // A reset erases the whole game: the player answers a yes/no question first.
    virtual void AskToConfirmReset() = 0;

protected:
    ISettingsEffects() = default;
};

// The settings popup's rules: the labels it shows and each switch with its side effect. The
// switches' storage is GlobalSettings; this only flips them.
class SettingsActions {
public:
    struct Labels {
        std::string music, sound, notifications, haptics, cloudBackup, playFabId, autoTapper;
    };
    struct Addresses {
        std::string terms;
        std::string privacy;
        std::string support;
    };
    struct Device {
        std::string model;
        std::string os;
        std::string version;
    };
    struct Player {
        int permaAutoTapperLevel = 0;
        bool loggedIn = false;
        std::string playFabId;
    };

    static constexpr const char* On = "<color=yellow>ON</color>";
    static constexpr const char* Off = "<color=#FF7800>OFF</color>";

    SettingsActions(ISettingsEffects& effects, std::function<Player()> player, Addresses addresses, Device device);

    Labels CheckLabels() const;

    void MusicTogglePressed();
    void SoundTogglePressed();
    void NotificationsTogglePressed();
    void AutotapperTogglePressed();
    void HapticTogglePressed();
    void TermsButtonPressed();
    void PrivacyButtonPressed();
    void FeedbackButtonPressed();
    // Both resets only ask; ResetConfirmed marks the erase for the next start (before anything
    // reads the store) and quits, ResetCancelled forgets the ask.
    void ResetGameButtonPressed();
    void ResetGameAndSkipTutorialsButtonPressed();
    void ResetConfirmed();
    void ResetCancelled() { pendingReset_ = PendingReset::None; }

    std::string FeedbackMailLink() const;
    // Form escaping with spaces as %20, so mail programs do not show plus signs.
    static std::string EscapeUrl(const std::string& text);

private:
    Player CurrentPlayer() const { return player_ ? player_() : Player{}; }

    enum class PendingReset { None, Erase, EraseAndSkipTutorials };

    ISettingsEffects& effects_;
    PendingReset pendingReset_ = PendingReset::None;
    std::function<Player()> player_;
    Addresses addresses_;
    Device device_;
};
