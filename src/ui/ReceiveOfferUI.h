#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "rewards/ChatOffer.h"
#include "ui/StandardPopup.h"

class RewardUI;
class ShopUi;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The chat offer popup: a sender's message, the reply that plays a rewarded video, and the
// claim once the video paid; or the ignore. What is on show and whether the video paid are the
// chat offer model's, kept in the store so that a paid offer survives a restart.
class ReceiveOfferUI : public engine::ComponentOf<ReceiveOfferUI, StandardPopup> {
public:
    static constexpr float kVideoButtonRefreshSeconds = 1.0f;

    // Scene references.
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::GameObject> claimDisabledButton;
    engine::Ref<engine::ui::Button> ignoreButton;
    engine::Ref<engine::ui::Button> replyButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::GameObject> adUnavailableButton;
    engine::Ref<RewardUI> rewardUI;
    engine::Ref<engine::GameObject> bubble_incoming;
    engine::Ref<engine::GameObject> bubble_outgoing;
    engine::Ref<engine::ui::Text> incomingText;
    engine::Ref<engine::ui::Text> outgoingText;
    engine::Ref<engine::GameObject> greyButtonBackground_left;
    engine::Ref<engine::GameObject> greyButtonBackground_right;
    engine::Ref<engine::ui::Image> characterBubbleImage;
    std::vector<engine::ui::Sprite> characterImages;
    engine::Ref<engine::GameObject> removeAdsPromoBanner;
    engine::Ref<ShopUi> shopRef;

    float updateButtonTimer = 0;
    std::pair<std::string, std::string> currConversation;

    void Show() override;
    // Buttons.
    void ReplayButtonPressed();
    void AcceptOffer();
    void RefuseOffer();
    void OnHideButtonPressed();
    void PromoButtonPressed();
    // The reply video's reward and abort.
    void AdFinished();
    void AdFailed();
    void StartAd();
    void EnableButtons();
    void DisableButtons();
    void UpdateVideoButton();
    void SetReward(const std::string& type, const std::vector<int>& values, int level);

    ChatOffer& Model();

protected:
    void Update() override;

private:
    void ShowClaim(bool claimable);
    bool OwnsAdRemoval() const;

    std::unique_ptr<ChatOffer> model_;
};
