#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The welcome-back popup: the cash the offline coins are worth and the time away, taken plain,
// doubled after a rewarded video or tripled for gems. The game core's claim operations pay and
// clear the offline coins and save; the popup only chooses one and closes.
class ReceiveOfflineCoinsUI : public engine::ComponentOf<ReceiveOfflineCoinsUI> {
public:
    // A claim of more than four hours away counts for the double-offline achievement.
    static constexpr double kAchievementSeconds = 14400;
    static constexpr float kVideoButtonRefreshSeconds = 1.0f;

    // Scene references.
    engine::Ref<engine::GameObject> fader;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> backgroundDefault;
    engine::Ref<engine::GameObject> backgroundAdsRemoved;
    engine::Ref<engine::ui::Text> coinText1;
    engine::Ref<engine::ui::Text> coinText2;
    engine::Ref<engine::ui::Text> coinNameText;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::GameObject> waitTimeHolder;
    engine::Ref<engine::GameObject> claimRewardButton;
    engine::Ref<engine::GameObject> claimRewardButtonSmall;
    engine::Ref<engine::GameObject> tripleWithGemsButton;
    engine::Ref<engine::ui::Button> doubleWithAdButton;
    engine::Ref<engine::GameObject> doubleWithAdButtonUnavailable;
    engine::Ref<engine::ui::Text> claimButtonLabel;
    engine::Ref<engine::ui::Text> gemAmountText;
    engine::Ref<engine::GameObject> removeAdsPromoBanner;

    int gemPriceDoubleUp = 4;
    float updateButtonTimer = 0;
    double secondsGone = 0;

    // "H:MM:SS" of a time away; hours are not capped, a negative or undefined time reads 0:00:00.
    static std::string FormatTimeAway(double seconds);

    void OnShowButtonPressed();
    void GetReward();
    void DoubleWithAd();
    void DoubleWithGems();
    void OnHideButtonPressed();
    void PromoButtonPressed();
    void AdFinished();
    // Switches the popup off, forgetting its video callback so no later video pays this popup.
    void Hide();

    void SetOfflineCoins(double cash);
    void SetOfflineTime(double seconds);
    void CheckForDoubleOfflineCoins();
    void UpdateVideoButton();
    bool IsOpen() const;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool OwnsAdRemoval() const;
    void CheckBundles();
};
