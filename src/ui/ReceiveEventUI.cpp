/*
 * Draws the prize wheel and passes button presses to a PrizeWheel model, which reaches the game
 * core through the callbacks built in MakeHost. Show opens the model and either plays the entrance
 * or brings back a prize that is still waiting. From then on Update advances the model each frame,
 * copies its angle to the wheel and reacts when a spin starts or lands. The claim and double paths
 * return to ResetView, which clears the view and closes the popup, but just when the model accepts
 * the request. The model is created on first use, so code here goes through Model() unless it
 * knows that model_ is set.
 */
#include "ui/ReceiveEventUI.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/VyNetwork.h"
#include "rewards/IGift.h"
#include "rewards/RandomGiftManager.h"
#include "shop/GlobalAdHelper.h"
#include "ui/GameUIManager.h"
#include "ui/RewardUI.h"
#include "util/AudioIDs.h"
#include "util/ColorTool.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

constexpr float kGreyedAlpha = 0.45f;

void Place(engine::GameObject* object, engine::Vector3 local) {
    if (object != nullptr) object->transform().SetLocalPosition(local);
}

}  // namespace

bool ReceiveEventUI::IsOpen() const { return ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy(); }

bool ReceiveEventUI::OwnsAdRemoval() const {
    const GameCore* core = GameCore::instance;
    return core != nullptr && core->playerData && core->playerData->permaRemoveAds == 1;
}

// The model keeps these callbacks, so they hold a Ref to the popup and check it at each call, not
// a bare this. The game core is also looked up anew each time; without one, gems read as 0, a
// purchase fails and the pay and save calls do nothing.
PrizeWheelHost ReceiveEventUI::MakeHost() {
    const engine::Ref<ReceiveEventUI> self = this;
    PrizeWheelHost host;
    host.gems = [] { return GameCore::instance != nullptr ? GameCore::instance->GetGems() : 0.0; };
    // The labels are redrawn whether or not the gems were taken. RefreshGemTexts goes through
    // Model(), so this callback must not run from the PrizeWheel constructor: model_ is still
    // empty then, and a second model would be built.
    host.removeGems = [self](int price) {
        GameCore* core = GameCore::instance;
        const bool taken = core != nullptr && core->RemoveGems(price);
        if (ReceiveEventUI* popup = self) popup->RefreshGemTexts();
        return taken;
    };
    host.ownsAdRemoval = [self] {
        const ReceiveEventUI* popup = self;
        return popup != nullptr && popup->OwnsAdRemoval();
    };
    host.unboxEvent = [self](int wheelNo, int slot) {
        GameCore* core = GameCore::instance;
        if (core == nullptr) return;
        // The order of the arguments changes here: the callback gets the wheel first, while
        // UnboxEvent takes the slot first. Both are ints, so the compiler won't notice a swap. The
        // gift is read after this call because the unboxing comes before the prize can be shown.
        core->UnboxEvent(slot, wheelNo);
        ReceiveEventUI* popup = self;
        if (popup == nullptr || !core->randomGiftMan || !core->randomGiftMan->actEvent) return;
        const IGift& gift = *core->randomGiftMan->actEvent;
        popup->SetReward(gift.GetRewardType(), gift.GetValues(), gift.GetLevel());
    };
    host.payEvent = [] { if (GameCore::instance) GameCore::instance->GetEventReward(); };
    host.payDouble = [] { if (GameCore::instance) GameCore::instance->GetEventDouble(); };
    host.payDoubleWithGems = [] { if (GameCore::instance) GameCore::instance->GetEventDoubleWithGems(); };
    host.payDoubleWithAd = [] { if (GameCore::instance) GameCore::instance->GetEventDoubleWithAd(); };
    host.save = [] { if (GameCore::instance) GameCore::instance->SaveGame(true, false); };
    host.notEnoughGems = [] {
        if (GameUIManager* hub = GameUIManager::Of(GameCore::instance)) hub->ShowNotEnoughGemsPopup(false, true, false);
    };
    return host;
}

PrizeWheel& ReceiveEventUI::Model() {
    if (!model_) {
        // The segments and spin curves are handed over once, so they must be filled from the scene
        // before the first use. ShowWheelImages reads model_ directly and has to come after this
        // assignment.
        model_ = std::make_unique<PrizeWheel>(prize, animationCurves, engine::Random::Source(), MakeHost());
        ShowWheelImages();
        ui_refs::SetActive(spinButton, false);
        ui_refs::SetActive(closePopupButton, false);
        ui_refs::SetActive(respinButton, false);
        if (wheelSpin) ColorTool::SetAlpha(*wheelSpin, 0.0f);
    }
    return *model_;
}

void ReceiveEventUI::ShowWheelImages() {
    // A negative wheel number becomes a huge index in this cast, so the single upper bound check
    // below covers both ends. A wheel without a sprite keeps the image it had.
    const auto index = static_cast<std::size_t>(model_->WheelNo());
    if (wheelImage && index < wheelImages.size()) wheelImage->SetSprite(wheelImages[index]);
    if (wheelSpinImage && index < wheelSpinImages.size()) wheelSpinImage->SetSprite(wheelSpinImages[index]);
}

void ReceiveEventUI::RefreshGemTexts() {
    if (GameCore::instance != nullptr) {
        // The cast drops the fraction, so 12.9 gems are shown as 12.
        ui_refs::SetText(gemAmountText, std::to_string(static_cast<long long>(GameCore::instance->GetGems())));
    }
    ui_refs::SetText(respinGemAmountText, std::to_string(Model().GemPriceRespin()));
}

void ReceiveEventUI::HideGlows() {
    ui_refs::SetActive(segmentGlow_stars1, false);
    ui_refs::SetActive(segmentGlow_stars2, false);
    ui_refs::SetActive(segmentGlow_stars3, false);
}

void ReceiveEventUI::Show() {
    PrizeWheel& model = Model();
    gameObject().SetActive(true);
    HideGlows();
    const engine::Ref<ReceiveEventUI> self = this;
    // The callback finds the popup through a Ref, as it may be gone when the video ends. The
    // second callback is left empty: a failed video changes nothing on this popup.
    GlobalAdHelper::Init(
        [self] {
            if (ReceiveEventUI* popup = self) popup->AdFinished();
        },
        {});
    // Has to follow SetActive(true), because UpdateVideoButton returns early for a button that is
    // not active in the hierarchy.
    UpdateVideoButton();
    RefreshGemTexts();
    // True means the wheel flies in afresh. Otherwise a prize is shown again if one is ready, and
    // in the remaining case the view stays as it was left.
    if (model.Open()) {
        ShowWheelImages();
        ui_refs::SetActive(closePopupButton, false);
        PlayEntrance();
    } else if (model.PrizeReady() && GameCore::instance && GameCore::instance->randomGiftMan &&
               GameCore::instance->randomGiftMan->actEvent) {
        // A wheel closed after its spin shows the same prize again.
        const IGift& gift = *GameCore::instance->randomGiftMan->actEvent;
        SetReward(gift.GetRewardType(), gift.GetValues(), gift.GetLevel());
    }
}

void ReceiveEventUI::PlayEntrance() {
    if (fader) {
        ColorTool::SetAlpha(*fader, 0.0f);
        VyTween::FadeIn(*fader, 0.25f, 0.0f, VyTween::EaseType_linear, 1.0f, false);
    }
    if (wheel) {
        // Turned a quarter away and, below, dropped 2000 units down, so that the tweens have a way
        // to travel back to zero.
        wheel->transform().SetLocalEulerAngles({0, 0, 90});
        VyTween::RotateTo(*wheel, VyTweenObject(0, 0, 0, 2.0f, 0, VyTween::EaseType_easeOutElastic, true, false));
    }
    if (WheelHolder) {
        Place(WheelHolder, {0, -2000, 0});
        VyTween::MoveTo(*WheelHolder, VyTweenObject(0, 0, 0, 0.75f, 0, VyTween::EaseType_easeOutBack, true, false));
    }
    ui_refs::SetActive(bottomHolder, false);
    // Clears the panel of an earlier prize; OnLanded shows it again.
    if (rewardUI) rewardUI->Hide();
}

void ReceiveEventUI::BeginSpinVisuals() {
    ui_refs::SetActive(respinButton, false);
    ui_refs::SetActive(closePopupButton, false);
    if (wheelSpin) {
        ColorTool::SetAlpha(*wheelSpin, 1.0f);
        VyTween::FadeOut(*wheelSpin, 1.75f, 0.0f, VyTween::EaseType_easeOutQuad, 0.0f, false);
    }
    engine::Audio::Play(AudioIDs::prizeWheel);
    ui_refs::SetActive(bottomHolder, false);
    // Ends the entrance rotation, which would otherwise fight with the angle Update writes to the
    // same transform.
    if (wheel) VyTween::Stop(*wheel);
}

void ReceiveEventUI::Update() {
    if (!model_) return;
    const bool landed = model_->Advance(engine::Time::DeltaTime());
    // Comparing with the last frame catches the moment a spin starts, so the visuals begin once
    // per spin, whether the model started it by itself or after a re-spin. wasSpinning_ must be
    // updated after this test.
    if (model_->Spinning() && !wasSpinning_) BeginSpinVisuals();
    wasSpinning_ = model_->Spinning();
    // The landing frame is included because the model may have stopped spinning by then, and the
    // wheel still needs its final angle.
    if (wheel && (model_->Spinning() || landed)) wheel->transform().SetLocalEulerAngles({0, 0, model_->Angle()});
    if (landed) OnLanded();
    updateButtonTimer += engine::Time::DeltaTime();
    if (updateButtonTimer >= kVideoButtonRefreshSeconds) {
        updateButtonTimer = 0;
        UpdateVideoButton();
    }
}

void ReceiveEventUI::OnLanded() {
    // Running tweens are stopped first, so that they don't compete with the moves started below.
    if (WheelHolder) VyTween::Stop(*WheelHolder);
    if (bottomHolder) VyTween::Stop(*bottomHolder);
    engine::Audio::Stop(AudioIDs::prizeWheel);
    const bool adFree = OwnsAdRemoval();
    ui_refs::SetActive(bottomHolder, true);
    if (rewardUI) rewardUI->Show();
    // Owners of the ad removal don't see the sub buttons, and their claim button is labelled as
    // the double.
    ui_refs::SetActive(subButtonHolder, !adFree);
    ui_refs::SetText(claimButtonLabel, adFree ? "DOUBLE REWARD" : "CLAIM");
    if (WheelHolder) {
        WheelHolder->transform().SetLocalScale({0.9f, 0.9f, 0});
        VyTween::ScaleTo(*WheelHolder, VyTweenObject(1, 1, 1, 0.4f, 0, VyTween::EaseType_easeOutBack, true, false));
        VyTween::MoveTo(*WheelHolder, VyTweenObject(0, 250, 0, 0.9f, 0.3f, VyTween::EaseType_easeInOutBack, true, false));
    }
    if (bottomHolder) {
        VyTween::MoveFrom(*bottomHolder, VyTweenObject(0, -1500, 0, 0.9f, 0.3f, VyTween::EaseType_easeOutBack, true, false));
    }
    // Either reference may be missing from the scene. Both buttons start at zero size and grow, so
    // they don't pop up at full size over the moving panels.
    for (engine::GameObject* button : {respinButton.Get(), closePopupButton.Get()}) {
        if (button == nullptr) continue;
        ui_refs::SetActive(button, true);
        button->transform().SetLocalScale({0, 0, 0});
        VyTween::ScaleTo(*button, VyTweenObject(1, 1, 1, 0.25f, 1.0f, VyTween::EaseType_easeOutBack, true, false));
    }
    // The prize itself was unboxed and saved by the model as the wheel came to rest.
    UpdateVideoButton();
}

void ReceiveEventUI::SetReward(const std::string& type, const std::vector<int>& values, int level) {
    if (!rewardUI) return;
    // The panel is filled first because the glow icons below copy the sprite it ends up with.
    rewardUI->SetData(type, values, level);
    const engine::ui::Image* icon = rewardUI->rewardImage.Get();
    for (engine::ui::Image* glowIcon :
         {rewardGlowIconImage_stars1.Get(), rewardGlowIconImage_stars2.Get(), rewardGlowIconImage_stars3.Get()}) {
        if (glowIcon != nullptr && icon != nullptr) glowIcon->SetSprite(icon->GetSprite());
    }
    HideGlows();
    // Level 0 lights stars1, level 1 lights stars2, and any other value lights stars3.
    engine::GameObject* glow = level == 0 ? segmentGlow_stars1.Get() : level == 1 ? segmentGlow_stars2.Get()
                                                                                  : segmentGlow_stars3.Get();
    ui_refs::SetActive(glow, true);
}

void ReceiveEventUI::ResetView() {
    ui_refs::SetActive(bottomHolder, false);
    Place(WheelHolder, {0, 0, 0});
    ui_refs::SetActive(respinButton, false);
    ShowWheelImages();
    OnHideButtonPressed();
}

void ReceiveEventUI::GetReward() {
    engine::Audio::Play(AudioIDs::click);
    // A claim the model turns down leaves the popup open and unchanged.
    if (Model().Claim()) ResetView();
}

void ReceiveEventUI::DoubleWithGems() {
    engine::Audio::Play(AudioIDs::click);
    if (Model().DoubleWithGems()) ResetView();
}

void ReceiveEventUI::DoubleWithAd() {
    engine::Audio::Play(AudioIDs::click);
    // Nothing is paid here. The reward follows when the video ends and the callback registered in
    // Show calls AdFinished.
    GlobalAdHelper::ShowVideoAd();
}

void ReceiveEventUI::AdFinished() {
    if (Model().AdFinished()) ResetView();
}

void ReceiveEventUI::RespinForGems() {
    engine::Audio::Play(AudioIDs::click);
    HideGlows();
    // The spin visuals are not started here; Update sees the model spinning and starts them. The
    // texts are read again so that the balance and the price match the model after the call.
    if (Model().Respin()) RefreshGemTexts();
}

void ReceiveEventUI::OnHideButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // Just the view is closed. The model keeps its state, which lets the next Show bring back a
    // prize not yet collected.
    gameObject().SetActive(false);
}

void ReceiveEventUI::UpdateVideoButton() {
    // A hidden button is skipped, so whoever reveals it should call this afterwards or wait for
    // the one second refresh in Update.
    if (!doubleWithAdButton || !doubleWithAdButton->gameObject().ActiveInHierarchy()) return;
    const bool ready = GlobalAdHelper::IsVideoReady() && VyNetwork::InternetReachable;
    doubleWithAdButton->SetInteractable(ready);
    if (auto* image = doubleWithAdButton->GetComponent<engine::ui::Image>()) image->SetAlpha(ready ? 1.0f : kGreyedAlpha);
    // The substitute button stands in when no video can be played, but owners of the ad removal
    // don't get it.
    ui_refs::SetActive(doubleWithAdUnavailableButton, !ready && !OwnsAdRemoval());
}

void ReceiveEventUI::LateUpdate() {
    if (IsOpen() && engine::Input::BackKeyHeld()) OnHideButtonPressed();
}
