#pragma once

#include <string>

// The gem reward of the perma bundles: the tier's base gems plus the gems for the upgrades the
// player already owns, so that what the bundle would give again is paid out in gems.
class BundleItemData {
public:
    enum class BundleItemType { RemoveAds = 0, AutoTapper = 1, DailyGemsMult = 2, PermaOfflineLevel = 3, CryptoDoubler = 4, GemReward = 5 };

    // The player's levels of the bundle's upgrades.
    struct OwnedLevels {
        int removeAds = 0;
        int autoTapper = 0;
        int dailyGems = 0;
        int offlineLevel = 0;
        int cryptoDoubler = 0;
    };

    // "PermaBundle2" -> 1, "PermaBundle3" -> 2, anything else 0.
    static int BundleIdToIndex(const std::string& storeId);
    static int MaxItems(int tier, BundleItemType type);
    static int BaseGemReward(int tier);
    // The gems of the owned levels of one kind, a level above the tier's maximum counting as the
    // maximum.
    static double GemsForOwned(int tier, BundleItemType type, int ownedLevel);
    static double GemReward(const std::string& storeId, const OwnedLevels& owned);

    BundleItemData() = delete;
};
