/*
 * Drives the widgets of the hype screen's rows: the item rows, the lock halves and the reset row.
 * Callers pass in prices, ownership and texts, and the methods turn these into labels and active
 * objects; only the run's earnings are fetched here, from the game core. Opposite looks are
 * switched from one flag, so a single call leaves a row wholly in one state. Positions are set at
 * once or tweened, and a tween still running is stopped first.
 */
#include "ui/PrestigeItemUI.h"

#include "core/GameCore.h"
#include "core/LargeNumberConverter.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BuyButton.h"
#include "util/UiRefs.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

// Reads as 0 while the core or its player data is absent, so the reset row can still be filled.
double CashTotalSession() {
    const GameCore* core = GameCore::instance;
    const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr;
    return player != nullptr ? player->cashTotalSession : 0.0;
}

void Place(engine::GameObject* object, float x, float y) {
    if (object != nullptr) object->transform().SetLocalPosition({x, y, 0.0f});
}

}  // namespace

// ---- item row ------------------------------------------------------------------------------

void PrestigeItemUI::SetPrestigeItemBoostPercent(const std::string& percent) { ui_refs::SetText(prestigeItemBoostPercent, percent); }

void PrestigeItemUI::SetModuleState(bool bought) {
    for (engine::GameObject* look : {checkmark.Get(), backgroundImageBought.Get(), sub1backgroundImageBought.Get(),
                                     sub2backgroundImageBought.Get()}) {
        ui_refs::SetActive(look, bought);
    }
    // The opposite of the group above. A new object for either look has to join one of the two
    // lists, or it keeps its state when the item is bought.
    for (engine::GameObject* look :
         {buttonHolder.Get(), backgroundImage.Get(), sub1backgroundImage.Get(), sub2backgroundImage.Get()}) {
        ui_refs::SetActive(look, !bought);
    }
}

void PrestigeItemUI::SetPrestigeItemButtonText(double price) {
    if (prestigeBuyButton != nullptr) prestigeBuyButton->SetHypePrice(price);
}

void PrestigeItemUI::SetBuyButtonInteractable(bool interactable) {
    if (prestigeBuyButton == nullptr) return;
    interactable ? prestigeBuyButton->EnableButton() : prestigeBuyButton->DisableButton();
}

void PrestigeItemUI::SetIcon(const engine::ui::Sprite& sprite) {
    if (prestigeItemImage != nullptr) prestigeItemImage->SetSprite(sprite);
}

void PrestigeItemUI::SetText(const std::string& name) { ui_refs::SetText(prestigeItemDescription, name); }

// ---- lock ----------------------------------------------------------------------------------

void PrestigeItemLock::OpenLock(bool instant) {
    // The halves part vertically: the top goes to y 100, the bottom to y -120.
    const std::pair<engine::GameObject*, float> halves[] = {{top.Get(), openTopY}, {bottom.Get(), openBottomY}};
    for (const auto& [half, y] : halves) {
        if (half == nullptr) continue;
        // A tween still running would go on moving the half after it has been placed.
        VyTween::Stop(*half);
        if (instant) {
            Place(half, 0.0f, y);
        } else {
            VyTween::MoveTo(*half, VyTweenObject(0.0f, y, 0.0f, openSeconds, 0.0f, VyTween::EaseType_easeOutBack, true, false));
        }
    }
}

// Closing has no animation: both halves jump back to local 0, where they meet.
void PrestigeItemLock::CloseLock() {
    for (engine::GameObject* half : {top.Get(), bottom.Get()}) {
        if (half == nullptr) continue;
        VyTween::Stop(*half);
        Place(half, 0.0f, 0.0f);
    }
}

// ---- reset row -----------------------------------------------------------------------------

void PrestigeResetItemUI::SetCashTexts(engine::ui::Text* value, engine::ui::Text* name, double cash) {
    ui_refs::SetText(value, "$" + LargeNumberConverter::GetValue(cash, true));
    ui_refs::SetText(name, LargeNumberConverter::GetName(cash));
}

void PrestigeResetItemUI::UpdateCashNumbers() {
    const double earned = CashTotalSession();
    // Both pairs of texts get the same sum, because SetBuyButtonInteractable may switch between
    // the current and the reached holder without refreshing them.
    SetCashTexts(currentCashText1, currentCashText2, earned);
    SetCashTexts(reachedCashText1, reachedCashText2, earned);
}

void PrestigeResetItemUI::SetPrestigeResetItemGoal(double price) { SetCashTexts(goalCashText1, goalCashText2, price); }

void PrestigeResetItemUI::SetPrestigeItemBoostPercent(const std::string& percent) { ui_refs::SetText(percentageText, percent); }

void PrestigeResetItemUI::SetBuyButtonInteractable(bool on) {
    for (engine::GameObject* shown : {checkmark.Get(), reachedHolder.Get(), prestigeResetButton.Get()}) {
        ui_refs::SetActive(shown, on);
    }
    // The info texts are text components, not objects, so they are switched apart from the lists:
    // the second goes with a reached goal, the first with an open one.
    if (infoText2 != nullptr) ui_refs::SetActive(&infoText2->gameObject(), on);
    for (engine::GameObject* hidden : {arrow.Get(), currentHolder.Get(), prestigeResetButtonInactive.Get()}) {
        ui_refs::SetActive(hidden, !on);
    }
    if (infoText1 != nullptr) ui_refs::SetActive(&infoText1->gameObject(), !on);
}

bool PrestigeResetItemUI::IsResetButtonActive() const { return ui_refs::IsActive(prestigeResetButton); }

bool PrestigeResetItemUI::IsCovered() const { return ui_refs::IsActive(unlockHolder); }

void PrestigeResetItemUI::SetUnlockHolderActive(bool active, bool anim) {
    ui_refs::SetActive(unlockHolder, active);
    if (!ui_refs::IsAttached(*this)) return;
    engine::GameObject& row = gameObject();
    VyTween::Stop(row);
    // Covering is instant whatever anim says. The animated case is uncovering with anim set: the
    // cover is gone at once, the row waits 0.25 seconds and then moves to marker2 for 1.5 seconds.
    if (active || !anim) {
        Place(&row, 0.0f, active ? marker1 : marker2);
        return;
    }
    VyTween::MoveTo(row, VyTweenObject(0.0f, marker2, 0.0f, uncoverSeconds, uncoverDelay, VyTween::EaseType_easeOutBounce,
                                       true, false));
}
