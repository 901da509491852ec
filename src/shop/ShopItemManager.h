#pragma once

// Still to be completed: the shop catalogue and its grants; for now the item kinds that the
// economy reads through the permanent-boost table, and the daily booster deal.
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

    // Draws today's booster deal, 1 to 4 and never the one before, and stores it.
    void CreateDailyDeal();
};
