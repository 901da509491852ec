#pragma once

#include <optional>
#include <string>

#include "engine/Ref.h"
#include "tutorial/SettingsActions.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class CharacterSelection;
class LimitedOfferManager;

// The player's switches with their state, the backup state, the avatar and the buttons for the
// picker, backup, consent, the maker's pages, feedback and the resets. The rules are
// SettingsActions; this popup shows their labels and applies their effects to the game.
class SettingsPopup : public engine::ComponentOf<SettingsPopup, StandardPopup>, public ISettingsEffects {
public:
    engine::Ref<CharacterSelection> characterSelection;
    // The account popup with the backup state and logins.
    engine::Ref<StandardPopup> cloudBackupPopup;
    engine::Ref<engine::ui::Text> musicToggleText, soundToggleText, notificationToggleText, hapticToggleText,
        autotapperToggleText, cloudBackupText, playFabIDText, autoplayButtonText;
    engine::Ref<engine::ui::Image> characterImage;
    engine::Ref<engine::GameObject> consentButton;
    engine::Ref<engine::GameObject> hapticFeedbackButton;
    engine::Ref<engine::GameObject> debugButtonHolder;
    engine::Ref<engine::ui::Text> debugHypeButtonText, debugHypeSessionCashText;
    // The yes/no question a reset asks first.
    engine::Ref<engine::GameObject> resetConfirmHolder;
    // The maker's deployment: pages and the support mail address. An empty privacy page falls
    // back to the deployment file's.
    std::string termsUrl, privacyUrl, supportMail;
    double addMoney = 1e30;

    SettingsPopup() = default;
    SettingsPopup(const SettingsPopup& other);

    void Show() override;
    void ShowButtonPressed();
    void CheckLabels();

    void CharacterSelectionButtonPressed();
    void MusicTogglePressed();
    void SoundTogglePressed();
    void NotificationsTogglePressed();
    void AutotapperTogglePressed();
    void HapticTogglePressed();
    void CloudBackupButtonPressed();
    void ConcentButtonPressed();
    void TermsButtonPressed();
    void PrivacyButtonPressed();
    void FeedbackButtonPressed();
    void ResetGameButtonPressed();
    void ResetGameAndSkipTutorialsButtonPressed();
    void ResetConfirmPressed();
    void ResetCancelPressed();
    void AutoplayButtonPressed();

    // The developer panel's buttons (the panel exists only in the developer build's scene).
    void DebugGiftFiesta();
    void DebugAddMoney();
    void DebugAddMoney2();
    void DebugIncreaseHype();
    void SetHypeTwentyButtonPressed();
    void SetHypePlus1();
    void SetHypeMinus1();
    void GiveAutoClicker();
    void MoneyTimesTen();
    void ResetRemoveAds();
    void ResetVehiclePerksButtonPressed();
    void ShowLeaderboard();
    void ActivateStarterBundle();
    void ActivateSuperchargeBundle();
    void ActivateExpertBundle();
    void ActivateJackpotBundle();
    void Reload();
    void NextItem();
    void PrevItem();
    // World set 0 (the desert) .. 7 (the space center).
    void ShowSet(int set);
    void PrevSet() { Hide(); }
    void AddGems(int amount);
    void EnableDailyReset();
    void ResolveCloudConflict();
    void AddLootboxes();
    void ResetAllPermas();
    void ShowDeveloperPanel();
    void HideDeveloperPanel();

    SettingsActions& Actions();

    // The effects.
    void PlayClick() override;
    void SetCategoryVolume(const std::string& category, float volume) override;
    void PlayGameplayMusic() override;
    void RequestNotificationPermission() override;
    void RescheduleNotifications() override;
    void CancelNotifications() override;
    void TrackEvent(const std::string& attributionEvent) override;
    void LogAppEvent(const std::string& name, const std::string& type) override;
    void ClosePopup() override { Hide(); }
    void OpenShopAtPermanents() override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    void AskToConfirmReset() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshDeveloperTexts();
    void SetHype(int level);
    // Closes the popup first, as the offer's own popup comes up in its place.
    void StartOffer(bool (LimitedOfferManager::*activate)());

    std::optional<SettingsActions> actions_;
    engine::ListenerId backupClosedListener_;
};
