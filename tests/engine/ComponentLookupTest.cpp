// Lookups by type are remembered per object; what they return must follow every change of the
// object's components (added, destroyed at the frame's end or at once), for base classes and
// for interfaces beside Component alike, however many components the object has.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

using engine::ComponentOf;
using engine::GameObject;

class Shape : public engine::Component {};
class Square : public ComponentOf<Square, Shape> {};
class Circle : public ComponentOf<Circle, Shape> {};
class Other : public ComponentOf<Other> {};

class ILabelled {
public:
    virtual ~ILabelled() = default;
    virtual int Label() const = 0;
};
class Tag : public ComponentOf<Tag>, public ILabelled {
public:
    explicit Tag(int label) : label_(label) {}
    int Label() const override { return label_; }

private:
    int label_;
};

std::vector<int> Labels(const GameObject& object) {
    std::vector<int> labels;
    for (const ILabelled* labelled : object.GetComponents<ILabelled>()) labels.push_back(labelled->Label());
    return labels;
}

class ComponentLookupTest : public ::testing::TestWithParam<int> {
protected:
    // The object carries this many unrelated components before the ones under test.
    GameObject& Crowded() {
        GameObject& object = GameObject::Create("crowded");
        for (int i = 0; i < GetParam(); ++i) object.AddComponent<Other>();
        return object;
    }
    engine::Engine world;
};

TEST_P(ComponentLookupTest, FollowsAddedAndDestroyedComponents) {
    GameObject& object = Crowded();
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr);
    Square& square = object.AddComponent<Square>();
    EXPECT_EQ(object.GetComponent<Shape>(), &square);
    EXPECT_EQ(object.GetComponent<Circle>(), nullptr);
    Circle& circle = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square, &circle}));
    EXPECT_EQ(object.GetComponent<Circle>(), &circle);

    GameObject::Destroy(square);
    world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(object.GetComponent<Shape>(), &circle);
    EXPECT_EQ(object.GetComponent<Square>(), nullptr);
}

TEST_P(ComponentLookupTest, FindsInterfacesAndStopsAtDestroyedObjects) {
    GameObject& object = Crowded();
    object.AddComponent<Tag>(1);
    GameObject& child = GameObject::Create("child", &object);
    child.AddComponent<Tag>(2);
    object.AddComponent<Tag>(3);
    EXPECT_EQ(Labels(object), (std::vector<int>{1, 3}));
    EXPECT_EQ(object.GetComponentsInChildren<ILabelled>().size(), 3u);
    EXPECT_EQ(child.GetComponentInParent<ILabelled>()->Label(), 2);

    GameObject::DestroyImmediate(child);
    EXPECT_EQ(object.GetComponentsInChildren<ILabelled>().size(), 2u);
    EXPECT_EQ(object.GetComponentInChildren<Tag>()->Label(), 1);
}

// A few components, and more than a remembered lookup holds.
INSTANTIATE_TEST_SUITE_P(Crowding, ComponentLookupTest, ::testing::Values(0, 70));

}  // namespace
