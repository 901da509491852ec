/*
 * Plays the entrance, exit and idle bounce of one message icon. Show() puts the icon in a known
 * state, locks its button, starts the tweens and then listens for network changes if the kind
 * needs them. Hide() stops the tweens and drops that listener before it switches the object off.
 * Both share network_, so an icon holds at most one listener.
 */
#include "rewards/MessageUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "persistence/VyNetwork.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

// Also how long the button stays locked, so the pop and the fade must stay shorter for presses to
// wait out the whole entrance.
constexpr float kEntranceSeconds = 1.0f;
constexpr float kPopSeconds = 0.75f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kContentRise = 100.0f;
constexpr float kBounceScale = 1.2f;
constexpr float kBounceUpSeconds = 0.25f;
constexpr float kBounceDownSeconds = 0.5f;

}  // namespace

void MessageUI::SetButtonInteractable(bool interactable) {
    if (auto* button = GetComponent<engine::ui::Button>()) button->SetInteractable(interactable);
}

void MessageUI::Show() {
    engine::GameObject& icon = gameObject();
    icon.SetActive(true);
    // A bounce cut short may leave the icon larger than 1, so full size is restored before the
    // entrance grows it from 0.
    transform().SetLocalScale({1, 1, 1});
    SetButtonInteractable(false);
    VyTween::Stop(icon);
    VyTween::ScaleFrom(icon, VyTweenObject(0, 0, 0, kPopSeconds, 0, VyTween::EaseType_easeOutBack, true, false));
    VyTweenObject fade(VyTween::NULL_VALUE, VyTween::NULL_VALUE, VyTween::NULL_VALUE, kFadeSeconds, 0,
                       VyTween::EaseType_linear, true, false);
    fade.alpha = 0;
    VyTween::FadeFrom(icon, fade);
    if (contentHolder != nullptr) {
        VyTween::Stop(*contentHolder);
        contentHolder->transform().SetLocalPosition({0, 0, 0});
        VyTween::MoveFrom(*contentHolder, VyTweenObject(0, -kContentRise, 0, kEntranceSeconds, 0,
                                                        VyTween::EaseType_easeOutQuad, true, false));
    }
    StartCoroutine(EnableButtonAfterEntrance());

    // A repeated Show() must not keep an older listener, even if the kind now needs none.
    network_.Reset();
    if (type == HomeMessageType::DailyReward) {
        network_ = VyNetwork::OnInternetStateChanged.Listen([this](bool reachable) { HideWhenOffline(reachable); });
    } else if (type == HomeMessageType::OfflineCoins) {
        // The listener hears only later changes, so the present state is applied here first.
        SetOfflineState(VyNetwork::InternetReachable);
        network_ = VyNetwork::OnInternetStateChanged.Listen([this](bool reachable) { SetOfflineState(reachable); });
    }
}

engine::Coroutine MessageUI::EnableButtonAfterEntrance() {
    co_await engine::WaitForSeconds(kEntranceSeconds);
    SetButtonInteractable(true);
}

void MessageUI::Hide() {
    VyTween::Stop(gameObject());
    if (contentHolder != nullptr) VyTween::Stop(*contentHolder);
    network_.Reset();
    gameObject().SetActive(false);
}

void MessageUI::ShowIdleAnimation(float delay) {
    engine::GameObject& icon = gameObject();
    VyTween::ScaleTo(icon, VyTweenObject(kBounceScale, kBounceScale, kBounceScale, kBounceUpSeconds, delay,
                                         VyTween::EaseType_easeInQuad, true, false));
    // Starts when the growth ends: with a delay of 0.5 the icon grows until 0.75 seconds and
    // settles by 1.25.
    VyTween::ScaleTo(icon, VyTweenObject(1, 1, 1, kBounceDownSeconds, delay + kBounceUpSeconds,
                                         VyTween::EaseType_easeOutBack, true, false));
}

void MessageUI::SetOfflineState(bool internetReachable) {
    if (offlineState != nullptr) offlineState->SetActive(!internetReachable);
}

void MessageUI::HideWhenOffline(bool internetReachable) {
    if (!internetReachable) Hide();
}
