// The stored quest comes back at start; the cloud copy may bring one that cannot be counted.
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerPrefKeys.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "rewards/IQuest.h"
#include "rewards/QuestManager.h"
#include "GameCoreWorld.h"

namespace {

using core_test::GameCoreWorld;
using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;

// As the save writes it, with the gems roll.
void StoreQuest(const std::string& type, double begin, double goal, int genId, int size, float difficulty) {
    // The argument order differs from this helper's: begin and goal come first and the size comes
    // last.
    SaveGameManager::SaveQuest(begin, goal, type, genId, 97, difficulty, size);
}

int Lines(const testing_support::LogCapture& log, const std::string& fragment) {
    int count = 0;
    // A line counts once, however often the fragment occurs in it.
    for (const auto& line : log.Lines()) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

TEST(QuestRestore, BringsBackTheStoredQuestWithItsRollAndDifficulty) {
    GameCoreWorld world;
    // The tap count is stored before the core starts, because the restored quest measures its
    // progress against it.
    PlayerPrefs::SetInt(Keys::TIMES_TAPPED, 30);
    StoreQuest("TAP", 20, 120, 0, 1, 0.5f);
    world.StartedCore();
    const QuestManager& quests = *world.core->questMan;
    ASSERT_TRUE(quests.currQuest);
    EXPECT_EQ(quests.currQuest->GetQuestType(), "TAP");
    EXPECT_EQ(quests.currQuest->GetBeginValue(), 20);
    EXPECT_EQ(quests.currQuest->GetGoalValue(), 120);
    EXPECT_EQ(quests.nextRewardType, 97);
    EXPECT_EQ(quests.QuestSize, 1);
    EXPECT_FLOAT_EQ(quests.currDifficulty, 0.5f);
    EXPECT_EQ(world.screens->quest.reward.type, "GEMS");
    // The screen shows the raw count of 30, not the 10 taps made since the quest began at 20.
    EXPECT_EQ(world.screens->quest.progress.act, 30);
}

TEST(QuestRestore, AQuestThatCannotBeCountedIsReplacedWithOneWarning) {
    struct Case {
        const char* name;
        const char* type;
        double begin;
        double goal;
        int genId;
        int size;
    };
    // The first two cases leave no distance between start and goal, so there is no progress to
    // measure. The others point to a miner or a size that does not exist.
    for (const Case c : {Case{"goal equal to its start", "TAP", 50, 50, 0, 0}, Case{"goal of 0", "GIFT", 0, 0, 0, 0},
                         Case{"miner outside the list", "GEN", 0, 4, 99, 0}, Case{"size outside 0..1", "TAP", 0, 100, 0, 7}}) {
        SCOPED_TRACE(c.name);
        // A new world for each case gives it a log of its own, which the count of exactly one
        // warning relies on.
        GameCoreWorld world;
        StoreQuest(c.type, c.begin, c.goal, c.genId, c.size, 0.2f);
        world.StartedCore();
        const QuestManager& quests = *world.core->questMan;
        ASSERT_TRUE(quests.currQuest);
        // None of the stored pairs with an equal start and goal could pass this, so it shows that
        // those quests were replaced.
        EXPECT_GT(quests.currQuest->GetGoalValue(), quests.currQuest->GetBeginValue()) << "a fresh quest";
        EXPECT_GE(quests.QuestSize, 0);
        EXPECT_LE(quests.QuestSize, 1);
        EXPECT_LT(quests.currQuest->GetProgress(), 1.0f);
        EXPECT_EQ(Lines(world.log, "Stored quest"), 1);
    }
}

TEST(QuestRestore, ARollOutsideTheBandsIsRolledAgain) {
    GameCoreWorld world;
    StoreQuest("TAP", 0, 100, 0, 0, 0.2f);
    // Written after StoreQuest, which would otherwise put 97 back over it. The bands cover 0 to
    // 99, so 4000 matches no reward.
    PlayerPrefs::SetInt(Keys::REWARD_TYPE, 4000);
    world.StartedCore();
    EXPECT_GE(world.core->questMan->nextRewardType, 0);
    EXPECT_LE(world.core->questMan->nextRewardType, 99);
    EXPECT_FALSE(world.screens->quest.reward.type.empty()) << "the quest shows a reward";
    // The warning has to name the key whose value was rejected.
    EXPECT_TRUE(world.log.Contains(Keys::REWARD_TYPE));
}

TEST(QuestRestore, ADifficultyFarOutOfRangeFallsBackToTheStart) {
    GameCoreWorld world;
    StoreQuest("TAP", 0, 100, 0, 0, 1e30f);
    world.StartedCore();
    // 0.2 is the starting difficulty; the first test shows that a stored 0.5 is kept, so it is the
    // size of 1e30 that triggers the fallback.
    EXPECT_FLOAT_EQ(world.core->questMan->currDifficulty, 0.2f);
    EXPECT_TRUE(world.log.Contains(Keys::QUEST_DIFFICULTY));
}

}  // namespace
