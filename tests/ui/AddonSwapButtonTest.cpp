/*
 * Checks that pressing the swap buttons of two miners exchanges their add-ons. The first press
 * enters a switch mode kept in the static AddonSwapState and locks the pressed button; the second
 * press ends the mode and, if it came from another miner, moves the add-ons and raises the static
 * OnAddonsSwapped event. Pressing the same button again or closing the miners popup must end the
 * mode without a swap.
 */
#include <gtest/gtest.h>

#include <memory>

#include "addons/AddonKinds.h"
#include "addons/AddonSwapState.h"
#include "core/Generator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EconomyWorld.h"
#include "ui/AddonSwapButtonUI.h"
#include "ui/GeneratorsPopUpUIManager.h"

namespace {

using engine::GameObject;

class AddonSwapButtons : public testing::Test {
protected:
    AddonSwapButtons() {
        for (int id : {2, 5, 9}) {
            GameObject& object = GameObject::Create("Swap" + std::to_string(id));
            auto& button = object.AddComponent<AddonSwapButtonUI>();
            button.ButtonImage = &object.AddComponent<engine::ui::Image>();
            button.ButtonComponent = &object.AddComponent<engine::ui::Button>();
            button.Init(world.miner(id));
            buttons[id] = &button;
        }
        AddonSwapButtonUI::OnAddonsSwapped.AddListener([this] { ++swaps; });
        a->Id = "A";
        b->Id = "B";
        // Miners 2 and 5 start with an add-on each, while miner 9 has an empty slot.
        a->SetGenerator(world.miner(2));
        b->SetGenerator(world.miner(5));
    }
    AddonSwapButtonUI& Button(int id) { return *buttons[id]; }

    testing_support::EconomyWorld world;
    std::map<int, engine::Ref<AddonSwapButtonUI>> buttons;
    std::shared_ptr<Addon> a = AddonKinds::Create("AddonProductionBoost");
    std::shared_ptr<Addon> b = AddonKinds::Create("AddonCostReduction");
    int swaps = 0;
};

TEST_F(AddonSwapButtons, SecondPressOnAnotherMinerSwapsOnce) {
    Button(2).SwitchButtonPressed();
    EXPECT_TRUE(AddonSwapState::IsInSwitchmode());
    EXPECT_FALSE(Button(2).ButtonComponent->Interactable());
    EXPECT_TRUE(Button(5).ButtonComponent->Interactable());

    Button(5).SwitchButtonPressed();
    EXPECT_FALSE(AddonSwapState::IsInSwitchmode());
    // Addresses are compared, so the very same add-on must have changed places, not an equal one.
    EXPECT_EQ(&world.miner(2).GetAddon(), b.get());
    EXPECT_EQ(&world.miner(5).GetAddon(), a.get());
    EXPECT_EQ(swaps, 1);
    EXPECT_TRUE(Button(2).ButtonComponent->Interactable());

    // Onto an empty slot the add-on moves.
    Button(5).SwitchButtonPressed();
    // After the first swap miner 5 holds a, so this moves a to miner 9 and leaves 5 without an
    // add-on. It counts as a second swap.
    Button(9).SwitchButtonPressed();
    EXPECT_FALSE(world.miner(5).HasAssignedAddon());
    EXPECT_EQ(&world.miner(9).GetAddon(), a.get());
    EXPECT_EQ(swaps, 2);
}

// The second press on the same button is a cancel: both add-ons stay, no event is raised and the
// button is released.
TEST_F(AddonSwapButtons, PressingTheSameButtonTwiceMovesNothing) {
    Button(2).SwitchButtonPressed();
    Button(2).SwitchButtonPressed();
    EXPECT_FALSE(AddonSwapState::IsInSwitchmode());
    EXPECT_EQ(&world.miner(2).GetAddon(), a.get());
    EXPECT_EQ(&world.miner(5).GetAddon(), b.get());
    EXPECT_EQ(swaps, 0);
    EXPECT_TRUE(Button(2).ButtonComponent->Interactable());
}

TEST_F(AddonSwapButtons, ClosingTheMinersPopupEndsSwapMode) {
    GameObject& popupObject = GameObject::Create("GeneratorsPopUp");
    auto& popup = popupObject.AddComponent<GeneratorsPopUpUIManager>();
    Button(2).SwitchButtonPressed();
    // Closing must also unlock the button that started the mode, or it would stay dead after
    // reopening.
    popup.Hide(true, false);
    EXPECT_FALSE(AddonSwapState::IsInSwitchmode());
    EXPECT_TRUE(Button(2).ButtonComponent->Interactable());
    // A press after reopening starts anew instead of swapping with the old button.
    Button(5).SwitchButtonPressed();
    EXPECT_TRUE(AddonSwapState::IsInSwitchmode());
    EXPECT_EQ(swaps, 0);
}

}  // namespace
