#pragma once

#include <string>

#include "engine/Ref.h"

class ShopItem;

// The shop's catalogue of gem-price items and their grants; store products are granted by
// GlobalStoreHelper::RewardItem.
class ShopItemManager {
public:
    enum class ItemType {
        InstantCash = 0,
        TapBoost = 1,
        GenBoost = 2,
        AutoMining = 3,
        Gifts = 4,
        Gems = 5,
        PermaAutoMining = 6,
        PermaOfflineLevel = 7,
        PermaCoinBoostWithCash = 8,
        PermaCoinBoostWithGems = 9,
        MaxFreeGems = 10,
        Character = 11,
        PermaRemoveAds = 12,
    };

    static constexpr int DailyDealCount = 4;
    static constexpr int PremiumCharacterCount = 9;
    static constexpr int MaxCryptoBoostWithGems = 5;

    // Grants a gem-price item. The price is taken first and nothing is granted when the gems do
    // not cover it; false then. A store product's type only refreshes its counters here.
    bool GetItem(ItemType itemType, int boostLevel, int priceInGems);
    // Buys the daily deal of TYPE for PRICE gems: the deal's boost at level 3. False, with
    // nothing taken, when the gems do not cover it.
    bool StartDailyDealPurchase(ItemType itemType, int priceInGems);
    // Buys one shop row: a store row asks the store for its product, a gem row (whose price the
    // row has checked) is granted at once and saved.
    void StartPurchase(ShopItem& item);
    // The shop's follow-up of a product taken from a row: the purchase-complete popup for the
    // selected row, then the row's own refresh. Nothing without a selected row.
    void ProductPurchased();
    // Draws today's booster deal, 1 to 4 and never the one before, and stores it.
    void CreateDailyDeal();

    static std::string GetStoreID(ItemType type);
    static ItemType GetItemTypeFromStoreID(const std::string& storeID);
    static const char* TypeName(ItemType type);
    static std::string GetPurchaseName(ItemType) { return "not setup yet"; }
    static std::string GetSucessfulPurchaseText(ItemType) { return {}; }
    // The stored key of premium character ID, empty outside 0..8.
    static std::string PremiumCharacterKey(int id);
    static bool OwnsPremiumCharacter(int id);

    // The premium character of the gem row being bought.
    int characterID = 0;
    // The row whose purchase runs; kept until another row is bought.
    engine::Ref<ShopItem> selectedShopItem;

private:
    bool BuyBoost(ItemType itemType, int boostLevel, int priceInGems);
    bool BuyCryptoBoost(int priceInGems);
    bool BuyCharacter(int priceInGems);
};
