#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Generator.h"
#include "core/IGameScreens.h"
#include "rewards/IQuest.h"
#include "rewards/IQuestScreen.h"

namespace testing_support {

// A quest popup that remembers the last texts, progress and reward the quest rules showed.
class RecordingQuestScreen : public IQuestScreen {
public:
    struct Progress {
        double begin = 0;
        double act = 0;
        double goal = 0;
        std::string description;
        bool mine = false;
    };
    struct Reward {
        std::string type;
        std::vector<int> values;
        int level = -1;
    };

    void RefreshQuestTexts(const IQuest& quest) override { task = quest.GetTaskText(); }
    // Replaces the whole struct, so the mine flag left by an earlier mine refresh is cleared too.
    void RefreshQuestProgress(double begin, double act, double goal, const std::string& description) override {
        progress = Progress{begin, act, goal, description, false};
    }
    // This call carries no begin or current value, so both become 0. Only the flag then tells a
    // mine goal of 5 from ordinary progress of 0, 0, 5.
    void RefreshMineQuestProgress(double goal, const std::string& description) override {
        progress = Progress{0, 0, goal, description, true};
    }
    void SetRewardUI(const std::string& type, const std::vector<int>& values, int level) override {
        reward = Reward{type, values, level};
    }

    std::string task;
    Progress progress;
    Reward reward;
};

// Screens that only remember what the game core asked of them: the last value of each counter
// and how often each popup or refresh was asked for. `minersScreenOpen` is what the miners
// screen answers.
class RecordingScreens : public IGameScreens {
public:
    void InitUI(PlayerData*) override { ++inits; }
    // Keeps the id rather than the generator, so the record stays readable even if the generator
    // is gone by the time the test looks.
    void ShowMinerDrop(const Generator& generator, const engine::Vector3&) override { minerDrops.push_back(generator.id); }
    void SetGemAmount(int amount) override { gems = amount; }
    void SetCashAmount(double value) override { cash = value; }
    void SetIncomePerSecond(double value) override { incomePerSecond = value; }
    void RefreshCoinValue(double value) override { coinValue = value; }
    void SetTapsPerSecond(int value) override { tapsPerSecond = value; }
    void SetDailyGemText(int value) override { dailyGems = value; }
    void SetTapLevel(int level, bool, bool) override { tapLevel = level; }
    void RefreshCoinSprite() override { ++coinSpriteRefreshes; }
    void RefreshTapUI() override { ++cryptoTabRefreshes; }
    void ScrollToLastOwnedGenerator() override { ++minerListScrolls; }
    void RefreshUpgradeViewWithDelay(int version) override { upgradeViewVersion = version; }
    bool IsMinersScreenOpen() const override { return minersScreenOpen; }
    // A tab that was never mentioned has no entry, which differs from one switched off; look it up
    // with find, as operator[] would insert false.
    void SetNotificationEnabled(const std::string& tab, bool enabled) override { badges[tab] = enabled; }
    void Show() override { navigationShown = true; }
    bool IsPopupOpen() const override { return popupOpen; }
    void Hide() override { navigationShown = false; }
    void UpdateHypeButton() override { ++hypeButtonUpdates; }
    // An initialization refresh is recorded in both places: three calls, two of them initial,
    // leave three ids and a count of 2, so one came later.
    void RefreshAchievementProgress(bool, const std::string& achId, bool isInitialization) override {
        achievementRefreshes.push_back(achId);
        if (isInitialization) ++achievementInitRefreshes;
    }
    void ShowAchievementInfoText(const std::string& title, int level, int maxLevel, const std::string& id) override {
        achievementBanners.push_back({title, level, maxLevel, id});
    }
    void UpdateAchievementNotificationBubble() override { ++achievementBadgeUpdates; }
    void ShowFreeGemsReachedPopupWithDelay() override { ++freeGemsPopups; }
    void ShowSleepModePopup() override { ++sleepCovers; }
    void ShowMultiTouchInfoPopup() override { ++multiTouchHints; }
    void ShowUpdatePrompt(const std::string& requiredVersion) override { updatePrompts.push_back(requiredVersion); }
    // The caller is told true on each call, yet popupOpen stays as it was.
    bool ShowWorldItemPopup(int playerLevel, bool newSet) override {
        worldItemPopups.push_back({playerLevel, newSet});
        return true;
    }
    // Points into this object, so it must not be used after the screens are destroyed.
    IQuestScreen* QuestScreen() override { return &quest; }
    // The second counter is a subset of the first: calls with true, false, true leave 3 and 2.
    void ShowPrestigeValues(bool updateLevelUI) override {
        ++prestigeRefreshes;
        prestigeLevelTextRefreshes += updateLevelUI ? 1 : 0;
    }
    void CloseAllHypeLocks() override { ++hypeLockClosings; }
    void RefreshPlayerLevelBar() override { ++levelBarRefreshes; }
    void LevelUp() override { ++levelUps; }

    // Must stand before achievementBanners, which names it; the method body above may use it
    // earlier because bodies see the complete class.
    struct AchievementBanner {
        std::string title;
        int level;
        int maxLevel;
        std::string id;
    };

    int inits = 0;
    // Starting at -1 lets a test tell a counter set to 0 from one never set.
    int gems = -1;
    double cash = -1;
    double incomePerSecond = -1;
    double coinValue = -1;
    int tapsPerSecond = -1;
    int dailyGems = -1;
    int tapLevel = -1;
    int coinSpriteRefreshes = 0;
    int cryptoTabRefreshes = 0;
    int minerListScrolls = 0;
    int upgradeViewVersion = -1;
    bool minersScreenOpen = false;
    std::map<std::string, bool> badges;
    std::vector<std::string> updatePrompts;
    std::vector<std::pair<int, bool>> worldItemPopups;
    // Starts shown, and Show and Hide share it, so a Hide followed by a Show leaves no trace.
    bool navigationShown = true;
    // No method here changes it; a test sets it to choose what IsPopupOpen answers.
    bool popupOpen = false;
    int hypeButtonUpdates = 0;
    int freeGemsPopups = 0;
    int sleepCovers = 0;
    int multiTouchHints = 0;
    RecordingQuestScreen quest;
    int prestigeRefreshes = 0;
    int prestigeLevelTextRefreshes = 0;
    int hypeLockClosings = 0;
    int levelBarRefreshes = 0;
    int levelUps = 0;
    std::vector<std::string> achievementRefreshes;
    int achievementInitRefreshes = 0;
    std::vector<AchievementBanner> achievementBanners;
    int achievementBadgeUpdates = 0;
    std::vector<int> minerDrops;  // by miner id
};

}  // namespace testing_support
