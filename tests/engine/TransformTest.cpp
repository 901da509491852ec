#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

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
    ExpectNear(child.transform().Position(), {10, 22, 1});
    EXPECT_FLOAT_EQ(child.transform().WorldRotationZ(), 90.0f);
    EXPECT_EQ(child.transform().LossyScale(), (Vector3{2, 2, 1}));

    child.transform().SetPosition({4, 20, 1});
    ExpectNear(child.transform().LocalPosition(), {0, 3, 0});
    ExpectNear(child.transform().InverseTransformPoint(child.transform().Position()), {0, 0, 0});
}

TEST(RectTransform, AnchorsPivotAndCornersInAParentRectangle) {
    engine::Engine world;
    GameObject& canvas = GameObject::Create("Canvas");
    auto& canvasRect = canvas.AddComponent<engine::RectTransform>();
    canvasRect.SetSizeDelta({1080, 1920});
    canvas.transform().SetPosition({540, 960});

    GameObject& bar = GameObject::Create("TopBar", &canvas);
    auto& rect = bar.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});  // stretched along the top edge
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 200});
    rect.SetAnchoredPosition({0, 0});

    EXPECT_EQ(rect.Size(), (Vector2{1080, 200}));
    const auto corners = rect.GetWorldCorners();
    ExpectNear(corners[0], {0, 1720, 0});
    ExpectNear(corners[2], {1080, 1920, 0});
    EXPECT_TRUE(rect.Contains({540, 1800}));
    EXPECT_FALSE(rect.Contains({540, 1700}));

    rect.SetAnchoredPosition({0, -100});
    ExpectNear(rect.GetWorldCorners()[1], {0, 1820, 0});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, -100}));
}

}  // namespace
