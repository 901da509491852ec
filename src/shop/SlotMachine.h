#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "shop/SlotMachineModel.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class CasinoUI;
class RewardUI;

// One lamp of the machine's lamp rows.
class SpinLamp : public engine::ComponentOf<SpinLamp> {
public:
    static constexpr float BlinkSeconds = 0.25f;

    engine::Ref<engine::ui::Image> lampImage;
    std::string onSprite;
    std::string offSprite;
    int blinkCount = 0;

    void TurnOn();
    void TurnOff();
    void Blink(int blinkTimes);
    void BlinkWithDelay(float onDelay, float offDelay);
    bool IsOn() const;

private:
    void StopSteps();
    engine::Coroutine BlinkSteps();
    engine::Coroutine DelayedSteps(float onDelay, float offDelay);

    engine::CoroutineHandle blinkEnumerator;
    engine::CoroutineHandle onOffEnumerator;
};

// The slot machine popup over the shop: the standard machine (a free spin a day, else gems) and
// the premium machine (premium spins bought as products). It drops in, spins its reel for
// SpinSeconds, shows the reward with blinking lamps and pays it when the player claims it.
class SlotMachine : public engine::ComponentOf<SlotMachine> {
public:
    using Machine = SlotMachineModel::Machine;
    static constexpr float SpinSeconds = 1.8f;
    static constexpr int PremiumSpinDelayFrames = 4;
    // The reel's step between two items, in its own units; the window shows the middle one.
    static constexpr float ItemSpacing = 170.0f;
    // Whole turns of the reel during a spin, before it settles on the outcome.
    static constexpr int SpinTurns = 3;

    engine::Ref<engine::GameObject> fader;
    engine::Ref<engine::GameObject> spinHolder;
    engine::Ref<engine::GameObject> bottomHolder;
    engine::Ref<engine::GameObject> reel;
    std::vector<engine::Ref<engine::ui::Image>> slotItems;
    std::vector<engine::Ref<SpinLamp>> arrowsLeft;
    std::vector<engine::Ref<SpinLamp>> arrowsRight;
    std::vector<engine::Ref<SpinLamp>> lampsScreen;
    engine::Ref<engine::GameObject> standardSpinButton;
    engine::Ref<engine::GameObject> freeSpinButton;
    engine::Ref<engine::GameObject> premiumSpinButton;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> closePopupButton;
    engine::Ref<engine::ui::Text> standardButtonPriceText;
    engine::Ref<engine::ui::Text> premiumButtonPriceText;
    engine::Ref<engine::GameObject> rewardGlow;
    engine::Ref<engine::ui::Image> rewardGlowIconImage;
    engine::Ref<RewardUI> rewardUI;
    engine::Ref<CasinoUI> casinoUI;
    std::vector<std::string> standardItemSprites;
    std::vector<std::string> premiumItemSprites;
    std::vector<std::string> standardIconSprites;
    std::vector<std::string> premiumIconSprites;

    int gemCostsStandardSpin = SlotMachineModel::StandardSpinGems;
    bool isPremiumSpin = false;
    int rewardID = 0;
    bool lucky_spin_trophy_won = false;
    float timeCounter = 0.0f;

    void ShowStandardSpin();
    void ShowPremiumSpin();
    void StandardSpinButtonPressed();
    void PremiumSpinButtonPressed();
    void OnClaimButtonPressed();
    void CloseButtonPressed();
    void Hide();
    // The store's product-taken callback while the premium machine is open.
    void ProductPurchased(const std::string& key);

    // From the press of a spin until the reward is shown.
    bool IsSpinning() const { return spinning_ || premiumQueued_; }
    bool IsRewardShown() const { return rewardShown_; }
    // The reel's travel so far in a spin, for the picture: 0 before, the whole way at the end.
    float ReelTravel() const { return reelTravel_; }

    static std::string PremiumLabel(int inHand);

protected:
    void Update() override;
    // The back key closes the machine as its close button does, in every frame it is held.
    void LateUpdate() override;

private:
    Machine CurrentMachine() const { return isPremiumSpin ? Machine::Premium : Machine::Standard; }
    void Open(bool premium);
    void Entrance();
    void DressReel();
    void PlaceReelItems(float travel);
    void Spin();
    void ShowReward();
    void FinishSpin();
    void StartIdleLamps();
    void StopIdleLamps();
    void RefreshPremiumLabel();
    void SetSpinButtons(bool shown);
    engine::Coroutine DelayedPremiumSpin();
    engine::Coroutine SpinThenReward();
    engine::Coroutine IdleArrows();
    engine::Coroutine IdleScreenLamps();

    engine::CoroutineHandle idleArrowsEnumerator;
    engine::CoroutineHandle idleLampsEnumerator;
    bool spinning_ = false;
    bool premiumQueued_ = false;
    bool rewardShown_ = false;
    float spinElapsed_ = 0.0f;
    float reelTravel_ = 0.0f;
};

// The casino section of the shop: the two machines' entry buttons with the free-spin badge and
// the premium spins in hand.
class CasinoUI : public engine::ComponentOf<CasinoUI> {
public:
    engine::Ref<SlotMachine> slotMachine;
    engine::Ref<engine::GameObject> freeSpinPriceTag;
    engine::Ref<engine::GameObject> freeSpinUnavailableBadge;
    engine::Ref<engine::GameObject> basicSpinButton;
    engine::Ref<engine::GameObject> freeBasicSpinButton;
    engine::Ref<engine::GameObject> freeBasicSpinBackground;
    engine::Ref<engine::ui::Text> premiumSpinButtonText;
    engine::Ref<engine::GameObject> premiumSpinPriceTag;

    static std::string EnterLabel(int inHand);

    void StandardSpinButtonPressed();
    void PremiumSpinButtonPressed();
    void RefreshTab();

protected:
    void OnEnable() override { RefreshTab(); }

private:
    void StartTutorialOnce();
};

// Pays a premium spin's reward that was rolled and never claimed (the game was closed mid-spin)
// once the game has started.
class PendingSpinPayout : public engine::ComponentOf<PendingSpinPayout> {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId listener_{};
    bool listening_ = false;
};
