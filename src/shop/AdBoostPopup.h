#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The ad boost: each rewarded video doubles the coin value for four more hours, up to a day
// ahead. The popup shows the time left, a bar of it and a second bar previewing one more video.
class AdBoostPopup : public engine::ComponentOf<AdBoostPopup, StandardPopup> {
public:
    static constexpr int SecondsPerVideo = 14'400;
    static constexpr float BarFullWidth = 456.0f;
    static constexpr float BarHeight = 92.0f;
    // From this share of a full day on, the popup offers to fill the boost up to 24 hours.
    static constexpr float MaximizeFraction = 0.84f;

    struct Texts {
        std::string description;
        std::string bonus;
        bool watchButtonShown = true;
    };
    // What the popup says at this many remaining seconds.
    static Texts TextsFor(int remainingSeconds, bool adsRemoved);
    // "HH:MM:SS", the hours not capped.
    static std::string FormatClock(double seconds);
    // The widths of the time bar and of the one-more-video preview at these eased seconds.
    static float Bar1Width(double seconds);
    static float Bar2Width(double seconds);

    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> backgroundNoAds;
    engine::Ref<engine::GameObject> adsRemovedHolder;
    engine::Ref<engine::GameObject> removeAdsPromoBanner;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Text> bonusAmountText;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::ui::Button> watchButton;
    engine::Ref<engine::GameObject> watchButtonDisabled;
    engine::Ref<engine::GameObject> watchButtonAdUnavailable;
    engine::Ref<engine::GameObject> bar1;
    engine::Ref<engine::GameObject> bar2;

    float updateButtonTimer = 0.0f;
    double seconds = 0.0;
    double targetSeconds = 0.0;

    void Show() override;
    void WatchButtonPressed();
    void PromoButtonPressed();
    // The ad-boost placement's finished handler.
    void AdFinished();
    void UpdateUI();
    void UpdateVideoButton();
    // Eases the bars a tenth of the way toward the target and returns the time text.
    std::string FormatTime();

protected:
    void Update() override;

private:
    void SetBars(bool shown);
};

// A rewarded-video button: its video icon shows only for players who still see ads.
class WatchAdButton : public engine::ComponentOf<WatchAdButton> {
public:
    engine::Ref<engine::GameObject> adIcon;

protected:
    void OnEnable() override;
};
