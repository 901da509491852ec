/*
 * Each test builds a small scene in its own engine::Engine, drives it by direct helper calls or by
 * RunFrame with scripted pointer events, and reads the resulting component state back. The Engine
 * must exist before the first GameObject is created, so it is a fixture member or an early local.
 * The scroll tests share a fixture whose Build has to run first, because the pointers it fills are
 * null until then. Expected scroll values follow from the spare height, the content's height less
 * the view's 400.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Screen.h"
#include "util/DeviceOrientation.h"
#include "util/ForcePosition.h"
#include "util/OnButtonDown.h"
#include "util/RaycastDisabler.h"
#include "util/ScrollRectExtension.h"
#include "util/ScrollScript.h"
#include "util/TouchInput.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Puts the events into the input of a single RunFrame call, in the order given. Taking the vector
// by value and moving it lets callers pass a braced list without a second copy.
engine::RawInput Pointers(std::vector<engine::PointerEvent> events) {
    engine::RawInput input;
    input.pointers = std::move(events);
    return input;
}

// A vertical list as the screens build one: a 400 × 400 view whose content hangs from its top
// edge and holds rows of 100.
class ScrollListTest : public ::testing::Test {
protected:
    // Call it once per test: rows are appended to the vector, not replaced. A height of 1000
    // leaves 600 to scroll, 400 leaves nothing, and 300 is shorter than the view.
    void Build(float contentHeight) {
        GameObject& view = GameObject::Create("View");
        view.AddComponent<RectTransform>().SetSizeDelta({400.0f, 400.0f});
        scroll = &view.AddComponent<engine::ui::ScrollRect>();
        scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);
        GameObject& panel = GameObject::Create("Content", &view);
        content = &panel.AddComponent<RectTransform>();
        // With anchors and pivot on the top edge, an anchored y of 0 aligns the content's top with
        // the view's, and a taller content grows downwards only.
        content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({400.0f, contentHeight});
        content->SetAnchoredPosition({0.0f, 0.0f});
        scroll->SetContent(*content);
        // The cast truncates, so only whole rows are made: 1000 gives ten.
        const int count = static_cast<int>(contentHeight / 100.0f);
        for (int i = 0; i < count; ++i) {
            auto& row = GameObject::Create("Row" + std::to_string(i), &panel).AddComponent<RectTransform>();
            row.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            row.SetPivot({0.5f, 1.0f});
            row.SetSizeDelta({400.0f, 100.0f});
            // Row i starts 100 * i below the content's top, so row 3 covers -300 to -400.
            row.SetAnchoredPosition({0.0f, -100.0f * static_cast<float>(i)});
            rows.push_back(&row);
        }
    }

    engine::Engine world;
    // These raw pointers only borrow objects of the world above; they own nothing.
    engine::ui::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> rows;
};

// The spare height is 600. Row 3 starts 300 down, giving 1 - 300 / 600 = 0.5. Row 9 starts 900
// down, which would give -0.5, so the position stops at 0.
TEST_F(ScrollListTest, ScrollingToTheTopOfTheViewStopsAtTheListsEnds) {
    Build(1000.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    ScrollRectExtension::ScrollElementToTopOfView(*scroll, *rows[0]);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    ScrollRectExtension::ScrollElementToTopOfView(*scroll, *rows[3]);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    // The view is 400 tall and centred on the origin, which puts its top edge at y = 200.
    EXPECT_NEAR(rows[3]->GetWorldCorners()[1].y, 200.0f, 1e-3f);  // its top edge at the view's top
    ScrollRectExtension::ScrollElementToTopOfView(*scroll, *rows[9]);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
}

// Row 5's centre is 550 below the content's top and the view's centre is 200 below its own, so the
// content travels 350. Row 0 would need 50 - 200 = -150, beyond the top, and ends at 1.
TEST_F(ScrollListTest, ScrollingToTheCentreClampsToo) {
    Build(1000.0f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    ScrollRectExtension::ScrollElementToCenter(*scroll, *rows[5]);  // centre at -350 from the top
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 350.0f / 600.0f, 1e-4f);
    ScrollRectExtension::ScrollElementToCenter(*scroll, *rows[0]);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

// The spare height is 400 - 400 = 0, so a plain division by it would give infinity or NaN. The
// helper has to answer 0 instead, and a scroll request must leave both the normalised position and
// the content's own position usable.
TEST_F(ScrollListTest, AContentAsTallAsTheViewHasNoScrollDistance) {
    Build(400.0f);
    const float normalised = ScrollRectExtension::NormalizeScrollDistance(*scroll, 1, 150.0f);
    EXPECT_EQ(normalised, 0.0f);
    ScrollRectExtension::ScrollElementToTopOfView(*scroll, *rows[3]);
    EXPECT_FALSE(std::isnan(scroll->VerticalNormalizedPosition()));
    EXPECT_FALSE(std::isnan(content->AnchoredPosition().y));
}

TEST(ScrollBounds, AnAbsentSourceGivesAnEmptyBoxAtTheOrigin) {
    engine::Engine world;
    const auto box = ScrollRectExtension::TransformBoundsTo(nullptr, GameObject::Create("T").transform());
    EXPECT_EQ(box.min, engine::Vector3::Zero());
    EXPECT_EQ(box.max, engine::Vector3::Zero());
}

// Half the spare height is (1000 - 400) / 2 = 300, the furthest the content may move from 0 in
// this test.
TEST_F(ScrollListTest, SnapToNeverMovesTheContentBeyondHalfTheSpare) {
    Build(1000.0f);
    auto& snapper = scroll->gameObject().AddComponent<ScrollScript>();
    snapper.scrollRect = scroll->WeakSelf<engine::ui::ScrollRect>();
    snapper.contentPanel = content->WeakSelf<RectTransform>();
    for (RectTransform* row : rows) {
        // Starting from 0 each time keeps one row's result from feeding into the next.
        content->SetAnchoredPosition({0.0f, 0.0f});
        snapper.SnapTo(row->transform());
        EXPECT_LE(std::abs(content->AnchoredPosition().y), 300.0f + 1e-3f) << row->gameObject().Name();
    }
    // The loop leaves the result of row 9. Reaching the limit exactly also shows that SnapTo moves
    // the content, which the upper bound in the loop alone would not.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300.0f);  // the last row asks for 900
}

// Here the spare is 300 - 400 = -100, so a range of plus or minus half of it would have its ends
// swapped. Row 2 starts 200 down, yet the content must stay at 0.
TEST_F(ScrollListTest, SnapToLeavesAContentShorterThanTheViewInPlace) {
    Build(300.0f);
    auto& snapper = scroll->gameObject().AddComponent<ScrollScript>();
    snapper.scrollRect = scroll->WeakSelf<engine::ui::ScrollRect>();
    snapper.contentPanel = content->WeakSelf<RectTransform>();
    snapper.SnapTo(rows[2]->transform());
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
}

// No frame runs between SetActive and the checks, so the canvas has to switch within the SetActive
// call itself.
TEST(RaycastDisabler, HidingTheContentSwitchesTheParentCanvasOffAndBack) {
    engine::Engine world;
    GameObject& popup = GameObject::Create("Popup");
    auto& canvas = popup.AddComponent<engine::ui::Canvas>();
    GameObject& content = GameObject::Create("Content", &popup);
    content.AddComponent<RaycastDisabler>();
    content.SetActive(false);
    EXPECT_FALSE(canvas.Enabled());
    content.SetActive(true);
    EXPECT_TRUE(canvas.Enabled());

    GameObject& bare = GameObject::Create("Bare");  // no canvas: nothing to switch, nothing breaks
    GameObject& child = GameObject::Create("Child", &bare);
    child.AddComponent<RaycastDisabler>();
    child.SetActive(false);
}

// The first child's active state is set before the disabler is added, and one frame runs before
// the check. The shown case guards against a disabler that turns the canvas off regardless.
TEST(RaycastDisablerCanvas, StartsWithItsCanvasOffWhenItsFirstChildIsHidden) {
    engine::Engine world;
    for (const bool childShown : {false, true}) {
        GameObject& holder = GameObject::Create("Holder");
        auto& canvas = holder.AddComponent<engine::ui::Canvas>();
        GameObject::Create("First", &holder).SetActive(childShown);
        holder.AddComponent<RaycastDisablerCanvas>();
        world.RunFrame(0.016f);
        EXPECT_EQ(canvas.Enabled(), childShown);
    }
}

TEST(OnButtonDown, CallsItsCallbackOnThePressItself) {
    engine::Engine world;
    GameObject& button = GameObject::Create("Button");
    button.AddComponent<RectTransform>().SetSizeDelta({100.0f, 100.0f});
    // A 100 by 100 button centred here covers 0 to 100 on both axes, so the presses at (50, 50)
    // hit its middle.
    button.transform().SetLocalPosition({50.0f, 50.0f, 0.0f});
    auto& trigger = button.AddComponent<OnButtonDown>();
    int presses = 0;
    world.RunFrame(0.016f, Pointers({{engine::PointerEvent::Kind::Down, 0, {50.0f, 50.0f}}}));
    EXPECT_EQ(presses, 0);  // no callback set: nothing happens
    // The release ends the first press, so the next Down is a new one.
    world.RunFrame(0.016f, Pointers({{engine::PointerEvent::Kind::Up, 0, {50.0f, 50.0f}}}));
    trigger.Callback = [&] { ++presses; };
    world.RunFrame(0.016f, Pointers({{engine::PointerEvent::Kind::Down, 0, {50.0f, 50.0f}}}));
    EXPECT_EQ(presses, 1);
}

// The tween pulls y towards 100 while the pin holds it at 5. Checking after every frame, not just
// at the end, catches a frame in which the tween wins. Only the y flag is set, so x and z must
// keep their starting 3 and 2.
TEST(ForcePosition, HoldsThePinnedAxisAgainstAnimations) {
    engine::Engine world;
    GameObject& object = GameObject::Create("Pinned");
    object.transform().SetPosition({3.0f, 0.0f, 2.0f});
    auto& pin = object.AddComponent<ForcePosition>();
    pin.y = true;
    pin.yPos = 5.0f;
    VyTween::MoveTo(object, VyTweenObject(VyTween::NULL_VALUE, 100.0f, VyTween::NULL_VALUE, 0.5f, 0.0f, "linear", false, false));
    for (int i = 0; i < 10; ++i) {
        world.RunFrame(0.1f);
        EXPECT_EQ(object.transform().Position(), (engine::Vector3{3.0f, 5.0f, 2.0f}));
    }
}

// The mouse stands in for a finger only where there is no touch platform, hence the assertion
// first. Each frame with the button held reports one phase: a press gives Began, no event gives
// Stationary, a move gives Moved and a release gives Ended. The last empty frame must add nothing.
TEST(TouchInput, AMousePressReadsBeganStationaryMovedEnded) {
    ASSERT_FALSE(TouchInput::IsTouchPlatform());
    engine::Engine world;
    auto& input = GameObject::Create("Input").AddComponent<TouchInput>();
    std::vector<engine::TouchPhase> phases;
    TouchInput::OnTouch.AddListener(input, [&](const TouchInputEvent& e) { phases.push_back(e.touchPhase); });
    using Kind = engine::PointerEvent::Kind;
    world.RunFrame(0.016f);  // the component starts
    world.RunFrame(0.016f, Pointers({{Kind::Down, 0, {10.0f, 10.0f}}}));
    world.RunFrame(0.016f);
    world.RunFrame(0.016f, Pointers({{Kind::Move, 0, {20.0f, 10.0f}}}));
    world.RunFrame(0.016f, Pointers({{Kind::Up, 0, {20.0f, 10.0f}}}));
    world.RunFrame(0.016f);
    using P = engine::TouchPhase;
    EXPECT_EQ(phases, (std::vector<P>{P::Began, P::Stationary, P::Moved, P::Ended}));
    EXPECT_EQ(input.lastMousePosition, (Vector2{20.0f, 10.0f}));
    EXPECT_FALSE(input.mouseIsDown);

    phases.clear();
    // Press and release arrive in the same frame, yet both phases must be reported, in order and
    // with no Stationary between them. The two extra frames leave room for a late or repeated
    // phase to show up.
    world.RunFrame(0.016f, Pointers({{Kind::Down, 0, {1.0f, 1.0f}}, {Kind::Up, 0, {1.0f, 1.0f}}}));  // a quick click
    world.RunFrame(0.016f);
    world.RunFrame(0.016f);
    EXPECT_EQ(phases, (std::vector<P>{P::Began, P::Ended}));
}

// The first frame reports the starting orientation, 1080 by 1920 being portrait, and the second
// stays silent. Swapping the sides reports landscape once over three frames. A square screen has
// no longer side, so the last value stands.
TEST(DeviceOrientation, RaisesOnceForEachTurn) {
    engine::Engine world{engine::ScreenSize{1080, 1920}};
    auto& orientation = GameObject::Create("Orientation").AddComponent<DeviceOrientation>();
    std::vector<std::string> seen;
    orientation.OrientationChangedEvent.AddListener(orientation, [&](std::string o) { seen.push_back(o); });
    world.RunFrame(0.016f);
    world.RunFrame(0.016f);
    world.SetScreenSize({1920, 1080});
    for (int i = 0; i < 3; ++i) world.RunFrame(0.016f);
    world.SetScreenSize({1000, 1000});  // square: no change
    world.RunFrame(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"portrait", "landscape"}));
    EXPECT_EQ(orientation.currentOrientation(), "landscape");
}

}  // namespace
