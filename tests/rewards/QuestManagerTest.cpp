/*
 * Checks how quests are drawn, sized, counted, rewarded and restored, using a real GameCore with
 * recording screens and scripted random numbers. A quest is created from a kind list and a
 * difficulty, its progress is the distance from a begin value to a goal, and reaching the goal
 * sets questDone, which PayReward requires before it pays and raises the difficulty. While the
 * tutorial is unfinished, fixed quests replace the drawn ones. The order of scripted draws matters
 * throughout: size first, then a miner where one is needed, then the reward roll. The last tests
 * follow finished quests into the daily quest box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/IFirstRunTutorial.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/QuestKinds.h"
#include "rewards/QuestLootboxHandler.h"
#include "rewards/QuestManager.h"
#include "rewards/RewardManager.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"
#include "support/RecordingScreens.h"
#include "support/ScriptedRandom.h"

namespace {

using testing_support::EconomyWorld;
using testing_support::ScriptedRandom;

// The first-run tutorial as the quests see it: running or done, and the scripted quest it is at.
class TutorialStandIn : public IFirstRunTutorial {
public:
    void Init() override {}
    void StartTutorial() override {}
    bool IsTutorialCompleted() const override { return completed; }
    void SkipTutorialsAtStart() override {}
    bool CanGetFreeSpinNotification() const override { return true; }
    bool CanGetDailyRewardNotification() const override { return true; }
    int GetCurrentTutorialQuestID() const override { return questId; }
    void SetCurrentTutorialQuestID(int id) override { questId = id; }
    void QuestCompleted() override {}
    void QuestClosed() override {}
    void CoinTapped() override {}
    void ShowNewItemTutorial() override {}

    // Starts as done, so quests are drawn at random unless a test sets this to false.
    bool completed = true;
    // Shared with the quest manager, which reads it to choose the scripted quest and moves it on
    // after creating one.
    int questId = 1;
};

// The economy with its quest rules, a quest popup that records, and scripted random draws.
class QuestWorld : public ::testing::Test {
protected:
    QuestWorld() {
        // Screens and tutorial go into the core before the quest manager is built on it, so they
        // are in place from its construction on.
        world.core.gameUI = screens;
        world.core.tutorialManager = tutorial;
        world.core.questMan = std::make_unique<QuestManager>(engine::Ref<GameCore>(world.core), random);
    }

    QuestManager& quests() { return *world.core.questMan; }
    testing_support::RecordingQuestScreen& popup() { return screens->quest; }
    // The next quest is of this kind, of this size and with this reward roll.
    void NextQuest(const std::string& kind, int size, int roll, std::vector<int> otherDraws = {}) {
        quests().questList = {kind};
        quests().questIndex = 0;
        std::vector<int> draws{size};
        draws.insert(draws.end(), otherDraws.begin(), otherDraws.end());
        draws.push_back(roll);
        random->PushInts(draws);
        quests().CreateNewQuest();
    }
    // Goals are absolute counter values, so the amount asked is the difference: with 37 taps
    // already made, a quest for 100 taps has its goal at 137.
    double Asked() { return quests().currQuest->GetGoalValue() - quests().currQuest->GetBeginValue(); }

    // Declared before the world, so logging is captured while the world is being built as well.
    testing_support::LogCapture log;
    EconomyWorld world;
    std::shared_ptr<testing_support::RecordingScreens> screens = std::make_shared<testing_support::RecordingScreens>();
    std::shared_ptr<TutorialStandIn> tutorial = std::make_shared<TutorialStandIn>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
};

TEST_F(QuestWorld, GoalsScaleWithDifficultyAndSize) {
    struct Case {
        const char* kind;
        float difficulty;
        int size;
        double asked;
    };
    world.player().timesTapped = 37;
    world.player().openedGifts = 4;
    // The size 1 tap goal is proportional to difficulty: 240 / 0.2 and 600 / 0.5 both give 1200.
    // Gifts go from 2 at 0.2 to 10 at 1.0, where the cap holds them.
    for (const Case c : {Case{"TAP", 0.2f, 0, 100}, Case{"TAP", 0.2f, 1, 240}, Case{"GIFT", 0.2f, 0, 1},
                         Case{"GIFT", 0.2f, 1, 2}, Case{"TAP", 0.5f, 1, 600},
                         // never more than 10 gifts
                         Case{"GIFT", 1.0f, 1, 10}, Case{"GIFT", 2.0f, 1, 10}}) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.difficulty) + " size " + std::to_string(c.size));
        // Has to be set before NextQuest, because the goal is worked out when the quest is
        // created.
        quests().currDifficulty = c.difficulty;
        NextQuest(c.kind, c.size, 0);
        EXPECT_EQ(quests().currQuest->GetQuestType(), c.kind);
        EXPECT_EQ(Asked(), c.asked);
        EXPECT_EQ(quests().currQuest->GetBeginValue(), std::string(c.kind) == "TAP" ? 37 : 4) << "counted from now";
        EXPECT_FALSE(quests().questDone);
        EXPECT_LT(popup().progress.act, popup().progress.goal) << "a new quest shows as not done";
    }
}

TEST_F(QuestWorld, AMinerQuestAsksForAtLeastTwoOfMinerZeroWhenNothingIsOwned) {
    NextQuest("GEN", 0, 0, {0});
    EXPECT_EQ(quests().genQuestId, 0);
    EXPECT_GE(quests().genQuestGoal, 2);
    EXPECT_EQ(quests().currQuest->GetGoalValue(), quests().genQuestGoal);
    // Call 0 drew the size, so call 1 is the miner pick. A range one wide shows that the manager
    // offered no other miner, which the scripted 0 alone could not prove.
    const ScriptedRandom::IntCall pick = random->IntCalls()[1];
    EXPECT_EQ(pick.maxExclusive - pick.minInclusive, 1) << "miner 0 is the only candidate";
}

TEST_F(QuestWorld, TheMinerUpgradeKeepsTheQuestMinerAndCountsFromItsFreshUnit) {
    world.miner(0).generatorsOwned = 40;
    world.miner(3).generatorsOwned = 5;
    world.player().cash = 1e12;
    quests().genQuestId = 3;
    // Begins at the 5 units owned and asks for 9. The upgrade makes those numbers stale, so the
    // quest has to be recounted for the same miner.
    quests().CreateCurrQuest(5, 9, "GEN", true);
    world.miner(3).Upgrade(2);

    quests().OnGenQuestMinerUpgraded(3);
    EXPECT_EQ(quests().currQuest->GetGenId(), 3) << "no new miner is drawn";
    EXPECT_EQ(quests().genQuestId, 3);
    EXPECT_EQ(quests().currQuest->GetBeginValue(), 1);
    EXPECT_EQ(quests().currQuest->GetGoalValue(), quests().genQuestGoal);
    EXPECT_GE(quests().genQuestGoal, 2);
    // One unit is already counted after the upgrade, so the text asks for one less than the goal.
    // Searching with rfind from position 0 tests that the text starts this way.
    EXPECT_EQ(popup().task.rfind("Buy " + std::to_string(quests().genQuestGoal - 1) + " ", 0), 0u) << popup().task;

    // Miner 0 is not the quest's miner, so nothing may change even though more units of it are
    // owned.
    quests().OnGenQuestMinerUpgraded(0);
    EXPECT_EQ(quests().currQuest->GetGenId(), 3) << "another miner's upgrade leaves the quest";
}

TEST_F(QuestWorld, TheKindOrderIsAShuffleOfAllFive) {
    // Read as swaps of place i with the drawn place, TAP, GEN, MINE, GIFT, TAPLEVEL exchanges
    // places 0 and 3, then 1 and 4, and the last three draws keep their places.
    random->PushInts({3, 4, 2, 3, 4});
    quests().CreateNewQuestList();
    EXPECT_EQ(quests().questList, (std::vector<std::string>{"GIFT", "TAPLEVEL", "MINE", "TAP", "GEN"}));
    EXPECT_EQ(quests().questIndex, 0);
    const std::vector<ScriptedRandom::IntCall>& calls = random->IntCalls();
    ASSERT_EQ(calls.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The lower bound must rise with i. Drawing from all five places each time would make some
        // orders likelier than others.
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].minInclusive, i);
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].maxExclusive, 5);
    }
}

TEST_F(QuestWorld, AnUnreachableTapLevelQuestIsSkipped) {
    // So small a difficulty leaves no budget for even one tap level.
    quests().currDifficulty = 0.001f;
    quests().questList = {"TAPLEVEL", "TAP"};
    quests().questIndex = 0;
    // The skipped quest uses up a size but no reward roll, so three numbers are enough for two
    // attempts.
    random->PushInts({0, 1, 0});  // size of the tap-level try, size of the tap quest, reward roll
    quests().CreateNewQuest();
    EXPECT_EQ(quests().currQuest->GetQuestType(), "TAP");
    EXPECT_TRUE(log.Contains("Skipping Tap Quest. Goal not reachable soon."));
    // At size 1 the tap goal is 1200 times the difficulty, here 1.2, which becomes one whole tap.
    EXPECT_EQ(Asked(), 1);
}

TEST_F(QuestWorld, TheRollPicksTheRewardBand) {
    struct Case {
        int roll;
        int size;
        const char* key;
        int level;
    };
    // Both edges of the bands are tried: 0 to 49 cash, 50 to 64 tap, 65 to 79 production, 80 to 94
    // fiesta, 95 to 99 gems. The level is the size plus one, except for gems, which have level 0.
    for (const Case c : {Case{0, 0, "CASH", 1}, Case{49, 1, "CASH", 2}, Case{50, 0, "TAP", 1}, Case{64, 1, "TAP", 2},
                         Case{65, 0, "GEN", 1}, Case{79, 0, "GEN", 1}, Case{80, 0, "FIESTA", 1}, Case{94, 1, "FIESTA", 2},
                         Case{95, 1, "GEMS", 0}, Case{99, 0, "GEMS", 0}}) {
        SCOPED_TRACE(c.roll);
        NextQuest("TAP", c.size, c.roll);
        EXPECT_EQ(popup().reward.type, c.key);
        EXPECT_EQ(popup().reward.level, c.level);
        EXPECT_EQ(popup().reward.values, RewardManager::CalcReward(c.key, c.level));
    }
}

TEST_F(QuestWorld, PayingCountsTheQuestAndPaysItsBand) {
    world.boosts();
    world.achievements();
    world.player().gems = 10;
    quests().CreateCurrQuest(0, 1, "TAP", true);

    // The roll is set directly, so ReceiveReward can be tried on chosen bands without drawing a
    // new quest.
    quests().nextRewardType = 97;
    quests().ReceiveReward();
    EXPECT_EQ(world.player().gems, 11) << "the gems band pays one gem";
    quests().nextRewardType = 70;
    quests().QuestSize = 1;
    quests().ReceiveReward();
    EXPECT_NE(world.boosts().currentProdBoost, nullptr) << "the production band starts a boost";
    quests().nextRewardType = 100;
    quests().ReceiveReward();
    // Three payments were made, including the roll of 100 that lies beyond the last band.
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::COMPLETE_QUESTS), 3) << "a roll past the bands pays nothing but counts";
}

TEST_F(QuestWorld, AQuestIsDoneOnceAtItsGoal) {
    NextQuest("TAP", 0, 0);
    // At the starting difficulty a size 0 tap quest asks for 100, so 99 is the last count that
    // must not finish it.
    world.core.AddTaps(99);
    EXPECT_FALSE(quests().questDone);
    EXPECT_EQ(popup().progress.description, "Tap 1 time.");
    world.core.AddTaps(1);
    EXPECT_TRUE(quests().questDone);
    EXPECT_GE(popup().progress.act, popup().progress.goal);

    NextQuest("GIFT", 0, 0);
    EXPECT_FALSE(quests().questDone) << "the next quest starts undone";
}

TEST_F(QuestWorld, TheDifficultyStopsRisingJustAboveOne) {
    world.boosts();
    for (int paid = 1; paid <= 10; ++paid) {
        quests().questList = {"TAP"};
        quests().questIndex = 0;
        // The flag is set by hand because PayReward ignores an unfinished quest; the list and
        // index are reset so every round has a tap quest to create.
        quests().questDone = true;
        world.core.PayReward();
        // From 0.2 to about 1 in eight payments is 0.1 each. Rounding leaves the sum slightly
        // above 1, and that stops the rise: one more step would give 1.1 and break the bound
        // below.
        if (paid == 8) EXPECT_FLOAT_EQ(quests().currDifficulty, 1.0000001f);
    }
    EXPECT_GT(quests().currDifficulty, 1.0f);
    EXPECT_LT(quests().currDifficulty, 1.01f);
}

TEST_F(QuestWorld, OnlyADoneQuestPays) {
    world.achievements();
    NextQuest("TAP", 0, 0);
    world.core.PayReward();
    EXPECT_EQ(world.AchievementProgress(AchievementKeys::COMPLETE_QUESTS), 0) << "nothing was paid or counted";
    EXPECT_EQ(quests().currDifficulty, 0.2f);
}

TEST_F(QuestWorld, TheTutorialScriptsItsFiveQuests) {
    struct Case {
        int id;
        const char* kind;
        double asked;
        const char* reward;
        int level;
    };
    tutorial->completed = false;
    world.player().timesTapped = 12;
    // The order of the cases matters, since each creation moves questId to the next and the test
    // never sets it. The manager is called directly because NextQuest would queue draws.
    for (const Case c : {Case{1, "TAP", 60, "GEMS", 0}, Case{2, "GEN", 1, "GEMS", 0}, Case{3, "MINE", 40, "CASH", 2},
                         Case{4, "TAPLEVEL", 1, "GEMS", 0}, Case{5, "GIFT", 5, "GEMS", 0}}) {
        SCOPED_TRACE(c.id);
        quests().CreateNewQuest();
        EXPECT_EQ(tutorial->questId, c.id + 1);
        EXPECT_EQ(quests().currQuest->GetQuestType(), c.kind);
        EXPECT_EQ(Asked(), c.asked);
        EXPECT_EQ(popup().reward.type, c.reward);
        EXPECT_EQ(popup().reward.level, c.level);
        EXPECT_FALSE(quests().questDone);
    }
    EXPECT_TRUE(random->IntCalls().empty()) << "scripted quests draw nothing";
}

TEST_F(QuestWorld, ATutorialMineQuestPaysLevelTwoCashWhateverItsSize) {
    tutorial->completed = false;
    // Size 0 with a roll in the cash band would normally give level 1, so a result of level 2 can
    // only come from the tutorial rule.
    quests().QuestSize = 0;
    quests().nextRewardType = 10;
    quests().CreateCurrReward(0);
    EXPECT_EQ(popup().reward.type, "CASH");
    EXPECT_EQ(popup().reward.level, 2);
    EXPECT_EQ(popup().reward.values, std::vector<int>{300});
}

TEST(QuestTexts, SayWhatIsLeft) {
    EconomyWorld world;
    world.player().timesTapped = 5;
    world.player().openedGifts = 2;
    world.player().tapLevel = 3;
    world.player().minedInQuest = 0;
    const engine::Ref<GameCore> core(world.core);
    struct Case {
        std::shared_ptr<IQuest> quest;
        std::string task;
        std::string left;
    };
    // With 5 taps made, a quest from 4 to 6 asks for 2 in all and has 1 left. The first text keeps
    // the whole task, the second follows the counter and switches to the singular. The tap level
    // text names the target level, so it stays the same.
    for (const Case& c : {Case{std::make_shared<TapQuest>(core, 4, 6), "Tap 2 times.", "Tap 1 time."},
                          Case{std::make_shared<GiftQuest>(core, 1, 3), "Tap 2 vehicles.", "Tap 1 vehicle."},
                          Case{std::make_shared<TapLevelQuest>(core, 3, 5), "Upgrade your tap to level 5.",
                               "Upgrade your tap to level 5."},
                          Case{std::make_shared<GenQuest>(core, 0, 2, 0), "Buy 2 " + world.miner(0).name + ".",
                               "Buy 2 " + world.miner(0).name}}) {
        SCOPED_TRACE(c.task);
        EXPECT_EQ(c.quest->GetTaskText(), c.task);
        EXPECT_EQ(c.quest->GetTaskDescription(), c.left);
    }
}

TEST(QuestProgress, NeverDividesByAnEmptySpan) {
    EconomyWorld world;
    const engine::Ref<GameCore> core(world.core);
    world.player().timesTapped = 10;
    EXPECT_FLOAT_EQ(TapQuest(core, 0, 20).GetProgress(), 0.5f);
    // Begin and goal are equal, and dividing would give 0 / 0, which is not a number. An empty
    // span counts as finished instead.
    EXPECT_FLOAT_EQ(TapQuest(core, 10, 10).GetProgress(), 1.0f);
    EXPECT_FLOAT_EQ(GiftQuest(core, 0, 0).GetProgress(), 1.0f);
    EXPECT_FLOAT_EQ(MineQuest(core, 0).GetProgress(), 1.0f);
}

TEST_F(QuestWorld, AStoredQuestThatCannotBeCountedIsRefused) {
    using Stored = QuestManager::StoredQuest;
    struct Case {
        const char* name;
        Stored stored;
        bool refused;
    };
    // The fields are begin, goal, kind, miner and size. Miners 0 to 41 and sizes 0 and 1 are
    // accepted. A mine quest may have begin equal to goal, while for a tap quest that is refused.
    for (const Case& c : {Case{"a tap quest", {10, 110, "TAP", 0, 0}, false},
                          Case{"a mine quest done before the restart", {80, 80, "MINE", 0, 1}, false},
                          Case{"goal equal to its start", {10, 10, "TAP", 0, 0}, true},
                          Case{"goal of 0", {0, 0, "GIFT", 0, 0}, true},
                          Case{"mine goal of 0", {0, 0, "MINE", 0, 0}, true},
                          Case{"miner 41", {0, 2, "GEN", 41, 0}, false},
                          Case{"miner 42", {0, 2, "GEN", 42, 0}, true},
                          Case{"miner -1", {0, 2, "GEN", -1, 0}, true},
                          Case{"size 2", {0, 100, "TAP", 0, 2}, true},
                          Case{"size -1", {0, 100, "TAP", 0, -1}, true},
                          Case{"unknown kind", {0, 100, "DANCE", 0, 0}, true},
                          Case{"goal not a number", {0, std::nan(""), "TAP", 0, 0}, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quests().StoredQuestFault(c.stored).has_value(), c.refused);
    }
}

}  // namespace

namespace {

// The quest box counts quests finished while playing: ten fill it, and once its box was taken
// the day's further quests do not count.
TEST_F(QuestWorld, FinishedQuestsFillTheQuestBoxOnceADay) {
    // The lambda relies on the starting difficulty, where 100 taps finish the quest. Nothing here
    // calls PayReward, so that stays true. A failed ASSERT_TRUE leaves only the lambda.
    const auto finishQuest = [&] {
        NextQuest("TAP", 0, 0);
        world.core.AddTaps(100);
        ASSERT_TRUE(quests().questDone);
    };
    world.player().level = 10;
    finishQuest();
    EXPECT_EQ(QuestLootboxHandler::CurrentProgress(), 0) << "before add-ons unlock nothing counts";

    // Counting starts at level 11; the quest finished at level 10 is not added afterwards.
    world.player().level = 11;
    // One quest more than the box holds, so the count would read 11 if it were not capped.
    for (int i = 0; i < 11; ++i) finishQuest();
    EXPECT_EQ(QuestLootboxHandler::CurrentProgress(), 10) << "the count stops at the box";
    EXPECT_TRUE(QuestLootboxHandler::CanUserReceiveQuestLootbox());

    // Claiming empties the count and starts the cooldown, so the quest finished next leaves it at
    // 0.
    QuestLootboxHandler::HandleLootboxClaimed();
    finishQuest();
    EXPECT_EQ(QuestLootboxHandler::CurrentProgress(), 0);
    EXPECT_FALSE(QuestLootboxHandler::CanUserReceiveQuestLootbox());

    // The daily refresh ends the cooldown; a quest found done when it loads was counted before.
    QuestLootboxHandler::SetIsQuestLootboxOnCooldown(false);
    NextQuest("TAP", 0, 0);
    world.core.AddTaps(100);
    EXPECT_EQ(QuestLootboxHandler::CurrentProgress(), 1);
    // Clearing the flag while the taps remain imitates a quest loaded after a restart. Passing
    // true marks that load, so the quest is not counted a second time.
    quests().questDone = false;
    quests().CheckQuestProgress(true);
    EXPECT_EQ(QuestLootboxHandler::CurrentProgress(), 1);
}

TEST_F(QuestWorld, AStoredQuestBoxProgressOutOfRangeIsMendedWithOneWarning) {
    for (const int stored : {-3, 25}) {
        SCOPED_TRACE(stored);
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::QUEST_LOOTBOX_REWARD_PROGRESS, stored);
        // Read again for each stored value, so the warning of the first round does not count in
        // the second.
        const std::size_t before = log.Lines().size();
        EXPECT_EQ(QuestLootboxHandler::CurrentProgress(), stored < 0 ? 0 : 10);
        // The second read shows that the first one stored the mended value: otherwise it would
        // find 25 again and log another warning.
        EXPECT_EQ(QuestLootboxHandler::CurrentProgress(), stored < 0 ? 0 : 10);
        EXPECT_EQ(log.Lines().size(), before + 1);
    }
}

}  // namespace
