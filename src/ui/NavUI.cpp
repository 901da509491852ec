/*
 * Turns a button's name into closing or opening a tab. OnNavButtonClicked first lets
 * TryCloseOpenTab look for the named tab and calls OpenTab only when that one was not open. The
 * windows themselves belong to GameUIManager, so without a hub a press opens and closes nothing.
 * The bar's own state is separate: badge flags, a button list filled on first use, and the
 * isHidden and startYPos pair with which Hide and Show slide the bar out and back.
 */
#include "ui/NavUI.h"

#include "ui/AchievementsUI.h"

#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "shop/LimitedOfferManager.h"
#include "shop/ShopUi.h"
#include "ui/FameUI.h"
#include "ui/AchievementsUI.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/PrestigeUI.h"
#include "ui/TapUpgradeUIManager.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/HapticFeedbackController.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

// The order must match the array in Badge and the slots of badges_, since one index serves all
// three: "TAP" is 2 and so selects tapNotification.
constexpr std::array<const char*, 5> kBadgeNames{"SHOP", "GEN", "TAP", "PRES", "ACH"};
constexpr float kSlideDistance = 300.0f;
constexpr float kSlideSeconds = 0.5f;

GameUIManager* Hub() { return GameUIManager::Of(GameCore::instance); }

// The attachment test comes before the activity test, so a tab that exists only as a plain object
// counts as closed.
bool IsOpen(const engine::Component* tab) { return tab != nullptr && ui_refs::IsAttached(*tab) && tab->IsActiveAndEnabled(); }

bool IsOpen(const engine::GameObject* tab) { return tab != nullptr && tab->ActiveInHierarchy(); }

// The tab's own hide, which saves; a window without its screen is only switched off.
template <typename Screen>
void HideTab(engine::GameObject* window, Screen* screen, TabType type) {
    if (screen != nullptr) {
        screen->Hide(false);
        return;
    }
    ui_refs::SetActive(window, false);
    TabUIState::ClosedTab(type);
}

}  // namespace

// Returns -1 for a name without a badge, such as "GEMS", and callers must check for that before
// they index an array.
int NavUI::BadgeIndex(const std::string& popupName) {
    for (std::size_t i = 0; i < kBadgeNames.size(); ++i) {
        if (popupName == kBadgeNames[i]) return static_cast<int>(i);
    }
    return -1;
}

engine::GameObject* NavUI::Badge(int index) const {
    const std::array<engine::GameObject*, 5> badges{shopNotification, genNotification, tapNotification,
                                                    prestigeNotification, achNotification};
    return badges[static_cast<std::size_t>(index)];
}

void NavUI::SetNotificationEnabled(const std::string& popupName, bool enabled) {
    const int index = BadgeIndex(popupName);
    if (index < 0) return;
    // The flag is stored even when a badge object is bound, so both forms hold the same state.
    badges_[static_cast<std::size_t>(index)] = enabled;
    ui_refs::SetActive(Badge(index), enabled);
}

bool NavUI::IsNotificationEnabled(const std::string& popupName) const {
    const int index = BadgeIndex(popupName);
    if (index < 0) return false;
    const engine::GameObject* badge = Badge(index);
    // A bound badge object answers for itself, also after something else switched it; the flag
    // counts only without one.
    return badge != nullptr ? badge->ActiveSelf() : badges_[static_cast<std::size_t>(index)];
}

void NavUI::Start() {
    if (GameCore::instance != nullptr && GameCore::instance->gameStarted) UpdateHypeButton();
}

void NavUI::FillNavButtons() {
    // A filled list is kept as it is, so buttons assigned after the first use are not picked up.
    // Unbound buttons are left out, which lets the loops over the list skip null checks.
    if (!navButtons.empty()) return;
    for (engine::ui::Button* button : {shopButton, genButton, tapButton, prestigeButton, achButton}) {
        if (button != nullptr) navButtons.push_back(button);
    }
}

void NavUI::SetButtonsInteractable(bool interactable) {
    FillNavButtons();
    for (engine::ui::Button* button : navButtons) button->SetInteractable(interactable);
}

void NavUI::UpdateHypeButton() {
    if (prestigeButton == nullptr || GameCore::instance == nullptr) return;
    const TutorialManager* tutorial = TutorialManager::Of(GameCore::instance);
    const PlayerData* player = GameCore::instance->GetPlayerData();
    // The prestige button shows once the tutorial allows hype or the player has prestiged at least
    // once; a missing tutorial or player counts as no.
    const bool visible = (tutorial != nullptr && tutorial->CanGetHype()) || (player != nullptr && player->prestigeLevel > 0);
    ui_refs::SetActive(&prestigeButton->gameObject(), visible);
}

void NavUI::SetNavButtonsEnabled(bool enable) {
    SetButtonsInteractable(enable);
    // Before the game has started the button's visibility is left alone; only the interactable
    // state changes.
    if (GameCore::instance != nullptr && GameCore::instance->gameStarted) UpdateHypeButton();
}

void NavUI::Show() {
    if (!isHidden) return;
    // Slides back to the height that Hide recorded. The isHidden guard above matters here, because
    // startYPos is still 0 until the first Hide.
    VyTween::MoveTo(gameObject(), VyTweenObject(0.0f, startYPos, 0.0f, kSlideSeconds, 0.0f, VyTween::EaseType_easeOutQuad,
                                                true, false));
    SetButtonsInteractable(true);
    HideTutorialArrows();
    isHidden = false;
}

void NavUI::Hide() {
    if (isHidden) return;
    // Records the height to return to. With the bar at 40 the target is 40 - 300 = -260. Without
    // the isHidden guard a second call would record -260 as the home height and send the bar down
    // to -560.
    startYPos = transform().LocalPosition().y;
    VyTween::MoveTo(gameObject(), VyTweenObject(0.0f, startYPos - kSlideDistance, 0.0f, kSlideSeconds, 0.0f,
                                                VyTween::EaseType_easeOutQuad, true, false));
    SetButtonsInteractable(false);
    isHidden = true;
}

void NavUI::ShowTutorialArrowMiners() { ui_refs::SetActive(genTutorialArrow, true); }
void NavUI::ShowTutorialArrowCrypto() { ui_refs::SetActive(tapTutorialArrow, true); }
void NavUI::ShowTutorialArrowHype() { ui_refs::SetActive(prestigeTutorialArrow, true); }

void NavUI::HideTutorialArrows() {
    ui_refs::SetActive(genTutorialArrow, false);
    ui_refs::SetActive(tapTutorialArrow, false);
    ui_refs::SetActive(prestigeTutorialArrow, false);
}

void NavUI::HideAllTabButtons() {
    FillNavButtons();
    // Switches the objects off rather than just disabling them. In this class only the prestige
    // button is ever switched on again, by UpdateHypeButton.
    for (engine::ui::Button* button : navButtons) ui_refs::SetActive(&button->gameObject(), false);
}

void NavUI::ClickFeedback() {
    engine::Audio::Play(AudioIDs::click);
    if (HapticFeedbackController* haptics = HapticFeedbackController::instance()) {
        haptics->TriggerFeedback(HapticTypes::Selection);
    }
}

// True means the press is used up, not that the tab closed: with closing disabled an open tab
// stays open and true is returned without sound or haptics, so the caller does not open it again.
// "BUNDLES" and "GEMS" match no branch and return false, so their buttons scroll the shop even
// when it is already open.
bool NavUI::TryCloseOpenTab(const std::string& popupName) {
    GameUIManager* hub = Hub();
    if (hub == nullptr) return false;
    if (popupName == "SHOP" || popupName == "CASINO") {
        if (!IsOpen(hub->shopUI)) return false;
        if (!tabsCanBeClosed) return true;
        hub->shopUI->Hide();
        // The casino's button closes the same tab without offering anything.
        LimitedOfferManager* offers = popupName == "SHOP" ? LimitedOfferManager::Instance() : nullptr;
        // The offers are told whether the Miners tab still has a character reaction pending;
        // without that tab the answer is no.
        if (offers != nullptr) offers->OffersAfterShopTabClosed(hub->genUI != nullptr && hub->genUI->PendingCharacterReaction);
    } else if (popupName == "GEN") {
        if (!IsOpen(hub->genUI)) return false;
        if (!tabsCanBeClosed) return true;
        hub->genUI->Hide(false, true);
    } else if (popupName == "TAP") {
        if (!IsOpen(hub->tapUI)) return false;
        if (!tabsCanBeClosed) return true;
        hub->tapUI->Hide(false);
    } else if (popupName == "ACH" && hub->fameUI == nullptr && hub->achUI != nullptr) {
        if (!hub->achUI->IsOpen()) return false;
        if (!tabsCanBeClosed) return true;
        hub->achUI->Hide(false);
        // The achievements window stands in for the fame tab here, so its closing is recorded
        // under TabType::Fame.
        TabUIState::ClosedTab(TabType::Fame);
    } else if (popupName == "PRES" || popupName == "ACH") {
        const bool hype = popupName == "PRES";
        engine::GameObject* window = hype ? hub->presUI : hub->fameUI;
        if (!IsOpen(window)) return false;
        if (!tabsCanBeClosed) return true;
        hype ? HideTab(window, hub->Prestige(), TabType::Hype) : HideTab(window, hub->Fame(), TabType::Fame);
    } else {
        return false;
    }
    ClickFeedback();
    return true;
}

void NavUI::OpenTab(const std::string& popupName) {
    GameUIManager* hub = Hub();
    if (hub == nullptr) return;
    // Clears the other popups before the new tab shows, which is how a press on another button
    // switches tabs in one step.
    hub->CloseAllPopups();
    if (popupName == "GEN" && hub->genUI != nullptr) {
        hub->genUI->Show();
    } else if (popupName == "TAP" && hub->tapUI != nullptr) {
        hub->tapUI->Show();
    } else if (popupName == "PRES" && hub->Prestige() != nullptr) {
        hub->Prestige()->Show();
    } else if (popupName == "ACH" && hub->Fame() != nullptr) {
        hub->Fame()->Show();
    } else if (popupName == "ACH" && hub->fameUI == nullptr) {
        // Until the fame screen holds the achievements, its button opens them directly.
        hub->ShowAchievements();
    }
    // The names left below all lead to the one shop window, at its usual place or scrolled to a
    // section.
    if (hub->shopUI == nullptr) return;
    if (popupName == "SHOP") {
        hub->shopUI->Show();
    } else if (popupName == "BUNDLES") {
        hub->shopUI->ShowScrolled(ShopScrollPosition::Bundle);
    } else if (popupName == "GEMS") {
        hub->shopUI->ShowScrolled(ShopScrollPosition::Gems);
    } else if (popupName == "CASINO") {
        hub->shopUI->ShowScrolled(ShopScrollPosition::Casino);
    }
}

void NavUI::OnNavButtonClicked(const std::string& popupName) {
    // With Miners open, a press on "TAP" finds its own tab closed, returns false here and goes on
    // to OpenTab. A successful close has already given its click feedback, so the call below
    // serves openings only.
    if (TryCloseOpenTab(popupName)) return;
    OpenTab(popupName);
    ClickFeedback();
}
