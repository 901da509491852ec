// A canvas lays out again only after something its layout reads has changed. For each kind of
// change, the frames after it must place the tree as a canvas laid out every frame does, and
// the change must have moved something (else the case proves nothing).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiObject.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::ContentSizeFitter;
using engine::ui::CreateUiObject;
using engine::ui::RectOf;

struct Placed {
    std::string name;
    Vector2 size;
    engine::Vector3 position;
    bool operator==(const Placed&) const = default;
};

void Collect(GameObject& node, std::vector<Placed>& out) {
    out.push_back({node.Name(), RectOf(node).Size(), node.transform().LocalPosition()});
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), out);
}

// A list across the canvas that fits its rows' height: a wrapped text row, a row of a set
// height, a plain row, a row holding a horizontal group of two cells and a row left out.
struct ListTree {
    explicit ListTree(GameObject& canvas)
        : list(CreateUiObject("List", &canvas)),
          text(CreateUiObject("Text", &list).AddComponent<engine::ui::Text>()),
          element(CreateUiObject("Tall", &list).AddComponent<engine::ui::LayoutElement>()),
          plain(CreateUiObject("Plain", &list)),
          cells(CreateUiObject("Cells", &list)),
          aside(CreateUiObject("Aside", &list).AddComponent<engine::ui::LayoutElement>()),
          group(list.AddComponent<engine::ui::VerticalLayoutGroup>()),
          fitter(list.AddComponent<ContentSizeFitter>()) {
        RectOf(list).SetAnchors({0, 0.5f}, {1, 0.5f});
        RectOf(list).SetSizeDelta({-240, 10});  // 300 wide on the 540 screen
        group.SetChildControl(true, true);
        group.SetSpacing(4);
        fitter.SetFit(ContentSizeFitter::FitMode::Unconstrained, ContentSizeFitter::FitMode::PreferredSize);
        text.SetText("a few words");
        element.SetPreferredHeight(80);
        RectOf(plain).SetSizeDelta({50, 30});
        cells.AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(6);
        for (const char* name : {"Left", "Right"}) RectOf(CreateUiObject(name, &cells)).SetSizeDelta({40, 20});
        aside.SetIgnoreLayout(true);
        RectOf(aside.gameObject()).SetSizeDelta({60, 45});
    }

    GameObject& list;
    engine::ui::Text& text;
    engine::ui::LayoutElement& element;
    GameObject& plain;
    GameObject& cells;
    engine::ui::LayoutElement& aside;
    engine::ui::VerticalLayoutGroup& group;
    ContentSizeFitter& fitter;
};

struct Change {
    const char* name;
    std::function<void(ListTree&)> apply;
    bool movesSomething = true;  // false: the layout puts back what the change moved
};
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// The placements after each of a few frames following the change, the first entry from before
// it; with everyFrame, every canvas is told to lay out every frame, as if everything changed.
std::vector<std::vector<Placed>> Play(const Change& change, bool everyFrame) {
    engine::Engine world;
    GameObject& canvas = CreateUiObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    ListTree tree(canvas);
    auto frame = [&] {
        if (everyFrame) world.MarkLayoutChanged();
        world.RunFrame(1.0f / 60.0f);
        std::vector<Placed> placed;
        Collect(canvas, placed);
        return placed;
    };
    for (int i = 0; i < 3; ++i) frame();
    std::vector<std::vector<Placed>> frames{frame()};
    change.apply(tree);
    for (int i = 0; i < 3; ++i) frames.push_back(frame());
    return frames;
}

class CanvasLayoutTest : public ::testing::TestWithParam<Change> {};

TEST_P(CanvasLayoutTest, FramesAfterAChangeLayOutAsIfLaidOutEveryFrame) {
    const auto asPlayed = Play(GetParam(), false);
    const auto everyFrame = Play(GetParam(), true);
    ASSERT_EQ(asPlayed.size(), everyFrame.size());
    for (std::size_t i = 1; i < asPlayed.size(); ++i) EXPECT_EQ(asPlayed[i], everyFrame[i]) << "frame " << i << " after";
    EXPECT_EQ(asPlayed.front() != asPlayed.back(), GetParam().movesSomething);
}

const Change kChanges[] = {
    {"TextGrows", [](ListTree& t) { t.text.SetText("a few words, and then a good many more words that wrap"); }},
    {"FontSize", [](ListTree& t) { t.text.SetFontSize(60); }},
    {"PreferredHeight", [](ListTree& t) { t.element.SetPreferredHeight(120); }},
    {"IgnoreLayout", [](ListTree& t) { t.element.SetIgnoreLayout(true); }},
    {"ElementDisabled", [](ListTree& t) { t.aside.SetEnabled(false); }},
    {"RowDeactivated", [](ListTree& t) { t.plain.SetActive(false); }},
    {"RowOrder", [](ListTree& t) { t.plain.SetSiblingIndex(0); }},
    {"RowAdded", [](ListTree& t) { RectOf(CreateUiObject("New", &t.list)).SetSizeDelta({10, 55}); }},
    {"RowDestroyed", [](ListTree& t) { GameObject::DestroyImmediate(t.plain); }},
    {"RowMovedOut", [](ListTree& t) { t.plain.SetParent(t.list.Parent()); }},
    {"RowPushedAside", [](ListTree& t) { t.plain.transform().SetLocalPosition({500, 500, 0}); }, false},
    {"RowLeftOutMoved", [](ListTree& t) { t.aside.transform().SetLocalPosition({20, -30, 0}); }},
    {"CanvasPushedAside", [](ListTree& t) { t.list.Parent()->transform().SetLocalPosition({-80, 40, 0}); }, false},
    {"RowResized", [](ListTree& t) { RectOf(t.cells.Child(0)).SetSizeDelta({40, 90}); }},
    {"PivotMoved", [](ListTree& t) { RectOf(t.plain).SetPivot({0, 0}); }},
    {"ListNarrowed", [](ListTree& t) { RectOf(t.list).SetSizeDelta({-420, 10}); }},
    {"Spacing", [](ListTree& t) { t.group.SetSpacing(30); }},
    {"Padding", [](ListTree& t) { t.group.SetPadding({5, 5, 25, 5}); }},
    {"ForceExpand", [](ListTree& t) { t.group.SetChildForceExpand(true, false); }},
    {"FitterReleased", [](ListTree& t) { t.fitter.SetFit(ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::PreferredSize); }},
    {"ScreenResized", [](ListTree&) { engine::Engine::Current().SetScreenSize({400, 800}); }},
};

INSTANTIATE_TEST_SUITE_P(Changes, CanvasLayoutTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// Only a move the layout would undo (a row of a group, the canvas itself) asks for a layout:
// a car driving across the canvas must not lay the whole canvas out again every frame.
TEST(CanvasLayoutMoveTest, OnlyAMoveOfWhatALayoutPlacesLaysTheCanvasOutAgain) {
    struct Case {
        const char* name;
        std::function<GameObject&(ListTree&)> moved;
        bool laysOut;
    };
    const Case cases[] = {
        {"a row of the list", [](ListTree& t) -> GameObject& { return t.plain; }, true},
        {"a cell of a row's own group", [](ListTree& t) -> GameObject& { return t.cells.Child(0); }, true},
        {"the canvas", [](ListTree& t) -> GameObject& { return *t.list.Parent(); }, true},
        {"a rectangle on the canvas outside any group",
         [](ListTree& t) -> GameObject& { return CreateUiObject("Car", t.list.Parent()); }, false},
        {"a rectangle inside a row without a group",
         [](ListTree& t) -> GameObject& { return CreateUiObject("Badge", &t.plain); }, false},
        {"an object without a rectangle", [](ListTree& t) -> GameObject& {
             GameObject& plain = GameObject::Create("Marker");
             plain.SetParent(&t.list);
             return plain;
         }, false},
    };
    for (const Case& c : cases) {
        engine::Engine world;
        GameObject& canvas = CreateUiObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        ListTree tree(canvas);
        GameObject& moved = c.moved(tree);
        for (int i = 0; i < 3; ++i) world.RunFrame(1.0f / 60.0f);
        const std::uint64_t settled = world.LayoutVersion();
        moved.transform().SetLocalPosition(moved.transform().LocalPosition() + engine::Vector3{7, 3, 0});
        EXPECT_EQ(world.LayoutVersion() != settled, c.laysOut) << c.name;
    }
}

}  // namespace

namespace {

// A portrait screen resized to any shape: the expanding scaler keeps the whole reference on the
// canvas, and rectangles anchored to its corners and edges follow them, nothing cut off.
TEST(CanvasResizeTest, AnExpandingCanvasKeepsThePortraitReferenceAndItsAnchors) {
    engine::Engine world;
    GameObject& root = CreateUiObject("Canvas");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetScreenMatchMode(engine::ui::CanvasScaler::ScreenMatchMode::Expand);
    canvas.Refresh(true);
    GameObject& corner = CreateUiObject("TopRight", &root);
    engine::ui::Place(RectOf(corner), {1, 1}, {-30, -30}, {300, 100});
    GameObject& bar = CreateUiObject("BottomBar", &root);
    engine::ui::Stretch(RectOf(bar), 0, 0, 1700, 0);
    GameObject& label = CreateUiObject("Label", &bar);
    engine::ui::Place(RectOf(label), {1, 0.5f}, {-20, 0}, {100, 50});

    struct Shape {
        int width;
        int height;
    };
    for (const Shape shape : {Shape{960, 540}, Shape{540, 1200}, Shape{1080, 1920}, Shape{540, 960}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        world.SetScreenSize({shape.width, shape.height});
        world.RunFrame(1.0f / 60.0f);
        const Vector2 size = RectOf(root).Size();
        EXPECT_GE(size.x, 1080.0f - 0.5f);
        EXPECT_GE(size.y, 1920.0f - 0.5f);
        const auto cornerAt = RectOf(corner).GetWorldCorners();  // top right, 30 units in
        const float unit = static_cast<float>(shape.width) / size.x;
        EXPECT_NEAR(cornerAt[2].x, static_cast<float>(shape.width) - 30.0f * unit, 0.5f);
        EXPECT_NEAR(cornerAt[2].y, static_cast<float>(shape.height) - 30.0f * unit, 0.5f);
        const auto labelAt = RectOf(label).GetWorldCorners();  // the bar's right end, 20 units in
        EXPECT_NEAR(labelAt[2].x, static_cast<float>(shape.width) - 20.0f * unit, 0.5f);
        EXPECT_GE(labelAt[0].y, 0.0f);
    }
}

}  // namespace
