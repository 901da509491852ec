/*
 * Runs the hype screen: it opens and closes it, keeps its buttons in step with the cash and plays
 * the purchase sequence. Prices and bonuses come from the game core and ownership from the player
 * data, copied into itemsOwned by RefreshOwnedFlags before it is used for rows, locks and cover. A
 * purchase goes to PrestigeManager, and its success is read back from those flags. currentBonus is
 * what the screen shows and nextBonus what it should reach; PurchaseAnimation counts from one to
 * the other and then makes them equal.
 */
#include "ui/PrestigeUI.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PrestigeManager.h"
#include "core/PlayerPrefKeys.h"
#include "core/PrestigeScreenValues.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "platform/TextFormat.h"
#include "shop/LimitedOfferManager.h"
#include "platform/PlayerPrefs.h"
#include "traffic/VehiclePerks.h"
#include "ui/VehicleScreens.h"
#include "ui/GameUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/PrestigeItemUI.h"
#include "ui/TabUIState.h"
#include "ui/TutorialManager.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

constexpr float kButtonsFollowCashAfter = 0.5f;
// Level 18 still shows the vehicle upgrade as reward, level 19 the premium box.
constexpr int kPremiumBoxFromLevel = 19;
constexpr int kAllVehiclePerks = 20;
constexpr float kBigHolderStartScale = 0.3f;

GameCore* Core() { return GameCore::instance; }

const PlayerData* Player() { return Core() != nullptr ? Core()->GetPlayerData() : nullptr; }

double Cash() { return Core() != nullptr ? Core()->GetCash() : 0.0; }

double CashTotalSession() { return Player() != nullptr ? Player()->cashTotalSession : 0.0; }

int PrestigeLevel() { return Player() != nullptr ? Player()->prestigeLevel : 0; }

// Does nothing while there is no hub to carry the badge.
void SetHypeBadge(bool enabled) {
    if (GameUIManager* hub = GameUIManager::Of(Core())) hub->SetNotificationEnabled("PRES", enabled);
}

}  // namespace

std::string PrestigeUI::BonusText(double bonus) {
    return "<color=yellow>" + platform::TextFormat::N0(bonus) + "%</color> increased income";
}

std::string PrestigeUI::PercentLabel(const std::string& percent) { return "+" + percent + "%"; }

std::array<PrestigeItemUI*, 3> PrestigeUI::Rows() const { return {pItem1.Get(), pItem2.Get(), pItem3.Get()}; }

std::array<PrestigeItemLock*, 3> PrestigeUI::Locks() const { return {pLock1.Get(), pLock2.Get(), pLock3.Get()}; }

// Only the value 1 counts as owned. The flags are a copy, so RefreshOwnedFlags has to run first
// after a purchase.
bool PrestigeUI::AllItemsOwned() const {
    return std::all_of(itemsOwned.begin(), itemsOwned.end(), [](int owned) { return owned == 1; });
}

// Compares the run's total earnings, not the cash in hand that pays for the items. Earnings equal
// to the price are enough, and without a core the goal counts as not reached.
bool PrestigeUI::GoalReached() const {
    return Core() != nullptr && Core()->prestigeValues.item4Price <= CashTotalSession();
}

bool PrestigeUI::IsOpen() const { return ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy(); }

// Without player data the last known flags stay as they are.
void PrestigeUI::RefreshOwnedFlags() {
    const PlayerData* player = Player();
    if (player == nullptr || !player->pItemsOwned) return;
    for (std::size_t k = 0; k < itemsOwned.size(); ++k) itemsOwned[k] = (*player->pItemsOwned)[k];
}

// ---- open and close -------------------------------------------------------------------------

void PrestigeUI::Show() {
    // ResetTipStep may have left the blocker on if the screen was closed during the tip.
    ui_refs::SetActive(touchBlocker, false);
    if (ui_refs::IsAttached(*this)) gameObject().SetActive(true);
    ui_refs::SetActive(activeState, true);
    if (homeUI != nullptr) homeUI->ToggleFader(true, false);
    if (Core() != nullptr) Core()->RefreshPrestige(true);
    SetHypeBadge(false);
    UpdateButtons(true);
    ui_refs::SetActive(hypeBonusHolder_small, true);
    // The big bonus line may still be scaling from a purchase made before the screen was closed;
    // opening starts with the small line alone.
    if (hypeBonusHolder_big != nullptr) VyTween::Stop(*hypeBonusHolder_big);
    ui_refs::SetActive(hypeBonusHolder_big, false);

    RefreshOwnedFlags();
    const std::array<PrestigeItemLock*, 3> locks = Locks();
    for (std::size_t k = 0; k < locks.size(); ++k) {
        if (locks[k] == nullptr) continue;
        // The locks take their state without movement here; the doors part visibly only in
        // BuyPrestigeItem.
        itemsOwned[k] == 1 ? locks[k]->OpenLock(true) : locks[k]->CloseLock();
    }
    TutorialManager* tutorial = TutorialManager::Of(Core());
    if (tutorial != nullptr && tutorial->Script().IsHypeTutorialRunning()) tutorial->Script().ShowOpenHypeTutorial();
    if (LimitedOfferManager* offers = LimitedOfferManager::Instance()) offers->OffersAfterHypeTabOpened();
    if (debugText != nullptr) ui_refs::SetActive(&debugText->gameObject(), false);

    const int level = PrestigeLevel();
    // The nudge to sell comes once, on a first run, when the reset is already payable.
    if (tutorial != nullptr && GoalReached() && AllItemsOwned() && level == 0 &&
        platform::PlayerPrefs::GetInt(PlayerPrefKeys::HasSeenHypeResetTutorial2) == 0) {
        tutorial->Script().ShowHypeResetTutorial2();
    }
    const int perks = VehiclePerks::ActivePerksCount();
    // The two rewards exclude each other by level. The perk lines are independent of them: the
    // button needs one active perk, and from 20 on the maximum text shows beside it.
    ui_refs::SetActive(premiumBoxReward, level >= kPremiumBoxFromLevel);
    ui_refs::SetActive(vehicleUpgradeReward, level < kPremiumBoxFromLevel);
    ui_refs::SetActive(VehicleUpgradeButton, perks >= 1);
    ui_refs::SetActive(vehicleMaxText, perks >= kAllVehiclePerks);
    TabUIState::OpenedTab(TabType::Hype);
}

void PrestigeUI::Hide(bool skipSafe) {
    if (ui_refs::IsAttached(*this)) gameObject().SetActive(false);
    ui_refs::SetActive(activeState, false);
    if (homeUI != nullptr) homeUI->ToggleFader(false, false);
    if (Core() != nullptr) Core()->RefreshPrestige(true);
    // Makes the next SetPrestigeLevel call take its bonus directly, so a count-up cut off by
    // closing leaves no old value behind.
    currentBonus = -1;
    // skipSafe leaves out the save; the close button and the back key both save.
    if (!skipSafe && Core() != nullptr) Core()->SaveGame(true, false);
    TabUIState::ClosedTab(TabType::Hype);
}

void PrestigeUI::CloseButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    Hide(false);
}

void PrestigeUI::Update() {
    // Opening the screen does not set the timer back, so the half second is waited for once and
    // not at each opening.
    notificationTimer += engine::Time::DeltaTime();
    // After the first half second the buttons follow the cash every frame: a price becomes
    // payable the moment the cash passes it.
    if (notificationTimer > kButtonsFollowCashAfter) UpdateButtons(false);
}

void PrestigeUI::LateUpdate() {
    // Takes the same path as the close button, with its sound and its save.
    if (engine::Input::BackKeyHeld()) CloseButtonPressed();
}

// ---- values from the game core ---------------------------------------------------------------

void PrestigeUI::ShowValues(const PrestigeScreenValues& values, const PrestigeManager& manager) {
    const std::array<PrestigeItemUI*, 3> rows = Rows();
    const std::array<int, 3> icons = {values.icon_id1, values.icon_id2, values.icon_id3};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k] == nullptr) continue;
        rows[k]->SetPrestigeItemBoostPercent(PercentLabel(values.percentTexts[k]));
        rows[k]->SetText(manager.GetItemName(icons[k]));
        // A negative id turns into a huge unsigned number and fails the range check below, so one
        // test covers both ends. A row whose id has no sprite keeps its former icon.
        const auto icon = static_cast<std::size_t>(icons[k]);
        if (icon < iconSprites.size()) rows[k]->SetIcon(iconSprites[icon]);
    }
    // The fourth text, index 3, belongs to the reset row; the first three belong to the items.
    if (pItemReset != nullptr) pItemReset->SetPrestigeItemBoostPercent(PercentLabel(values.percentTexts[3]));
}

// Stores the new bonus as the target but goes on showing the old one. With 50 on screen and a
// bonus of 80 coming in, the small line stays at 50 until PurchaseAnimation has counted up to 80.
// Only when currentBonus is -1 is the new value shown at once.
void PrestigeUI::SetPrestigeLevel(int level, double bonus) {
    nextBonus = bonus;
    if (currentBonus == -1) currentBonus = bonus;
    ui_refs::SetActive(resetCount, level != 0);
    ui_refs::SetText(resetCountText, std::to_string(level));
    ui_refs::SetText(hypeLevelText, BonusText(currentBonus));
}

// Brings rows and reset row in line with ownership and cash. Update calls it every frame with
// initCall false, while Show passes true to place the cover as well.
void PrestigeUI::UpdateButtons(bool initCall) {
    RefreshOwnedFlags();
    const GameCore* core = Core();
    const PrestigeManager* manager = core != nullptr ? core->GetPrestigeManager() : nullptr;
    if (manager == nullptr) return;
    const PrestigeScreenValues& values = core->prestigeValues;
    const std::array<PrestigeItemUI*, 3> rows = Rows();
    const std::array<double, 3> shownPrices = {values.item1Price, values.item2Price, values.item3Price};
    const double cash = Cash();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        PrestigeItemUI* row = rows[k];
        if (row == nullptr) continue;
        // An owned row is finished here: its price is left alone and its button stays off however
        // much cash there is.
        if (itemsOwned[k] != 0) {
            row->SetBuyButtonInteractable(false);
            row->SetModuleState(true);
            continue;
        }
        // The exact price decides, the rounded one is only shown: a cash between the two must
        // not offer what the purchase then refuses.
        const PrestigeItem* item = manager->GetItem(static_cast<int>(k));
        row->SetBuyButtonInteractable(PrestigeScreenValues::CanBuy(item->price, cash));
        row->SetPrestigeItemButtonText(shownPrices[k]);
        row->SetModuleState(false);
    }
    if (pItemReset == nullptr) return;
    // While items are missing the reset row is covered, so its cash texts are not rewritten every
    // frame.
    if (initCall || AllItemsOwned()) {
        pItemReset->UpdateCashNumbers();
        pItemReset->SetPrestigeResetItemGoal(values.item4Price);
    }
    // Placing the cover is kept out of the per-frame calls: SetUnlockHolderActive stops the row's
    // tween, which would cut short the uncovering that PurchaseAnimation starts.
    if (initCall) {
        if (AllItemsOwned()) {
            pItemReset->SetUnlockHolderActive(false, false);
            ui_refs::SetActive(unlockAboveInfoHolder, false);
        } else {
            pItemReset->SetUnlockHolderActive(true, false);
            pItemReset->SetBuyButtonInteractable(false);
            ui_refs::SetActive(unlockAboveInfoHolder, true);
        }
    }
    // This call has the last word on the reset button, on opening as well as in each frame.
    pItemReset->SetBuyButtonInteractable(GoalReached());
}

void PrestigeUI::CloseAllLocks() {
    for (PrestigeItemLock* lock : Locks()) {
        if (lock != nullptr) lock->CloseLock();
    }
}

// ---- purchases -------------------------------------------------------------------------------

void PrestigeUI::BuyPrestigeItem(int id) {
    engine::Audio::Play(AudioIDs::minerUnlock);
    GameCore* core = Core();
    PrestigeManager* manager = core != nullptr ? core->GetPrestigeManager() : nullptr;
    if (manager == nullptr) return;
    // Whether the payment went through is not returned here; the refreshed flags below tell.
    manager->BuyPrestigeItem(id);
    SetHypeBadge(false);
    RefreshOwnedFlags();
    // A refused payment owns nothing: the row stays for sale and nothing is celebrated.
    if (id < 0 || id > 2 || itemsOwned[static_cast<std::size_t>(id)] != 1) return;

    // Two sequences at once would write the same texts. If the earlier one is stopped before its
    // count ends, currentBonus still holds the old value, and the new count runs from there to the
    // latest nextBonus.
    StopCoroutine(playBuyItemAnimDelay);
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) {
        playBuyItemAnimDelay = StartCoroutine(PurchaseAnimation());
    }
    const auto k = static_cast<std::size_t>(id);
    if (PrestigeItemLock* lock = Locks()[k]) lock->OpenLock(false);
    if (PrestigeItemUI* row = Rows()[k]) {
        // The row changes at once, without waiting for the animation or the next frame's update.
        row->SetBuyButtonInteractable(false);
        row->SetModuleState(true);
    }
    // Holds only for the purchase that completes the set, and only while the tip has not been
    // seen. This coroutine's handle is not kept, so the stop above does not reach it.
    if (AllItemsOwned() && platform::PlayerPrefs::GetInt(PlayerPrefKeys::HasSeenHypeResetTutorial1) == 0 &&
        ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) {
        StartCoroutine(ResetTipStep());
    }
}

// The purchase animation plays first; the blocker keeps the player from leaving before the tip.
engine::Coroutine PrestigeUI::ResetTipStep() {
    ui_refs::SetActive(touchBlocker, true);
    co_await engine::WaitForSeconds(4.0f);
    if (TutorialManager* tutorial = TutorialManager::Of(Core())) tutorial->Script().ShowHypeResetTutorial1();
    // The blocker stays one more second after the tip appears, five in all.
    co_await engine::WaitForSeconds(1.0f);
    ui_refs::SetActive(touchBlocker, false);
}

void PrestigeUI::SetBigHolderScale(float scale) {
    if (hypeBonusHolder_big != nullptr) hypeBonusHolder_big->transform().SetLocalScale({scale, scale, 0.0f});
}

// Hides the small bonus line, shows the big one, counts it up, pulses and shrinks it, and then
// brings the small line back with the new bonus. The fixed waits add up to 1.65 seconds plus the
// count's frames, so at usual frame rates it is over before ResetTipStep shows its tip after 4
// seconds.
engine::Coroutine PrestigeUI::PurchaseAnimation() {
    if (AllItemsOwned()) ui_refs::SetActive(unlockAboveInfoHolder, false);
    ui_refs::SetActive(hypeBonusHolder_small, false);
    ui_refs::SetActive(hypeBonusHolder_big, true);
    SetBigHolderScale(kBigHolderStartScale);
    if (hypeBonusHolder_big != nullptr) {
        VyTween::Stop(*hypeBonusHolder_big);
        VyTween::ScaleIn(*hypeBonusHolder_big, 0.49f, 0.0f, VyTween::EaseType_easeOutBack, false);
    }
    ui_refs::SetText(hypeLevelTextBig, BonusText(currentBonus));
    co_await engine::WaitForSeconds(0.3f);

    // Runs from 20 down to 2, which gives 19 frames of intermediate values; the exact target is
    // written after the loop, so rounding on the way cannot show in the end.
    for (int count = countUpFrames; count > 1; --count) {
        ui_refs::SetText(hypeLevelTextBig, BonusText(PrestigeScreenValues::CountUpValue(currentBonus, nextBonus, count)));
        co_await engine::WaitForFrame();
    }
    ui_refs::SetText(hypeLevelTextBig, BonusText(nextBonus));
    // From here on the new bonus counts as shown, and a sequence started later begins with it.
    currentBonus = nextBonus;
    ui_refs::SetText(hypeLevelText, BonusText(currentBonus));
    if (hypeLevelTextBig != nullptr) {
        engine::GameObject& line = hypeLevelTextBig->gameObject();
        VyTween::ScaleTo(line, VyTweenObject(1.15f, 1.15f, 0.0f, 0.35f, 0.0f, VyTween::EaseType_easeOutQuad, true, false));
        // Its delay equals the first tween's 0.35 seconds, so the line grows to 1.15 and then
        // returns to 1. Both fit into the 0.75 seconds waited below.
        VyTween::ScaleTo(line, VyTweenObject(1.0f, 1.0f, 0.0f, 0.35f, 0.35f, VyTween::EaseType_easeOutBack, true, false));
    }
    co_await engine::WaitForSeconds(0.75f);

    if (hypeBonusHolder_big != nullptr) {
        VyTween::ScaleTo(*hypeBonusHolder_big,
                         VyTweenObject(0.1f, 0.1f, 0.0f, 0.49f, 0.0f, VyTween::EaseType_easeInBack, true, false));
    }
    // Just longer than the 0.49 seconds of shrinking, so the line is not hidden halfway.
    co_await engine::WaitForSeconds(0.5f);

    ui_refs::SetActive(hypeBonusHolder_big, false);
    if (AllItemsOwned() && pItemReset != nullptr) {
        // The button gets its state before the cover goes, so the row appears already correct.
        pItemReset->SetBuyButtonInteractable(GoalReached());
        pItemReset->SetUnlockHolderActive(false, true);
    }
    co_await engine::WaitForSeconds(0.1f);
    ui_refs::SetActive(hypeBonusHolder_small, true);
}

// Resets nothing itself but opens a popup: the info popup for a player who has not reset yet, the
// progress popup from level 1 on.
void PrestigeUI::BuyReset() {
    engine::Audio::Play(AudioIDs::click);
    GameUIManager* hub = GameUIManager::Of(Core());
    if (hub == nullptr) return;
    if (PrestigeLevel() <= 0) {
        hub->ShowResetInfoPopup(true);
    } else {
        hub->ShowResetProgressPopup();
    }
}

void PrestigeUI::InfoButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    // The same popup as for a first reset, opened with false in place of true.
    if (GameUIManager* hub = GameUIManager::Of(Core())) hub->ShowResetInfoPopup(false);
}

void PrestigeUI::OnOpenVehicleUpgradePopup() {
    engine::Audio::Play(AudioIDs::click);
    GameUIManager* hub = GameUIManager::Of(Core());
    if (hub == nullptr || hub->vehicleInfoPopup == nullptr) return;
    // An object without this component opens nothing; the click is still heard.
    if (auto* popup = hub->vehicleInfoPopup->GetComponent<VehicleInfoPopup>()) popup->Show();
}
