#include "ui/AddonsTutorial.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "ui/LootboxesHolderUI.h"
#include "ui/NewItemPopup.h"

void AddonsTutorial::OnEnable() {
    newItemClosed_ = NewItemPopup::OnPopupWasClosed.AddListener(*this, [this] { OnNewItemPopupClosed(); });
}

void AddonsTutorial::OnDisable() { NewItemPopup::OnPopupWasClosed.RemoveListener(newItemClosed_); }

void AddonsTutorial::OnNewItemPopupClosed() {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    if (player == nullptr || player->level != UnlockLevel || player->prestigeLevel != 0) return;
    // The popup itself keeps the grant to once per player.
    if (addOnsUnlockedPopup) addOnsUnlockedPopup->Show();
}
