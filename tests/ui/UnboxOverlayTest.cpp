/*
 * Drives the loot box overlay inside the running game scene. Each test puts boxes or gems in
 * place, presses buttons by their scene path, advances frames or seconds, then checks what is
 * shown, owned and saved. Stock, add-ons, the waiting assignment and the vehicle flag are reached
 * through static calls and members, so steps within a test build on what earlier steps left. Tests
 * that press a card button first let the opening run, because those buttons start out locked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addons/Addon.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonsHolder.h"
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
#include "engine/ui/Text.h"
#include "persistence/PlayFabHandler.h"
#include "platform/PlayerPrefs.h"
#include "shop/ShopUi.h"
#include "shop/UpsellPopups.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/FinishedTutorial.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "traffic/VehiclesManager.h"
#include "ui/AddonsUnboxOverlay.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/LootboxUI.h"

namespace {

using engine::GameObject;
using engine::scene::ResolvePath;
using Lootboxes::LootboxesDataAccessor;
using Lootboxes::LootboxType;

// Root of the overlay's objects; tests append child names such as "/Box1/OpenButton" to reach a
// single button.
const std::string kOverlay = "Canvas/PopupLayer/AddonsUnboxOverlay";
const std::string kList = "Canvas/TabLayer/ShopScreen/ScrollView/contentHolder";

// The game's scene, started, with the unbox overlay at hand.
class UnboxOverlayTest : public ::testing::Test {
protected:
    // Runs after all members are built, so the preference store and the log capture are in place
    // before the first preference is written. Flags and preferences are set before the scene
    // loads, so its objects find them when they start.
    UnboxOverlayTest() {
        IntroLogos::wasShown = true;
        testing_support::FinishTutorial();
        // Past the add-ons tutorial too, whose first box would lock the overlay's close and
        // open-more buttons.
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_TUTORIAL_STEP, 3);
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.0);
    }

    // This accessor and the two below dereference without a null check, so they rely on the scene
    // loaded by the constructor.
    GameCore& core() { return *GameCore::instance; }
    GameUIManager& hub() { return *GameUIManager::Of(&core()); }
    AddonsUnboxOverlay& overlay() { return *AddonsUnboxOverlay::Of(hub()); }
    int Gems() { return static_cast<int>(core().GetPlayerData()->gems); }
    void SetGems(int gems) { core().GetPlayerData()->gems = gems; }
    // A path that resolves to nothing fails the test as well as returning false; otherwise a
    // mistyped path would satisfy every EXPECT_FALSE. An object under an inactive parent counts as
    // not active.
    bool Active(const std::string& path) {
        GameObject* found = ResolvePath(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr && found->ActiveInHierarchy();
    }
    // Needs a path to an existing object with a Button. A hidden button is not usable, whatever
    // its interactable flag says.
    bool Usable(const std::string& path) {
        auto* button = ResolvePath(path)->GetComponent<engine::ui::Button>();
        return Active(path) && button->Interactable();
    }
    // Null stands for "not open", whether the popup is absent from the scene or present but
    // switched off.
    NotEnoughGemsPopup* NotEnoughGems() {
        GameObject* popup = ResolvePath("Canvas/PopupLayer/NotEnoughGemsPopup");
        return popup != nullptr && popup->ActiveSelf() ? popup->GetComponent<NotEnoughGemsPopup>() : nullptr;
    }
    // Counts in the order Normal, Epic, Legendary, so {0, 1, 0} is one Epic box.
    std::vector<int> Stock() {
        return {LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType::Normal),
                LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType::Epic),
                LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType::Legendary)};
    }
    // A box of that kind in stock, shown closed and opened by the player.
    void OpenOne(LootboxType type, const std::string& box) {
        // Stock has to be added before the overlay is shown, because the open button is offered
        // only with a box in stock.
        LootboxesDataAccessor::IncreaseLootboxAmount(type, 1);
        hub().ShowAddonsUnboxOverlay(type);
        ui.Frames(1);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(ui.PressPath(kOverlay + "/" + box + "/OpenButton"));
    }

    // Declaration order matters: the store is built first and destroyed last, so it outlives the
    // world, and the driver comes after the world it refers to.
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

TEST_F(UnboxOverlayTest, EachKindShowsItsOwnClosedBoxAndOffersOpeningOnlyWithOneInStock) {
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Scene data:"), std::string::npos) << line.text;
    struct Case {
        LootboxType type;
        std::string box;
        int stock;
        bool sold;  // the box carries a buy button
    };
    // The overlay is not hidden between cases, so each showing must also switch off the box of the
    // kind before it.
    for (const Case& c : {Case{LootboxType::Normal, "Box1", 0, true}, Case{LootboxType::Epic, "Box2", 2, true},
                          Case{LootboxType::Legendary, "Box3", 1, false}}) {
        SCOPED_TRACE(c.box);
        LootboxesDataAccessor::SetAvailableLootboxesAmount(c.type, c.stock);
        hub().ShowAddonsUnboxOverlay(c.type);
        ui.Frames(1);
        for (const char* box : {"Box1", "Box2", "Box3"}) EXPECT_EQ(Active(kOverlay + "/" + box), c.box == box) << box;
        EXPECT_EQ(Active(kOverlay + "/" + c.box + "/OpenButton"), c.stock > 0);
        // Tests for existence instead of using Active, which would record a failure for the button
        // the Legendary box does not have.
        EXPECT_EQ(ResolvePath(kOverlay + "/" + c.box + "/buyButton") != nullptr, c.sold);
        EXPECT_TRUE(Active(kOverlay + "/CloseButton"));
        EXPECT_FALSE(Active(kOverlay + "/BottomHolder"));
        // The parent holder is hidden at this point, so only the button's own flag can tell the
        // kinds apart.
        EXPECT_EQ(ResolvePath(kOverlay + "/BottomHolder/Panel/OpenMoreButton")->ActiveSelf(), c.type != LootboxType::Legendary);
        EXPECT_FALSE(VehiclesManager::CanSpawnVehicles) << "no vehicle starts while a box is on screen";
    }
    ASSERT_TRUE(ui.PressPath(kOverlay + "/CloseButton"));
    EXPECT_FALSE(Active(kOverlay));
    EXPECT_TRUE(VehiclesManager::CanSpawnVehicles);
}

TEST_F(UnboxOverlayTest, ShopRowsSellBoxesForTheirGemsAndOneGemShortOpensTheNotEnoughGemsPopup) {
    struct Case {
        std::string row;
        int gems;
        bool bought;
        std::vector<int> stock;
        std::string box;
    };
    // Each kind is tried at its exact price and one gem below: 40 gems buy an Epic box and leave
    // 0, while 39 buy nothing and stay 39.
    const std::vector<Case> cases{
        {"NormalBoxRow", 15, true, {1, 0, 0}, "Box1"},
        {"NormalBoxRow", 14, false, {0, 0, 0}, ""},
        {"EpicBoxRow", 40, true, {0, 1, 0}, "Box2"},
        {"EpicBoxRow", 39, false, {0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row + " with " + std::to_string(c.gems));
        // The cases share one scene, so the overlay, the popup and the stock of the previous case
        // are cleared first. Legendary stock needs no reset, as no case adds any.
        overlay().Hide();
        if (NotEnoughGemsPopup* popup = NotEnoughGems()) popup->gameObject().SetActive(false);
        LootboxesDataAccessor::SetAvailableLootboxesAmount(LootboxType::Normal, 0);
        LootboxesDataAccessor::SetAvailableLootboxesAmount(LootboxType::Epic, 0);
        SetGems(c.gems);
        hub().shopUI->ShowScrolled(ShopScrollPosition::Addons);
        ui.Frames(30);

        ASSERT_TRUE(ui.PressPath(kList + "/" + c.row + "/buyButton"));
        ui.Frames(1);
        EXPECT_EQ(Stock(), c.stock);
        EXPECT_EQ(Gems(), c.bought ? 0 : c.gems);
        if (c.bought) EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::GEMS), 0) << "the purchase is saved";
        EXPECT_EQ(Active(kOverlay), c.bought);
        if (c.bought) {
            // Shown closed, to be opened by the player.
            EXPECT_TRUE(Active(kOverlay + "/" + c.box + "/OpenButton"));
            // A shop purchase only adds to the stock; no add-on exists until the box is opened.
            EXPECT_TRUE(AddonsHolder::GetAllAddons().empty());
        } else {
            ASSERT_NE(NotEnoughGems(), nullptr);
            EXPECT_TRUE(NotEnoughGems()->isAlreadyInShop);
        }
    }
}

TEST_F(UnboxOverlayTest, BuyingOnTheOverlayWithExactlyThePriceOpensTheBoxAndOneGemShortWaitsForTheShop) {
    LootboxesDataAccessor::SetAvailableLootboxesAmount(LootboxType::Normal, 0);
    hub().ShowAddonsUnboxOverlay(LootboxType::Normal);
    SetGems(15);
    ui.Frames(1);
    ASSERT_TRUE(ui.PressPath(kOverlay + "/Box1/buyButton"));
    EXPECT_EQ(Gems(), 0);
    // Nothing is left in stock because, unlike in the shop, this one press both buys the box and
    // uses it up.
    EXPECT_EQ(Stock(), (std::vector<int>{0, 0, 0}));
    ASSERT_EQ(AddonsHolder::GetAllAddons().size(), 1u);
    // The overlay presents the same add-on object that the holder owns.
    EXPECT_EQ(overlay().createdAddon, AddonsHolder::GetAllAddons()[0]);
    EXPECT_TRUE(Active(kOverlay + "/BottomHolder"));

    // Open more: a fresh closed box, which with none left can only be bought.
    testing_support::RunSeconds(world, 2.5);
    // The 2.5 seconds just run outlast the lock on the card buttons; without them this press would
    // come too early.
    ASSERT_TRUE(ui.PressPath(kOverlay + "/BottomHolder/Panel/OpenMoreButton"));
    ui.Frames(1);
    EXPECT_FALSE(Active(kOverlay + "/Box1/OpenButton"));
    SetGems(14);
    ASSERT_TRUE(ui.PressPath(kOverlay + "/Box1/buyButton"));
    ui.Frames(1);
    ASSERT_NE(NotEnoughGems(), nullptr);
    // The popup was raised from the overlay, so it must still offer the way to the shop. The shop
    // rows expect true here.
    EXPECT_FALSE(NotEnoughGems()->isAlreadyInShop);
    EXPECT_TRUE(Active(kOverlay)) << "the overlay stays until the shop opens";
    EXPECT_EQ(AddonsHolder::GetAllAddons().size(), 1u);
    EXPECT_EQ(Gems(), 14);

    NotEnoughGems()->OnOpenShop();
    ui.Frames(1);
    EXPECT_TRUE(hub().shopUI->IsOpen());
    EXPECT_FALSE(Active(kOverlay));
}

TEST_F(UnboxOverlayTest, ALegendaryOpeningRunsItsTimelineAndLocksTheCardButtonsForTwoPointTwoSeconds) {
    OpenOne(LootboxType::Legendary, "Box3");
    BoxUI& box = *overlay().box3.Get();
    ASSERT_NE(overlay().createdAddon, nullptr);
    EXPECT_EQ(overlay().createdAddon->Rarity, AddonRarity::Legendary);
    // The box leaves the stock at the press, before the timeline has run.
    EXPECT_EQ(Stock(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(Active(kOverlay + "/CloseButton"));
    EXPECT_FALSE(Usable(kOverlay + "/BottomHolder/Panel/AssignButton"));

    struct Step {
        double at;  // seconds after the press
        const char* stage;
        bool glow;
        bool closeButton;
        bool buttonsUsable;
    };
    double now = 0.0;
    // The samples fall inside the stages, not on their borders. The last two share the stage
    // "glow" but lie on either side of 2.2 seconds, so only the card buttons change between them.
    for (const Step& s : {Step{0.5, "start", false, false, false}, Step{1.0, "open", false, false, false},
                          Step{1.6, "explodeBackwards", false, false, false}, Step{2.05, "glow", true, true, false},
                          Step{2.35, "glow", true, true, true}}) {
        // Step times count from the press, while RunSeconds takes a duration: going from 1.0 to
        // 1.6 runs 0.6 seconds.
        testing_support::RunSeconds(world, s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(box.Stage(), s.stage);
        EXPECT_EQ(Active(kOverlay + "/Box3/Glow"), s.glow);
        EXPECT_EQ(Active(kOverlay + "/CloseButton"), s.closeButton);
        EXPECT_EQ(Usable(kOverlay + "/BottomHolder/Panel/AssignButton"), s.buttonsUsable);
    }
    EXPECT_FALSE(ResolvePath(kOverlay + "/BottomHolder/Panel/OpenMoreButton")->ActiveSelf()) << "Legendary boxes are not sold";
}

TEST_F(UnboxOverlayTest, TheBackKeyClosesTheOverlayMidOpeningAndTheAddonStaysWithTheBoxUsed) {
    OpenOne(LootboxType::Normal, "Box1");
    testing_support::RunSeconds(world, 0.3);
    ui.Back();
    EXPECT_FALSE(Active(kOverlay));
    EXPECT_TRUE(VehiclesManager::CanSpawnVehicles);
    // The add-on is granted at the press and not at the end of the animation, so leaving after 0.3
    // seconds loses nothing.
    EXPECT_EQ(AddonsHolder::GetAllAddons().size(), 1u);
    EXPECT_EQ(Stock(), (std::vector<int>{0, 0, 0}));
    EXPECT_NE(platform::PlayerPrefs::GetString(PlayerPrefKeys::ADDONS_DATA), "");

    // The next showing starts unlocked and closed.
    LootboxesDataAccessor::IncreaseLootboxAmount(LootboxType::Normal, 1);
    hub().ShowAddonsUnboxOverlay(LootboxType::Normal);
    ui.Frames(1);
    EXPECT_TRUE(Active(kOverlay + "/Box1/OpenButton"));
    EXPECT_FALSE(Active(kOverlay + "/BottomHolder"));
}

TEST_F(UnboxOverlayTest, AssignNowWaitsOnTheAddonsSubTabAndTheFirstSwitchElsewhereDropsIt) {
    OpenOne(LootboxType::Normal, "Box1");
    testing_support::RunSeconds(world, 2.5);
    // Holds its own share of the add-on, so the later comparisons do not depend on what the
    // overlay keeps once closed.
    const std::shared_ptr<Addon> created = overlay().createdAddon;
    ASSERT_TRUE(ui.PressPath(kOverlay + "/BottomHolder/Panel/AssignButton"));
    ui.Frames(1);
    EXPECT_FALSE(Active(kOverlay));
    EXPECT_EQ(AddonGlobals::CurrentAssignAddon.Get(), created);
    ASSERT_NE(hub().genUI, nullptr);
    EXPECT_EQ(hub().genUI->CurrentTabState(), GeneratorUiTabState::Addons);

    hub().genUI->ShowTab(GeneratorUiTabState::Miners);
    EXPECT_EQ(AddonGlobals::CurrentAssignAddon.Get(), nullptr);
    // Later switches no longer touch what waits.
    AddonGlobals::CurrentAssignAddon = created;
    // The add-on was put back by hand after the first switch; if the drop ran on every switch,
    // this one would clear it again.
    hub().genUI->ShowTab(GeneratorUiTabState::Offline);
    EXPECT_EQ(AddonGlobals::CurrentAssignAddon.Get(), created);
}

TEST_F(UnboxOverlayTest, ABoxCounterShowsItsKindsCountHidesAtNoneAndOpensTheOverlay) {
    GameObject& holder = GameObject::Create("Counters");
    GameObject& object = GameObject::Create("EpicCounter");
    object.transform().SetParent(&holder.transform());
    auto& counter = object.AddComponent<Lootboxes::LootboxUI>();
    counter.Type = LootboxType::Epic;
    GameObject& number = GameObject::Create("Num");
    number.transform().SetParent(&object.transform());
    // The text is wired up before the first frame runs, so the counter has it when it first shows
    // its number.
    counter.NumText = &number.AddComponent<engine::ui::Text>();
    LootboxesDataAccessor::SetAvailableLootboxesAmount(LootboxType::Epic, 2);
    ui.Frames(1);
    EXPECT_EQ(counter.NumText->GetText(), "2");
    EXPECT_TRUE(object.ActiveSelf());

    // Another kind's change leaves it as it was; its own kind's refreshes it, to hidden at none.
    counter.NumText->SetText("stale");
    LootboxesDataAccessor::IncreaseLootboxAmount(LootboxType::Normal, 1);
    // The marker text would be overwritten by any refresh, even one that wrote the same count.
    EXPECT_EQ(counter.NumText->GetText(), "stale");
    LootboxesDataAccessor::ReduceLootboxAmount(LootboxType::Epic, 1);
    // No frame runs in between, so the refresh has to happen within the call that changes the
    // stock.
    EXPECT_EQ(counter.NumText->GetText(), "1");
    counter.OpenBoxButtonPressed();
    EXPECT_TRUE(Active(kOverlay + "/Box2/OpenButton"));
    LootboxesDataAccessor::ReduceLootboxAmount(LootboxType::Epic, 1);
    EXPECT_FALSE(object.ActiveSelf());

    // Backend data may bring other counts: the counter reads them again.
    platform::PlayerPrefs::SetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS, "0:4:0");
    // The string went straight into the preferences, past the accessor's setters. Its middle
    // number is the Epic count, so the counter reads 4 and returns from hidden, which requires it
    // to keep listening while inactive.
    PlayFabHandler::OnPlayfabDataLoaded.Invoke();
    EXPECT_EQ(counter.NumText->GetText(), "4");
    EXPECT_TRUE(object.ActiveSelf());
}

}  // namespace
