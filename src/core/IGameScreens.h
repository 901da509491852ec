#pragma once

#include <string>

class Generator;
class IQuestScreen;
class PlayerData;
namespace engine {
struct Vector3;
}
namespace Lootboxes {
enum class LootboxType;
}

// What the game core and its managers ask of the screens. The screen hub implements it; the
// core holds it through a handle that reads empty once the hub is gone, so the economy, the
// saves and the timers run the same with no screens at all (every ask is then dropped).
class IGameScreens {
public:
    virtual ~IGameScreens() = default;

    // Fill every screen from the loaded record (start, hype reset).
    virtual void InitUI(PlayerData* playerData) = 0;

    // The top bar's counters.
    virtual void SetGemAmount(int amount) = 0;
    virtual void SetCashAmount(double cash) = 0;
    virtual void SetIncomePerSecond(double ips) = 0;
    virtual void RefreshCoinValue(double coinValue) = 0;
    virtual void SetTapsPerSecond(int tapsPerSecond) = 0;
    virtual void SetDailyGemText(int dailyGems) = 0;

    // The Crypto tab and the coin pictures.
    virtual void SetTapLevel(int tapLevel, bool initUI, bool displayFullBar) = 0;
    virtual void RefreshCoinSprite() = 0;
    virtual void RefreshTapUI() = 0;

    // The Miners tab and its badge on the bottom navigation.
    virtual void ScrollToLastOwnedGenerator() = 0;
    virtual void RefreshUpgradeViewWithDelay(int maxUnlockedVersion) = 0;
    virtual bool IsMinersScreenOpen() const = 0;
    virtual void SetNotificationEnabled(const std::string& tab, bool enabled) = 0;

    // The bottom navigation and the home buttons slide in (Show) or out (Hide).
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void UpdateHypeButton() = 0;

    // The achievements tab's tiles (all of them for an empty id), the unlock banner and the
    // badge of the tab on the navigation.
    virtual void RefreshAchievementProgress(bool refreshUI, const std::string& achId, bool isInitialization) = 0;
    virtual void ShowAchievementInfoText(const std::string& title, int level, int maxLevel,
                                         const std::string& achievementId) = 0;
    virtual void UpdateAchievementNotificationBubble() = 0;

    // Popups the core opens.
    virtual void ShowFreeGemsReachedPopupWithDelay() = 0;
    virtual void ShowSleepModePopup() = 0;
    virtual void ShowMultiTouchInfoPopup() = 0;
    virtual void ShowUpdatePrompt(const std::string& requiredVersion) = 0;
    // The popup that presents a world item: the new-set one for the first item of a set. False
    // when the scene has no such popup.
    virtual bool ShowWorldItemPopup(int playerLevel, bool newSet) = 0;

    // The quest popup, valid for the current call; none while the scene has no quest popup.
    virtual IQuestScreen* QuestScreen() { return nullptr; }
    // The hype screen, its badge and the reset information follow the values the core just
    // recomputed (GameCore::prestigeValues); the level texts only when asked for.
    virtual void ShowPrestigeValues(bool /*updateLevelUI*/) {}
    // A reset closes the hype screen's locks over the new level's items.
    virtual void CloseAllHypeLocks() {}
    // The player level bar: its progress after a payment, its celebration on a new level.
    virtual void RefreshPlayerLevelBar() {}
    virtual void LevelUp() {}
    // The home avatar wears the stored character (a start, a cloud copy taken over).
    virtual void RefreshCharacterLooks() {}
    // The save-conflict chooser with each copy's level, resets, gems and date; false when there
    // is none to show (the caller must then decide, or the conflict would stay open for good).
    virtual bool ShowSyncConflictPopup(const std::string& /*localLevel*/, const std::string& /*localResets*/,
                                       const std::string& /*localGems*/, const std::string& /*localDate*/,
                                       const std::string& /*cloudLevel*/, const std::string& /*cloudResets*/,
                                       const std::string& /*cloudGems*/, const std::string& /*cloudDate*/) {
        return false;
    }
    // Any popup open: the street takes no taps and its gift countdown waits.
    virtual bool IsPopupOpen() const { return false; }
    // Components were paid (the count is already stored): the add-ons popup's counter and the
    // components overlay show them.
    virtual void ShowComponentsReceived(int /*amount*/) {}
    // The unbox overlay with a closed box of that kind (opened by the player from there);
    // dropped while the scene has no overlay.
    virtual void ShowAddonsUnboxOverlay(Lootboxes::LootboxType /*type*/) {}
    // A free unit of the miner came from a vehicle at that world position: its icon flies to the
    // miners button.
    virtual void ShowMinerDrop(const Generator& /*generator*/, const engine::Vector3& /*from*/) {}

protected:
    IGameScreens() = default;
    IGameScreens(const IGameScreens&) = default;
    IGameScreens& operator=(const IGameScreens&) = default;
};
