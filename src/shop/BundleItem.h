#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "shop/BundleItemData.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class BundleItem;

// One content line of a perma bundle: up to five icons of one kind of permanent upgrade, those the
// player owns tinted with a check mark, those the bundle would add plain.
class PermaBundleItem : public engine::ComponentOf<PermaBundleItem> {
public:
    static constexpr int MaxIcons = 5;

    BundleItemData::BundleItemType bundleType = BundleItemData::BundleItemType::GemReward;
    engine::Ref<BundleItem> bundle;
    engine::Color defaultColor;
    engine::Color boughtColor;
    std::vector<engine::Ref<engine::ui::Image>> bundleIcons;
    std::vector<engine::Ref<engine::GameObject>> bundleIconCheckmarks;
    int localBundleTier = 0;

    // The player's level of the line's kind.
    static int CurrentLevel(BundleItemData::BundleItemType type);
    static int GetMaxTierForItemType(int tier, BundleItemData::BundleItemType type) {
        return BundleItemData::MaxItems(tier, type);
    }

    // Lays the icons out for the tier; the gems for what the player already owns of this kind.
    double Init(int bundleTier);
    // The icons in the bought state for the owned level (never more than max or five).
    int SetIcons(int current, int max);
};

// A bundle row: a store product holding several things. The timed offers use it for their
// countdown and buy button; the perma bundles add content lines, pay a gem reward that grows with
// what the player owns, and disappear once three quarters of their items are owned.
class BundleItem : public engine::ComponentOf<BundleItem> {
public:
    static constexpr float HideShare = 0.75f;

    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::ui::Button> buyWithMoneyButton;
    std::string storeID;
    std::string bundleIcon;
    std::string bundleHeadline;
    std::vector<engine::Ref<PermaBundleItem>> bundleItems;
    engine::Ref<engine::ui::Text> gemRewardText;

    double calulatedGemReward = 0.0;
    int boughtItems = 0;
    int buyableItems = 0;
    bool bundleActive = true;
    float timeCounter = 0.0f;

    // The last computed gem reward of each perma bundle, by product key, for the whole run.
    static engine::EngineStatic<std::map<std::string, double>> calculatedGemReward;

    static std::string FormatTime(double seconds);
    // "n0": a whole number with comma group separators.
    static std::string FormatGems(double gems);
    static std::string GemRewardText(double owned, int base);
    static int bundleIDtoIndex(const std::string& storeId) { return BundleItemData::BundleIdToIndex(storeId); }

    void SetupBundleRows();
    void ManualInit() { SetupBundleRows(); }
    void UpdateTimer(int seconds);
    void BuyBundleButtonPressed();
    int TotalItems() const { return boughtItems + buyableItems; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void RefreshBuyButton();
};
