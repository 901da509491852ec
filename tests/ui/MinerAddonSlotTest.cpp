// The miner rows' add-on slot, badge and bottom bar in the game's scene: what a row shows, swap
// mode played through the buttons, the replace button of a just-unboxed add-on, and the add-ons
// tutorial's guided steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "addons/AddonFactory.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonSwapState.h"
#include "addons/AddonsHolder.h"
#include "addons/LootboxesDataAccessor.h"
#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "platform/PlayerPrefs.h"
#include "support/EngineFrames.h"
#include "support/FinishedTutorial.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/AddonSwapButtonUI.h"
#include "ui/AddonsTutorial.h"
#include "ui/AddonsUnboxOverlay.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorAddonUI.h"
#include "ui/GeneratorUI.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/SelectAddonPopupUI.h"
#include "ui/TutorialCharacter.h"

namespace {

using engine::GameObject;

class MinerAddonSlotTest : public ::testing::Test {
protected:
    MinerAddonSlotTest() {
        IntroLogos::wasShown = true;
        testing_support::FinishTutorial();
        // Add-ons unlocked and made once, so the miners popup offers their sub-tab.
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::HAS_USER_CREATED_FIRST_ADDON, 1);
        engine::ui::Screen::SetSize(540, 960);
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.0);
        GameCore::instance->GetPlayerData()->level = 12;
        for (int id : {0, 1, 2}) miner(id).generatorsOwned = 5;
    }

    GeneratorsPopUpUIManager& screen() { return *GameUIManager::Of(GameCore::instance)->genUI; }
    Generator& miner(int id) { return *GameCore::instance->GetGeneratorManager()->GetGeneratorById(id); }
    GeneratorUI& row(int id) { return *screen().genUIs.at(static_cast<std::size_t>(id)); }
    GeneratorAddonUI& slot(int id) { return *row(id).GeneratorAddonUI; }
    std::shared_ptr<Addon> Own(const std::string& id) {
        auto addon = AddonFactory::Instance.Get()->Catalogue().FindTemplate(id)->CopyTemplate();
        AddonsHolder::AddAddon(addon);
        return addon;
    }
    void OpenAddonTab() {
        screen().Show();
        screen().ShowTab(GeneratorUiTabState::Addons);
        ui.Frames(2);
    }
    static bool Shown(const GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
    template <typename C>
    static bool Shown(const engine::Ref<C>& component) {
        return component && component->gameObject().ActiveInHierarchy();
    }
    // A press of a row's button, as the player's tap delivers it.
    static void Click(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Invoke();
    }
    static void Click(const engine::Ref<AddonSwapButtonUI>& swap) { Click(swap->ButtonComponent); }
    static std::string TextOf(const engine::Ref<engine::ui::Text>& text) { return text ? text->GetText() : ""; }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

TEST_F(MinerAddonSlotTest, TheSceneHoldsTheSlotBadgeAndBarWithoutErrors) {
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("Scene data:"), std::string::npos) << line.text;
    ASSERT_TRUE(row(0).GeneratorAddonUI);
    ASSERT_TRUE(row(0).AddonPreviewUI);
    ASSERT_TRUE(screen().AddonButtonsUI);
    // Each row has its own slot and content part, not the template's.
    EXPECT_NE(row(0).GeneratorAddonUI.Get(), row(1).GeneratorAddonUI.Get());
    EXPECT_NE(slot(0).ContentUI.Get(), slot(1).ContentUI.Get());
}

TEST_F(MinerAddonSlotTest, ARowShowsItsMinersAddonOrAnEmptySlotAndTheBadgeItsRarity) {
    const auto turbo = Own("chip_turbo");
    turbo->SetGenerator(miner(1));
    OpenAddonTab();

    EXPECT_TRUE(Shown(slot(1).ContentLayout.Get()));
    EXPECT_FALSE(Shown(slot(1).EmptyLayout.Get()));
    EXPECT_EQ(TextOf(slot(1).AddonNameText), "Turbo Core");
    EXPECT_EQ(TextOf(slot(1).AddonRarityText), turbo->ParsedRarityName());
    EXPECT_EQ(TextOf(slot(1).AddonDescriptionText), turbo->ParsedDescription());
    EXPECT_TRUE(Shown(slot(0).EmptyLayout.Get()));
    EXPECT_TRUE(Shown(slot(0).AssignAddonButton));
    EXPECT_FALSE(Shown(slot(0).EmptyAddonSwapButton));
    // A miner without units shows its locked card, no slot.
    EXPECT_FALSE(Shown(&slot(5).gameObject()));

    engine::ui::Image& badge = *row(1).AddonPreviewUI->AddonPreviewImage;
    EXPECT_EQ(badge.GetSprite().id, screen().assignedAddonSprites.at(1).id);
    EXPECT_FLOAT_EQ(badge.GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(row(0).AddonPreviewUI->AddonPreviewImage->GetColor().a, 0.0f);

    // The remove button takes it off: the slot and the badge follow the miner's event.
    int unassigned = 0;
    GeneratorAddonUI::AddonWasUnassigned.AddListener([&] { ++unassigned; });
    Click(slot(1).RemoveAddonButton);
    EXPECT_FALSE(miner(1).HasAssignedAddon());
    EXPECT_EQ(unassigned, 1);
    EXPECT_TRUE(Shown(slot(1).EmptyLayout.Get()));
    EXPECT_FLOAT_EQ(badge.GetColor().a, 0.0f);

    // Leaving the sub-tab hides the slots.
    screen().ShowTab(GeneratorUiTabState::Miners);
    EXPECT_FALSE(Shown(&slot(1).gameObject()));
}

TEST_F(MinerAddonSlotTest, SwapModeSwapsOrMovesThroughTheButtonsAndProductionFollows) {
    const auto turbo = Own("chip_turbo");
    const auto spark = Own("chip_spark");
    turbo->SetGenerator(miner(0));
    spark->SetGenerator(miner(1));
    OpenAddonTab();
    int swaps = 0;
    AddonSwapButtonUI::OnAddonsSwapped.AddListener([&] { ++swaps; });
    const double plainOne = [&] {
        spark->RemoveFromGenerator();
        const double production = miner(1).GetProduction(false);
        spark->SetGenerator(miner(1));
        return production;
    }();

    Click(slot(0).AddonSwapButton);
    EXPECT_TRUE(AddonSwapState::IsInSwitchmode());
    // Every slot drops its remove and assign buttons, an empty slot offers itself, and the bar
    // shows only the cancel button.
    EXPECT_FALSE(Shown(slot(1).RemoveAddonButton));
    EXPECT_TRUE(Shown(slot(2).EmptyAddonSwapButton));
    EXPECT_FALSE(Shown(screen().AddonButtonsUI->AddonsButtons.Get()));
    EXPECT_TRUE(Shown(screen().AddonButtonsUI->CancelAddonsMoveButton.Get()));

    Click(slot(1).AddonSwapButton);
    EXPECT_FALSE(AddonSwapState::IsInSwitchmode());
    EXPECT_EQ(&miner(0).GetAddon(), spark.get());
    EXPECT_EQ(&miner(1).GetAddon(), turbo.get());
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(TextOf(slot(1).AddonNameText), "Turbo Core");
    EXPECT_NEAR(miner(1).GetProduction(false), plainOne * 1.25, plainOne * 1e-9);
    EXPECT_TRUE(Shown(screen().AddonButtonsUI->AddonsButtons.Get()));

    // Onto the empty slot of miner 2 the add-on moves; miner 1 is left empty.
    Click(slot(1).AddonSwapButton);
    Click(slot(2).EmptyAddonSwapButton);
    EXPECT_FALSE(miner(1).HasAssignedAddon());
    EXPECT_EQ(&miner(2).GetAddon(), turbo.get());
    EXPECT_TRUE(Shown(slot(1).EmptyLayout.Get()));
    EXPECT_TRUE(Shown(slot(2).ContentLayout.Get()));
    EXPECT_EQ(swaps, 2);

    // The cancel button ends the mode with nothing moved.
    Click(slot(2).AddonSwapButton);
    screen().AddonButtonsUI->CancelButtonPressed();
    EXPECT_FALSE(AddonSwapState::IsInSwitchmode());
    EXPECT_EQ(&miner(2).GetAddon(), turbo.get());
    EXPECT_TRUE(Shown(slot(2).RemoveAddonButton));
}

TEST_F(MinerAddonSlotTest, SwitchingToTheAddonTabInSwapModeShowsOnlyCancel) {
    Own("chip_spark")->SetGenerator(miner(0));
    OpenAddonTab();
    Click(slot(0).AddonSwapButton);
    screen().ShowTab(GeneratorUiTabState::Miners);
    EXPECT_FALSE(Shown(screen().AddonButtonsUI->CancelAddonsMoveButton.Get()));
    screen().ShowTab(GeneratorUiTabState::Addons);
    EXPECT_TRUE(Shown(screen().AddonButtonsUI->CancelAddonsMoveButton.Get()));
    EXPECT_FALSE(Shown(screen().AddonButtonsUI->AddonsButtons.Get()));
    // Closing the popup ends the mode; reopened, the slots have their normal buttons.
    screen().Hide(true, false);
    OpenAddonTab();
    EXPECT_FALSE(AddonSwapState::IsInSwitchmode());
    EXPECT_TRUE(Shown(slot(0).RemoveAddonButton));
    EXPECT_TRUE(Shown(screen().AddonButtonsUI->AddonsButtons.Get()));
}

TEST_F(MinerAddonSlotTest, AWaitingAddonReplacesTheMinersAddonAndOnlyWhileItIsOwned) {
    const auto spark = Own("chip_spark");
    spark->SetGenerator(miner(0));
    const auto turbo = Own("chip_turbo");
    AddonGlobals::CurrentAssignAddon = turbo;
    OpenAddonTab();
    engine::ui::Button& replace = *slot(0).ContentUI->ReplaceAddonFromLootboxButton;
    EXPECT_TRUE(replace.gameObject().ActiveInHierarchy());
    int assigned = 0;
    GeneratorAddonUI::AddonWasAssigned.AddListener([&] { ++assigned; });

    replace.OnClick().Invoke();
    EXPECT_EQ(&miner(0).GetAddon(), turbo.get());
    EXPECT_EQ(spark->GetGenerator(), nullptr);  // back in the inventory, unassigned
    EXPECT_EQ(assigned, 1);
    EXPECT_EQ(AddonGlobals::CurrentAssignAddon.Get(), nullptr);
    EXPECT_FALSE(replace.gameObject().ActiveSelf());
    // A second press with nothing waiting does nothing.
    replace.OnClick().Invoke();
    EXPECT_EQ(assigned, 1);

    // An add-on recycled while it waited never lands: the empty slot's assign button then
    // opens the chooser instead.
    const auto recycled = Own("chip_coolant");
    AddonGlobals::CurrentAssignAddon = recycled;
    recycled->Recycle();
    Click(slot(1).AssignAddonButton);
    EXPECT_FALSE(miner(1).HasAssignedAddon());
    EXPECT_EQ(assigned, 1);
}

TEST_F(MinerAddonSlotTest, TheAssignButtonOpensTheChooserAndTheChoiceLands) {
    const auto spark = Own("chip_spark");
    OpenAddonTab();
    Click(slot(2).AssignAddonButton);
    SelectAddonPopupUI& chooser = *SelectAddonPopupUI::Instance.Get();
    ASSERT_TRUE(chooser.IsOpen());
    chooser.AddonSelected(*spark);
    EXPECT_EQ(&miner(2).GetAddon(), spark.get());
    EXPECT_EQ(TextOf(slot(2).AddonNameText), "Spark Chip");
}

TEST_F(MinerAddonSlotTest, ADestroyedSlotLeavesTheListOfContentParts) {
    Own("chip_spark")->SetGenerator(miner(0));
    Own("chip_coolant")->SetGenerator(miner(1));
    OpenAddonTab();
    const auto& contents = GeneratorAddonContentUI::AllContents();
    const std::size_t before = contents.size();
    ASSERT_GE(before, 2u);
    // A row going away (as every row does on a reload) takes its part off the list.
    engine::GameObject::Destroy(row(1).gameObject());
    ui.Frames(1);
    EXPECT_EQ(contents.size(), before - 1);
    for (const auto& content : contents) EXPECT_TRUE(content);
    AddonGlobals::CurrentAssignAddon = Own("chip_turbo");
    GeneratorAddonContentUI::RecheckAllReplaceButtons();
    EXPECT_TRUE(slot(0).ContentUI->ReplaceAddonFromLootboxButton->gameObject().ActiveSelf());
}

// ---- the add-ons tutorial -------------------------------------------------------------------

class AddonsTutorialTest : public MinerAddonSlotTest {
protected:
    static constexpr const char* kOverlay = "Canvas/PopupLayer/AddonsUnboxOverlay";
    AddonsTutorial& tutorial() { return *engine::scene::ResolvePath("Canvas/PopupLayer/AddonsTutorial")->GetComponent<AddonsTutorial>(); }
    int Step() { return AddonGlobals::CurrentAddonsTutorialStep(); }
    TutorialCharacter& speaker() { return *tutorial().TutorialCharacter; }
    // A scene button the step left usable, by name.
    static bool Usable(const std::string& name) { return engine::ui::Button::FindActive(name) != nullptr; }
    static std::string OverlayPath(const std::string& part) { return std::string(kOverlay) + "/" + part; }
    // A Normal box in stock, shown closed on the unbox overlay.
    void ShowABox() {
        Lootboxes::LootboxesDataAccessor::IncreaseLootboxAmount(Lootboxes::LootboxType::Normal, 1);
        GameUIManager::Of(GameCore::instance)->ShowAddonsUnboxOverlay(Lootboxes::LootboxType::Normal);
        ui.Frames(2);
    }
    // The box opened through its own button and the overlay's button lock run out.
    void OpenFirstBox() {
        ShowABox();
        DismissSpeech();
        ASSERT_TRUE(ui.PressPath(OverlayPath("Box1/OpenButton")));
        testing_support::RunSeconds(world, AddonsUnboxOverlay::ButtonLockSeconds + 0.2);
    }
    // The speech dismissed as the player does, by a tap on its fader.
    void DismissSpeech() {
        speaker().Hide();
        ui.Frames(2);
    }
};

TEST_F(AddonsTutorialTest, OpenAssignAddonTabAndLastOwnedMinerThroughTheOverlaysButtons) {
    ASSERT_TRUE(tutorial().TutorialCharacter);
    ASSERT_TRUE(tutorial().UnboxCloseButton);
    ASSERT_TRUE(tutorial().UnboxOpenMoreButton);
    ShowABox();
    EXPECT_EQ(speaker().Text(), tutorial().OpenBoxMessage);
    EXPECT_EQ(Step(), 0);
    // Only the box can be opened: the overlay's close and open-more buttons wait.
    EXPECT_FALSE(tutorial().UnboxCloseButton->Enabled());
    EXPECT_FALSE(tutorial().UnboxOpenMoreButton->Enabled());

    DismissSpeech();
    ASSERT_TRUE(ui.PressPath(OverlayPath("Box1/OpenButton")));
    // The assign message waits for the overlay's button lock.
    testing_support::RunSeconds(world, AddonsUnboxOverlay::ButtonLockSeconds - 0.4);
    EXPECT_EQ(Step(), 0);
    EXPECT_NE(speaker().Text(), tutorial().AssignMinerMessage);
    testing_support::RunSeconds(world, 0.6);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(speaker().Text(), tutorial().AssignMinerMessage);
    EXPECT_FALSE(Usable("GenButton"));
    DismissSpeech();
    EXPECT_TRUE(Shown(tutorial().AssignFromBoxTutorialArrow.Get()));

    // The overlay's assign button takes the player to the miners' add-on tab.
    ASSERT_TRUE(ui.PressPath(OverlayPath("BottomHolder/Panel/AssignButton")));
    ui.Frames(2);
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(Shown(tutorial().AssignFromBoxTutorialArrow.Get()));
    EXPECT_TRUE(tutorial().UnboxCloseButton->Enabled());
    // The arrow sits on the last owned miner's slot (miner 2), and only that way on is open.
    EXPECT_TRUE(Shown(slot(2).TutorialArrow.Get()));
    EXPECT_FALSE(Shown(slot(1).TutorialArrow.Get()));
    EXPECT_TRUE(Usable(AddonsTutorial::SetAddonButtonName));
    EXPECT_FALSE(Usable("GenButton"));

    Click(slot(2).AssignAddonButton);
    EXPECT_TRUE(miner(2).HasAssignedAddon());
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_TUTORIAL_STEP), 3);
    EXPECT_EQ(speaker().Text(), tutorial().ReassignAddonMessage);
    EXPECT_FALSE(Shown(slot(2).TutorialArrow.Get()));
    EXPECT_TRUE(Usable("GenButton"));

    // Done: later boxes say nothing and lock nothing.
    DismissSpeech();
    screen().Hide(true, false);
    ShowABox();
    EXPECT_NE(speaker().Text(), tutorial().OpenBoxMessage);
    EXPECT_TRUE(tutorial().UnboxCloseButton->Enabled());
}

TEST_F(AddonsTutorialTest, TheBackKeyInTheFirstStepsGivesTheButtonsBackAndWaitsForTheNextBox) {
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "after the opening" : "before the opening");
        if (opened) {
            OpenFirstBox();
            ASSERT_EQ(Step(), 1);
            ASSERT_FALSE(Usable("GenButton"));
        } else {
            ShowABox();
            ASSERT_FALSE(tutorial().UnboxCloseButton->Enabled());
        }
        ui.Back();
        ui.Frames(2);
        EXPECT_FALSE(Shown(engine::scene::ResolvePath(kOverlay)));
        EXPECT_EQ(Step(), 0);
        EXPECT_TRUE(Usable("GenButton"));
        EXPECT_TRUE(tutorial().UnboxCloseButton->Enabled());
        EXPECT_TRUE(tutorial().UnboxOpenMoreButton->Enabled());
        // A tab switch no longer moves the tutorial on.
        OpenAddonTab();
        EXPECT_EQ(Step(), 0);
        screen().Hide(true, false);
        ui.Frames(2);
    }
    // The next box starts the tutorial over.
    ShowABox();
    EXPECT_EQ(speaker().Text(), tutorial().OpenBoxMessage);
}

// A close the tutorial took no part in (no box of its steps on screen) leaves a speaker that
// talks about something else alone.
TEST_F(AddonsTutorialTest, AnOverlayClosedWithoutABoxLeavesTheSpeakerAlone) {
    GameUIManager::Of(GameCore::instance)->ShowAddonsUnboxOverlay(Lootboxes::LootboxType::Normal);
    ui.Frames(2);
    speaker().ShowWithFader("Something else", true, CharacterEmote::Neutral, 0.5f);
    ASSERT_TRUE(ui.PressPath(OverlayPath("CloseButton")));
    ui.Frames(2);
    EXPECT_TRUE(speaker().IsUp());
    EXPECT_EQ(speaker().Text(), "Something else");
}

}  // namespace
