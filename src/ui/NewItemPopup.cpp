#include "ui/NewItemPopup.h"

#include "core/GameCore.h"
#include "core/SlotManager.h"
#include "core/SlotModel.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "util/AudioIDs.h"
#include "util/HapticFeedbackController.h"
#include "util/UiRefs.h"

engine::StaticEvent<> NewItemPopup::OnPopupWasClosed;

namespace {

SlotManager* Slots() {
    GameCore* core = GameCore::instance;
    return core != nullptr ? core->slotManager.Get() : nullptr;
}

SlotModel* ItemOf(int playerLevel) {
    SlotManager* slots = Slots();
    return slots != nullptr ? slots->GetItem(playerLevel) : nullptr;
}

// What both popups do after placing: the avatar's line, the haptic pulse and a save with upload.
void AfterPlacing(const SlotModel* item) {
    GameCore* core = GameCore::instance;
    if (item != nullptr && core != nullptr && core->characterHandler) {
        core->characterHandler->ShowTextBubble(item->characterText);
    }
    if (HapticFeedbackController* haptics = HapticFeedbackController::instance()) {
        haptics->TriggerFeedback(HapticTypes::Success);
    }
    if (GameCore* core = GameCore::instance) {
        core->SaveGame(true, false);
    }
}

}  // namespace

void NewItemPopup::OnEnable() {
    const SlotManager* slots = Slots();
    const int last = slots != nullptr ? slots->GetUnlockTotalCount() - 1 : 0;
    ui_refs::SetActive(holder1, playerLevel < last);
    ui_refs::SetActive(holder2, playerLevel >= last);
    unlockedItem = ItemOf(playerLevel);
    const std::string name = unlockedItem ? unlockedItem->displayName : std::string();
    ui_refs::SetText(itemNameText1, name);
    ui_refs::SetText(itemNameText2, name);
    engine::Audio::Play(AudioIDs::newCoinUnlock);
}

void NewItemPopup::OnPopupClosed() {
    if (!IsOpen()) {
        return;  // one collect per opening
    }
    engine::Audio::Play(AudioIDs::click);
    OnPopupWasClosed.Invoke();
    if (GameCore* core = GameCore::instance) {
        core->worldProgress.PlaceUnlockedItem(playerLevel);
    }
    AfterPlacing(unlockedItem.Get());
    Hide();
}

void NewItemPopup::OnCloseButtonPressed() { OnPopupClosed(); }

void NewSetPopup::OnEnable() {
    unlockedItem = ItemOf(playerLevel);
    ui_refs::SetText(body, unlockedItem ? unlockedItem->displayName : std::string());
    engine::Audio::Play(AudioIDs::newCoinUnlock);
}

void NewSetPopup::OnPopupClosed() {
    if (!IsOpen()) {
        return;
    }
    engine::Audio::Play(AudioIDs::click);
    // The add-on level (11) opens the beach, the first item of a set: without this the level's
    // close would never reach the add-ons tutorial and the first box would never be granted.
    NewItemPopup::OnPopupWasClosed.Invoke();
    if (GameCore* core = GameCore::instance) {
        core->worldProgress.PlaceUnlockedSet(playerLevel);
    }
    AfterPlacing(unlockedItem.Get());
    Hide();
}

void NewSetPopup::OnCloseButtonPressed() { OnPopupClosed(); }
