#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "shop/ShopScroller.h"

class HomeUIManager;
class PurchaseCompletePopup;
class ShopItem;

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

// The Shop tab: one long list in sections (bundles, gems, add-on boxes, permanent upgrades,
// premium characters, boosts with the daily deal, casino) with section buttons over it.
class ShopUi : public engine::ComponentOf<ShopUi> {
public:
    static engine::EngineStatic<engine::Ref<ShopUi>> instance;
    inline static engine::StaticEvent<> OnShopOpened;
    inline static engine::StaticEvent<> OnShopClosed;

    ShopUi() = default;
    ShopUi(const ShopUi&) = default;

    void Show();
    void ShowCategory(ShopScrollPosition category);
    void ShowScrolled(ShopScrollPosition position);
    void Hide();
    void OnHideButtonPressed();
    bool IsOpen() const;

    // The shop's callback set with the store: its purchased callback and a refresh of the rows
    // when a purchase fails; the last registration of any screen wins.
    void SetupGlobalStoreHelper();
    void ProductPurchased(const std::string& key);
    void RefreshItems();
    void RefreshGemAmount();
    // Any perma bundle row or timed offer row is on offer.
    bool IsBundleActive() const;
    // 1 to 4 swaps that boost row for its deal tile; anything else shows the plain boosts.
    void ShowDailyBoosterDeal(int deal);
    void DailyRewardButtonPressed();

    // Where an opening scrolls to by itself, if anywhere: the first opening, and an opening that
    // finds a bundle on offer that was not when the player closed the shop.
    static std::optional<ShopScrollPosition> OpeningScroll(bool firstOpen, bool wasBundleActiveOnHide, bool bundleActive);

    // Scene references.
    engine::Ref<engine::ui::Text> gemAmountText;
    // The unbox overlay's own gem counter covers it when opened over the shop.
    engine::Ref<engine::GameObject> gemCounterObject;
    engine::Ref<HomeUIManager> homeUI;
    engine::Ref<engine::GameObject> activeState;
    engine::Ref<PurchaseCompletePopup> purchaseCompletePopup;
    engine::Ref<engine::GameObject> navIcon;
    engine::Ref<ShopNavigationButtonUI> shopNavigationButtonUI;
    engine::Ref<ShopScroller> shopScroller;
    engine::Ref<engine::GameObject> casinoUI;
    std::vector<engine::ui::Sprite> IconsDailyGemsSprites;
    std::vector<engine::ui::Sprite> IconsAutoTapperSprites;
    std::vector<engine::ui::Sprite> IconsCryptoDoublerSprites;
    std::vector<engine::ui::Sprite> IconsCryptoValueSprites;
    std::vector<engine::ui::Sprite> IconsCharacters_w;
    std::vector<engine::ui::Sprite> IconsCharacters_m;
    std::array<engine::Ref<engine::GameObject>, 4> dailyDealObjects;
    std::array<engine::Ref<engine::GameObject>, 4> boostObjects;
    engine::Ref<engine::GameObject> starterBundleItem;
    engine::Ref<engine::GameObject> superchargeBundleItem;
    engine::Ref<engine::GameObject> expertBundleItem;
    engine::Ref<engine::GameObject> jackpotBundleItem;
    std::vector<engine::Ref<engine::GameObject>> permaShopBundles;
    std::vector<engine::Ref<ShopItem>> permaShopItems;

    bool firstOpen = true;
    bool wasBundleActiveOnHide = false;
    // The deal the tiles show, 0 for none.
    int shownDailyDeal = 0;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void OpenCommon();
    void HideTimedRows();
    // The perma bundle rows work out their lines, gem reward and whether they still show.
    void SetUpPermaBundles();
    void Opened();
    engine::Coroutine ProductPurchasedLater();
};
