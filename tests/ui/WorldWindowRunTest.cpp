// The world on the home screen in a window run (offscreen): a fresh game earns past three level
// thresholds; each level's message opens its popup, and collecting places the item: two in the
// desert, then the third level moves the world to the suburb. The store keeps what was presented,
// and the home screen with each set is kept as a screenshot beside the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/SlotManager.h"
#include "core/SlotModel.h"
#include "core/WorldProgress.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "rewards/MessageManager.h"
#include "support/AudioRecorder.h"
#include "support/LogCapture.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "support/StartedScene.h"
#include "ui/GameUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/NewItemPopup.h"

namespace {

using Keys = PlayerPrefKeys;
using Set = SlotManager::SetIDs;

// False for a path that leads nowhere as well as for a hidden object, so a false answer alone does
// not prove that the object exists. An object under a hidden parent counts as inactive too.
bool Active(const std::string& path) {
    engine::GameObject* object = engine::scene::ResolvePath(path);
    return object != nullptr && object->ActiveInHierarchy();
}

// Gives an empty string when the object or its Text is absent, so comparing with a non-empty text
// also checks the path.
std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::scene::ResolvePath(path);
    auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string();
}

// One flag for each item, in the set's order. It asks the hierarchy, so an item also counts as
// hidden when only a parent is off.
std::vector<bool> Shown(const SlotManager& slots, Set set) {
    std::vector<bool> shown;
    for (const SlotModel* item : slots.Items(set)) shown.push_back(item->gameObject().ActiveInHierarchy());
    return shown;
}

// Plays the whole game scene in a window, afresh for each test. Members are built in the order
// written and destroyed in reverse: the preference store comes first so it outlives the engine,
// and the driver follows the engine it refers to.
class WorldWindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        // These checks are fatal because the tests use the game core and its slot manager without
        // asking; when SetUp fails this way, the test body is not run.
        ASSERT_TRUE(window.Ok());
        std::filesystem::create_directories(dir);
        // Has to come before the scene starts, so that the game comes up past the tutorial.
        testing_support::FinishTutorial();
        testing_support::StartGameScene(world, [&] { ui.Frames(1); });
        ASSERT_NE(GameCore::instance, nullptr);
        ASSERT_TRUE(GameCore::instance->gameStarted);
        ASSERT_NE(GameCore::instance->slotManager, nullptr) << "the scene's world is the game core's";
    }

    // Coins paid until the run's earnings reach the cash, as production would pay them.
    void EarnUpTo(double cash) {
        GameCore& core = *GameCore::instance;
        const double perCoin = core.GetCashForCoins(1);
        // Divides the missing cash by the worth of one coin and adds one coin, so rounding cannot
        // leave the total short. With 40 earned, a goal of 100 and coins worth 2, that is 60 / 2 +
        // 1 = 31 coins, which brings 102. It counts on cash growing in proportion to coins and on
        // a goal not yet reached.
        core.AddCoins((cash - core.playerData->cashTotalSession) / perCoin + 1, false);
        ui.Frames(2);
    }

    // The new-item message was pressed (the message bar calls this), and the popup answers.
    void PressTheNewItemMessage() {
        // A fatal failure here leaves only this helper, not the test, which is why the callers
        // assert afterwards that the popup is active.
        ASSERT_TRUE(MessageManager::IsNewMsgItemShowing());
        GameCore::instance->worldProgress.ShowNewItemPopup();
        ui.Frames(30);
    }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    engine::sdl::SdlWindowBackend window;  // 540 x 960
    testing_support::UiDriver ui{world};
    const std::filesystem::path dir = std::filesystem::path(GF_BINARY_DIR) / "screenshots";
};

TEST_F(WorldWindowRun, ThreeLevelsPlaceTwoDesertItemsThenMoveTheWorldToTheSuburb) {
    SlotManager& slots = *GameCore::instance->slotManager;
    EXPECT_EQ(slots.currentVisibleSetID, Set::Desert);
    // At level 0 the first desert item already stands; the other two wait for levels 1 and 2.
    EXPECT_EQ(Shown(slots, Set::Desert), (std::vector<bool>{true, false, false}));
    int placedEvents = 0;
    const engine::Subscription placed = WorldProgress::OnItemPlaced.Listen([&] { ++placedEvents; });

    const std::vector<std::string> desertItems = {"Tent", "Camper van"};
    for (int level = 1; level <= 2; ++level) {
        // The costs are indexed by the level being left: reaching level 1 takes the cost at 0, and
        // level 2 the cost at 1.
        EarnUpTo(WorldProgress::GetCostsForLevel(level - 1));
        ASSERT_EQ(GameCore::instance->playerData->level, level);
        PressTheNewItemMessage();
        ASSERT_TRUE(Active("Canvas/PopupLayer/NewItemPopup")) << level;
        EXPECT_EQ(TextAt("Canvas/PopupLayer/NewItemPopup/Holder/Holder1/ItemName"), desertItems[level - 1]);
        if (level == 1) {
            EXPECT_TRUE(window.SaveScreenshot(dir / "world_new_item_popup.png"));
        }
        // Opening the popup has to take the message down; this is checked before Collect is
        // pressed, so collecting cannot be what removed it.
        EXPECT_FALSE(MessageManager::IsNewMsgItemShowing());
        ASSERT_TRUE(ui.PressPath("Canvas/PopupLayer/NewItemPopup/Holder/CollectButton"));
        ui.Frames(2);
        EXPECT_FALSE(Active("Canvas/PopupLayer/NewItemPopup"));
    }
    EXPECT_EQ(placedEvents, 2);
    EXPECT_EQ(Shown(slots, Set::Desert), (std::vector<bool>{true, true, true}));
    ui.Frames(60);  // the grow-in ends
    // Index 2 is the item placed last, whose animation had the least time to finish.
    EXPECT_FLOAT_EQ(slots.Items(Set::Desert)[2]->SubModels().front()->transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(window.SaveScreenshot(dir / "world_desert.png"));

    EarnUpTo(WorldProgress::GetCostsForLevel(2));
    ASSERT_EQ(GameCore::instance->playerData->level, 3);
    // The same call as for the items; this time the level starts a new set, so the set popup has
    // to open in place of the item popup.
    PressTheNewItemMessage();
    ASSERT_TRUE(Active("Canvas/PopupLayer/NewSetPopup"));
    EXPECT_FALSE(Active("Canvas/PopupLayer/NewItemPopup"));
    EXPECT_EQ(TextAt("Canvas/PopupLayer/NewSetPopup/Holder/Body"), "Suburban lawn");
    EXPECT_TRUE(window.SaveScreenshot(dir / "world_new_set_popup.png"));
    ASSERT_TRUE(ui.PressPath("Canvas/PopupLayer/NewSetPopup/Holder/MoveInButton"));
    ui.Frames(60);

    EXPECT_EQ(slots.currentVisibleSetID, Set::Suburb);
    EXPECT_EQ(Shown(slots, Set::Desert), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Shown(slots, Set::Suburb), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(placedEvents, 2) << "a new set raises no item event";
    // The store must agree with the run: the highest level is recorded, and nothing is left in the
    // queue after all three levels were presented.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(Keys::HighestLevelEver), 3);
    EXPECT_EQ(platform::PlayerPrefs::GetString(Keys::LevelUpQueue), "");
    EXPECT_TRUE(window.SaveScreenshot(dir / "world_suburb.png"));
    // Goes through the log of the whole run, start-up included, and prints each offending line.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Scene error"), std::string::npos) << line.text;
}

// Every set as a player first sees it there: its ground with its landmark.
TEST_F(WorldWindowRun, EachSetShowsItsOwnGroundWhenTheWorldMovesThere) {
    SlotManager& slots = *GameCore::instance->slotManager;
    for (const Set set : SlotManager::kUnlockOrder) {
        slots.DebugShowSet(set);
        ui.Frames(2);
        const std::vector<SlotModel*> items = slots.Items(set);
        // Fatal, because front() on an empty list is undefined.
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(slots.currentVisibleSetID, set);
        EXPECT_TRUE(items.front()->gameObject().ActiveInHierarchy()) << items.front()->displayName;
        // The set's number goes into the file name so that the sets do not overwrite each other's
        // picture.
        const std::string name = "world_set_" + std::to_string(static_cast<int>(set)) + ".png";
        EXPECT_TRUE(window.SaveScreenshot(dir / name));
    }
}

TEST_F(WorldWindowRun, TheWelcomeBackPopupShowsTheTimeAwayAndItsClaimPaysOnScreen) {
    GameCore& core = *GameCore::instance;
    core.playerData->offlineCoins = 12345;
    // 7325 seconds are 2 hours (7200), 2 minutes (120) and 5 seconds, which the popup has to write
    // as 2:02:05.
    core.playerData->secondsGone = 7325;
    // Worked out before the claim with the game's own conversion, so the test needs no fixed
    // amount of cash.
    const double share = core.GetCashForCoins(12345, -1, true);
    const double before = core.playerData->cash;
    GameUIManager::Of(&core)->homeUI->ShowOfflinePopup();
    ui.Frames(30);
    ASSERT_TRUE(Active("Canvas/PopupLayer/ReceiveOfflineCoinsUI"));
    EXPECT_NE(TextAt("Canvas/PopupLayer/ReceiveOfflineCoinsUI/Holder/TimeText").find("2:02:05"), std::string::npos);
    // The doubling button carries its unavailable mark in this run, so the plain claim is the one
    // pressed.
    EXPECT_TRUE(Active("Canvas/PopupLayer/ReceiveOfflineCoinsUI/Holder/DoubleWithAdButton/Unavailable"));
    EXPECT_TRUE(window.SaveScreenshot(dir / "welcome_back_popup.png"));
    ASSERT_TRUE(ui.PressPath("Canvas/PopupLayer/ReceiveOfflineCoinsUI/Holder/ClaimRewardButton"));
    ui.Frames(2);
    EXPECT_FALSE(Active("Canvas/PopupLayer/ReceiveOfflineCoinsUI"));
    // The tolerance scales with the share, because subtracting two balances leaves a small
    // rounding error.
    EXPECT_NEAR(core.playerData->cash - before, share, 1e-9 * share);
    // The claim has to empty the stored coins, or the same absence could be paid again.
    EXPECT_EQ(core.playerData->offlineCoins, 0.0);
}

}  // namespace
