/*
 * Tests scrolling and automatic layout by comparing positions in pixels. The scroll tests share
 * one list view and feed it pointer events, one engine frame each, or wheel steps sent straight to
 * the dispatcher; they then check the content's anchored y, which runs from 0 at the top to 600 at
 * the bottom. The layout tests run no frames: they build a parent with children, force a rebuild
 * and read the boxes.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::PointerEvent;
using engine::Vector2;
using engine::ui::ScrollRect;

// A 300 × 400 list view at (100, 200) whose content (1000 high, pivot at its top) starts
// scrolled to the top.
class ScrollTest : public uitest::UiFixture {
protected:
    ScrollTest() {
        engine::GameObject& view = Box("View", {100, 200}, {300, 400});
        view.AddComponent<engine::ui::Mask>();
        scroll = &view.AddComponent<ScrollRect>();
        engine::GameObject& contentObject = engine::ui::CreateUiObject("Content", &view);
        content = &engine::ui::RectOf(contentObject);
        // Anchored to the view's top edge and stretched across it, the content is as wide as the
        // view, 300 plus a size delta of 0. With the pivot on that edge too, an anchored y of 0
        // lines up the tops and a positive y moves the content up.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(*content);
    }

    // Drags finger 0 from one point to another in steps, one frame each, and lifts there.
    void Drag(Vector2 from, Vector2 to, int steps = 10) {
        Pointer(PointerEvent::Kind::Down, from);
        for (int i = 1; i <= steps; ++i) {
            Pointer(PointerEvent::Kind::Move, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
    }
    // Drag leaves the finger down after its last move, so a test can read the position mid-drag
    // before ending the gesture here.
    void Lift(Vector2 at) { Pointer(PointerEvent::Kind::Up, at); }
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollTest, ReportsSizesAndNormalisedPosition) {
    EXPECT_EQ(scroll->ViewportSize(), Vector2(300, 400));
    EXPECT_EQ(scroll->ContentSize(), Vector2(300, 1000));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    // The range is content minus viewport, 1000 - 400 = 600, and the normalised value counts from
    // the bottom: 0 gives y = 600, 0.5 gives 300.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 600.0f, 1e-3f);  // bottom end in view
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 1e-3f);
}

TEST_F(ScrollTest, DraggingUpMovesTheContentWithTheFinger) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({250, 300}, {250, 450});
    // The first step (15 pixels, past the 10-pixel threshold) only decides that this is a drag.
    EXPECT_NEAR(content->AnchoredPosition().y, 135.0f, 1e-3f);
    EXPECT_TRUE(scroll->IsDragging());
}

TEST_F(ScrollTest, ClampedListStopsHardAtItsEnd) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({250, 500}, {250, 250});  // pulls the top end down, past the top
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    Lift({250, 250});
    Settle(30);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollTest, ElasticListStretchesLessThanTheFingerAndSpringsBack) {
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    Drag({250, 500}, {250, 300});  // 200 pixels past the top, 190 after the threshold
    const float stretched = content->AnchoredPosition().y;
    // The stretch is bounded, not pinned to a value: the list must visibly give way, yet by less
    // than the finger moved.
    EXPECT_LT(stretched, -20.0f);
    EXPECT_GT(stretched, -190.0f);
    Lift({250, 300});
    Settle(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, WheelScrollsTheListUnderTheMouse) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    ScrollRect::DispatchWheel({250, 400}, {0, -2});  // down, toward the end
    // A delta of -2 moves the list 80, so 40 per unit; the 5 back up would reach 80 - 200 = -120
    // without the clamp.
    EXPECT_NEAR(content->AnchoredPosition().y, 80.0f, 1e-3f);
    ScrollRect::DispatchWheel({250, 400}, {0, 5});  // back up, clamped at the top
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    // A downward delta would move the list from the top if this point counted; an upward one would
    // be clamped and prove nothing.
    ScrollRect::DispatchWheel({20, 20}, {0, -2});  // outside the view
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollTest, DragThatStartsOnAButtonScrollsAndDoesNotClick) {
    int clicks = 0;
    engine::GameObject& row = Box("Row", {120, 450}, {260, 80}, &content->gameObject());
    row.AddComponent<engine::ui::Button>().OnClick().AddListener([&] { ++clicks; });
    // Steps of 8 pixels cross the drag threshold on the second one. The row moves along with the
    // finger, so the release at 560 is still over it and only the drag can hold back the click.
    Drag({250, 480}, {250, 560});
    Lift({250, 560});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->AnchoredPosition().y, 50.0f);

    // The row's centre is read once but the tap takes two frames, so any glide left from the
    // release must end first.
    scroll->StopMovement();
    Settle(2);
    Tap(engine::ui::WorldBounds(engine::ui::RectOf(row)).Center());  // a plain tap on the moved row still clicks
    EXPECT_EQ(clicks, 1);
}

class LayoutTest : public uitest::UiFixture {};

TEST_F(LayoutTest, VerticalGroupStacksChildrenInsideItsPadding) {
    engine::GameObject& list = Box("List", {0, 0}, {300, 500});
    auto& group = list.AddComponent<engine::ui::VerticalLayoutGroup>();
    group.SetPadding({10, 20, 30, 40});  // left, right, top, bottom
    group.SetSpacing(5);
    std::vector<engine::RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& row = engine::ui::CreateUiObject("Row" + std::to_string(i), &list);
        rows.push_back(&engine::ui::RectOf(row));
        rows.back()->SetSizeDelta({100, 50});
    }
    engine::GameObject& hidden = engine::ui::CreateUiObject("Hidden", &list);
    hidden.SetActive(false);  // inactive children take no room

    group.ForceRebuild();
    // World boxes: the list spans (0,0)-(300,500); rows start 30 below its top, 10 from its left.
    for (int i = 0; i < 3; ++i) {
        const engine::Rect box = engine::ui::WorldBounds(*rows[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(box.x, 10.0f, 1e-3f) << i;
        // Row tops fall at 470, 415 and 360, each step being a height of 50 plus the spacing of 5.
        EXPECT_NEAR(box.YMax(), 500.0f - 30.0f - static_cast<float>(i) * 55.0f, 1e-3f) << i;
        EXPECT_NEAR(box.height, 50.0f, 1e-3f) << i;
    }
    EXPECT_EQ(group.PreferredSize(), Vector2(130, 30 + 3 * 50 + 2 * 5 + 40));

    // The first flag of each pair governs width: rows give up their own 100 for 300 - 10 - 20 =
    // 270.
    group.SetChildControl(true, false);
    group.SetChildForceExpand(true, false);
    group.ForceRebuild();
    EXPECT_NEAR(rows[0]->Size().x, 270.0f, 1e-3f);  // the width between the paddings
}

TEST_F(LayoutTest, FitterGrowsAListToItsRowsAndGridFillsRows) {
    // A starting height of 10 is too small for even one row, so the 190 expected below has to come
    // from the fitter.
    engine::GameObject& list = Box("List", {0, 0}, {300, 10});
    list.AddComponent<engine::ui::VerticalLayoutGroup>().SetSpacing(10);
    list.AddComponent<engine::ui::ContentSizeFitter>().SetFit(engine::ui::ContentSizeFitter::FitMode::Unconstrained,
                                                               engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) engine::ui::RectOf(engine::ui::CreateUiObject("Row", &list)).SetSizeDelta({100, 40});
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(list));
    EXPECT_NEAR(engine::ui::RectOf(list).Size().y, 4 * 40 + 3 * 10, 1e-3f);

    engine::GameObject& grid = Box("Grid", {0, 500}, {330, 400});
    auto& cells = grid.AddComponent<engine::ui::GridLayoutGroup>();
    cells.SetCellSize({100, 100});
    cells.SetSpacing({10, 10});
    std::vector<engine::RectTransform*> items;
    for (int i = 0; i < 4; ++i) items.push_back(&engine::ui::RectOf(engine::ui::CreateUiObject("Cell", &grid)));
    cells.ForceRebuild();
    // Three fit in a row of 330; the fourth starts the next row.
    EXPECT_NEAR(engine::ui::WorldBounds(*items[2]).x, 220.0f, 1e-3f);
    // A fourth cell in the first row would end at 430, past the width of 330. It wraps to x = 0,
    // one cell and gap (110) below the grid's top at 500 + 400 = 900.
    EXPECT_NEAR(engine::ui::WorldBounds(*items[3]).x, 0.0f, 1e-3f);
    EXPECT_NEAR(engine::ui::WorldBounds(*items[3]).YMax(), 900.0f - 110.0f, 1e-3f);
}

}  // namespace
