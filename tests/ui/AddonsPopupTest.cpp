/*
 * Runs the add-ons popup in the shipped scene through its crafting, inventory, recycling and
 * assigning, along with the popups and gifts around it. Tests put components into the preferences
 * and add-ons into AddonsHolder, open a tab and press buttons by name, then compare the stored
 * state with what the screen shows. Holder, factory and popup are reached through static members,
 * so stock is added through the fixture after the scene has started. Two tests at the end of the
 * main group need no scene: they check a text and the sort order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "addons/AddonFactory.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonKinds.h"
#include "addons/AddonsHolder.h"
#include "addons/GenericAddon.h"
#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/IntroLogos.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "rewards/Gifts.h"
#include "support/FinishedTutorial.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/AddonListViewSorter.h"
#include "ui/AddonsPopup.h"
#include "ui/CraftAddonsPopupTabUI.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/RecyclePopup.h"
#include "ui/SelectAddonPopupUI.h"

namespace {

using engine::GameObject;
using engine::scene::ResolvePath;
using platform::PlayerPrefs;

constexpr const char* kHolder = "Canvas/PopupLayer/AddonsPopup/Holder";

// The game's scene, started, with the add-ons popup at hand.
class AddonsPopupTest : public ::testing::Test {
protected:
    AddonsPopupTest() {
        IntroLogos::wasShown = true;
        testing_support::FinishTutorial();
        engine::ui::Screen::SetSize(540, 960);
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.0);
    }

    AddonsPopup& popup() { return *AddonsPopup::Instance.Get(); }
    // The popup holds its tabs by a more general type, and the cast gives access to the crafting
    // animation.
    CraftAddonsPopupTabUI& craft() { return *dynamic_cast<CraftAddonsPopupTabUI*>(popup().ContentCrafting.Get()); }
    Generator& miner(int id) { return *GameCore::instance->GetGeneratorManager()->GetGeneratorById(id); }
    GameObject* Object(const std::string& relative) { return ResolvePath(std::string(kHolder) + "/" + relative); }
    // An object that does not exist counts as not shown, just like a hidden one.
    bool Shown(const std::string& relative) {
        GameObject* object = Object(relative);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& relative) { return Object(relative)->GetComponent<engine::ui::Text>()->GetText(); }
    // Adds a copy of a catalogue template, so the catalogue itself stays unchanged. The returned
    // pointer is the very object in the holder, and tests can compare it by address.
    std::shared_ptr<Addon> Own(const std::string& id) {
        auto addon = AddonFactory::Instance.Get()->Catalogue().FindTemplate(id)->CopyTemplate();
        AddonsHolder::AddAddon(addon);
        return addon;
    }
    // The four buttons run from Common (0) to Legendary (3). A rarity that cannot be crafted now
    // has its button hidden, so visible means usable.
    std::vector<bool> UsableCraftButtons() {
        std::vector<bool> usable;
        for (int i = 0; i < 4; ++i) usable.push_back(Shown("ContentCrafting/Buttons/Craft" + std::to_string(i)));
        return usable;
    }
    // Both ways out, the tabs and the close button, have to be open; the crafting machine locks
    // them while it runs.
    bool CanLeave() {
        return Object("Tabs")->GetComponent<engine::ui::CanvasGroup>()->Interactable() &&
               Object("Close")->GetComponent<engine::ui::Button>()->Interactable();
    }
    // The crafting tab as a player sees it after the first visit's hint.
    void OpenCrafting() {
        popup().ShowWithTab(AddonPopupTab::Crafting);
        ui.Frames(2);
        // On the first visit the hint lies over the tab and has to be pressed away. On later
        // visits it does not appear and this does nothing.
        if (Shown("ContentCrafting/Hint")) ui.Press("Hint");
    }
    // Reads the stored count. The number on the screen is checked separately through its text.
    int Components() { return PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT); }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

TEST_F(AddonsPopupTest, TheSceneHoldsThePopupAndTheFactoryWithoutErrors) {
    // Trouble while the scene is built is logged with this prefix, so the log is searched for it.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Scene data:"), std::string::npos) << line.text;
    ASSERT_NE(AddonsPopup::Instance.Get(), nullptr);
    ASSERT_NE(AddonFactory::Instance.Get(), nullptr);
    EXPECT_GE(AddonFactory::Instance.Get()->Catalogue().AvailableAddons.size(), 4u);
    EXPECT_EQ(AddonFactory::Instance.Get()->Catalogue().FirstAddonReplacements.size(), 4u);
}

// The designer list reaches every fixed kind, so each one can drop from a box in play; its
// templates name only behaviours their kind carries and fill every value placeholder.
TEST_F(AddonsPopupTest, TheShippedCatalogueUsesEveryAddonKind) {
    const auto& templates = AddonFactory::Instance.Get()->Catalogue().AvailableAddons;
    for (const std::string& kind : AddonKinds::Names()) {
        // GenericAddon is not one of the fixed kinds, so no template has to use it.
        if (kind == "GenericAddon") continue;
        const std::shared_ptr<Addon> made = AddonKinds::Create(kind);
        ASSERT_NE(made, nullptr) << kind;
        // Compares the classes of the objects: for each kind one instance is made, and at least
        // one template must be of exactly that class.
        const bool used = std::any_of(templates.begin(), templates.end(), [&](const auto& t) { return typeid(*t) == typeid(*made); });
        EXPECT_TRUE(used) << kind << " is drawn by no template";
    }
    for (const auto& t : templates) {
        const std::string text = t->ParsedDescription();
        // A description whose values are all filled in has no X% or Y% left.
        EXPECT_EQ(text.find("X%"), std::string::npos) << t->Id << ": " << text;
        EXPECT_EQ(text.find("Y%"), std::string::npos) << t->Id << ": " << text;
    }
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("its kind does not carry"), std::string::npos) << line.text;
}

// --- crafting ------------------------------------------------------------------------------------

TEST_F(AddonsPopupTest, TwentyNineComponentsAllowOnlyCommonAndCraftingLeavesNineteen) {
    // One component short of the 30 for the next rarity, so only the first button is offered.
    // Common costs 10, which leaves 19.
    PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT, 29);
    OpenCrafting();
    EXPECT_EQ(UsableCraftButtons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(TextAt("Components/Amount"), "29");

    ASSERT_TRUE(ui.Press("Craft0"));
    EXPECT_EQ(Components(), 19);
    EXPECT_EQ(TextAt("Components/Amount"), "19");
    ASSERT_EQ(AddonsHolder::GetAllAddons().size(), 1u);
    EXPECT_EQ(AddonsHolder::GetAllAddons()[0]->Rarity, AddonRarity::Common);
    EXPECT_FALSE(CanLeave());
    // The 19 left would pay for another Common, but no button is offered while the machine runs.
    EXPECT_EQ(UsableCraftButtons(), (std::vector<bool>{false, false, false, false}));

    // Brackets the length of the animation: after 3.3 seconds the popup is still locked, after 3.5
    // it is free again.
    testing_support::RunSeconds(world, 3.3);
    EXPECT_FALSE(CanLeave());
    testing_support::RunSeconds(world, 0.2);
    EXPECT_TRUE(CanLeave());
    EXPECT_EQ(UsableCraftButtons(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(AddonsPopupTest, ALegendaryCraftSpendsAllSixteenHundredAndExplodesGolden) {
    // Exactly the price of a Legendary, so all four buttons are usable before the craft and none
    // after it.
    PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT, 1600);
    OpenCrafting();
    EXPECT_EQ(UsableCraftButtons(), (std::vector<bool>{true, true, true, true}));
    ASSERT_TRUE(ui.Press("Craft3"));
    EXPECT_EQ(Components(), 0);
    // Owned and stored before the machine even starts.
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::ADDONS_DATA), AddonsHolder::Serialize());
    EXPECT_FALSE(Shown("ContentCrafting/Machine/Created"));
    // By now the charge is over and the new add-on is visible, with effects in the colour of its
    // rarity only.
    testing_support::RunSeconds(world, 2.5);
    EXPECT_TRUE(Shown("ContentCrafting/Machine/Created"));
    EXPECT_TRUE(Shown("ContentCrafting/Machine/BurstGold"));
    EXPECT_FALSE(Shown("ContentCrafting/Machine/BurstBlue"));
    EXPECT_TRUE(Shown("ContentCrafting/Sparks/SparkleGold"));
    // The charge is over: the coils stand upright again, not a hair off.
    for (engine::GameObject* coil : {craft().CraftAnimation->LeftCoil.Get(), craft().CraftAnimation->RightCoil.Get()}) {
        ASSERT_NE(coil, nullptr);
        // Compared exactly, since the charge has to reset the angle and not just swing back close
        // to it.
        EXPECT_EQ(coil->transform().LocalEulerAngles().z, 0.0f);
    }
    // This brings the run to 3.5 seconds, the point at which the popup is free again.
    testing_support::RunSeconds(world, 1.0);
    EXPECT_TRUE(Shown("ContentCrafting/Sparks/SparksGold"));
    EXPECT_EQ(UsableCraftButtons(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(CanLeave());
}

TEST_F(AddonsPopupTest, ACommonCraftPlaysNoExplosionButStillFinishes) {
    // Exactly the price of a Common.
    PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT, 10);
    OpenCrafting();
    ASSERT_TRUE(ui.Press("Craft0"));
    // Past the moment at which the Legendary craft shows its burst, so an explosion would be
    // visible here if there were one.
    testing_support::RunSeconds(world, 2.7);
    for (const char* part : {"Machine/BurstBlue", "Machine/BurstPurple", "Machine/BurstGold", "Sparks/SparksBlue",
                             "Sparks/SparksPurple", "Sparks/SparksGold"}) {
        EXPECT_FALSE(Shown(std::string("ContentCrafting/") + part)) << part;
    }
    testing_support::RunSeconds(world, 0.8);
    // Reaching the last stage matters even without effects, because the popup's buttons are given
    // back only when the animation is done.
    EXPECT_EQ(craft().CraftAnimation->Stage(), "finished");
}

TEST_F(AddonsPopupTest, HidingThePopupMidAnimationGivesItsButtonsBack) {
    // Pays for the second rarity and leaves nothing, which is why no button is offered after
    // reopening.
    PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT, 30);
    OpenCrafting();
    ASSERT_TRUE(ui.Press("Craft1"));
    // Ten frames are enough for the coils to have left their upright position.
    ui.Frames(10);
    engine::GameObject* coil = craft().CraftAnimation->LeftCoil.Get();
    ASSERT_NE(coil, nullptr);
    EXPECT_NE(coil->transform().LocalEulerAngles().z, 0.0f);  // mid-charge
    // Hiding cuts the animation off before its own ending. The coils and the locked buttons must
    // still be back to normal when the popup opens again.
    popup().Hide();
    OpenCrafting();
    EXPECT_EQ(coil->transform().LocalEulerAngles().z, 0.0f);
    EXPECT_TRUE(CanLeave());
    EXPECT_EQ(UsableCraftButtons(), (std::vector<bool>{false, false, false, false}));  // 0 left
}

TEST_F(AddonsPopupTest, AFullInventoryShowsTheCapPopupAndSpendsNothing) {
    // Fills the holder up to its cap of 100.
    for (int i = 0; i < AddonGlobals::AddonsAmountCap; ++i) Own("chip_spark");
    PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT, 100);
    OpenCrafting();
    // The button is still offered because the components would pay for it. The cap is checked on
    // the press, before anything is spent or added.
    ASSERT_TRUE(ui.Press("Craft0"));
    EXPECT_EQ(Components(), 100);
    EXPECT_EQ(AddonsHolder::GetAllAddons().size(), 100u);
    EXPECT_TRUE(ResolvePath("Canvas/PopupLayer/AddonCapPopup")->ActiveSelf());
    EXPECT_TRUE(CanLeave());
}

TEST_F(AddonsPopupTest, TheCraftingHintShowsTheFirstTimeOnly) {
    popup().ShowWithTab(AddonPopupTab::Crafting);
    ui.Frames(2);
    EXPECT_TRUE(Shown("ContentCrafting/Hint"));
    // The hint counts as seen as soon as it is shown, not only once it is pressed away.
    EXPECT_TRUE(AddonGlobals::HasUserDoneCraftingTutorial());
    ASSERT_TRUE(ui.Press("Hint"));
    EXPECT_FALSE(Shown("ContentCrafting/Hint"));
    // Leaving the tab and coming back is a second visit, and that must not bring the hint again.
    popup().SwitchTab(AddonPopupTab::AddOns);
    popup().SwitchTab(AddonPopupTab::Crafting);
    ui.Frames(2);
    EXPECT_FALSE(Shown("ContentCrafting/Hint"));
}

// --- the AddOns tab and recycling ----------------------------------------------------------------

TEST_F(AddonsPopupTest, RecyclingAnEpicPaysNinetyWithABurstOfForty) {
    miner(0).BuyGenerator(1);
    Own("chip_spark");
    auto epic = Own("chip_fusion");
    // The add-on is put on a miner and taken off again, so the one recycled has a past assignment
    // and no present one.
    epic->SetGenerator(miner(0));
    epic->RemoveFromGenerator();
    int raised = 0;
    // Counts only if the event names the recycled add-on itself, so an event for the other chip
    // would leave the count at 0.
    RecyclePopup::OnAddonRecycled.AddListener([&](Addon& a) { raised += &a == epic.get() ? 1 : 0; });
    popup().ShowWithTab(AddonPopupTab::AddOns);
    ui.Frames(2);
    EXPECT_EQ(TextAt("ContentAddOns/Headline"), "ALL ADD-ONS <color=white>(2)</color>");

    popup().OpenRecyclePopup(*epic);
    ui.Frames(2);
    ASSERT_TRUE(ui.Press("RecycleConfirm"));
    // The store started empty, so the 90 are what the Epic paid.
    EXPECT_EQ(Components(), 90);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(AddonsHolder::GetAllAddons().size(), 1u);
    // The list behind the popup must follow without being opened again.
    EXPECT_EQ(TextAt("ContentAddOns/Headline"), "ALL ADD-ONS <color=white>(1)</color>");
    EXPECT_EQ(RecyclePopup::ParticlesForRarity(static_cast<int>(AddonRarity::Epic)), 40);
    EXPECT_FALSE(ResolvePath("Canvas/PopupLayer/RecyclePopup")->ActiveSelf());
}

// The chips are added as spark, quantum, fusion and must be listed as quantum, fusion, spark, the
// rarest first.
TEST_F(AddonsPopupTest, ListRowsArePooledAndFollowTheSort) {
    miner(0).BuyGenerator(1);
    Own("chip_spark");
    Own("chip_quantum");
    Own("chip_fusion");
    popup().ShowWithTab(AddonPopupTab::AddOns);
    ui.Frames(2);
    AddonsListView& list = *ResolvePath(std::string(kHolder) + "/ContentAddOns/ListArea/List")->GetComponent<AddonsListView>();
    std::vector<std::string> names;
    for (AddonItemUI* row : list.ActiveRows()) names.push_back(row->ShownAddon()->Id);
    EXPECT_EQ(names, (std::vector<std::string>{"chip_quantum", "chip_fusion", "chip_spark"}));
    // The address of the first row's object is kept to see later whether the row was reused.
    GameObject* firstRow = &list.ActiveRows()[0]->gameObject();

    AddonsHolder::GetAllAddons()[0]->Recycle();  // chip_spark
    // Shows the shorter list: two rows are in use, the third object stays as a hidden child, and
    // the first row is still the same object with new content.
    list.Show(AddonListViewDisplayInfo::CreateShowAllAddons());
    EXPECT_EQ(list.ActiveRows().size(), 2u);
    EXPECT_EQ(list.gameObject().transform().ChildCount(), 3u);  // hidden, not destroyed
    EXPECT_EQ(&list.ActiveRows()[0]->gameObject(), firstRow);
}

// --- the Assign tab ------------------------------------------------------------------------------

TEST_F(AddonsPopupTest, AssigningFromTheListPutsTheAddonOnTheShownMiner) {
    // Miners have to be owned before the tab can offer them. Two are bought so that showing number
    // 3 is a real choice.
    miner(0).BuyGenerator(1);
    miner(3).BuyGenerator(1);
    auto chip = Own("chip_turbo");
    popup().ShowAssignToGenerator(3);
    ui.Frames(2);
    EXPECT_EQ(TextAt("ContentAssign/MinerCard/MinerName"), platform::TextFormat::ToUpperInvariant(miner(3).name));
    EXPECT_TRUE(Shown("ContentAssign/AddonCard/EmptySlot"));
    EXPECT_EQ(TextAt("ContentAssign/Headline"), "UNASSIGNED CHIPS <color=white>(1)</color>");
    ASSERT_TRUE(ui.Press("Assign"));
    // The slot, the headline and the card must all follow the one press, without the tab being
    // opened again.
    EXPECT_EQ(chip->GetGenerator(), &miner(3));
    EXPECT_EQ(TextAt("ContentAssign/Headline"), "UNASSIGNED CHIPS <color=white>(0)</color>");
    EXPECT_EQ(TextAt("ContentAssign/AddonCard/Name"), chip->Name);
    // The assignment is saved at once, with the miner's id raised by one: miner 3 is stored as 4.
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::ADDONS_DATA), "chip_turbo:4");
}

TEST_F(AddonsPopupTest, ArrowsWrapOverTheOwnedMiners) {
    for (int id : {0, 2, 5}) miner(id).BuyGenerator(1);
    auto* assign = popup().ContentAssign.Get();
    popup().ShowAssignToGenerator(0);
    ui.Frames(2);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(assign->CurrentlySelectedGenerator()->id);
        // False steps forward and true steps back. With miners 0, 2 and 5 owned, the steps skip
        // the others and go from 5 on to 0, and backwards from 0 to 5.
        assign->OnToggleMiner(false);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 5, 0}));
    popup().ShowAssignToGenerator(0);
    assign->OnToggleMiner(true);
    EXPECT_EQ(assign->CurrentlySelectedGenerator()->id, 5);
}

TEST_F(AddonsPopupTest, WithNoOwnedMinerTheAssignTabShowsAnEmptyState) {
    // The counts are zeroed directly, so the test does not depend on which miners a new game
    // starts with.
    for (const auto& generator : GameCore::instance->GetGeneratorManager()->generators()) generator->generatorsOwned = 0;
    Own("chip_turbo");
    popup().ShowWithTab(AddonPopupTab::Assign);
    ui.Frames(2);
    EXPECT_EQ(popup().ContentAssign->CurrentlySelectedGenerator(), nullptr);
    EXPECT_TRUE(Shown("ContentAssign/NoMiner"));
    // An unassigned chip exists, but without a miner there must be no button to assign it with.
    EXPECT_FALSE(ui.Press("Assign"));
    // These calls reach the tab past its hidden buttons and have to cope with no miner being
    // selected.
    popup().ContentAssign->OnToggleMiner(true);
    popup().ContentAssign->OnUnassignPressed();
    EXPECT_EQ(AddonsHolder::GetAssignedAddons().size(), 0u);
}

TEST_F(AddonsPopupTest, AComponentsGiftShowsItsAmountAndTheOpenPopupsCounter) {
    popup().ShowWithTab(AddonPopupTab::AddOns);
    ui.Frames(2);
    // The gift comes in while the popup is open, so its counter has to change without being opened
    // again.
    GiftComponents::GetReward(10);
    ui.Frames(30);
    EXPECT_EQ(TextAt("Components/Amount"), "10");
    GameObject* overlay = ResolvePath("Canvas/PopupLayer/AddComponentsOverlay");
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_EQ(ResolvePath("Canvas/PopupLayer/AddComponentsOverlay/Amount")->GetComponent<engine::ui::Text>()->GetText(),
              "+ 10\nComponents");
    // The overlay closes itself; the frames already run count towards its time on screen.
    testing_support::RunSeconds(world, 2.1);
    EXPECT_FALSE(overlay->ActiveSelf());
}

TEST_F(AddonsPopupTest, TheSelectPopupHandsThePickedAddonToItsCallerOnce) {
    miner(0).BuyGenerator(1);
    Own("chip_turbo");
    Own("chip_bulk");
    SelectAddonPopupUI& select = *SelectAddonPopupUI::Instance.Get();
    std::vector<std::string> picked;
    // With a callback, the popup only reports the chosen add-on, and what happens to it is up to
    // the caller.
    select.Show([&](Addon& addon) { picked.push_back(addon.Id); }, miner(0));
    ui.Frames(2);
    EXPECT_EQ(ResolvePath("Canvas/PopupLayer/SelectAddonPopup/Holder/Headline")->GetComponent<engine::ui::Text>()->GetText(),
              "UNASSIGNED ADD-ONS <color=white>(2)</color>");
    ASSERT_TRUE(ui.Press("Assign"));
    EXPECT_EQ(picked, (std::vector<std::string>{"chip_bulk"}));  // both Rare: "Bulk Buyer" sorts first
    EXPECT_FALSE(select.IsOpen());
    // This overload passes no callback, and the one from the earlier call must not be used in its
    // place.
    select.Show(miner(0));
    ui.Frames(2);
    ASSERT_TRUE(ui.Press("Assign"));
    EXPECT_EQ(picked.size(), 1u);  // the first caller's callback went with its popup
}

// --- texts that stand alone ----------------------------------------------------------------------

TEST(AddComponentsOverlayText, OneComponentOrMany) {
    EXPECT_EQ(AddComponentsOverlay::AmountText(1), "+ 1\nComponent");
    EXPECT_EQ(AddComponentsOverlay::AmountText(10), "+ 10\nComponents");
}

// The order by rarity puts c first. Names then separate "Alpha" from "alpha" and "beta", with the
// capital first. Among the three called "Alpha", e leads because it is assigned, and b stays ahead
// of f because it came first in the inventory.
TEST(AddonListSort, RarityThenNameThenAssignedFirstStably) {
    testing_support::ScopedPreferenceStore store;
    engine::Engine world;
    auto make = [](const std::string& id, const std::string& name, AddonRarity rarity) {
        auto addon = std::make_shared<GenericAddon>();
        addon->Id = id;
        addon->Name = name;
        addon->Rarity = rarity;
        return addon;
    };
    Generator miner(0, 1.0, 1.1, 1.0, "m", 1, nullptr);
    const std::vector<std::shared_ptr<Addon>> inventory{
        make("a", "beta", AddonRarity::Common), make("b", "Alpha", AddonRarity::Common), make("c", "zeta", AddonRarity::Epic),
        make("d", "alpha", AddonRarity::Common), make("e", "Alpha", AddonRarity::Common), make("f", "Alpha", AddonRarity::Common)};
    inventory[4]->SetGenerator(miner);  // the later of three equal names, assigned
    std::vector<std::string> order;
    for (const auto& addon : AddonListViewSorter::Sort(inventory)) order.push_back(addon->Id);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "e", "b", "f", "d", "a"}));
    // Cuts the link between the add-on and the local miner before either goes out of scope.
    inventory[4]->RemoveFromGenerator();
}

}  // namespace

namespace {

// The way in: the Miners screen's add-on tab has a footer that opens the popup on its tabs.
TEST_F(AddonsPopupTest, TheMinersAddonTabFooterOpensThePopup) {
    GeneratorsPopUpUIManager& miners = *GameUIManager::Of(GameCore::instance)->genUI;
    ASSERT_NE(miners.AddonMinersButtons, nullptr);
    miners.Show();
    miners.ShowTab(GeneratorUiTabState::Addons);
    ui.Frames(2);
    // Checked through all parents here, because the player has to see the footer to press it.
    EXPECT_TRUE(miners.AddonMinersButtons->ActiveInHierarchy());
    // The footer's button must open the popup on the tab it stands for, not on the one shown last.
    ASSERT_TRUE(ui.Press("CraftButton"));
    EXPECT_TRUE(popup().IsOpen());
    EXPECT_EQ(popup().TabID, AddonPopupTab::Crafting);
    miners.ShowTab(GeneratorUiTabState::Miners);
    // Looks at the footer's own flag, so it has to be switched off by the change of tab and not
    // merely hidden along with a parent.
    EXPECT_FALSE(miners.AddonMinersButtons->ActiveSelf());
}

}  // namespace
