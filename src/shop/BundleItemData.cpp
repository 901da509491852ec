/*
 * Holds the tables of the three perma bundles and adds up what they pay. A store id gives a tier
 * from 0 to 2, and the tier and kind together give the icon limit, which also caps how many owned
 * levels earn gems.
 */
#include "shop/BundleItemData.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

using Type = BundleItemData::BundleItemType;

// Icons per kind (RemoveAds, AutoTapper, DailyGemsMult, PermaOfflineLevel, CryptoDoubler,
// GemReward) for the small, medium and big bundle.
constexpr std::array<std::array<int, 6>, 3> kMaxItems = {{
    {0, 1, 1, 1, 0, 1},
    {0, 2, 2, 1, 1, 1},
    {1, 4, 5, 1, 1, 1},
}};
constexpr std::array<int, 3> kBaseGems = {75, 250, 1200};

// Indexed by the enum value. Each number is what that single level adds, not a running total.
const std::map<int, double>& GemsByLevel(Type type) {
    static const std::array<std::map<int, double>, 6> table = {{
        {{1, 350}},
        {{1, 50}, {2, 125}, {3, 125}, {4, 150}},
        {{1, 125}, {2, 150}, {3, 150}, {4, 350}, {5, 350}},
        {{1, 75}},
        {{1, 150}},
        {{1, 0}},
    }};
    return table[static_cast<int>(type)];
}

}  // namespace

int BundleItemData::BundleIdToIndex(const std::string& storeId) {
    // An id that matches neither falls to tier 0, the small bundle.
    if (storeId == "PermaBundle2") return 1;
    if (storeId == "PermaBundle3") return 2;
    return 0;
}

int BundleItemData::MaxItems(int tier, BundleItemType type) {
    if (tier < 0 || tier > 2) return 0;
    return kMaxItems[tier][static_cast<int>(type)];
}

int BundleItemData::BaseGemReward(int tier) { return tier >= 0 && tier <= 2 ? kBaseGems[tier] : 0; }

double BundleItemData::GemsForOwned(int tier, BundleItemType type, int ownedLevel) {
    // Levels above the tier's limit earn nothing: auto tapper level 4 in tier 0 is cut to 1 and
    // gives 50.
    const int bought = std::clamp(ownedLevel, 0, MaxItems(tier, type));
    double gems = 0;
    for (const auto& [level, value] : GemsByLevel(type)) {
        if (level <= bought) gems += value;
    }
    return gems;
}

// Tier 1 with auto tapper 2 and crypto doubler 1 pays 250 + 175 + 150 = 575. Owned ad removal adds
// nothing there, as its limit is 0.
double BundleItemData::GemReward(const std::string& storeId, const OwnedLevels& owned) {
    const int tier = BundleIdToIndex(storeId);
    // The gem line never counts as owned.
    return BaseGemReward(tier) + GemsForOwned(tier, Type::RemoveAds, owned.removeAds) +
           GemsForOwned(tier, Type::AutoTapper, owned.autoTapper) + GemsForOwned(tier, Type::DailyGemsMult, owned.dailyGems) +
           GemsForOwned(tier, Type::PermaOfflineLevel, owned.offlineLevel) +
           GemsForOwned(tier, Type::CryptoDoubler, owned.cryptoDoubler);
}
