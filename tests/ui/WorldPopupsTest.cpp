/*
 * Drives the item and set popups against a world of slots built in code, then checks a slot's
 * grow-in and the new-game question on their own. The fixture builds the world, points the game
 * core at its slot manager and wires two hidden popups by hand. The tests then tell a popup which
 * level it announces, show it and look at its texts or close it. Closing is what places the item
 * or moves the world, so the slots' active flags are compared around it. The last two tests do
 * without the fixture: each makes its own engine and a few objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/SlotManager.h"
#include "core/SlotModel.h"
#include "core/WorldProgress.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "rewards/MessageManager.h"
#include "support/MessageBar.h"
#include "support/EconomyWorld.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/WorldSets.h"
#include "ui/NewGamePopup.h"
#include "ui/NewItemPopup.h"

namespace {

using engine::GameObject;
using Set = SlotManager::SetIDs;

GameObject& Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent); }

// The world of BuildWorldSets at the start of a run, with the two item popups and their texts.
class WorldPopups : public ::testing::Test {
protected:
    WorldPopups() {
        SlotManager* slots = nullptr;
        root_ = &testing_support::BuildWorldSets(slots);
        world.core.slotManager = slots;
        // Both the level and the stored highest level are zeroed before Init, so whatever Init
        // reads of them is a new player's state.
        world.player().level = 0;
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::HighestLevelEver, 0);
        slots->Init();

        GameObject& itemObject = GameObject::Create("NewItemPopup");
        // Made inactive before the component is added: the fields below are filled first, and the
        // popup becomes active only when a test calls Show.
        itemObject.SetActive(false);
        item = &itemObject.AddComponent<NewItemPopup>();
        item->holder1 = &Child(itemObject, "Holder1");
        item->holder2 = &Child(itemObject, "Holder2");
        item->itemNameText1 = &Child(*item->holder1, "Name").AddComponent<engine::ui::Text>();
        item->itemNameText2 = &Child(*item->holder2, "Name").AddComponent<engine::ui::Text>();

        GameObject& setObject = GameObject::Create("NewSetPopup");
        setObject.SetActive(false);
        set = &setObject.AddComponent<NewSetPopup>();
        set->body = &Child(setObject, "Body").AddComponent<engine::ui::Text>();
    }

    SlotManager& slots() { return *world.core.slotManager; }
    // Reads the item's own flag, not the hierarchy's, so it tells whether this item was switched
    // on whatever its parents do. The level must belong to an item, since the result of GetItem is
    // used unchecked.
    bool Placed(int level) { return slots().GetItem(level)->gameObject().ActiveSelf(); }

    testing_support::LogCapture log;
    testing_support::EconomyWorld world;
    testing_support::MessageBar bar;
    engine::Ref<NewItemPopup> item;
    engine::Ref<NewSetPopup> set;

private:
    engine::Ref<GameObject> root_;
};

TEST_F(WorldPopups, TheLastItemOfTheWorldHasItsOwnLayout) {
    // Levels count from 0, so the last item sits at the total less one.
    const int last = slots().GetUnlockTotalCount() - 1;
    struct Case {
        int level;
        bool lastLayout;
    };
    // The level just before the last guards the boundary: only the final one may switch from
    // holder1 to holder2. Both name texts are expected to be filled whichever holder shows.
    for (const Case c : {Case{1, false}, Case{last - 1, false}, Case{last, true}}) {
        item->SetPlayerLevel(c.level);
        item->Show();
        EXPECT_EQ(item->holder1->ActiveSelf(), !c.lastLayout) << c.level;
        EXPECT_EQ(item->holder2->ActiveSelf(), c.lastLayout) << c.level;
        EXPECT_EQ(item->itemNameText1->GetText(), slots().GetItem(c.level)->displayName) << c.level;
        EXPECT_EQ(item->itemNameText2->GetText(), slots().GetItem(c.level)->displayName) << c.level;
        // Hidden directly instead of through OnPopupClosed, so no item is placed between the
        // cases.
        item->gameObject().SetActive(false);
    }
}

TEST_F(WorldPopups, CollectTellsTheListenersFirstThenPlacesTheItemOnce) {
    std::vector<bool> placedWhenTold;
    int placedEvents = 0;
    // Notes whether the item was already placed at the moment the listener ran. The single false
    // expected below therefore proves two things: the listener came before the placing, and the
    // second close did not call it again.
    const engine::Subscription told = NewItemPopup::OnPopupWasClosed.Listen([&] { placedWhenTold.push_back(Placed(1)); });
    const engine::Subscription placed = WorldProgress::OnItemPlaced.Listen([&] { ++placedEvents; });
    // Raising the level by itself places nothing; the assertion makes sure the later change comes
    // from the popup.
    world.player().level = 1;
    ASSERT_FALSE(Placed(1));

    item->SetPlayerLevel(1);
    item->Show();
    item->OnPopupClosed();
    item->OnPopupClosed();  // a second press lands on the closed popup

    EXPECT_EQ(placedWhenTold, (std::vector<bool>{false}));
    EXPECT_TRUE(Placed(1));
    EXPECT_EQ(placedEvents, 1);
    EXPECT_FALSE(item->IsOpen());
}

TEST_F(WorldPopups, TheBackKeyCollectsTooSoTheLevelIsNeverLeftUnplaced) {
    world.player().level = 1;
    item->SetPlayerLevel(1);
    item->Show();
    engine::RawInput back;
    back.backKeyHeld = true;
    // One frame with the key held has to be enough to close the popup and place the item, with no
    // call to OnPopupClosed from the test.
    engine::Engine::Current().RunFrame(1.0f / 60.0f, back);
    EXPECT_FALSE(item->IsOpen());
    EXPECT_TRUE(Placed(1));
}

TEST_F(WorldPopups, TheNewSetPopupNamesTheSetsFirstItemAndMovesTheWorldThere) {
    // Level 3 is the suburb's first item, so closing has to change the visible set as well as
    // switch on the item. The stored highest level is raised along with the player's level to keep
    // the two in step.
    world.player().level = 3;
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::HighestLevelEver, 3);
    set->SetPlayerLevel(3);
    set->Show();
    EXPECT_EQ(set->body->GetText(), slots().GetItem(3)->displayName);
    set->OnPopupClosed();
    EXPECT_FALSE(set->IsOpen());
    EXPECT_EQ(slots().currentVisibleSetID, Set::Suburb);
    EXPECT_TRUE(Placed(3));
    EXPECT_FALSE(Placed(0)) << "the desert went away";
}

TEST(WorldItem, AGrowInEndsAtTheDesignedSizeEvenWhenStartedAgainHalfWay) {
    testing_support::LogCapture log;
    engine::Engine world;
    GameObject& itemObject = GameObject::Create("Item");
    SlotModel& item = itemObject.AddComponent<SlotModel>();
    GameObject& part = Child(itemObject, "Part");
    part.AddComponent<SlotSubModel>();
    auto& image = part.AddComponent<engine::ui::Image>();
    GameObject& unmarked = Child(itemObject, "Shadow");
    // The designed scale of 2 is in place before Init, and differs from the default 1, so a
    // grow-in that ended at 1 would be noticed.
    part.transform().SetLocalScale({2, 2, 1});
    item.Init();

    item.AnimateIn();
    // The start size is applied by AnimateIn itself, before a frame has run.
    EXPECT_FLOAT_EQ(part.transform().LocalScale().x, 2.0f * SlotModel::kGrowFromShare);
    testing_support::RunFrames(world, 15);
    ASSERT_LT(part.transform().LocalScale().x, 2.0f) << "still growing";
    // Restarted while the part is still below 2. If the second run took the current scale as its
    // goal, the part would stay too small for good.
    item.AnimateIn();
    testing_support::RunSeconds(world, 1.0);
    EXPECT_FLOAT_EQ(part.transform().LocalScale().x, 2.0f);
    // This child has no SlotSubModel, so the animation must leave its scale alone.
    EXPECT_FLOAT_EQ(unmarked.transform().LocalScale().x, 1.0f);

    item.ColorSubModels({1, 1, 1, 150.0f / 255.0f});
    EXPECT_FLOAT_EQ(image.GetColor().a, 150.0f / 255.0f);
    item.AnimateOut();
    // No frame runs after AnimateOut, so the item has to be off as soon as the call returns.
    EXPECT_FALSE(itemObject.ActiveSelf());
}

// Keeping the local game overwrites the cloud copy: that answer asks first.
TEST(NewGame, KeepingTheLocalGameAsksForAConfirmationFirst) {
    testing_support::LogCapture log;
    engine::Engine world;
    GameObject& object = GameObject::Create("NewGamePopup");
    object.SetActive(false);
    auto& popup = object.AddComponent<NewGamePopup>();
    popup.confirmation = &Child(object, "Confirmation");
    popup.Show();
    EXPECT_FALSE(popup.confirmation->ActiveSelf());

    popup.NewGameButtonPressed();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_TRUE(popup.confirmation->ActiveSelf());
    popup.CancelNewGamePressed();
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_FALSE(popup.confirmation->ActiveSelf());

    // Confirming closes the popup while the confirmation is up, so the next Show has to hide it
    // again.
    popup.NewGameButtonPressed();
    popup.ConfirmNewGamePressed();
    EXPECT_FALSE(popup.IsOpen());
    popup.Show();
    EXPECT_FALSE(popup.confirmation->ActiveSelf()) << "a new opening starts from the question";
}

}  // namespace
