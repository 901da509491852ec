/*
 * Connects scene data to the slot and popup components. Each component type is registered under
 * the name the scene uses for it, mostly with a reader that copies properties into its fields. The
 * popups also get named handlers, small lambdas that forward to a method of the instance they are
 * given. Type, field and handler names are plain strings, so the compiler does not notice when one
 * stops matching the scene data.
 */
#include "core/SlotManager.h"
#include "core/SlotModel.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/NewGamePopup.h"
#include "ui/NewItemPopup.h"
#include "ui/ReceiveOfflineCoinsUI.h"
#include "ui/ScreenComponents.h"

namespace {

using engine::scene::Properties;
using engine::scene::ReadObject;
using engine::scene::ReadRef;

// Walks the sets by index and looks up the scene field that belongs to each. A set whose field is
// absent is skipped, so SetItems is not called for it and the manager keeps what it had.
void ReadSlots(SlotManager& slots, const Properties& p) {
    for (int set = 0; set < SlotManager::kSetCount; ++set) {
        // The same number indexes kSetFields and is cast to SetIDs below, so the table must follow
        // the enum's order and hold at least kSetCount names.
        const char* field = SlotManager::kSetFields[static_cast<std::size_t>(set)];
        if (p.Has(field)) {
            slots.SetItems(static_cast<SlotManager::SetIDs>(set), p.ComponentRefs<SlotModel>(field));
        }
    }
}

// A missing text falls back to the item's current value, so defaults set by the component survive
// a scene that leaves the property out.
void ReadSlotModel(SlotModel& item, const Properties& p) {
    item.displayName = p.String("displayName").value_or(item.displayName);
    item.characterText = p.String("characterText").value_or(item.characterText);
}

// ReadPopup goes first for the part that the popups share; the lines after it add what this popup
// alone needs.
void ReadNewItem(NewItemPopup& popup, const Properties& p) {
    ReadPopup(popup, p);
    ReadRef(p, "itemNameText1", popup.itemNameText1);
    ReadRef(p, "itemNameText2", popup.itemNameText2);
    ReadObject(p, "holder1", popup.holder1);
    ReadObject(p, "holder2", popup.holder2);
}

void ReadNewSet(NewSetPopup& popup, const Properties& p) {
    ReadPopup(popup, p);
    ReadRef(p, "body", popup.body);
}

void ReadNewGame(NewGamePopup& popup, const Properties& p) {
    ReadPopup(popup, p);
    ReadObject(p, "confirmation", popup.confirmation);
}

// Unlike the three popup readers above, this one does not call ReadPopup and names all its fields
// itself.
void ReadOfflineCoins(ReceiveOfflineCoinsUI& popup, const Properties& p) {
    ReadObject(p, "fader", popup.fader);
    ReadObject(p, "holder", popup.holder);
    ReadObject(p, "backgroundDefault", popup.backgroundDefault);
    ReadObject(p, "backgroundAdsRemoved", popup.backgroundAdsRemoved);
    ReadRef(p, "coinText1", popup.coinText1);
    ReadRef(p, "coinText2", popup.coinText2);
    ReadRef(p, "coinNameText", popup.coinNameText);
    ReadRef(p, "timeText", popup.timeText);
    ReadObject(p, "waitTimeHolder", popup.waitTimeHolder);
    ReadObject(p, "claimRewardButton", popup.claimRewardButton);
    ReadObject(p, "claimRewardButtonSmall", popup.claimRewardButtonSmall);
    ReadObject(p, "tripleWithGemsButton", popup.tripleWithGemsButton);
    // This button goes through ReadRef while the other buttons here use ReadObject, so check which
    // of the two a field takes before copying a line.
    ReadRef(p, "doubleWithAdButton", popup.doubleWithAdButton);
    ReadObject(p, "doubleWithAdButtonUnavailable", popup.doubleWithAdButtonUnavailable);
    ReadRef(p, "claimButtonLabel", popup.claimButtonLabel);
    ReadRef(p, "gemAmountText", popup.gemAmountText);
    ReadObject(p, "removeAdsPromoBanner", popup.removeAdsPromoBanner);
    // Without a price in the scene the component's own default stays.
    popup.gemPriceDoubleUp = p.Int("gemPriceDoubleUp").value_or(popup.gemPriceDoubleUp);
}

}  // namespace

void RegisterWorldComponents(engine::scene::ComponentRegistry& registry) {
    registry.Register<SlotManager>("SlotManager", ReadSlots);
    registry.Register<SlotModel>("SlotModel", ReadSlotModel);
    // Registered without a reader, so no property handling is supplied for it here.
    registry.Register<SlotSubModel>("SlotSubModel");

    registry.Register<NewItemPopup>("NewItemPopup", ReadNewItem);
    // The handler is found by component name and handler name together, which lets NewItemPopup
    // and NewSetPopup both own an "OnPopupClosed".
    registry.RegisterHandler<NewItemPopup>("NewItemPopup", "OnPopupClosed", [](NewItemPopup& p) { p.OnPopupClosed(); });
    registry.Register<NewSetPopup>("NewSetPopup", ReadNewSet);
    registry.RegisterHandler<NewSetPopup>("NewSetPopup", "OnPopupClosed", [](NewSetPopup& p) { p.OnPopupClosed(); });
    registry.Register<NewGamePopup>("NewGamePopup", ReadNewGame);
    registry.RegisterHandler<NewGamePopup>("NewGamePopup", "ContinueButtonPressed",
                                           [](NewGamePopup& p) { p.ContinueButtonPressed(); });
    registry.RegisterHandler<NewGamePopup>("NewGamePopup", "NewGameButtonPressed",
                                           [](NewGamePopup& p) { p.NewGameButtonPressed(); });
    registry.RegisterHandler<NewGamePopup>("NewGamePopup", "ConfirmNewGamePressed",
                                           [](NewGamePopup& p) { p.ConfirmNewGamePressed(); });
    registry.RegisterHandler<NewGamePopup>("NewGamePopup", "CancelNewGamePressed",
                                           [](NewGamePopup& p) { p.CancelNewGamePressed(); });

    registry.Register<ReceiveOfflineCoinsUI>("ReceiveOfflineCoinsUI", ReadOfflineCoins);
    using Popup = ReceiveOfflineCoinsUI;
    registry.RegisterHandler<Popup>("ReceiveOfflineCoinsUI", "GetReward", [](Popup& p) { p.GetReward(); });
    registry.RegisterHandler<Popup>("ReceiveOfflineCoinsUI", "DoubleWithAd", [](Popup& p) { p.DoubleWithAd(); });
    registry.RegisterHandler<Popup>("ReceiveOfflineCoinsUI", "DoubleWithGems", [](Popup& p) { p.DoubleWithGems(); });
    registry.RegisterHandler<Popup>("ReceiveOfflineCoinsUI", "OnHideButtonPressed", [](Popup& p) { p.OnHideButtonPressed(); });
    registry.RegisterHandler<Popup>("ReceiveOfflineCoinsUI", "PromoButtonPressed", [](Popup& p) { p.PromoButtonPressed(); });
    registry.RegisterHandler<Popup>("ReceiveOfflineCoinsUI", "OnShowButtonPressed", [](Popup& p) { p.OnShowButtonPressed(); });
}
