// The quest popup's box bar in the game's scene: the bar fills on each opening, a full bar
// grants one Normal box and starts the day's cooldown, and a closed popup snaps the bar back.
#include <gtest/gtest.h>

#include <string>

#include "addons/AddonGlobals.h"
#include "addons/LootboxesDataAccessor.h"
#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "platform/PlayerPrefs.h"
#include "rewards/QuestLootboxHandler.h"
#include "support/EngineFrames.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/AddonsUnboxOverlay.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/QuestLootboxUI.h"
#include "ui/QuestUIManager.h"

namespace {

using Lootboxes::LootboxesDataAccessor;
using Lootboxes::LootboxType;

// Follows the quest popup's box bar from stored progress to the granted box. Each test calls Start
// first, because progress has to be in the preferences before the scene wakes; the accessors
// resolve nothing until then. Opening the popup sets the bar running, and the tests step time in
// small pieces to catch it before, during and after the run. Outcomes are read from the box stock,
// the stored progress and the bar's own widgets.
class QuestLootboxUITest : public ::testing::Test {
protected:
    // The scene wakes with this stored progress.
    void Start(int progress, bool addonEverMade = true) {
        // Everything the scene reads at wake is set before LoadScene. The player's level comes
        // last because it is reached through GameCore::instance, which needs the running scene.
        IntroLogos::wasShown = true;
        testing_support::FinishTutorial();
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::QUEST_LOOTBOX_REWARD_PROGRESS, progress);
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::HAS_USER_CREATED_FIRST_ADDON, addonEverMade ? 1 : 0);
        engine::ui::Screen::SetSize(540, 960);
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.0);
        GameCore::instance->GetPlayerData()->level = 12;
    }
    QuestUIManager& popup() { return *GameUIManager::Of(GameCore::instance)->questUI; }
    QuestLootboxUI& bar() {
        return *engine::scene::ResolvePath("Canvas/PopupLayer/QuestPopup/Holder/QuestLootbox")->GetComponent<QuestLootboxUI>();
    }
    std::string Text() { return bar().ProgressText->GetText(); }
    // True only when both buttons are disabled. A false result means that at least one of them can
    // be pressed.
    bool Locked() { return !bar().ClaimQuestRewardButton->Interactable() && !bar().ClosePopupButton->Interactable(); }
    // An unset reference counts as hidden, the same as an inactive object.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }

    // Declared before the engine, so the scoped preferences outlive it when the members are
    // destroyed in reverse order.
    testing_support::ScopedPreferenceStore store;
    engine::Engine world;
};

TEST_F(QuestLootboxUITest, AFullBarAtWakeGrantsOneBoxOnTheFirstOpeningThenTheCooldownHolds) {
    Start(10);
    // The stock is compared with this starting count, so the test does not depend on how many
    // boxes the player begins with.
    const int boxes = LootboxesDataAccessor::GetLootboxAmount(LootboxType::Normal);
    popup().Show();
    testing_support::RunSeconds(world, 0.1);
    EXPECT_TRUE(Locked()) << "the popup's buttons wait for the box";
    EXPECT_EQ(Text(), "10 / 10");
    // At 0.1 seconds the buttons are locked but nothing is granted. By 0.6 seconds the box is in
    // stock, progress is 0 and the lock is gone.
    EXPECT_EQ(LootboxesDataAccessor::GetLootboxAmount(LootboxType::Normal), boxes);

    testing_support::RunSeconds(world, 0.5);
    EXPECT_EQ(LootboxesDataAccessor::GetLootboxAmount(LootboxType::Normal), boxes + 1);
    EXPECT_EQ(QuestLootboxHandler::CurrentProgress(), 0);
    EXPECT_TRUE(QuestLootboxHandler::IsQuestLootboxOnCooldown());
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Shown(bar().CooldownHolder));
    EXPECT_FALSE(Shown(bar().BoxHolder));

    // The bar runs back to 0; reopening grants nothing more the same day.
    testing_support::RunSeconds(world, 1.0);
    EXPECT_EQ(Text(), "0 / 10");
    EXPECT_FLOAT_EQ(bar().ProgressWidth(), 0.0f);
    popup().Hide(true);
    popup().Show();
    // More than twice the 0.6 seconds within which the first box came, so a second grant would
    // show up in the count.
    testing_support::RunSeconds(world, 1.5);
    EXPECT_EQ(LootboxesDataAccessor::GetLootboxAmount(LootboxType::Normal), boxes + 1);
    EXPECT_TRUE(Shown(bar().CooldownHolder));
}

TEST_F(QuestLootboxUITest, TheBarRunsToTheNewProgressAndAClosedPopupSnapsIt) {
    Start(3);
    // 3 of 10 gives 0.3 of the full width as soon as the scene is up, before the popup has been
    // opened.
    EXPECT_FLOAT_EQ(bar().ProgressWidth(), 0.3f * QuestLootboxUI::FullBarWidth);
    QuestLootboxHandler::SetCurrentProgress(5);
    popup().Show();
    testing_support::RunSeconds(world, 0.25);
    // The run goes from 0.3 to 0.5 of the width. After a quarter of a second it must still be
    // short of the end, which proves that it moves instead of jumping.
    EXPECT_LT(bar().ProgressWidth(), 0.5f * QuestLootboxUI::FullBarWidth) << "still on its way";
    testing_support::RunSeconds(world, 1.0);
    EXPECT_FLOAT_EQ(bar().ProgressWidth(), 0.5f * QuestLootboxUI::FullBarWidth);
    EXPECT_EQ(Text(), "5 / 10");
    EXPECT_TRUE(Shown(bar().BoxHolder));
    EXPECT_FALSE(Locked());

    // Closed mid-run, the bar stands at what is stored.
    QuestLootboxHandler::SetCurrentProgress(7);
    // Closing and reopening starts a run from 0.5 towards 0.7. The second Hide cuts it off after
    // 0.3 seconds, and the bar must then stand at 0.7 with no more time run.
    popup().Hide(true);
    popup().Show();
    testing_support::RunSeconds(world, 0.3);
    popup().Hide(true);
    EXPECT_FLOAT_EQ(bar().ProgressWidth(), 0.7f * QuestLootboxUI::FullBarWidth);
    EXPECT_EQ(Text(), "7 / 10");
}

// The granted box opens on the unbox overlay above the quest popup; its assign-now closes the
// quest popup (saved) so the miners' add-on tab is in front.
TEST_F(QuestLootboxUITest, AssignNowOnTheGrantedBoxClosesTheQuestPopup) {
    Start(10);
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_TUTORIAL_STEP, 3);
    popup().Show();
    // Long enough for the full bar to have granted its box, which the first test sees within 0.6
    // seconds.
    testing_support::RunSeconds(world, 0.7);
    testing_support::UiDriver ui{world};
    const std::string overlay = "Canvas/PopupLayer/AddonsUnboxOverlay";
    ASSERT_TRUE(ui.PressPath(overlay + "/Box1/OpenButton"));
    // The overlay's buttons are locked for a while after opening; a press before that time would
    // not count.
    testing_support::RunSeconds(world, AddonsUnboxOverlay::ButtonLockSeconds + 0.2);
    ASSERT_TRUE(popup().IsOpen());
    ASSERT_TRUE(ui.PressPath(overlay + "/BottomHolder/Panel/AssignButton"));
    ui.Frames(2);
    EXPECT_FALSE(popup().IsOpen());
    EXPECT_FALSE(Locked());
    const GeneratorsPopUpUIManager& miners = *GameUIManager::Of(GameCore::instance)->genUI;
    EXPECT_TRUE(miners.gameObject().ActiveInHierarchy());
    EXPECT_EQ(miners.CurrentTabState(), GeneratorUiTabState::Addons);
    EXPECT_NE(AddonGlobals::CurrentAssignAddon.Get(), nullptr);

    // Heard once: a later box's assign-now from elsewhere does not reach the closed popup.
    popup().Show();
    testing_support::RunSeconds(world, 0.2);
    // Raises the event directly, as a box opened elsewhere would. The popup is open again and must
    // stay open, so its earlier subscription has to be gone.
    AddonsUnboxOverlay::OnAssignButtonPressed.Invoke();
    EXPECT_TRUE(popup().IsOpen());
}

TEST_F(QuestLootboxUITest, BeforeTheFirstAddonBothHoldersStayHidden) {
    // Progress is 4 of 10, yet neither holder may show: the missing first add-on outweighs the
    // stored progress.
    Start(4, false);
    popup().Show();
    testing_support::RunSeconds(world, 1.5);
    EXPECT_FALSE(Shown(bar().BoxHolder));
    EXPECT_FALSE(Shown(bar().CooldownHolder));
}

}  // namespace
