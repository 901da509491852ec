/*
 * Checks the mapping between local and world coordinates through chains of parents, and the layout
 * of rectangles by anchors, pivot and size. Each test builds a small tree, sets local values and
 * compares the resulting world points, or goes the other way. One test runs a table of changes to
 * show that a world position already read is not served stale afterwards. Another covers
 * rectangles whose scale has collapsed to zero.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Compares with a small tolerance, since rotation through sine and cosine rarely gives exact
// values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, WorldPositionFollowsParentsPositionScaleAndRotation) {
    engine::Engine world;
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetLocalPosition({10, 20, 1});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    GameObject& child = GameObject::Create("Child", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then the shift: (1, 0) becomes (2, 0), turned by 90
    // degrees (0, 2), and moved by (10, 20) it lands on (10, 22).
    ExpectNear(child.transform().Position(), {10, 22, 1});
    EXPECT_FLOAT_EQ(child.transform().WorldRotationZ(), 90.0f);
    EXPECT_EQ(child.transform().LossyScale(), (Vector3{2, 2, 1}));

    child.transform().SetPosition({4, 20, 1});
    // The same steps undone: (4, 20) minus (10, 20) is (-6, 0), turned back by 90 degrees (0, 6),
    // and halved (0, 3).
    ExpectNear(child.transform().LocalPosition(), {0, 3, 0});
    ExpectNear(child.transform().InverseTransformPoint(child.transform().Position()), {0, 0, 0});
}

// A grandchild's world point read once (and kept) still follows every later change above it,
// including a move to another parent, and a copy starts from its own chain.
TEST(Transform, AKeptWorldPointFollowsEveryChangeAboveIt) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table capture nothing and get their
        // objects as arguments.
        void (*change)(GameObject& top, GameObject& middle, GameObject& other);
        Vector3 expected;
    };
    // Before a change, the leaf sits at (1, 1) below two parents at the origin. Scaling the middle
    // by (3, 2) therefore gives (3, 2), and turning the top by 90 degrees gives (-1, 1). The move
    // to another parent passes false to keep the local values, so the leaf jumps to (101, 1).
    const Case cases[] = {
        {"top moved", [](GameObject& top, GameObject&, GameObject&) { top.transform().SetLocalPosition({5, 0, 0}); },
         {6, 1, 0}},
        {"top set in the world", [](GameObject& top, GameObject&, GameObject&) { top.transform().SetPosition({0, 7, 0}); },
         {1, 8, 0}},
        {"middle scaled", [](GameObject&, GameObject& middle, GameObject&) { middle.transform().SetLocalScale({3, 2, 1}); },
         {3, 2, 0}},
        {"top turned", [](GameObject& top, GameObject&, GameObject&) { top.transform().SetLocalEulerAngles({0, 0, 90}); },
         {-1, 1, 0}},
        {"middle moved to another parent",
         [](GameObject&, GameObject& middle, GameObject& other) { middle.SetParent(&other, false); }, {101, 1, 0}},
        {"middle's values copied", [](GameObject&, GameObject& middle, GameObject& other) {
             // The middle stays under the top but takes over the other object's local position of
             // 100, which ends at the same point as the move.
             middle.transform().CopyValuesFrom(other.transform());
         }, {101, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine per case, so no objects or positions carry over from the one before.
        engine::Engine world;
        GameObject& top = GameObject::Create("Top");
        GameObject& middle = GameObject::Create("Middle", &top);
        GameObject& leaf = GameObject::Create("Leaf", &middle);
        leaf.transform().SetLocalPosition({1, 1, 0});
        GameObject& other = GameObject::Create("Other");
        other.transform().SetLocalPosition({100, 0, 0});
        // This read matters beyond its check: it makes the leaf work out its world point before
        // the change, so a kept value that wasn't renewed would show up afterwards. The next line
        // does the same for the other parent.
        ExpectNear(leaf.transform().Position(), {1, 1, 0});
        ExpectNear(other.transform().TransformPoint({0, 0, 0}), {100, 0, 0});
        c.change(top, middle, other);
        ExpectNear(leaf.transform().Position(), c.expected);
        // The expected point is the leaf's own origin, so mapping it back must give zero; this
        // checks the inverse direction after the change too.
        ExpectNear(leaf.transform().InverseTransformPoint(c.expected), {0, 0, 0});
        // The copy has the leaf's local values and the same parent, so it has to land on the same
        // world point.
        ExpectNear(GameObject::Instantiate(leaf, &middle).transform().Position(), c.expected);
    }
}

TEST(RectTransform, AnchorsPivotAndCornersInAParentRectangle) {
    engine::Engine world;
    GameObject& canvas = GameObject::Create("Canvas");
    auto& canvasRect = canvas.AddComponent<engine::RectTransform>();
    canvasRect.SetSizeDelta({1080, 1920});
    // Half the size as the position puts the canvas's lower left corner at the origin, so the
    // numbers below can be read straight from that corner.
    canvas.transform().SetPosition({540, 960});

    GameObject& bar = GameObject::Create("TopBar", &canvas);
    auto& rect = bar.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});  // stretched along the top edge
    rect.SetPivot({0.5f, 1});
    // The size is added to the span between the anchors: the width is 1080 + 0, and the height is
    // 0 + 200 because both anchors share the top edge.
    rect.SetSizeDelta({0, 200});
    rect.SetAnchoredPosition({0, 0});

    EXPECT_EQ(rect.Size(), (Vector2{1080, 200}));
    const auto corners = rect.GetWorldCorners();
    // Corner 0 is the lower left. The pivot is on the top edge at 1920, so the bar hangs down to
    // 1920 - 200 = 1720.
    ExpectNear(corners[0], {0, 1720, 0});
    ExpectNear(corners[2], {1080, 1920, 0});
    EXPECT_TRUE(rect.Contains({540, 1800}));
    // 20 units below the bar's lower edge.
    EXPECT_FALSE(rect.Contains({540, 1700}));

    rect.SetAnchoredPosition({0, -100});
    // Corner 1 is the upper left, lowered by 100 from 1920 to 1820.
    ExpectNear(rect.GetWorldCorners()[1], {0, 1820, 0});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, -100}));
}

// A popup shrunk to nothing (scale 0, as a banner after its exit tween) holds no point: its
// collapsed mapping must not send every point of the screen to its pivot.
TEST(RectTransform, ARectangleScaledToNothingContainsNoPoint) {
    engine::Engine world;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta({1080, 1920});
    canvas.transform().SetPosition({540, 960});
    GameObject& banner = GameObject::Create("Banner", &canvas);
    auto& rect = banner.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({900, 190});
    // At full scale the banner covers 90 to 990 across and 865 to 1055 up, so its middle is
    // inside. This shows that the misses below come from the scale alone.
    EXPECT_TRUE(rect.Contains({540, 960}));
    // Either axis at zero is enough to flatten the rectangle, so each is tried alone as well as
    // both together.
    for (const engine::Vector3 scale : {engine::Vector3{0, 0, 1}, engine::Vector3{0, 1, 1}, engine::Vector3{1, 0, 1}}) {
        banner.transform().SetLocalScale(scale);
        // The banner's own pivot, then points off it along one axis, the other, and both.
        for (const Vector2 point : {Vector2{540, 960}, Vector2{540, 300}, Vector2{100, 960}, Vector2{100, 300}}) {
            EXPECT_FALSE(rect.Contains(point)) << scale.x << "x" << scale.y << " at " << point.x << "," << point.y;
        }
    }
}

}  // namespace
