#pragma once

#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "ui/StandardPopup.h"

class GeneratorsPopUpUIManager;
class PurchaseCompletePopup;
class ShopItem;

// Explains offline income and offers the permanent offline levels to a player without them.
class OfflineIncomeInfoPopup : public engine::ComponentOf<OfflineIncomeInfoPopup, StandardPopup> {
public:
    void Show() override;
    void OnBuyButtonPressed();
    // The store's callback once the player took "PermaOfflineLevels".
    void ProductPurchased();

    engine::Ref<engine::GameObject> buyButton;
    PurchaseCompletePopup* purchaseCompletePopup = nullptr;
    ShopItem* permaOfflineShopItem = nullptr;
    engine::Ref<GeneratorsPopUpUIManager> generatorsPopUpUIManager;

protected:
    // The back key closes without the click sound.
    void LateUpdate() override;

private:
    engine::Coroutine ConfirmationStep();
};
