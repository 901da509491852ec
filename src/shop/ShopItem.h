#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shop/ShopItemManager.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

struct ShopRowLook;

// One catalogue row of the shop: a store product bought through the store (isPurchaseItem) or a
// gem-price item. An owned-level row (isPurchasedItem) is the twin of an offer row and shows
// what the player already has.
class ShopItem : public engine::ComponentOf<ShopItem> {
public:
    ShopItem() = default;
    ShopItem(const ShopItem&) = default;

    void OnBuyButtonPressed();
    void RefreshItem();
    void RefreshAfterPurchase();
    void CheckStoreButton();
    void SetPriceText(const std::string& text);
    // The store button reads "SELECT": an owned premium character, free to pick again.
    bool OffersOwnedCharacter() const { return ownedCharacter_; }

    // Scene data.
    std::string packId;
    bool isPurchaseItem = false;
    int priceInGems = 0;
    ShopItemManager::ItemType itemType = ShopItemManager::ItemType::InstantCash;
    std::string storeID;
    int boostLevel = 0;
    int characterID = 0;
    bool isPurchasedItem = false;
    engine::Ref<engine::GameObject> buyWithMoneyButton;
    engine::Ref<engine::GameObject> buyWithGemsButton;
    engine::Ref<engine::ui::Text> headline;
    engine::Ref<engine::ui::Text> gemPriceText;
    engine::Ref<engine::ui::Text> realMoneyPriceText;
    engine::Ref<engine::GameObject> purchasedImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> itemText;
    engine::Ref<ShopItem> purchasedUISibling;

    // Run time: the button the row uses and the seconds since its last check.
    engine::Ref<engine::GameObject> buyButton;
    float timeCounter = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply(const ShopRowLook& look);
    void SetButtonEnabled(bool enabled);
    bool ownedCharacter_ = false;
};

// The daily deal's tile, which stands in for one boost row for a day.
class DailyBoostDealItem : public engine::ComponentOf<DailyBoostDealItem> {
public:
    DailyBoostDealItem() = default;
    DailyBoostDealItem(const DailyBoostDealItem&) = default;

    void OnBuyButtonPressed();

    std::string packId;
    bool isPurchaseItem = false;
    std::string priceText;
    int priceInGems = 0;
    ShopItemManager::ItemType itemType = ShopItemManager::ItemType::InstantCash;
    std::string storeID;
    engine::Ref<engine::ui::Text> gemPriceText;

protected:
    void Start() override;
};
