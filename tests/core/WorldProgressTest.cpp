/*
 * Drives level-ups and the world items they unlock, from a payment to an item shown in the scene.
 * The fixture builds the item sets, hands them to the game core, and Start writes the level and
 * stored values before initialising slots and progress. Pay then runs the level-up check: a level
 * above the highest one ever presented is queued and announced, then presented in a popup and
 * placed, while a level presented before is placed at once. The checks read the queue, the stored
 * preferences, the message bar and which items are active, so the tests cover both memory and
 * store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/PlayerPrefKeys.h"
#include "core/SlotManager.h"
#include "core/SlotModel.h"
#include "engine/GameObject.h"
#include "core/WorldProgress.h"
#include "platform/PlayerPrefs.h"
#include "rewards/HomeMessageType.h"
#include "rewards/MessageManager.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"
#include "support/RecordingScreens.h"
#include "support/WorldSets.h"
#include "support/MessageBar.h"

namespace {

using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;
using Set = SlotManager::SetIDs;
using testing_support::EconomyWorld;

// Keeps the set's item order, so {true, true, false} means that the first two of three items are
// shown.
std::vector<bool> Shown(const SlotManager& slots, Set set) {
    std::vector<bool> shown;
    for (const SlotModel* item : slots.Items(set)) {
        shown.push_back(item->gameObject().ActiveSelf());
    }
    return shown;
}

// How far an item's part has grown: 1 at its designed size, 1/8 when its grow-in just began.
float PartScale(const SlotModel& item) { return item.SubModels().front()->transform().LocalScale().x; }

// A player in a run with the world of BuildWorldSets and nothing stored yet.
class World : public ::testing::Test {
protected:
    World() {
        // BuildWorldSets fills slotsPtr_ through its argument, so it has to run before the pointer
        // is handed to the core.
        root_ = &testing_support::BuildWorldSets(slotsPtr_);
        world.core.slotManager = slotsPtr_;
        world.core.gameUI = screens;
    }

    // The level and both preferences must be in place before the Init calls, which take the
    // visible items and the queue from them. A test may call it again to repeat the start-up with
    // other values.
    void Start(int level, int highestLevelEver, const std::string& queue = "") {
        world.player().level = level;
        PlayerPrefs::SetInt(Keys::HighestLevelEver, highestLevelEver);
        PlayerPrefs::SetString(Keys::LevelUpQueue, queue);
        slots().Init();
        progress().Init(0);
    }
    // A payment of coins (of no value), which runs the level-up check.
    void Pay(double cashTotalSession) {
        // Sets the session total rather than adding to it, and the payment of 0 coins leaves it as
        // it is. Two calls of Pay(20000) therefore both check against 20000, not 40000.
        world.player().cashTotalSession = cashTotalSession;
        world.core.AddCoins(0, false);
    }
    WorldProgress& progress() { return world.core.worldProgress; }
    SlotManager& slots() { return *world.core.slotManager; }
    int Level() { return world.player().level; }

    testing_support::LogCapture log;
    EconomyWorld world;
    std::shared_ptr<testing_support::RecordingScreens> screens = std::make_shared<testing_support::RecordingScreens>();
    testing_support::MessageBar bar;

private:
    SlotManager* slotsPtr_ = nullptr;
    engine::Ref<engine::GameObject> root_;
};

// The threshold is 500 * 6^level: level 2 gives 500 * 36 = 18000, level 5 gives 500 * 7776 =
// 3888000.
TEST(PlayerLevelThresholds, GrowSixfoldFromFiveHundred) {
    const std::vector<double> expected = {500, 3000, 18000, 108000, 648000, 3888000};
    for (int level = 0; level < static_cast<int>(expected.size()); ++level) {
        EXPECT_EQ(WorldProgress::GetCostsForLevel(level), expected[static_cast<std::size_t>(level)]) << level;
    }
}

// A total of 20000 already covers the thresholds 500, 3000 and 18000, yet it takes three payments
// to get from level 0 to 3. The highest level of 30 makes all these levels ones presented before.
TEST_F(World, EachPaymentRaisesAtMostOneLevel) {
    Start(0, 30);
    Pay(400);
    EXPECT_EQ(Level(), 0);
    Pay(20000);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(progress().GetCostsForPrevLevel(), 500);
    EXPECT_EQ(progress().GetCostsForNextLevel(), 3000);
    Pay(20000);
    Pay(20000);
    EXPECT_EQ(Level(), 3);
    // The threshold is inclusive: one short of 108000 stays at level 3, exactly 108000 reaches 4.
    Pay(107999);
    EXPECT_EQ(Level(), 3);
    Pay(108000);
    EXPECT_EQ(Level(), 4);
}

TEST_F(World, TheStoredQueueKeepsOnlyWorldItemLevelsOnce) {
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"", {}},
        {"4;4;7;", {4, 7}},
        {"3;x;-1;22;2.5;;21;", {3, 21}},  // 22 items: levels 0..21
    };
    for (const auto& [text, queue] : cases) {
        PlayerPrefs::SetString(Keys::LevelUpQueue, text);
        slots().Init();
        progress().Init(0);
        EXPECT_EQ(progress().Queue(), queue) << '"' << text << '"';
    }
    EXPECT_TRUE(log.Contains("LevelUpQueue: skipped \"x\""));
    EXPECT_TRUE(log.Contains("LevelUpQueue: skipped \"22\""));
    // The last case left {3, 21} in the queue; saving writes back only these, each followed by a
    // semicolon, so the bad entries are gone from the store.
    progress().SaveLevelUpQueue();
    EXPECT_EQ(PlayerPrefs::GetString(Keys::LevelUpQueue), "3;21;");
}

TEST_F(World, ANewLevelIsQueuedAnnouncedPresentedAndPlacedInTurn) {
    Start(0, 0);
    int placed = 0;
    const engine::ListenerId listener = WorldProgress::OnItemPlaced.AddListener([&placed] { ++placed; });

    Pay(500);
    Pay(3000);
    EXPECT_EQ(progress().Queue(), (std::vector<int>{1, 2}));
    EXPECT_EQ(PlayerPrefs::GetString(Keys::LevelUpQueue), "1;2;");
    EXPECT_TRUE(MessageManager::IsNewMsgItemShowing());
    EXPECT_EQ(progress().currentVisibleMsgPlayerLevel, 1);

    // Opening the popup takes level 1 off the queue and records it as the highest level, but the
    // item is not placed yet: it stays the presented level until PlaceUnlockedItem.
    progress().ShowNewItemPopup();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::HighestLevelEver), 1);
    EXPECT_EQ(progress().PresentedLevel(), 1);
    EXPECT_EQ(screens->worldItemPopups, (std::vector<std::pair<int, bool>>{{1, false}}));
    EXPECT_FALSE(progress().PresentingNewSet());
    EXPECT_EQ(PlayerPrefs::GetString(Keys::LevelUpQueue), "2;");
    // The next level needs 18000, so this payment raises nothing; it only runs the check again,
    // which must keep level 2 waiting.
    Pay(3000);
    EXPECT_FALSE(MessageManager::IsNewMsgItemShowing()) << "no announcement while the popup is open";

    progress().PlaceUnlockedItem(1);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(Shown(slots(), Set::Desert), (std::vector<bool>{true, true, false}));
    EXPECT_FLOAT_EQ(PartScale(*slots().Items(Set::Desert)[1]), SlotModel::kGrowFromShare) << "grows in";
    Pay(3000);
    EXPECT_EQ(progress().currentVisibleMsgPlayerLevel, 2);
    EXPECT_TRUE(MessageManager::IsNewMsgItemShowing());
    // OnItemPlaced is static and outlives the test, while the listener holds a reference to the
    // local counter; left registered, it would write to a dead variable in a later test.
    WorldProgress::OnItemPlaced.RemoveListener(listener);
}

// With no screens there is no popup to confirm, so ShowNewItemPopup places the item itself and
// leaves no presented level behind that would block level 4.
TEST_F(World, WithoutScreensAPresentedItemIsPlacedAtOnceAndTheNextLevelIsAnnounced) {
    world.core.gameUI.reset();
    Start(4, 2, "3;4;");
    Pay(0);
    ASSERT_EQ(progress().currentVisibleMsgPlayerLevel, 3);
    progress().ShowNewItemPopup();
    EXPECT_FALSE(progress().PresentedLevel());
    EXPECT_EQ(slots().currentVisibleSetID, Set::Suburb) << "level 3 starts the suburb";
    EXPECT_EQ(Shown(slots(), Set::Suburb), (std::vector<bool>{true, false, false, false}));
    Pay(0);
    EXPECT_EQ(progress().currentVisibleMsgPlayerLevel, 4);
    EXPECT_TRUE(MessageManager::IsNewMsgItemShowing());
}

TEST_F(World, LevelsPresentedInAnEarlierRunArePlacedAtOnceAndTheFirstOfASetSwapsTheWorld) {
    Start(0, 3);
    // 1e6 is above the 108000 needed for level 4, so each of the four payments raises one level.
    // Levels 1 and 2 fill the desert and level 3 opens the suburb, all without a message because
    // the highest level is 3.
    Pay(1e6);
    Pay(1e6);
    EXPECT_EQ(Shown(slots(), Set::Desert), (std::vector<bool>{true, true, true}));
    Pay(1e6);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(slots().currentVisibleSetID, Set::Suburb);
    EXPECT_EQ(Shown(slots(), Set::Desert), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Shown(slots(), Set::Suburb), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(progress().Queue().empty());
    EXPECT_FALSE(MessageManager::IsNewMsgItemShowing());

    Pay(1e6);  // level 4 was never presented
    EXPECT_EQ(progress().Queue(), (std::vector<int>{4}));
}

// The boost delays only the message, not the level: level 1 is queued at once. The second payment
// of 500 is below the next threshold of 3000 and just lets the check announce what waits.
TEST_F(World, ATapValueBoostHoldsTheMessageBackUntilItEnds) {
    Start(0, 0);
    world.RunTapValueBoost(5);
    Pay(500);
    EXPECT_EQ(progress().Queue(), (std::vector<int>{1}));
    EXPECT_FALSE(MessageManager::IsNewMsgItemShowing());
    world.boosts().currentTapValueBoost.reset();
    Pay(500);
    EXPECT_TRUE(MessageManager::IsNewMsgItemShowing());
}

TEST_F(World, TheHypeResetEmptiesTheQueueHidesTheMessageAndRestartsTheDesert) {
    Start(0, 0);
    Pay(500);
    ASSERT_TRUE(MessageManager::IsNewMsgItemShowing());
    world.core.Reset();
    EXPECT_TRUE(progress().Queue().empty());
    EXPECT_EQ(PlayerPrefs::GetString(Keys::LevelUpQueue), "");
    EXPECT_FALSE(MessageManager::IsNewMsgItemShowing());
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(slots().currentVisibleSetID, Set::Desert);
    EXPECT_EQ(Shown(slots(), Set::Desert), (std::vector<bool>{true, false, false}));

    // A press on a message left from before presents nothing.
    MessageManager::ShowMessage(HomeMessageType::NewItem);
    progress().ShowNewItemPopup();
    EXPECT_FALSE(MessageManager::IsNewMsgItemShowing());
    EXPECT_FALSE(progress().PresentedLevel());
    // Still 0: level 1 was announced but its popup never opened, and only presenting a level
    // raises this value.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::HighestLevelEver), 0);
}

// A set's offset is the number of items in the sets before it: 3 desert items put the suburb at 3,
// and its 4 items put Luxury1 at 7. Level 3 is thus the suburb's first item and marks a new set.
TEST_F(World, SetsStartAtTheirOffsetsAndShowUpToTheLowerOfLevelAndHighestLevel) {
    Start(0, 0);
    EXPECT_EQ(slots().SetOffset(Set::Desert), 0);
    EXPECT_EQ(slots().SetOffset(Set::Suburb), 3);
    EXPECT_EQ(slots().SetOffset(Set::Luxury1), 7);
    EXPECT_EQ(slots().SetOffset(Set::Beach), 9);
    EXPECT_EQ(slots().GetUnlockTotalCount(), 22);
    EXPECT_TRUE(slots().GetItem(3)->isNewSet);
    EXPECT_FALSE(slots().GetItem(4)->isNewSet);

    // The lower of 5 and 4 is 4, which is index 1 of the suburb (4 - 3), so its first two items
    // show and the whole desert is hidden.
    Start(5, 4);
    EXPECT_EQ(slots().currentVisibleSetID, Set::Suburb);
    EXPECT_EQ(Shown(slots(), Set::Suburb), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Shown(slots(), Set::Desert), (std::vector<bool>{false, false, false}));

    Start(0, 20);
    EXPECT_EQ(slots().currentVisibleSetID, Set::Desert);
    EXPECT_EQ(Shown(slots(), Set::Desert), (std::vector<bool>{true, false, false}));
    EXPECT_FLOAT_EQ(PartScale(*slots().Items(Set::Desert)[0]), 1.0f) << "shown at once at start-up";
}

TEST_F(World, AnEmptySetIsASceneErrorAndOutOfRangeLevelsAreRefused) {
    // Emptied before Start because Init works out the offsets. The suburb's 4 items drop out:
    // Luxury1 moves from 7 to 3, the total from 22 to 18, and the valid levels become 0 to 17.
    slots().SetItems(Set::Suburb, {});
    Start(0, 0);
    EXPECT_TRUE(log.Contains("Scene error: world set itemsSuburb has no items"));
    EXPECT_FALSE(slots().SetOffset(Set::Suburb));
    EXPECT_EQ(slots().SetOffset(Set::Luxury1), 3);
    EXPECT_EQ(slots().GetUnlockTotalCount(), 18);
    for (const int level : {-1, 18, 1000}) {
        EXPECT_EQ(slots().GetItem(level), nullptr) << level;
        EXPECT_FALSE(slots().UnlockItem(level)) << level;
    }
    EXPECT_TRUE(slots().UnlockItem(17));
}

TEST_F(World, ItemsOfOneSetUnderAnotherRootOrGoneAreSceneErrors) {
    // A copy of the list, taken while all four items exist. Both faults are made before Start so
    // that Init meets them: item 2 moves under the desert's root, item 3 is destroyed. Only the
    // destroyed one lowers the count, 22 - 1 = 21.
    std::vector<SlotModel*> suburb = slots().Items(Set::Suburb);
    suburb[2]->gameObject().SetParent(slots().Items(Set::Desert)[0]->gameObject().Parent());
    engine::GameObject::DestroyImmediate(suburb[3]->gameObject());
    Start(0, 0);
    EXPECT_TRUE(log.Contains("Scene error: world set itemsSuburb: item item 2 is not under the set's root"));
    EXPECT_TRUE(log.Contains("Scene error: world set itemsSuburb names a missing item"));
    EXPECT_EQ(slots().GetUnlockTotalCount(), 21) << "the missing item is left out, the misplaced one kept";
}

}  // namespace
