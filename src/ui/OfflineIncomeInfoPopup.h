#pragma once

#include "engine/Coroutine.h"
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

    engine::GameObject* buyButton = nullptr;
    PurchaseCompletePopup* purchaseCompletePopup = nullptr;
    ShopItem* permaOfflineShopItem = nullptr;
    GeneratorsPopUpUIManager* generatorsPopUpUIManager = nullptr;

protected:
    // The back key closes without the click sound.
    void LateUpdate() override;

private:
    engine::Coroutine ConfirmationStep();
};
