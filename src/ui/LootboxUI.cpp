/*
 * Runs the box counter buttons, the shop's box rows and the drop chance popup. A counter reads its
 * amount from LootboxesDataAccessor and hides at zero; events about amounts and loaded player data
 * make it read again. Pressing a counter and buying a box lead to the same AddonsUnboxOverlay,
 * reached through the GameUIManager of GameCore::instance.
 */
#include "ui/LootboxUI.h"

#include <string>

#include "addons/AddonsAnalytics.h"
#include "addons/LootboxOpening.h"
#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "persistence/PlayFabHandler.h"
#include "platform/PlayerPrefs.h"
#include "shop/ShopUi.h"
#include "ui/AddonsUnboxOverlay.h"
#include "ui/GameUIManager.h"
#include "util/AudioIDs.h"
#include "util/UiRefs.h"

namespace Lootboxes {

namespace {

AddonsUnboxOverlay* Overlay(const GameUIManager* hub) { return hub != nullptr ? AddonsUnboxOverlay::Of(*hub) : nullptr; }

}  // namespace

void LootboxUI::Start() {
    // Refresh may switch the object off right here, at zero boxes. The two subscriptions below
    // call it again, so a rise from 0 to 1 brings the button back.
    Refresh();
    amountChanged_ = LootboxesDataProvider::OnLootboxAmountChanged.Listen([this](LootboxType changed) {
        if (changed == Type) Refresh();
    });
    dataLoaded_ = PlayFabHandler::OnPlayfabDataLoaded.Listen([this] { Refresh(); });
}

void LootboxUI::Refresh() {
    const int count = LootboxesDataAccessor::GetAvailableLootboxesAmount(Type);
    ui_refs::SetText(NumText, std::to_string(count));
    gameObject().SetActive(count > 0);
}

void LootboxUI::OpenBoxButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    if (AddonsUnboxOverlay* overlay = Overlay(GameUIManager::Of(GameCore::instance))) overlay->Show(Type);
}

void LootboxShopUI::BuyWithGems() {
    engine::Audio::Play(AudioIDs::click);
    GameCore* core = GameCore::instance;
    // A cost of 0 would pass the gem check below even with no gems, so such a row stops here.
    if (core == nullptr || GemCost <= 0) return;
    GameUIManager* hub = GameUIManager::Of(core);
    // The gem check short-circuits: with 49 gems and a cost of 50, Buy is not called. A refusal by
    // Buy itself ends at the same popup.
    const bool bought =
        core->GetGems() >= GemCost && LootboxOpening::Buy(Type, GemCost, [core](int gems) { return core->RemoveGems(gems); }, [core] {
            core->SaveGame(true, true);
        });
    if (!bought) {
        if (hub != nullptr) hub->ShowNotEnoughGemsPopup(true, false, false);
        return;
    }
    if (ShopUi* shop = ShopUi::instance.Get()) shop->RefreshGemAmount();
    // Shown closed: the player opens it, and the add-on cap is tested then.
    if (AddonsUnboxOverlay* overlay = Overlay(hub)) overlay->Show(Type);
    engine::Audio::Play(AudioIDs::newCoinUnlock);
    AddonsAnalytics::SendBoughtAnalyticsEvent(Type);
}

void LootboxShopUI::OnInfoButtonPressed(int boxId) {
    engine::Audio::Play(AudioIDs::click);
    const GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    if (hub == nullptr || hub->addonDropChancePopup == nullptr) return;
    if (auto* popup = hub->addonDropChancePopup->GetComponent<AddonDropChancePopup>()) popup->Show(boxId);
}

}  // namespace Lootboxes

void AddonDropChancePopup::Show(int boxID) {
    StandardPopup::Show();
    // Id 0 picks the first pair of texts; any other id, even a negative one, picks the second.
    const bool normal = boxID == 0;
    ui_refs::SetActive(text1_1, normal);
    ui_refs::SetActive(text1_2, normal);
    ui_refs::SetActive(text2_1, !normal);
    ui_refs::SetActive(text2_2, !normal);
}
