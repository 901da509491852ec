#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/IGameScreens.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "ui/TabUIState.h"

class FameUI;
class AchievementsUI;
class GameCore;
class GeneratorsPopUpUIManager;
class HomeUIManager;
class MultiTouchInfoPopup;
class NavUI;
class NewGamePopup;
class NewItemPopup;
class NewSetPopup;
class PlayerData;
class PlayerLevelUI;
class PrestigeUI;
class ReceiveOfflineCoinsUI;
class QuestUIManager;
class ResetInfoPopup;
class ResetProgress1Popup;
class ResetProgress2Popup;
class ShopUi;
class SleepModePopup;
class SyncConflictUI;
class StandardPopup;
class TapUpgradeUIManager;
class TopUIManager;
class UpdatePrompt;

// The registry of every window of the game and a thin facade over the ones the rest of the game
// drives. Every screen, tab and popup is a scene object that lives as long as the scene and is
// shown by activating it; the hub keeps no record of what is open beyond the last answer of
// IsPopupOpen, kept until the hierarchy changes. The game core reaches it
// only through the screens interface; the views reach it through the core (Of).
class GameUIManager : public engine::ComponentOf<GameUIManager>, public IGameScreens {
public:
    // The hub behind the game core's screens handle; null without a core, without screens, or
    // when the core's screens are not a hub.
    static GameUIManager* Of(const GameCore* core);

    // Window fields, set in the scene. Windows the hub only switches on and off, or whose screen
    // component it looks up when it needs one, are held as their objects.
    TopUIManager* topUI = nullptr;
    TapUpgradeUIManager* tapUI = nullptr;
    GeneratorsPopUpUIManager* genUI = nullptr;
    QuestUIManager* questUI = nullptr;
    HomeUIManager* homeUI = nullptr;
    engine::GameObject* presUI = nullptr;
    engine::GameObject* eventPopupUI = nullptr;
    engine::GameObject* offerPopupUI = nullptr;
    ShopUi* shopUI = nullptr;
    engine::GameObject* fameUI = nullptr;
    // The achievements list; shown on its own until the fame screen holds it.
    engine::Ref<AchievementsUI> achUI;
    engine::GameObject* playerLevelUI = nullptr;
    NavUI* navUI = nullptr;
    engine::GameObject* messageUI = nullptr;
    engine::Ref<ReceiveOfflineCoinsUI> offlineCoinUI;
    engine::Ref<NewItemPopup> newItemPopup;
    engine::Ref<NewSetPopup> newSetPopup;
    engine::GameObject* resetInfoPopup = nullptr;
    engine::GameObject* resetProgress1Popup = nullptr;
    engine::GameObject* resetProgress2Popup = nullptr;
    engine::GameObject* freeGemsReachedPopup = nullptr;
    engine::GameObject* notEnoughGemsPopup = nullptr;
    engine::GameObject* notificationsPopup = nullptr;
    SleepModePopup* sleepModePopup = nullptr;
    engine::GameObject* limitedOfferPopup = nullptr;
    engine::GameObject* limitedOfferTimer = nullptr;
    engine::Ref<SyncConflictUI> syncConflictPopup;
    engine::Ref<NewGamePopup> newGamePopup;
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
    engine::Ref<UpdatePrompt> updatePrompt;

    // The screen components on the window objects above, or null when the scene lacks them.
    PrestigeUI* Prestige() const;
    FameUI* Fame() const;
    PlayerLevelUI* PlayerLevel() const;
    ResetInfoPopup* ResetInfo() const;
    ResetProgress1Popup* ResetProgress1() const;
    ResetProgress2Popup* ResetProgress2() const;
    // Some miner of the running game has reached its supercharge threshold.
    static bool AnyMinerSupercharged();

    // The large and small picture of every coin, one table per coin version (1 to 5).
    std::array<std::vector<engine::ui::Sprite>, 5> coinImages;
    std::array<std::vector<engine::ui::Sprite>, 5> smallCoinImages;
    // Reward icons by reward level, read by the reward panels.
    std::vector<engine::ui::Sprite> cashLevels, genLevels, tapLevels, gemsLevels, giftFiestaLevels, premiumGemLevels,
        ComponentLevels;

    void InitUI(PlayerData* playerData) override;
    void SetGemAmount(int amount) override;
    void RefreshCoinValue(double coinValue) override;
    void SetTapLevel(int tapLevel, bool initUI, bool displayFullBar) override;
    void RefreshCoinSprite() override;
    void UpdateLeaderboardPlacement();
    void LevelUp() override;
    void SetAchievementInfo(const std::string& id, bool hidden);
    // Opens the achievements list (the banner's press, the navigation's "ACH").
    void ShowAchievements();
    // Slide the bottom navigation and the home buttons in or out.
    void Show() override;
    void Hide() override;
    // Hides, without saving and without offers, the main tabs and the quest window.
    void CloseAllPopups();
    // Any of the 17 windows that stop the street (tabs, quest, achievements, prize wheel, chat
    // offer, offline earnings, world item and set, free-gem limit, sleep cover, login calendar,
    // vehicle info and perk offer) is active in the scene. The gift countdown asks every frame:
    // the answer is worked out again only after something was activated, deactivated, moved in
    // the hierarchy, created or destroyed (the window fields themselves are set by the scene).
    bool IsPopupOpen() const override;
    void ShowResetInfoPopup(bool firstReset);
    void ShowResetProgressPopup();
    void ShowNotEnoughGemsPopup(bool isAlreadyInShop, bool eventIsOpen, bool recieveOfflineCashIsOpen);
    void ShowFreeGemsReachedPopupWithDelay() override;
    void ShowFreeGemsReachedPopup() { ShowFreeGemsReachedPopupWithDelay(); }
    // The game core's sleep cover and the coin's multi-touch hint.
    void ShowSleepModePopup() override;
    void ShowMultiTouchInfoPopup() override;
    void ShowUpdatePrompt(const std::string& requiredVersion) override;
    bool ShowWorldItemPopup(int playerLevel, bool newSet) override;
    IQuestScreen* QuestScreen() override;
    bool ShowSyncConflictPopup(const std::string& localLevel, const std::string& localResets,
                               const std::string& localGems, const std::string& localDate,
                               const std::string& cloudLevel, const std::string& cloudResets,
                               const std::string& cloudGems, const std::string& cloudDate) override;
    void ShowComponentsReceived(int amount) override;
    void ShowAddonsUnboxOverlay(Lootboxes::LootboxType type) override;
    void ShowMinerDrop(const Generator& generator, const engine::Vector3& from) override;

    // The top bar's counters.
    void SetCashAmount(double cash) override;
    void SetIncomePerSecond(double ips) override;
    void SetTapsPerSecond(int tapsPerSecond) override;
    void SetDailyGemText(int dailyGems) override;
    // The Crypto tab, the Miners tab and the navigation, as the game core asks.
    void RefreshTapUI() override;
    void ScrollToLastOwnedGenerator() override;
    void RefreshUpgradeViewWithDelay(int maxUnlockedVersion) override;
    bool IsMinersScreenOpen() const override;
    void SetNotificationEnabled(const std::string& tab, bool enabled) override;
    void UpdateHypeButton() override;
    // The hype screen, its badge and the reset information popup, as the core refreshed them.
    void ShowPrestigeValues(bool updateLevelUI) override;
    void CloseAllHypeLocks() override;
    void RefreshPlayerLevelBar() override;
    void RefreshCharacterLooks() override;
    // The player level bar follows a payment of cash.
    void AddCash(double cash);
    void RefreshAchievementProgress(bool refreshUI, const std::string& achId, bool isInitialization) override;
    void ShowAchievementInfoText(const std::string& title, int level, int maxLevel,
                                 const std::string& achievementId) override;
    void UpdateAchievementNotificationBubble() override;

    // Forwarders nothing in the game calls.
    void ShowAchievementInfoText(const std::string& achText, int level, int maxLevel, const engine::ui::Sprite& icon);

    // The picture of a coin level from one of the tables (the last one of a short table).
    engine::ui::Sprite CoinSprite(int coinLevel, bool small) const;

protected:
    void Awake() override;

private:
    bool AnyListedWindowActive() const;
    engine::Coroutine FreeGemsReachedStep();
    // A tab whose screen the scene lacks (a test scene without the Shop, Hype or Fame screens):
    // its window object is switched off and the tab reports itself closed.
    static void HideTabStandIn(engine::GameObject* window, TabType type);

    // IsPopupOpen's last answer and the engine's hierarchy version it was found at.
    mutable bool popupOpen_ = false;
    mutable std::optional<std::uint64_t> popupCheckedAt_;
};
