#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/PlayerData.h"
#include "engine/EngineStatic.h"
#include "platform/DateTime.h"

// What the store keeps of one achievement; the achievement manager builds these from its records.
struct SavedAchievement {
    double progress = 0.0;
    int lastUnrewardedLevel = -1;  // the first star level whose reward is not yet paid; -1 when all are
    int highestUnlockedRewardLevel = 0;
};

// Turns the player's state into values of the preference store and back, and owns the small
// day-to-day flags the features read and set. Everything the store holds may also have arrived
// from the cloud copy, so every read tolerates damaged values: they are logged and read as
// defaults, never thrown.
class SaveGameManager {
public:
    // The last miner string loaded, by miner id text; replaced by every load.
    static engine::EngineStatic<std::map<std::string, int>> GeneratorAmount;
    static engine::EngineStatic<std::map<std::string, int>> GeneratorOfflineLevel;
    static engine::EngineStatic<std::map<std::string, bool>> GeneratorNotificationSent;
    static engine::EngineStatic<std::map<std::string, bool>> GeneratorWasOwned;
    static engine::EngineStatic<std::map<std::string, int>> GeneratorVersion;

    static constexpr int FirstStartAdBoosts = 6;
    static constexpr int MaxAdBoostSeconds = 86'400;

    // Builds the player's state from the store (the first-start defaults on a fresh store) and
    // applies the miner string to the game core's miners.
    PlayerData Load();
    // Writes the state and then commits the store to disk as one transaction, so an interrupted
    // process restarts with this save or the one before, never a mix.
    void Save(const PlayerData& data, bool uploadToCloud);
    // Commits whatever else was written to the store since; the game core calls it on pause and
    // on quit, also when it has no player state to save yet.
    static void Flush();

    static double LoadDouble(const std::string& key);
    static void SaveDouble(const std::string& key, double value);
    static void LoadGenerators();
    static void SaveGenerators();
    static void LoadAddons();
    static void SaveAddons();

    static void SaveAchievements(const std::map<std::string, SavedAchievement>& dict);
    static double LoadAchievementProgress(const std::string& id);
    static int LoadAchievementLastUnrewardedLevel(const std::string& id);
    static int LoadAchievementHighestUnlockedReward(const std::string& id);

    static void SaveQuest(double beginVal, double goalVal, const std::string& questType, int genQuestId,
                          int rewardType, float questDifficulty, int questSize);
    static double LoadQuestBegin();
    static double LoadQuestGoal();
    static std::string LoadQuestType();
    static int LoadGenQuestID();
    static int LoadRewardType();
    static int LoadQuestSize();
    static float LoadQuestDifficulty();

    static void EnableFreeSpin();
    static void DisableFreeSpin();
    static bool IsFreeSpinAvailable();
    static void EnableDailyReward();
    static void DisableDailyReward();
    static bool IsDailyRewardAvailable();
    static void EnableDoubleOfflineCoins();
    static void DisableDoubleOfflineCoins();
    static bool IsDoubleOfflineCoinsAvailable();
    static void EnableDailyTankReward();
    static void DisableDailyTankReward();
    static bool IsDailyTankRewardAvailable();
    static void SetAdBoostAmount(int amount);
    static int GetAdAvailableAdBoosts();
    static void PlayerReceivedDailyBonus();
    // When the daily bonuses were last refreshed; nothing when never, or when the stored date is
    // unreadable, so that a damaged date lets the daily refresh run instead of blocking it.
    static std::optional<platform::DateTime> GetDailyBonusReceivedTime();
    static void SaveDailyDeal(int deal);
    static int LoadDailyDeal();
    static int LoadLastDailyDeal();
    // Asks nothing and never calls back.
    static void CheckServerForCanRefreshDailyBonus(std::function<void(bool)> onResponse);

    static platform::DateTime GetAdBoostEndDate();
    static int GetAdBoostRemainingSeconds();
    static void AddAdBoostRemainingSeconds(int amount);

private:
    static PlayerData LoadFirstStart();
    static PlayerData LoadStoredPlayer();
    // The player-state keys of the record, in the order Save writes them; the time of this save
    // only when asked.
    static void WritePlayerState(const PlayerData& data, bool stampOfflineTime);
    static void ApplyAudioSettings();
};
