/*
 * Shows a chat offer: a character's message, the player's reply and a gift that can be claimed
 * after a video. The ChatOffer model keeps the conversation and whether it was answered, and Show
 * rebuilds the whole view from it, so the popup can be closed and reopened midway. Replying locks
 * the buttons and starts the video; AdFinished then unlocks the claim, while AdFailed gives the
 * choices back. Accepting and refusing go through the model, which calls the game core by way of
 * its host callbacks.
 */
#include "ui/ReceiveOfferUI.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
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
#include "shop/ShopUi.h"
#include "ui/RewardUI.h"
#include "util/AudioIDs.h"
#include "util/EngineEventExtension.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"

namespace {

// Depth stays at 1, so a scale of 0 flattens the bubble in width and height alone.
void SetScale(engine::GameObject* object, float scale) {
    if (object != nullptr) object->transform().SetLocalScale({scale, scale, 1});
}

void SetButton(engine::ui::Button* button, bool shown, bool interactable) {
    if (button == nullptr) return;
    ui_refs::SetActive(&button->gameObject(), shown);
    button->SetInteractable(interactable);
}

}  // namespace

bool ReceiveOfferUI::OwnsAdRemoval() const {
    const GameCore* core = GameCore::instance;
    return core != nullptr && core->playerData && core->playerData->permaRemoveAds == 1;
}

ChatOffer& ReceiveOfferUI::Model() {
    if (!model_) {
        ChatOfferHost host;
        host.payOffer = [] { if (GameCore::instance) GameCore::instance->GetOfferReward(); };
        host.refuseOffer = [] { if (GameCore::instance) GameCore::instance->RefuseOffer(); };
        host.save = [] { if (GameCore::instance) GameCore::instance->SaveGame(true, false); };
        // The number of characters is fixed at this point, so characterImages must be filled
        // before the first use of the model.
        model_ = std::make_unique<ChatOffer>(engine::Random::Source(), static_cast<int>(characterImages.size()),
                                             std::move(host));
    }
    return *model_;
}

void ReceiveOfferUI::Show() {
    StandardPopup::Show();
    const engine::Ref<ReceiveOfferUI> self = this;
    GlobalAdHelper::Init(
        [self] {
            if (ReceiveOfferUI* popup = self) popup->AdFinished();
        },
        [self] {
            if (ReceiveOfferUI* popup = self) popup->AdFailed();
        });
    // Sets the unanswered state as the starting point; the replied case further down overrides it.
    ShowClaim(false);
    EnableButtons();

    ChatOffer& model = Model();
    // Open() tells whether the conversation is new, so the character and the texts are read after
    // it and not before.
    const ChatOffer::Opening opening = model.Open();
    const auto character = static_cast<std::size_t>(model.Character());
    if (characterBubbleImage && character < characterImages.size()) {
        characterBubbleImage->SetSprite(characterImages[character]);
    }
    if (opening.newConversation) {
        if (bubble_incoming) VyTween::ScaleIn(*bubble_incoming, 0.4f, 0.0f, VyTween::EaseType_easeInOutQuad, false);
        engine::Audio::Play(AudioIDs::messageIn, 1.0f, 0.25f);
    } else {
        // A conversation seen before stands at full size at once, with no animation or sound.
        SetScale(bubble_incoming, 1.0f);
    }
    const Conversation shown = model.Current();
    currConversation = {shown.incoming, shown.reply};
    ui_refs::SetText(incomingText, shown.incoming);
    ui_refs::SetText(outgoingText, shown.reply);
    // A growth still running from AdFinished would overwrite the scale set below.
    if (bubble_outgoing) VyTween::Stop(*bubble_outgoing);
    if (opening.replied) {
        SetScale(bubble_outgoing, 1.0f);
        // Must come before ShowClaim(true): DisableButtons hides the claim and locks the close
        // button, and ShowClaim(true) undoes just those two, leaving reply and ignore hidden.
        DisableButtons();
        ShowClaim(true);
    } else {
        SetScale(bubble_outgoing, 0.0f);
    }
    // The offer roll keeps its gift on the game core's timers; the panel shows it here.
    if (GameCore* core = GameCore::instance; core != nullptr && core->randomGiftMan && core->randomGiftMan->actOffer) {
        const IGift& gift = *core->randomGiftMan->actOffer;
        SetReward(gift.GetRewardType(), gift.GetValues(), gift.GetLevel());
    }
    ui_refs::SetActive(removeAdsPromoBanner, !OwnsAdRemoval());
    // The button is refreshed right below, so the timer starts a full interval from here.
    updateButtonTimer = 0;
    UpdateVideoButton();
}

void ReceiveOfferUI::ShowClaim(bool claimable) {
    SetButton(claimButton, claimable, claimable);
    ui_refs::SetActive(claimDisabledButton, !claimable);
    // Once the gift can be claimed, the close button works again after DisableButtons locked it.
    // With false it is left alone.
    if (claimable && closeButton) closeButton->SetInteractable(true);
}

void ReceiveOfferUI::EnableButtons() {
    SetButton(ignoreButton, true, true);
    SetButton(replyButton, true, true);
    if (closeButton) closeButton->SetInteractable(true);
    ui_refs::SetActive(greyButtonBackground_left, true);
    ui_refs::SetActive(greyButtonBackground_right, true);
}

void ReceiveOfferUI::DisableButtons() {
    ShowClaim(false);
    SetButton(ignoreButton, false, false);
    SetButton(replyButton, false, false);
    if (closeButton) closeButton->SetInteractable(false);
    ui_refs::SetActive(greyButtonBackground_left, false);
    ui_refs::SetActive(greyButtonBackground_right, false);
}

void ReceiveOfferUI::ReplayButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // Has to come before StartAd. If there is no video, StartAd calls AdFailed at once, which
    // enables the buttons again; in the other order they would end up locked.
    DisableButtons();
    StartAd();
}

void ReceiveOfferUI::StartAd() {
    // No video to show leaves the player free to reply again or ignore.
    if (!GlobalAdHelper::ShowVideoAd()) AdFailed();
}

void ReceiveOfferUI::AdFinished() {
    // The model is told even if the popup was closed during the video, so the finished video isn't
    // lost. The rest changes the view and is skipped then.
    Model().AdFinished();
    if (!IsOpen()) return;
    ShowClaim(true);
    if (bubble_outgoing) VyTween::ScaleIn(*bubble_outgoing, 0.4f, 0.0f, VyTween::EaseType_easeInOutQuad, false);
    engine::Audio::Play(AudioIDs::messageIn);
}

void ReceiveOfferUI::AdFailed() {
    // Reply is enabled here without asking for a video; the next timed UpdateVideoButton corrects
    // it if none is ready.
    if (IsOpen()) EnableButtons();
}

void ReceiveOfferUI::AcceptOffer() {
    // If the model doesn't accept, the popup stays open.
    if (!Model().Accept()) return;
    OnHideButtonPressed();
}

void ReceiveOfferUI::RefuseOffer() {
    engine::Audio::Play(AudioIDs::deny);
    Model().Refuse();
    OnHideButtonPressed();
}

void ReceiveOfferUI::OnHideButtonPressed() { OnCloseButtonPressed(); }

void ReceiveOfferUI::PromoButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // A shop set on this popup wins over the shared instance. With neither, the method returns
    // before it hides the offer, so the player isn't left without a screen.
    ShopUi* shop = shopRef ? shopRef.Get() : ShopUi::instance.Get().Get();
    if (shop == nullptr) return;
    // The offer keeps its state while the player looks at the ad removal; closing the shop
    // brings the same exchange back.
    const engine::Ref<ReceiveOfferUI> self = this;
    // The listener is for a single call, so each trip to the shop registers its own. It holds a
    // Ref because the popup may be gone when the shop closes.
    EngineEventExtension::AddSingleCallListener(ShopUi::OnShopClosed, [self] {
        if (ReceiveOfferUI* popup = self) popup->Show();
    });
    Hide();
    shop->ShowCategory(ShopScrollPosition::Permanents);
}

void ReceiveOfferUI::SetReward(const std::string& type, const std::vector<int>& values, int level) {
    if (rewardUI) rewardUI->SetData(type, values, level);
}

void ReceiveOfferUI::Update() {
    updateButtonTimer += engine::Time::DeltaTime();
    if (updateButtonTimer < kVideoButtonRefreshSeconds) return;
    updateButtonTimer = 0;
    UpdateVideoButton();
}

void ReceiveOfferUI::UpdateVideoButton() {
    // A hidden reply button is left alone, so the timer can't bring it back to life while the
    // video runs or after the player has replied.
    if (!replyButton || !replyButton->gameObject().ActiveSelf()) return;
    // Three cases: with a video and a connection, reply is enabled; without them it is disabled
    // and adUnavailableButton appears; for owners of the ad removal a missing video changes
    // nothing, and the button keeps its last state.
    if (GlobalAdHelper::IsVideoReady() && VyNetwork::InternetReachable) {
        replyButton->SetInteractable(true);
        ui_refs::SetActive(adUnavailableButton, false);
    } else if (!OwnsAdRemoval()) {
        replyButton->SetInteractable(false);
        ui_refs::SetActive(adUnavailableButton, true);
    }
}
