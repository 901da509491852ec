#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Ref.h"
#include "rewards/IQuest.h"

class GameCore;
class IQuestScreen;
class MineQuest;

// The player's one quest: the order of the kinds to come, the next quest's goal scaled from the
// economy and the difficulty, the scripted quests of the first-run tutorial, the reward roll
// shown from the start and paid at the end, and the progress check. The popup is reached through
// the game core's screens each time, so the rules run the same without any screen. Random draws
// come from the source handed in, else from the engine's.
class QuestManager {
public:
    // The quest as the save holds it; the cloud copy may bring anything.
    struct StoredQuest {
        double begin = 0;
        double goal = 0;
        std::string type;
        int genQuestId = 0;
        int questSize = 0;
    };

    explicit QuestManager(engine::Ref<GameCore> core, std::shared_ptr<engine::IRandomSource> random = nullptr);

    std::shared_ptr<IQuest> currQuest;
    std::vector<std::string> questList;
    int questIndex = 0;
    int nextRewardType = 0;
    float currDifficulty = 0.2f;
    bool questDone = false;
    std::array<int, 2> tapVariants{500, 1200};
    std::array<int, 2> giftVariants{6, 10};
    std::array<int, 2> tapLevelVariants{500, 900};
    std::array<double, 2> mineViarants{100.0, 300.0};
    std::array<int, 2> genQuestDifficulties{100, 300};
    int genQuestId = 0;
    int genQuestGoal = 0;
    int QuestSize = 0;

    void CreateNewQuest();
    void CreateNewQuestList();
    void CreateCustomTutorialQuest(int id);
    void CreateCurrQuest(double begin, double goal, const std::string& type, bool loading);
    void CreateCurrReward(int targetQuestSize);
    // Draws the miner and count of a "GEN" quest (size index 0 or 1) into genQuestId and
    // genQuestGoal and returns the count.
    int CalculateNewGenQuestValues(int difficulty);
    // The goal level of a "TAPLEVEL" quest, or -1 when no level is affordable soon.
    int CalculateNewTapLevelQuestValues(int difficulty);
    std::shared_ptr<MineQuest> CreateMineQuest(int targetQuestSize);
    void ReceiveReward();
    void CheckQuestProgress(bool isInitialCheck);
    void RefreshQuestText();

    // The quest's miner was upgraded (its count starts over at one): the same miner gets a new
    // count to reach from there.
    void OnGenQuestMinerUpgraded(int minerId);

    // Why a stored quest cannot be rebuilt, or nothing when it can.
    std::optional<std::string> StoredQuestFault(const StoredQuest& stored) const;

    bool GetQuestDone() const { return questDone; }
    std::shared_ptr<IQuest> GetCurrQuest() const { return currQuest; }
    int GetNextRewardType() const { return nextRewardType; }
    void SetNextRewardType(int type) { nextRewardType = type; }
    int GetGenQuestId() const { return genQuestId; }
    void SetGenQuestId(int id) { genQuestId = id; }
    float GetCurrDifficulty() const { return currDifficulty; }
    void SetCurrDifficulty(float difficulty) { currDifficulty = difficulty; }
    int GetQuestSize() const { return QuestSize; }

    // The reward band of a roll: its key ("" for none) and level for a quest size.
    struct RewardBand {
        std::string key;
        int level = 0;
    };
    RewardBand RewardOfRoll(int roll, int size) const;

private:
    GameCore* Core() const { return core_.Get(); }
    IQuestScreen* Screen() const;
    bool TutorialCompleted() const;
    engine::IRandomSource& Random() const;
    // Cash of one unboosted tap, and of one second of unboosted production, at today's coin value.
    double TapCash() const;
    double ProductionCash() const;
    double MinerBudget(int difficulty) const;
    int OwnedOf(int minerId) const;
    // Builds the next kind of the order; false when the kind is skipped.
    bool TryBuildQuestOfKind(const std::string& kind);
    // The popup's progress; a new quest passes 0 as its count.
    void RefreshScreenProgress(double begin, std::optional<double> act);
    void ShowReward();

    engine::Ref<GameCore> core_;
    std::shared_ptr<engine::IRandomSource> random_;
};
