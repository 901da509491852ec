#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "rewards/PrizeWheel.h"

class RewardUI;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The prize wheel popup: flies one of four wheels in, lets it spin by itself, shows the prize of
// the segment it lands on, and offers the claim, the doubles and the re-spins. The rules and the
// state between openings are the wheel model's; this draws them and forwards the buttons.
class ReceiveEventUI : public engine::ComponentOf<ReceiveEventUI> {
public:
    static constexpr float kVideoButtonRefreshSeconds = 1.0f;

    // Scene references.
    engine::Ref<engine::GameObject> fader;
    engine::Ref<RewardUI> rewardUI;
    engine::Ref<engine::ui::Text> doubleWithGemsButtonText;
    engine::Ref<engine::GameObject> doubleWithGemsButton;
    engine::Ref<engine::GameObject> WheelHolder;
    engine::Ref<engine::ui::Button> doubleWithAdButton;
    engine::Ref<engine::GameObject> doubleWithAdUnavailableButton;
    engine::Ref<engine::GameObject> subButtonHolder;
    engine::Ref<engine::GameObject> bottomHolder;
    engine::Ref<engine::GameObject> wheel;
    engine::Ref<engine::GameObject> wheelSpin;
    engine::Ref<engine::ui::Image> wheelImage;
    engine::Ref<engine::ui::Image> wheelSpinImage;
    std::vector<engine::ui::Sprite> wheelImages;
    std::vector<engine::ui::Sprite> wheelSpinImages;
    engine::Ref<engine::GameObject> spinButton;
    engine::Ref<engine::GameObject> respinButton;
    engine::Ref<engine::GameObject> closePopupButton;
    engine::Ref<engine::GameObject> segmentGlow_stars1;
    engine::Ref<engine::GameObject> segmentGlow_stars2;
    engine::Ref<engine::GameObject> segmentGlow_stars3;
    engine::Ref<engine::ui::Image> rewardGlowIconImage_stars1;
    engine::Ref<engine::ui::Image> rewardGlowIconImage_stars2;
    engine::Ref<engine::ui::Image> rewardGlowIconImage_stars3;
    engine::Ref<engine::ui::Text> gemAmountText;
    engine::Ref<engine::ui::Text> respinGemAmountText;
    engine::Ref<engine::ui::Text> claimButtonLabel;
    // Scene data: each segment's slot 1..8 in order, and the spin profiles.
    std::vector<int> prize;
    std::vector<SpinCurve> animationCurves;

    float updateButtonTimer = 0;


    void OnShowButtonPressed() { Show(); }
    void Show();
    void SetReward(const std::string& type, const std::vector<int>& values, int level);
    // Buttons.
    void GetReward();
    void DoubleWithGems();
    void DoubleWithAd();
    void RespinForGems();
    void OnHideButtonPressed();
    // The double video paid out.
    void AdFinished();
    void UpdateVideoButton();

    // The wheel's rules and state, made from the scene data on first use.
    PrizeWheel& Model();
    bool IsOpen() const;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    PrizeWheelHost MakeHost();
    void ShowWheelImages();
    void PlayEntrance();
    void BeginSpinVisuals();
    void OnLanded();
    void ResetView();
    void HideGlows();
    void RefreshGemTexts();
    bool OwnsAdRemoval() const;

    std::unique_ptr<PrizeWheel> model_;
    bool wasSpinning_ = false;
};
