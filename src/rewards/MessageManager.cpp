/*
 * Drives a bar of home-screen icons, one per message kind, and opens the matching popup when one
 * is pressed. Init has to run first, since it fills the icon lookup and sets the instance that the
 * static calls go through. Raise shows an icon at once while the bar is in view; while isHidden is
 * set it queues the kind instead, and Update later passes the queue back to Raise, one entry per
 * frame. Update also runs the idle countdown that makes the visible icons bounce, and showing or
 * hiding an icon restarts it.
 */
#include "rewards/MessageManager.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "persistence/VyNetwork.h"
#include "platform/PlayerPrefs.h"
#include "rewards/MessageUI.h"
#include "ui/DailyRewardsPopup.h"
#include "shop/ShopUi.h"
#include "ui/GameUIManager.h"
#include "ui/VehicleScreens.h"
#include "ui/HomeUIManager.h"
#include "ui/QuestUIManager.h"
#include "ui/ReceiveEventUI.h"
#include "ui/ReceiveOfferUI.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/HapticFeedbackController.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

engine::EngineStatic<engine::Ref<MessageManager>> MessageManager::_instance;

namespace {

constexpr float kSlideDistance = 250.0f;
constexpr float kSlideOutSeconds = 0.4f;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kHiddenAfterSlideIn = 1.0f;
constexpr float kBounceStagger = 0.2f;

std::size_t IndexOf(HomeMessageType type) { return static_cast<std::size_t>(type); }

// There are eight kinds, numbered 0 to 7. A negative value becomes a huge size_t in IndexOf, so
// this one comparison rejects it too.
bool Valid(HomeMessageType type) { return IndexOf(type) < 8; }

void Open(const engine::Ref<engine::GameObject>& popup) { ui_refs::SetActive(popup, true); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The static face

void MessageManager::ShowMessage(HomeMessageType type) {
    // Without an initialised bar the request is dropped, not kept for later.
    if (MessageManager* bar = _instance.Get().Get()) bar->Raise(type);
}

void MessageManager::HideMessage(HomeMessageType type) {
    if (MessageManager* bar = _instance.Get().Get()) bar->Clear(type);
}

bool MessageManager::IsMessageVisible(HomeMessageType type) {
    const MessageManager* bar = _instance.Get().Get();
    const MessageUI* icon = bar != nullptr ? bar->IconOf(type) : nullptr;
    // This reports the icon's own active flag: a kind that is only queued counts as not visible,
    // while an icon on a bar that has slid away still counts as visible.
    return icon != nullptr && icon->gameObject().ActiveSelf();
}

// ---------------------------------------------------------------------------------------------
// Set-up and the queue

MessageUI* MessageManager::IconOf(HomeMessageType type) const {
    // An uninitialised bar and an unknown kind both give null, as does an unassigned icon, so
    // callers need a single null check.
    if (!initialized || !Valid(type)) return nullptr;
    return uiDict[IndexOf(type)].Get();
}

void MessageManager::Init() {
    _instance = engine::Ref<MessageManager>(this);
    // The order has to follow the numbers of HomeMessageType, because IndexOf uses them as slots:
    // msgQuest sits in slot 5 because Quest is 5.
    uiDict = {msgOffer, msgEvent, msgFreeSpin, msgOfflineCoins, msgNewItem, msgQuest, msgDailyReward, msgVehicleUprade};
    for (const auto& icon : uiDict) {
        if (icon != nullptr) icon->gameObject().SetActive(false);
    }
    // The resting position is read once, and both slides aim relative to it, so a slide
    // interrupted halfway does not shift the bar. The holder must be at rest when Init runs.
    if (holder != nullptr) startPosX = holder->transform().LocalPosition().x;
    messageQueue.clear();
    idleAnimTimerCounter = idleTime;
    isHidden = false;
    initialized = true;
}

bool MessageManager::IsQueued(HomeMessageType type) const {
    return std::find(messageQueue.begin(), messageQueue.end(), type) != messageQueue.end();
}

void MessageManager::Raise(HomeMessageType type) {
    MessageUI* icon = IconOf(type);
    // An icon already showing is left alone, so repeated requests do not replay the sound or
    // restart the idle countdown.
    if (icon == nullptr || icon->gameObject().ActiveSelf()) return;
    if (isHidden) {
        // The game core asks for some kinds four times a second while a tab is open: a kind
        // waits once. Two chat offers in a row are two offers and both wait.
        if (type == HomeMessageType::Offer || !IsQueued(type)) messageQueue.push_back(type);
        return;
    }
    if (type != HomeMessageType::FreeSpin && type != HomeMessageType::OfflineCoins) {
        engine::Audio::Play(AudioIDs::notification);
        if (HapticFeedbackController* haptics = HapticFeedbackController::instance()) {
            haptics->TriggerFeedback(HapticTypes::LightImpact);
        }
    }
    // The newest icon goes to the end of the row, which also makes it the last to start in Bounce.
    icon->transform().SetAsLastSibling();
    icon->Show();
    idleAnimTimerCounter = idleTime;
}

void MessageManager::Clear(HomeMessageType type) {
    // Removes every waiting entry of the kind, several offers included. It runs before the icon
    // check, so a message that was queued but not yet shown is cancelled as well.
    messageQueue.erase(std::remove(messageQueue.begin(), messageQueue.end(), type), messageQueue.end());
    MessageUI* icon = IconOf(type);
    if (icon == nullptr || !icon->gameObject().ActiveSelf()) return;
    icon->Hide();
    idleAnimTimerCounter = idleTime;
}

// ---------------------------------------------------------------------------------------------
// Sliding and the per-frame step

void MessageManager::Hide() {
    // Set before the slide starts, so a message raised while the bar is moving out is queued, even
    // when there is no holder to move.
    isHidden = true;
    if (holder == nullptr) return;
    const engine::Vector3 at = holder->transform().LocalPosition();
    // Only x changes, to 250 units left of the resting position: from a rest at 40 the bar moves
    // to -210.
    VyTween::MoveTo(*holder, VyTweenObject(startPosX - kSlideDistance, at.y, at.z, kSlideOutSeconds, 0,
                                           VyTween::EaseType_easeInBack, true, false));
}

void MessageManager::Show() {
    if (holder != nullptr) {
        const engine::Vector3 at = holder->transform().LocalPosition();
        VyTween::MoveTo(*holder, VyTweenObject(startPosX, at.y, at.z, kSlideInSeconds, 0, VyTween::EaseType_easeOutBack,
                                               true, false));
    }
    // The delayed reset needs a coroutine on an active, attached object. Otherwise the flag is
    // dropped at once, so the queue is not held back for good.
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) {
        StartCoroutine(ClearHiddenAfterSlide());
    } else {
        isHidden = false;
    }
}

engine::Coroutine MessageManager::ClearHiddenAfterSlide() {
    // The wait is 1 second and the slide takes 0.5, so queued icons start to appear about half a
    // second after the bar has arrived.
    co_await engine::WaitForSeconds(kHiddenAfterSlideIn);
    isHidden = false;
}

void MessageManager::Update() {
    if (!initialized) return;
    idleAnimTimerCounter -= engine::Time::DeltaTime();
    if (idleAnimTimerCounter <= 0) {
        idleAnimTimerCounter = idleTime;
        Bounce();
    }
    // isHidden is false here, so Raise cannot put the entry back into the queue it was just taken
    // from.
    if (!isHidden && !messageQueue.empty()) {
        const HomeMessageType next = messageQueue.front();
        messageQueue.pop_front();
        Raise(next);
    }
}

void MessageManager::Bounce() {
    if (holder == nullptr) return;
    const engine::Transform& row = holder->transform();
    int shown = 0;
    for (std::size_t i = 0; i < row.ChildCount(); ++i) {
        engine::GameObject& child = row.GetChild(i)->gameObject();
        if (!child.ActiveSelf()) continue;
        // The delay follows the count of active children, not the child index, so inactive icons
        // leave no gaps: active children 0, 3 and 5 start after 0, 0.2 and 0.4 seconds.
        if (auto* icon = child.GetComponent<MessageUI>()) icon->ShowIdleAnimation(static_cast<float>(shown) * kBounceStagger);
        ++shown;
    }
}

// ---------------------------------------------------------------------------------------------
// Presses

void MessageManager::MessagePressed(HomeMessageType type) {
    engine::Audio::Play(AudioIDs::click);
    GameCore* core = GameCore::instance;
    GameUIManager* hub = GameUIManager::Of(core);
    switch (type) {
        case HomeMessageType::Offer:
            // The popup's own component is preferred, because its Show can do more than switch the
            // object on; plain activation is the fallback when the component is absent. Several
            // cases below follow the same pattern.
            if (ReceiveOfferUI* offer = offerUI ? offerUI->GetComponent<ReceiveOfferUI>() : nullptr) {
                offer->Show();
            } else {
                Open(offerUI);
            }
            break;
        case HomeMessageType::Event:
            if (ReceiveEventUI* wheel = eventUI ? eventUI->GetComponent<ReceiveEventUI>() : nullptr) {
                wheel->OnShowButtonPressed();
            } else {
                Open(eventUI);
            }
            break;
        case HomeMessageType::FreeSpin:
            if (ShopUi* shop = ShopUi::instance.Get()) shop->ShowScrolled(ShopScrollPosition::Casino);
            // The flag is only read here, so the tutorial is requested on each press for as long
            // as it stays 0.
            if (platform::PlayerPrefs::GetInt(PlayerPrefKeys::HasSeenCasinoTutorial) == 0) {
                if (TutorialManager* tutorial = TutorialManager::Of(core)) tutorial->ShowCasinoTutorial();
            }
            break;
        case HomeMessageType::OfflineCoins:
            // The connection is tested first, so without internet the player gets that notice and
            // the offline coins popup stays closed.
            if (!VyNetwork::InternetReachable) {
                Open(noInternetPopup);
            } else if (hub != nullptr && hub->homeUI != nullptr) {
                hub->homeUI->ShowOfflinePopup();
            } else {
                Open(offlineCoinsUI);
            }
            break;
        case HomeMessageType::NewItem:
            // Clearing comes before the popup call, so a NewItem raised during that call is not
            // removed by this press.
            Clear(HomeMessageType::NewItem);
            if (core != nullptr) core->worldProgress.ShowNewItemPopup();
            break;
        case HomeMessageType::Quest:
            if (hub != nullptr && hub->questUI != nullptr) hub->questUI->Show();
            break;
        case HomeMessageType::DailyReward:
            if (hub == nullptr || hub->dailyRewardsPopup == nullptr) break;
            if (auto* calendar = hub->dailyRewardsPopup->GetComponent<DailyRewardsPopup>()) {
                calendar->Show();
            } else {
                ui_refs::SetActive(hub->dailyRewardsPopup, true);
            }
            break;
        case HomeMessageType::VehicleUprade:
            // With no hub or no overlay assigned, the press does nothing beyond its click sound.
            if (hub != nullptr && hub->vehicleUpgradeOverlay != nullptr) {
                if (auto* overlay = hub->vehicleUpgradeOverlay->GetComponent<VehicleUpgradeOverlay>()) {
                    overlay->Show();
                } else {
                    ui_refs::SetActive(hub->vehicleUpgradeOverlay, true);
                }
            }
            break;
    }
}
