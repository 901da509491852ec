#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"

class Generator;
class GeneratorAddonButtonsUI;
class GeneratorManager;
class GeneratorUI;
class HomeUIManager;
class OfflineIncomeInfoPopup;
class PurchaseCompletePopup;
class ShopItem;

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

enum class GeneratorUiTabState { Miners = 0, Offline = 1, Addons = 2, Upgrades = 3 };

using GeneratorUITabSwitchEvent = engine::Event<GeneratorUiTabState>;

// The Miners tab: one row per miner in a scroll view and four sub-tabs that change what every
// row shows (buy miners with cash, offline levels with gems, add-ons, version upgrades). The
// rows take the presses; this screen pays and buys.
//
// It also works as a plain object (the economy without a scene): then it only records whether
// it is open and the upgrade-view refresh it was asked for.
class GeneratorsPopUpUIManager : public engine::ComponentOf<GeneratorsPopUpUIManager> {
public:
    static engine::StaticEventOf<GeneratorUITabSwitchEvent> OnTabSwitched;
    inline static const std::array<std::string, 4> BuyAmounts{"1", "10", "100", "MAX"};

    void Init();
    // Makes the rows from the scene's template, once: the hub does it when the scene wakes, so
    // the coin pictures and the start-up scroll of the game's first frames find every row.
    void MakeRows();
    void Show();
    void Hide(bool skipSafe, bool closingOnlyThis);
    void CloseButtonPressed();
    bool IsActive() const { return isActive; }

    void ShowTab(GeneratorUiTabState tab);
    void ShowUpgradeMinersVersion();
    void MinersTabPressed();
    void BuyMinersButtonPressed();
    void BoostWithDiamondsButtonPressed();
    void AddonsTabPressed();
    void UpgradeMinersButtonPressed();
    void InfoButtonPressed();
    void SwitchBuyAmount();
    int GetBuyAmountIndex() const { return BuyAmountIndex; }
    // The chosen amount as a count for this miner ("MAX": the most the cash pays for, at least 1).
    int ChosenAmount(const Generator& generator) const;

    void BuyButtonPressed(int id);
    void BuyGemButtonPressed(int id);
    void MakePermanentButtonPressed();
    void ProductPurchased();
    void PermaOfflinePurchased();

    void RefreshGeneratorUIs();
    void SetCoinSprite(const engine::ui::Sprite& sprite);
    void ScrollToLastOwnedGenerator();
    void RefreshUpgradeViewWithDelay(int gerneratorVersion);
    engine::Coroutine RefreshRefreshUpgradeViewDeferredStep(int gerneratorVersion);
    bool LastMinerIsCurrentlyPurchased() const;
    bool LastMinerHasBeenPurchased() const;

    void DisableAllButtons(bool activateOfflineTab);
    void EnableAllButtons();
    void EnableOfflineCoinsButton();

    void ShowMinersTab();
    void ShowOfflineTab();
    void RefreshUpgradeView();
    void TabSwitched(GeneratorUiTabState newState);
    void UpdateTabButtons(GeneratorUiTabState newState);
    void UpdateBottomButtons(GeneratorUiTabState newState);
    // Activates each row's holder exactly while a corner of it lies on the screen.
    void RefreshVisibility();

    GeneratorUiTabState CurrentTabState() const { return currentTabState; }

    // Scene references.
    std::vector<GeneratorUI*> genUIs;
    engine::Ref<engine::ui::Image> background_gen;
    engine::ui::Sprite background_sprite_basic;
    engine::ui::Sprite background_sprite_boost;
    engine::ui::Sprite background_sprite_addons;
    engine::ui::Sprite background_sprite_upgrade;
    engine::Ref<engine::GameObject> infoButton;
    engine::Ref<engine::GameObject> buttonBuyAmount;
    engine::Ref<engine::GameObject> buttonBoostMakePermanent;
    engine::Ref<engine::ui::Text> textBuyAmount;
    engine::Ref<HomeUIManager> homeUI;
    engine::Ref<engine::GameObject> activeState;
    engine::Ref<engine::GameObject> navIcon;
    engine::Ref<engine::GameObject> contentHolder;
    std::array<engine::ui::Sprite, 5> offlineLevelSprites;
    std::array<engine::ui::Sprite, 2> offlineLevelBackgroundSprites;
    std::vector<engine::ui::Sprite> assignedAddonSprites;
    std::vector<engine::ui::Button*> buttons;
    std::array<engine::GameObject*, 4> tabButtonsActive{};
    std::array<engine::GameObject*, 4> tabButtonsInactive{};
    engine::Ref<engine::GameObject> offlineCoinsTutorialArrow;
    std::vector<engine::ui::Sprite> iconSprites;
    std::vector<engine::ui::Sprite> iconSprites_v2;
    std::vector<engine::ui::Sprite> iconSprites_v3;
    std::vector<engine::ui::Sprite> iconSprites_v4;
    std::vector<engine::ui::Sprite> iconSprites_v5;
    engine::Ref<OfflineIncomeInfoPopup> offlineIncomeInfoPopup;
    PurchaseCompletePopup* purchaseCompletePopup = nullptr;
    ShopItem* permaOfflineShopItem = nullptr;
    engine::Ref<engine::GameObject> BuyMinersButtons;
    engine::Ref<engine::GameObject> OfflineMinersButtons;
    engine::Ref<engine::GameObject> AddonMinersButtons;
    engine::Ref<GeneratorAddonButtonsUI> AddonButtonsUI;

    bool PendingCharacterReaction = false;
    GeneratorUiTabState currentTabState = GeneratorUiTabState::Miners;
    GeneratorManager* genMan = nullptr;
    std::vector<Generator*> generators;
    int BuyAmountIndex = 0;
    engine::CoroutineHandle refreshGeneratorVisibility;

    // Makes the rows from the scene data's row template the first time the tab opens (empty
    // when the scene lists its rows itself).
    std::function<void()> rowBuilder;

    // Open (shown and not hidden since); the miner badge reads it.
    bool isActive = false;
    int lastUpgradeViewRefreshVersion = 0;

protected:
    void LateUpdate() override;

private:
    void SetBackground(const engine::ui::Sprite& sprite);
    void SetBuyAmountText();
    void HideAllOfflineOverlays();
    void CheckNotification();
    void ScrollContentTo(float y);
    void ScrollToNewestBuyableRow();
    void MaybeShowFirstUpgradeTip();
    engine::Coroutine VisibilityStep();
    engine::Coroutine ElasticNextFrame();
    engine::Coroutine PurchaseConfirmationStep();
};
