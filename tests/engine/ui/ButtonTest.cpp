/*
 * Sends pointer input to buttons and counts the clicks that arrive. Each test builds its widgets,
 * wires every button to a local counter and taps a screen point, so the counts show which widget
 * took the press. Creation order matters: on one canvas, a widget made later lies on top of
 * earlier ones.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::PointerEvent;
using engine::Vector2;
using engine::ui::Button;

class ButtonTest : public uitest::UiFixture {
protected:
    // The listener holds the raw counter pointer, so the counter must stay alive for as long as a
    // click can arrive.
    Button& MakeButton(const std::string& name, Vector2 corner, Vector2 size, int* clicks, engine::GameObject* parent = nullptr) {
        Button& button = Box(name, corner, size, parent).AddComponent<Button>();
        button.OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(ButtonTest, PressAndLiftOverTheButtonClicksOnce) {
    int clicks = 0;
    MakeButton("Buy", {100, 100}, {200, 80}, &clicks);
    // The box covers x 100 to 300, so 150 is inside and 350 is 50 past its right edge.
    Tap({150, 120});
    EXPECT_EQ(clicks, 1);
    Tap({350, 120});  // beside it
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, LiftAwayFromTheButtonDoesNotClick) {
    int clicks = 0;
    Button& button = MakeButton("Buy", {100, 100}, {200, 80}, &clicks);
    Pointer(PointerEvent::Kind::Down, {150, 120});
    EXPECT_TRUE(button.IsPressed());
    Pointer(PointerEvent::Kind::Up, {450, 600});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());  // the lift sent exit
}

TEST_F(ButtonTest, ButtonUnderAnInactiveParentNeitherReactsNorIsFound) {
    int clicks = 0;
    engine::GameObject& popup = engine::ui::CreateUiObject("Popup", canvasObject);
    MakeButton("Close", {100, 100}, {200, 80}, &clicks, &popup);
    popup.SetActive(false);
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Button::FindActive("Close"), nullptr);

    // Reactivating the parent is enough, with no new listener; the final count of 1 also shows the
    // earlier tap was not saved up.
    popup.SetActive(true);
    ASSERT_NE(Button::FindActive("Close"), nullptr);
    Tap({150, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheWidgetDrawnOnTopTakesThePress) {
    int below = 0;
    int above = 0;
    MakeButton("Below", {100, 100}, {200, 80}, &below);
    // Shares x 150 to 300 with the first box, so a tap at x = 200 is inside both.
    MakeButton("Above", {150, 100}, {200, 80}, &above);
    Tap({200, 120});  // where both overlap
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
}

TEST_F(ButtonTest, BackdropWithoutHandlerSwallowsThePress) {
    int clicks = 0;
    MakeButton("Buy", {100, 100}, {200, 80}, &clicks);
    // Has no Button but is made last and covers the tapped point, so the press stops here.
    Box("Fader", {0, 0}, {540, 960});
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, NonInteractableButtonsAndGroupsDoNotClick) {
    int clicks = 0;
    engine::GameObject& panel = engine::ui::CreateUiObject("Panel", canvasObject);
    auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
    Button& button = MakeButton("Buy", {100, 100}, {200, 80}, &clicks, &panel);

    button.SetInteractable(false);
    Tap({150, 120});
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(Button::FindActive("Buy"), nullptr);

    button.SetInteractable(true);
    // The button's own flag is on again, so only the group holds this tap back. The count below
    // covers both taps and the refused Press.
    group.SetInteractable(false);
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);

    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);  // presses pass through to nothing
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);

    group.SetBlocksRaycasts(true);
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HigherSortingCanvasIsOnTop) {
    int base = 0;
    int overlay = 0;
    engine::GameObject& popupCanvas = engine::ui::CreateUiObject("PopupCanvas");
    auto& second = popupCanvas.AddComponent<engine::ui::Canvas>();
    second.SetSortingOrder(5);
    second.Refresh(true);
    MakeButton("Overlay", {100, 100}, {200, 80}, &overlay, &popupCanvas);
    // Made later on the lower canvas: later in the hierarchy, but its canvas sorts below.
    engine::GameObject& late = engine::ui::CreateUiObject("Late", canvasObject);
    // Same rectangle as the overlay, so only the canvas order decides.
    MakeButton("Base", {100, 100}, {200, 80}, &base, &late);
    Tap({150, 120});
    EXPECT_EQ(overlay, 1);
    EXPECT_EQ(base, 0);
}

}  // namespace
