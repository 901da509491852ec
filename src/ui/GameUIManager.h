#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/ui/Sprite.h"
#include "ui/TabUIState.h"

class GeneratorsPopUpUIManager;
class HomeUIManager;
class MultiTouchInfoPopup;
class NavUI;
class PlayerData;
class ShopUi;
class SleepModePopup;
class StandardPopup;
class TapUpgradeUIManager;
class TopUIManager;
class UpdatePrompt;

// The registry of every window of the game and a thin facade over the ones the rest of the game
// drives. Every screen, tab and popup is a scene object that lives as long as the scene and is
// shown by activating it; the hub keeps no record of what is open.
//
// It also works as a plain object (the economy without a scene): every window is then absent
// and only the counters below show what was asked of it.
class GameUIManager : public engine::ComponentOf<GameUIManager> {
public:
    // Window fields, set in the scene. Still to be completed: the windows of later features are
    // plain scene objects here until their screens exist (and stay empty until then).
    TopUIManager* topUI = nullptr;
    TapUpgradeUIManager* tapUI = nullptr;
    GeneratorsPopUpUIManager* genUI = nullptr;
    engine::GameObject* questUI = nullptr;
    HomeUIManager* homeUI = nullptr;
    engine::GameObject* presUI = nullptr;
    engine::GameObject* eventPopupUI = nullptr;
    engine::GameObject* offerPopupUI = nullptr;
    ShopUi* shopUI = nullptr;
    engine::GameObject* fameUI = nullptr;
    engine::GameObject* achUI = nullptr;
    engine::GameObject* playerLevelUI = nullptr;
    NavUI* navUI = nullptr;
    engine::GameObject* messageUI = nullptr;
    engine::GameObject* offlineCoinUI = nullptr;
    engine::GameObject* newItemPopup = nullptr;
    engine::GameObject* newSetPopup = nullptr;
    engine::GameObject* resetInfoPopup = nullptr;
    engine::GameObject* resetProgress1Popup = nullptr;
    engine::GameObject* resetProgress2Popup = nullptr;
    engine::GameObject* freeGemsReachedPopup = nullptr;
    engine::GameObject* notEnoughGemsPopup = nullptr;
    engine::GameObject* notificationsPopup = nullptr;
    SleepModePopup* sleepModePopup = nullptr;
    engine::GameObject* limitedOfferPopup = nullptr;
    engine::GameObject* limitedOfferTimer = nullptr;
    engine::GameObject* syncConflictPopup = nullptr;
    engine::GameObject* newGamePopup = nullptr;
    engine::GameObject* leaderboardUI = nullptr;
    engine::GameObject* miniCharacter = nullptr;
    MultiTouchInfoPopup* multiTouchInfoPopup = nullptr;
    engine::GameObject* dailyRewardsPopup = nullptr;
    engine::GameObject* vehicleInfoPopup = nullptr;
    engine::GameObject* vehicleUpgradeOverlay = nullptr;
    engine::GameObject* characterSelection = nullptr;
    engine::GameObject* addonsPopup = nullptr;
    engine::GameObject* addonsUnboxOverlay = nullptr;
    engine::GameObject* addonCapPopup = nullptr;
    engine::GameObject* addonDropChancePopup = nullptr;
    UpdatePrompt* updatePrompt = nullptr;

    // The large and small picture of every coin, one table per coin version (1 to 5).
    std::array<std::vector<engine::ui::Sprite>, 5> coinImages;
    std::array<std::vector<engine::ui::Sprite>, 5> smallCoinImages;
    // Reward icons by reward size. Still to be completed: read by the reward displays.
    std::vector<engine::ui::Sprite> cashLevels, genLevels, tapLevels, gemsLevels, giftFiestaLevels, premiumGemLevels,
        ComponentLevels;

    void InitUI(PlayerData* playerData);
    void SetGemAmount(int amount);
    void RefreshCoinValue(double coinValue);
    void SetTapLevel(int tapLevel, bool initUI, bool displayFullBar);
    void RefreshCoinSprite();
    void UpdateLeaderboardPlacement();
    void LevelUp();
    void SetAchievementInfo(const std::string& id, bool hidden);
    // Slide the bottom navigation and the home buttons in or out.
    void Show();
    void Hide();
    // Hides, without saving and without offers, the main tabs and the quest window.
    void CloseAllPopups();
    // Any of the 17 windows that stop the street (tabs, quest, achievements, prize wheel, chat
    // offer, offline earnings, world item and set, free-gem limit, sleep cover, login calendar,
    // vehicle info and perk offer) is active in the scene.
    bool IsPopupOpen() const;
    void ShowResetInfoPopup(bool firstReset);
    void ShowResetProgressPopup();
    void ShowNotEnoughGemsPopup(bool isAlreadyInShop, bool eventIsOpen, bool recieveOfflineCashIsOpen);
    void ShowFreeGemsReachedPopupWithDelay();
    void ShowFreeGemsReachedPopup() { ShowFreeGemsReachedPopupWithDelay(); }
    // The game core's sleep cover and the coin's multi-touch hint.
    void ShowSleepModePopup();
    void ShowMultiTouchInfoPopup();

    // Forwarders nothing in the game calls.
    void AddCash(double cash);
    void SetCashAmount(double cash);
    void SetIncomePerSecond(double ips);
    void ShowAchievementInfoText(const std::string& achText, int level, int maxLevel, const engine::ui::Sprite& icon);

    // The picture of a coin level from one of the tables (the last one of a short table).
    engine::ui::Sprite CoinSprite(int coinLevel, bool small) const;

    // What a plain hub (no scene) was asked, for the economy's tests.
    int initCount = 0;
    int sleepModePopupShows = 0;
    bool navigationShown = true;

private:
    engine::Coroutine FreeGemsReachedStep();
    // Still to be completed: the Hype, Shop and Fame tabs' own hide operations; until their
    // screens exist their window object is switched off and the tab reports itself closed.
    static void HideTabStandIn(engine::GameObject* window, TabType type);
};
