/*
 * Checks references that read as empty once their target is destroyed, and that are redirected
 * when an object tree is copied. The destruction tests run the same checks for each way an object
 * can end: at once, at the end of a frame, or through a scene load. The copy tests build a small
 * tree whose parts point at each other and at an object outside it, instantiate it, and compare
 * addresses. The remaining tests cover delayed destruction, removal of a lone component,
 * comparison and reassignment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "support/EngineFrames.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testing_support::RunFrames;

// A plain interface with no engine base class, so a reference can be tried through a type that
// isn't itself a component.
class ISteerable {
public:
    virtual ~ISteerable() = default;
    virtual int Heading() const = 0;
};

class Wheel;

// The parts of a prefab pointing at each other and at something outside it.
class Car : public engine::ComponentOf<Car>, public ISteerable {
public:
    // When a car is copied, the references into its own tree must move to the copy: the wheel
    // fields, self and steering. The road lies outside the tree and must stay as it is.
    Ref<GameObject> wheelObject;
    Ref<Wheel> frontWheel;
    std::vector<Ref<Wheel>> wheels;
    Ref<Car> self;
    Ref<ISteerable> steering;
    Ref<GameObject> road;
    // Filled in by Awake, and left empty if no front wheel was set by then.
    std::string wheelParentAtAwake;
    int Heading() const override { return 90; }

protected:
    // Defined further down, because its body needs the full Wheel type, which in turn holds a
    // reference to Car.
    void Awake() override;
};

class Wheel : public engine::ComponentOf<Wheel> {
public:
    Ref<Car> car;
};

void Car::Awake() {
    // A car added to an active object wakes before anyone can set its wheel, so the reference is
    // still empty then. On a copy of an inactive car the references are in place first, so the
    // name gets filled.
    if (frontWheel) wheelParentAtAwake = frontWheel->gameObject().Parent()->Name();
}

enum class Ending { Immediately, AtFrameEnd, BySceneLoad };

struct DestroyCase {
    const char* name;
    Ending ending;
};
// Found by the test framework through the argument's type, so a failing case is reported by name.
void PrintTo(const DestroyCase& c, std::ostream* out) { *out << c.name; }

class RefDestroyTest : public ::testing::TestWithParam<DestroyCase> {
protected:
    RefDestroyTest() {
        engine.RegisterScene("scene1", [](engine::Scene&) { GameObject::Create("Fresh"); });
    }
    // Makes sure the object is destroyed by the time it returns. A scheduled destruction needs a
    // frame to take effect. The scene load ignores the argument, since it clears everything in the
    // old scene.
    void End(GameObject& object) {
        switch (GetParam().ending) {
            case Ending::Immediately: GameObject::DestroyImmediate(object); break;
            case Ending::AtFrameEnd:
                GameObject::Destroy(object);
                RunFrames(engine, 1);
                break;
            case Ending::BySceneLoad: engine::SceneManager::LoadScene("scene1"); break;
        }
    }

    engine::Engine engine;
};

TEST_P(RefDestroyTest, ReferencesToTheObjectAndItsPartsReadEmpty) {
    GameObject& car = GameObject::Create("Car");
    Car& body = car.AddComponent<Car>();
    Wheel& wheel = GameObject::Create("Wheel", &car).AddComponent<Wheel>();
    const Ref<GameObject> object = car;
    const Ref<Car> component = body;
    const Ref<Wheel> child = wheel;
    // The reference is made from the component but typed as its interface, so it has to follow the
    // component's lifetime through another type.
    const Ref<ISteerable> face = body;
    ASSERT_EQ(object.Get(), &car);
    ASSERT_EQ(face->Heading(), 90);

    End(car);  // the last owner lets go: the memory is freed, the reads must not touch it

    EXPECT_EQ(object, nullptr);
    EXPECT_FALSE(component);
    EXPECT_EQ(child.Get(), nullptr);
    EXPECT_TRUE(face.IsEmpty());
    EXPECT_EQ(component.TargetObject(), nullptr);
}

TEST_P(RefDestroyTest, ReadsEmptyWhileSomethingStillHoldsTheDestroyedTarget) {
    GameObject& car = GameObject::Create("Car");
    // These shared pointers keep the memory alive after destruction. Expiry of the memory can't
    // empty the references here, so they have to notice that the target is marked destroyed.
    const std::shared_ptr<GameObject> held = car.Handle().lock();
    const std::shared_ptr<Car> heldBody = car.AddComponent<Car>().WeakSelf<Car>().lock();
    const Ref<GameObject> object = car;
    const Ref<Car> component = *heldBody;

    End(car);

    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
}

// The last argument turns each case into a test name suffix, which has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Endings, RefDestroyTest,
                         ::testing::Values(DestroyCase{"Immediately", Ending::Immediately},
                                           DestroyCase{"AtFrameEnd", Ending::AtFrameEnd},
                                           DestroyCase{"BySceneLoad", Ending::BySceneLoad}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ref, ScheduledDestructionLeavesTheTargetReadableUntilItHappens) {
    engine::Engine engine;
    GameObject& car = GameObject::Create("Car");
    const Ref<Car> body = car.AddComponent<Car>();
    // The checks come after 30 and after 70 frames, on either side of the one-second delay.
    GameObject::Destroy(car, 1.0f);
    RunFrames(engine, 30);
    EXPECT_TRUE(body);
    RunFrames(engine, 40);
    EXPECT_FALSE(body);
}

TEST(Ref, RemovingOnlyTheComponentEmptiesItsReferences) {
    engine::Engine engine;
    GameObject& car = GameObject::Create("Car");
    Car& body = car.AddComponent<Car>();
    const Ref<Car> component = body;
    const Ref<GameObject> object = car;
    // Takes just the component, at the end of the frame; its object lives on and the reference to
    // it still reads.
    GameObject::Destroy(body);
    RunFrames(engine, 1);
    EXPECT_FALSE(component);
    EXPECT_EQ(object.Get(), &car);
}

TEST(Ref, CopiesCompareByTargetAndFollowReassignment) {
    engine::Engine engine;
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    Ref<GameObject> a = first;
    const Ref<GameObject> b = a;
    EXPECT_EQ(a, b);
    // Pointing a at another object leaves b, copied from it earlier, on the first.
    a = &second;
    EXPECT_NE(a, b);
    EXPECT_EQ(a, &second);
    a = nullptr;
    EXPECT_EQ(a, Ref<GameObject>{});

    // Two references to a destroyed target and an empty one are all alike.
    const Ref<GameObject> c = second;
    GameObject::DestroyImmediate(second);
    EXPECT_EQ(c, a);
}

TEST(Ref, AComponentNoObjectOwnsReadsEmpty) {
    engine::Engine engine;
    // Lives on the stack and belongs to no object, so a reference to it reads empty even while it
    // exists.
    Car loose;
    const Ref<Car> ref = loose;
    EXPECT_FALSE(ref);
}

class InstantiateRefsTest : public ::testing::Test {
protected:
    // Builds Road, Car and Wheel as a chain, then links them. Deactivating the car last makes its
    // copies start inactive, so a test chooses when they wake.
    InstantiateRefsTest() {
        GameObject& road = GameObject::Create("Road");
        prefab = &GameObject::Create("Car", &road);
        Car& body = prefab->AddComponent<Car>();
        GameObject& wheelObject = GameObject::Create("Wheel", prefab);
        Wheel& wheel = wheelObject.AddComponent<Wheel>();
        wheel.car = body;
        body.wheelObject = wheelObject;
        body.frontWheel = wheel;
        // The same wheel twice, to show that each element of a vector is redirected, not just the
        // first.
        body.wheels = {Ref<Wheel>(wheel), Ref<Wheel>(wheel)};
        body.self = body;
        body.steering = body;
        body.road = road;
        prefab->SetActive(false);
    }

    engine::Engine engine;
    GameObject* prefab = nullptr;
};

TEST_F(InstantiateRefsTest, ReferencesInsideTheTreePointAtTheCopy) {
    GameObject& copy = GameObject::Instantiate(*prefab, prefab->Parent());
    copy.SetActive(true);
    const Car& body = *copy.GetComponent<Car>();
    GameObject& wheelObject = copy.Child(0);
    Wheel* wheel = wheelObject.GetComponent<Wheel>();

    EXPECT_EQ(body.wheelObject.Get(), &wheelObject);
    EXPECT_EQ(body.frontWheel.Get(), wheel);
    ASSERT_EQ(body.wheels.size(), 2u);
    EXPECT_EQ(body.wheels[0].Get(), wheel);
    EXPECT_EQ(body.wheels[1].Get(), wheel);
    EXPECT_EQ(body.self.Get(), &body);
    // The cast gives the address of the interface part, which may differ from that of the car as a
    // whole.
    EXPECT_EQ(body.steering.Get(), static_cast<const ISteerable*>(&body));
    EXPECT_EQ(wheel->car.Get(), &body);
    // Awake already sees the copy's own parts.
    EXPECT_EQ(body.wheelParentAtAwake, "Car(Clone)");
}

TEST_F(InstantiateRefsTest, ReferencesOutsideTheTreeAndTheOriginalStayAsTheyAre) {
    const Car& original = *prefab->GetComponent<Car>();
    GameObject& copy = GameObject::Instantiate(*prefab);

    EXPECT_EQ(copy.GetComponent<Car>()->road.Get(), prefab->Parent());
    EXPECT_EQ(original.self.Get(), &original);
    EXPECT_EQ(original.wheelObject.Get(), &prefab->Child(0));
    EXPECT_EQ(prefab->Child(0).GetComponent<Wheel>()->car.Get(), &original);
}

TEST_F(InstantiateRefsTest, ACopyOfACopyPointsAtItself) {
    GameObject& first = GameObject::Instantiate(*prefab);
    GameObject& second = GameObject::Instantiate(first);
    // With the first copy gone, any reference in the second that still pointed into it would read
    // empty.
    GameObject::DestroyImmediate(first);
    const Car& body = *second.GetComponent<Car>();
    EXPECT_EQ(body.frontWheel.Get(), second.Child(0).GetComponent<Wheel>());
    EXPECT_EQ(body.self.Get(), &body);
}

}  // namespace
