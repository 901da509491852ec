/*
 * Checks when the lootbox holder, its stock counters and two add-on notices are visible, and when
 * a free Normal box is credited. Most tests build a few bare game objects by hand, while the last
 * loads the game's real scene. Input arrives through static events, the stock accessor, direct
 * calls and one simulated press, and results are read from objects' active flags and the stock.
 * Timed effects appear only after frames have been run on the engine, so the waits between steps
 * are part of each check.
 */
#include <gtest/gtest.h>

#include <string>

#include "addons/AddonGlobals.h"
#include "addons/LootboxesDataAccessor.h"
#include "app/Scene1.h"
#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "rewards/RandomGiftManager.h"
#include "support/EconomyWorld.h"
#include "support/EngineFrames.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/AddonsTutorial.h"
#include "ui/AddonsUnboxOverlay.h"
#include "ui/LootboxesHolderUI.h"
#include "ui/NewItemPopup.h"

namespace {

using engine::GameObject;

class LootboxHolders : public testing::Test {
protected:
    // The component sits on the parent and switches the child, so hiding the boxes leaves the
    // component's own object active and able to hear the event that shows them again.
    LootboxHolders() {
        GameObject& root = GameObject::Create("Home");
        boxes = &GameObject::Create("Boxes", &root);
        holder = &root.AddComponent<LootboxesHolderUI>();
        holder->LootboxesHolder = boxes.Get();
    }
    bool Shown() const { return boxes->ActiveSelf(); }

    // Declared ahead of the references so that it is destroyed after them. As a member it is also
    // built before the constructor body creates any object.
    engine::Engine world;
    testing_support::ScopedPreferenceStore store;
    engine::Ref<GameObject> boxes;
    engine::Ref<LootboxesHolderUI> holder;
};

TEST_F(LootboxHolders, HiddenWhileEitherReasonRuns) {
    // Rows run in order against one holder and inherit the state left by the row before. "then the
    // boost ends" only means something because the previous row left a boost running, so rows
    // can't be reordered or run alone.
    const struct {
        const char* name;
        void (*events)();
        bool shown;
    } cases[] = {
        {"fiesta", [] { RandomGiftManager::OnFiestaStarted.Invoke(5); }, false},
        {"fiesta ended", [] { RandomGiftManager::OnFiestaEnded.Invoke(); }, true},
        {"boost during a fiesta",
         [] {
             RandomGiftManager::OnFiestaStarted.Invoke(5);
             BoostManager::TapBoostStarted.Invoke();
             RandomGiftManager::OnFiestaEnded.Invoke();
         },
         false},
        {"then the boost ends", [] { BoostManager::TapBoostEnded.Invoke(); }, true},
        // A second start (a boost restored from the save, a fiesta started twice) has one end only.
        {"boost started twice",
         [] {
             // Tells a flag from a counter: two starts would count to 2 and the single end in the
             // next row would leave 1, still hidden. Likewise a stray fiesta end would count to
             // -1, and the start after it would reach 0 and wrongly show the boxes.
             BoostManager::TapBoostStarted.Invoke();
             BoostManager::TapBoostStarted.Invoke();
         },
         false},
        {"its one end", [] { BoostManager::TapBoostEnded.Invoke(); }, true},
        {"an end without a start", [] { RandomGiftManager::OnFiestaEnded.Invoke(); }, true},
        {"a start after it", [] { RandomGiftManager::OnFiestaStarted.Invoke(3); }, false},
    };
    for (const auto& c : cases) {
        c.events();
        EXPECT_EQ(Shown(), c.shown) << c.name;
    }
}

TEST_F(LootboxHolders, AddonsUnlockedGrantCreditsOneNormalBoxOnce) {
    GameObject& popupObject = GameObject::Create("AddonsUnlockedPopup");
    auto& popup = popupObject.AddComponent<Lootboxes::LootboxesForExistingUsersUI>();
    popup.HolderNewUsers = &GameObject::Create("New", &popupObject);
    popup.HolderExistingUsers = &GameObject::Create("Existing", &popupObject);
    popup.Fader = &GameObject::Create("Fader", &popupObject);
    // Stock is compared with this starting value, so the checks don't depend on what a fresh store
    // holds.
    const int before = Lootboxes::LootboxesDataProvider::NormalLootboxes();

    popup.Show();
    EXPECT_TRUE(Lootboxes::LootboxesForExistingUsersUI::IsOpen());
    EXPECT_FALSE(popup.HolderNewUsers->ActiveSelf());
    // The two waits straddle the one-second mark: 0.5 s is too early for the credit, and 0.5 + 0.6
    // = 1.1 s is just past it.
    testing_support::RunSeconds(world, 0.5);
    EXPECT_EQ(Lootboxes::LootboxesDataProvider::NormalLootboxes(), before);
    // Credited after a second even though claim is never pressed.
    testing_support::RunSeconds(world, 0.6);
    EXPECT_EQ(Lootboxes::LootboxesDataProvider::NormalLootboxes(), before + 1);
    EXPECT_TRUE(popup.HolderNewUsers->ActiveSelf());
    EXPECT_FALSE(popup.HolderExistingUsers->ActiveSelf());

    popup.ClaimButtonPressed();
    EXPECT_FALSE(Lootboxes::LootboxesForExistingUsersUI::IsOpen());
    EXPECT_FALSE(popupObject.ActiveSelf());

    // A later close of the level's popups asks again: nothing more is owed.
    popup.Show();
    testing_support::RunSeconds(world, 2.0);
    EXPECT_EQ(Lootboxes::LootboxesDataProvider::NormalLootboxes(), before + 1);
    EXPECT_FALSE(popupObject.ActiveSelf());
}

TEST_F(LootboxHolders, ShopNoticeGoesOnlyOnceAnAddonWasEverMade) {
    testing_support::EconomyWorld economy;
    const struct {
        int level;
        bool everCreated;
        // Both conditions are needed: at level 12 the flag alone decides, while in the last row
        // the flag is set but level 3 keeps the notice up.
        bool stays;
    } cases[] = {{1, false, true}, {12, false, true}, {12, true, false}, {3, true, true}};
    for (const auto& c : cases) {
        economy.player().level = c.level;
        AddonGlobals::SetHasUserEverCreatedAddon(c.everCreated);
        GameObject& notice = GameObject::Create("UnlocksAt");
        // Switched off while the component is added, then on again, so that activation happens
        // with the component attached and the row's level and flag already set.
        notice.SetActive(false);
        notice.AddComponent<ShopAddonsUnlocksAtUI>();
        notice.SetActive(true);
        EXPECT_EQ(notice.ActiveSelf(), c.stays) << c.level << " " << c.everCreated;
        GameObject::DestroyImmediate(notice);
    }
}

TEST_F(LootboxHolders, NewItemPopupAtTheAddonLevelStartsTheGrant) {
    const struct {
        int level;
        int prestige;
        // Running total since before the loop, not the gain of one row. The repeated level 11 row
        // therefore expects 1 again: a second close at the same level adds nothing.
        int boxes;
    } cases[] = {{10, 0, 0}, {11, 1, 0}, {12, 0, 0}, {11, 0, 1}, {11, 0, 1}};
    testing_support::EconomyWorld economy;
    GameObject& popupObject = GameObject::Create("AddonsUnlockedPopup");
    auto& popup = popupObject.AddComponent<Lootboxes::LootboxesForExistingUsersUI>();
    auto& tutorial = GameObject::Create("AddonsTutorial").AddComponent<AddonsTutorial>();
    tutorial.addOnsUnlockedPopup = &popup;
    const int before = Lootboxes::LootboxesDataProvider::NormalLootboxes();
    for (const auto& c : cases) {
        economy.player().level = c.level;
        economy.player().prestigeLevel = c.prestige;
        NewItemPopup::OnPopupWasClosed.Invoke();
        // Longer than the one-second delay before the credit, so a row expecting no box has really
        // waited it out.
        testing_support::RunSeconds(world, 1.5);
        // Closes the popup so that the next row doesn't start with it still open from this one.
        popup.Hide();
        EXPECT_EQ(Lootboxes::LootboxesDataProvider::NormalLootboxes() - before, c.boxes) << c.level << " " << c.prestige;
    }
}

// The home screen's holder in the game's scene: its counters wake active, so they hear the stock
// from the start; each shows while its kind is in stock, opens the overlay on that kind, and
// the whole holder steps aside for a fiesta.
TEST(HomeLootboxHolder, CountersFollowTheStockOpenTheirKindAndStepAsideForAFiesta) {
    testing_support::ScopedPreferenceStore store;
    engine::Engine world;
    testing_support::UiDriver ui{world};
    IntroLogos::wasShown = true;
    testing_support::FinishTutorial();
    engine::ui::Screen::SetSize(540, 960);
    world.RegisterScene("scene1", app::BuildScene1);
    world.LoadScene("scene1");
    testing_support::RunSeconds(world, 1.0);
    const std::string holder = "Canvas/HomeLayer/Home/Lootboxes/Holder";
    // Looks the box up afresh on each call, "Epic" giving ".../Holder/EpicBox". It must find
    // inactive objects too, since the boxes are expected to exist while switched off.
    const auto counter = [&](const char* kind) { return engine::scene::ResolvePath(holder + "/" + kind + "Box"); };
    for (const char* kind : {"Normal", "Epic", "Legendary"}) {
        ASSERT_NE(counter(kind), nullptr) << kind;
        EXPECT_FALSE(counter(kind)->ActiveSelf()) << kind << " with none in stock";
    }

    Lootboxes::LootboxesDataAccessor::IncreaseLootboxAmount(Lootboxes::LootboxType::Epic, 2);
    ui.Frames(2);
    EXPECT_TRUE(counter("Epic")->ActiveSelf());
    EXPECT_FALSE(counter("Normal")->ActiveSelf());
    EXPECT_EQ(engine::scene::ResolvePath(holder + "/EpicBox/Count/Amount")->GetComponent<engine::ui::Text>()->GetText(), "2");

    RandomGiftManager::OnFiestaStarted.Invoke(5);
    EXPECT_FALSE(engine::scene::ResolvePath(holder)->ActiveSelf());
    RandomGiftManager::OnFiestaEnded.Invoke();
    // The holder has to be back before the press below, which goes to a box inside it.
    EXPECT_TRUE(engine::scene::ResolvePath(holder)->ActiveSelf());

    ASSERT_TRUE(ui.PressPath(holder + "/EpicBox"));
    const auto* overlay = engine::scene::ResolvePath("Canvas/PopupLayer/AddonsUnboxOverlay")->GetComponent<AddonsUnboxOverlay>();
    ASSERT_NE(overlay, nullptr);
    // Checked through the hierarchy, because an overlay under an inactive parent would not be on
    // screen even with its own flag set.
    EXPECT_TRUE(overlay->gameObject().ActiveInHierarchy());
    EXPECT_EQ(overlay->currentType, Lootboxes::LootboxType::Epic);
}

}  // namespace
