// Taps on things in the world: a ray from the street camera through a screen point, cast into
// the colliders as they stand in this frame.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Screen.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::BoxCollider2D;
using engine::ui::CircleCollider2D;
using engine::ui::Physics2D;

// A 540 × 960 screen looking at the street through a camera at (10, 2) showing 10 units of
// height: 96 pixels per unit, so the screen centre (270, 480) is world (10, 2).
class RaycastTest : public ::testing::Test {
protected:
    RaycastTest() {
        GameObject& eye = GameObject::Create("WorldCamera");
        eye.transform().SetPosition({10, 2, -10});
        camera = &eye.AddComponent<engine::ui::Camera>();
    }

    // The name of the object whose collider a tap at this screen point hits, or "".
    std::string TapHits(Vector2 screen) const {
        const engine::ui::Ray ray = camera->ScreenPointToRay(screen);
        const engine::ui::RaycastHit2D hit = Physics2D::Raycast(ray.origin.XY(), ray.direction.XY());
        return hit ? hit.collider->gameObject().Name() : "";
    }
    static Vector2 Screen(Vector2 world) { return {270 + (world.x - 10) * 96, 480 + (world.y - 2) * 96}; }

    static GameObject& Car(const std::string& name, Vector3 at, Vector2 size) {
        GameObject& car = GameObject::Create(name);
        car.transform().SetPosition(at);
        car.AddComponent<BoxCollider2D>().SetSize(size);
        return car;
    }

    engine::Engine engine;
    engine::ui::Camera* camera = nullptr;
};

TEST_F(RaycastTest, CameraRayGoesThroughTheWorldPointUnderTheScreenPoint) {
    const engine::ui::Ray ray = camera->ScreenPointToRay({270 + 96, 480 - 192});
    EXPECT_FLOAT_EQ(ray.origin.x, 11.0f);
    EXPECT_FLOAT_EQ(ray.origin.y, 0.0f);
    EXPECT_FLOAT_EQ(ray.origin.z, -10.0f);
    EXPECT_EQ(ray.direction.XY(), Vector2{});
    EXPECT_FLOAT_EQ(ray.direction.z, 1.0f);
    EXPECT_FLOAT_EQ(ray.GetPoint(4).z, -6.0f);
}

TEST_F(RaycastTest, TapHitsTheColliderUnderItsShape) {
    // A long car turned by 45°: its bounding box is much larger than the car itself.
    GameObject& turned = Car("Turned", {6, 2, 0}, {4, 0.5f});
    turned.transform().SetLocalEulerAngles({0, 0, 45});
    // A round gift with an offset, on a scaled object: radius 0.5 × 2 = 1 around (14, 3).
    GameObject& gift = GameObject::Create("Gift");
    gift.transform().SetPosition({13, 2, 0});
    gift.transform().SetLocalScale({2, 2, 1});
    auto& round = gift.AddComponent<CircleCollider2D>();
    round.SetOffset({0.5f, 0.5f});

    const struct {
        Vector2 world;
        const char* hits;
    } cases[] = {
        {{6, 2}, "Turned"},         // its centre
        {{7.2f, 3.2f}, "Turned"},   // along its turned axis
        {{7.2f, 0.8f}, ""},         // inside its bounding box, off the car
        {{14, 3}, "Gift"},          // the offset centre
        {{14.9f, 3}, "Gift"},       // inside the scaled radius
        {{13.1f, 2.1f}, ""},        // the object's own origin is outside its circle
        {{10, 2}, ""},              // empty street
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TapHits(Screen(c.world)), c.hits) << "at " << c.world.x << ", " << c.world.y;
    }
}

TEST_F(RaycastTest, OverlappingCollidersFollowThePointQueryOrder) {
    GameObject& far = Car("Far", {10, 2, 1}, {6, 6});
    Car("Lower", {10, 2, 0}, {2, 2});
    GameObject& later = Car("Later", {10, 2, 0}, {2, 2});
    GameObject& off = Car("Off", {10, 2, -1}, {2, 2});
    off.SetActive(false);
    GameObject& disabled = Car("Disabled", {10, 2, -1}, {2, 2});
    disabled.GetComponent<BoxCollider2D>()->SetEnabled(false);

    const Vector2 centre{270, 480};
    ASSERT_NE(Physics2D::OverlapPoint({10, 2}), nullptr);
    EXPECT_EQ(TapHits(centre), Physics2D::OverlapPoint({10, 2})->gameObject().Name());
    EXPECT_EQ(TapHits(centre), "Later");
    later.SetActive(false);
    EXPECT_EQ(TapHits(centre), "Lower");
    far.transform().SetPosition({10, 2, -0.5f});  // now nearest the camera
    EXPECT_EQ(TapHits(centre), "Far");
}

// Drives to the left as street traffic does.
class Drive : public engine::ComponentOf<Drive> {
protected:
    void Update() override {
        transform().SetPosition(transform().Position() + Vector3{-3.0f * engine::Time::DeltaTime(), 0, 0});
    }
};

TEST_F(RaycastTest, TapFindsAMovingCarWhereItIsInThisFrame) {
    GameObject& car = Car("Car", {12, 2, 0}, {1, 1});
    car.AddComponent<Drive>();
    for (int frame = 0; frame < 60; ++frame) engine.RunFrame(1.0f / 60.0f);  // 3 units to the left

    const float now = car.transform().Position().x;
    ASSERT_LT(now, 10.5f);  // well clear of where it started
    EXPECT_EQ(TapHits(Screen({12, 2})), "");
    EXPECT_EQ(TapHits(Screen({now, 2})), "Car");
}

TEST_F(RaycastTest, RayAlongTheStreetMeetsTheNearestEntryWithinItsLength) {
    Car("Box", {5, 0, 0}, {2, 2});  // entered at x = 4
    GameObject& wheel = GameObject::Create("Wheel");
    wheel.transform().SetPosition({9, 0, -5});  // nearer the camera, but further along the ray
    wheel.AddComponent<CircleCollider2D>().SetRadius(1);

    const engine::ui::RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});  // direction need not be a unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().Name(), "Box");
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_FLOAT_EQ(hit.point.x, 4.0f);

    const engine::ui::RaycastHit2D back = Physics2D::Raycast({12, 0}, {-1, 0});
    ASSERT_TRUE(back);
    EXPECT_EQ(back.collider->gameObject().Name(), "Wheel");
    EXPECT_FLOAT_EQ(back.distance, 2.0f);

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.5f));         // too short
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));              // away from everything
    EXPECT_FALSE(Physics2D::Raycast({0, 3}, {1, 0}));               // passes above
    const engine::ui::RaycastHit2D inside = Physics2D::Raycast({5, 0.5f}, {1, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->gameObject().Name(), "Box");
    EXPECT_FLOAT_EQ(inside.distance, 0.0f);
}

}  // namespace

namespace {

// Trigger contacts between round and box shapes: the boxes around two shapes may meet while
// the shapes do not (a ball off a box's corner, two balls on a diagonal).
TEST(ColliderOverlapTest, ShapesMeetOnlyWhereTheyTouch) {
    struct Case {
        const char* name;
        bool firstRound;
        Vector3 secondAt;
        bool secondRound;
        bool meet;
    };
    // The first shape sits at the origin: a unit ball (radius 1) or a 2 × 2 box.
    const Case cases[] = {
        {"boxes side by side", false, {1.9f, 0, 0}, false, true},
        {"boxes apart", false, {2.1f, 0, 0}, false, false},
        {"balls touching", true, {1.9f, 0, 0}, true, true},
        {"balls on a diagonal, boxes meeting", true, {1.6f, 1.6f, 0}, true, false},
        {"ball off a box's corner", false, {1.8f, 1.8f, 0}, true, false},
        {"ball on a box's side", false, {1.9f, 0.5f, 0}, true, true},
        {"box off a ball's rim", true, {1.8f, 1.8f, 0}, false, false},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        auto shape = [](const char* name, Vector3 at, bool round) -> engine::ui::Collider2D& {
            GameObject& object = GameObject::Create(name);
            object.transform().SetPosition(at);
            if (round) {
                CircleCollider2D& ball = object.AddComponent<CircleCollider2D>();
                ball.SetRadius(1);
                return ball;
            }
            BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
            box.SetSize({2, 2});
            return box;
        };
        engine::ui::Collider2D& first = shape("first", {0, 0, 0}, c.firstRound);
        engine::ui::Collider2D& second = shape("second", c.secondAt, c.secondRound);
        int contacts = 0;
        first.OnTriggerEnter().AddListener([&contacts](engine::ui::Collider2D&) { ++contacts; });
        engine.RunFrame(0.0f);
        EXPECT_EQ(first.Overlaps(second), c.meet) << c.name;
        EXPECT_EQ(contacts, c.meet ? 1 : 0) << c.name;
    }
}

}  // namespace

namespace {

// A trigger keeps its world shape between frames: every way the shape can change must reach
// the next contact check. Two shapes stand apart for a few frames (their shapes kept), one
// change brings them together, and the very next frame reports the contact.
TEST(ColliderOverlapTest, EveryChangeOfAKeptShapeReachesTheNextContactCheck) {
    struct Pieces {
        GameObject& target;  // a 2 x 2 box at the origin, whose contacts are counted
        GameObject& grandparent;
        GameObject& parent;  // under grandparent
        GameObject& mover;  // under parent, at (4, 0)
        BoxCollider2D& box;  // the mover's, 1 x 1
        CircleCollider2D& ball;  // radius 0.5 at (0, 4), under grandparent
        GameObject& elsewhere;  // a holder at (-2.8, 0)
    };
    struct Case {
        const char* name;
        std::function<void(Pieces&)> change;
        std::function<void(Pieces&)> before = [](Pieces&) {};
    };
    const Case cases[] = {
        {"world position", [](Pieces& p) { p.mover.transform().SetPosition({1.2f, 0, 0}); }},
        {"local position", [](Pieces& p) { p.mover.transform().SetLocalPosition({1.2f, 0, 0}); }},
        {"parent moved", [](Pieces& p) { p.parent.transform().SetLocalPosition({-2.8f, 0, 0}); }},
        {"grandparent moved", [](Pieces& p) { p.grandparent.transform().SetPosition({-2.8f, 0, 0}); }},
        {"own scale", [](Pieces& p) { p.mover.transform().SetLocalScale({6.5f, 1, 1}); }},
        {"parent scaled", [](Pieces& p) { p.parent.transform().SetLocalScale({0.2f, 0.2f, 1}); }},
        {"long box turned", [](Pieces& p) { p.mover.transform().SetLocalEulerAngles({0, 0, 90}); },
         [](Pieces& p) { p.box.SetSize({1, 6.5f}); }},
        {"new parent, local values kept", [](Pieces& p) { p.mover.SetParent(&p.elsewhere, false); }},
        {"values copied", [](Pieces& p) { p.mover.transform().CopyValuesFrom(p.target.transform()); }},
        {"offset", [](Pieces& p) { p.box.SetOffset({-2.8f, 0}); }},
        {"box size", [](Pieces& p) { p.box.SetSize({6.5f, 1}); }},
        {"ball radius", [](Pieces& p) { p.ball.SetRadius(3.5f); }},
    };
    for (const Case& c : cases) {
        engine::Engine engine;
        GameObject& target = GameObject::Create("target");
        target.AddComponent<BoxCollider2D>().SetSize({2, 2});
        GameObject& grandparent = GameObject::Create("grandparent");
        GameObject& parent = GameObject::Create("parent");
        parent.SetParent(&grandparent);
        GameObject& mover = GameObject::Create("mover");
        mover.SetParent(&parent);
        mover.transform().SetPosition({4, 0, 0});
        GameObject& ballObject = GameObject::Create("ball");
        ballObject.SetParent(&grandparent);
        ballObject.transform().SetPosition({0, 4, 0});
        GameObject& elsewhere = GameObject::Create("elsewhere");
        elsewhere.transform().SetPosition({-2.8f, 0, 0});
        Pieces pieces{target, grandparent, parent, mover, mover.AddComponent<BoxCollider2D>(),
                      ballObject.AddComponent<CircleCollider2D>(), elsewhere};
        int contacts = 0;
        target.GetComponent<BoxCollider2D>()->OnTriggerEnter().AddListener([&contacts](engine::ui::Collider2D&) { ++contacts; });
        c.before(pieces);
        for (int i = 0; i < 3; ++i) engine.RunFrame(0.0f);
        ASSERT_EQ(contacts, 0) << c.name;

        c.change(pieces);
        engine.RunFrame(0.0f);
        EXPECT_EQ(contacts, 1) << c.name;
        EXPECT_TRUE(target.GetComponent<BoxCollider2D>()->Overlaps(pieces.box) || pieces.ball.Overlaps(*target.GetComponent<BoxCollider2D>())) << c.name;
    }
}

// A copy of a trigger whose shape was kept stands on a transform of its own: it meets what is
// where the copy stands, not where the original does.
TEST(ColliderOverlapTest, ACopyOfATriggerMeetsWhereTheCopyStands) {
    engine::Engine engine;
    GameObject& target = GameObject::Create("target");
    target.AddComponent<BoxCollider2D>().SetSize({2, 2});
    GameObject& original = GameObject::Create("original");
    original.transform().SetPosition({4, 0, 0});
    original.AddComponent<BoxCollider2D>();
    GameObject& elsewhere = GameObject::Create("elsewhere");
    elsewhere.transform().SetPosition({-2.8f, 0, 0});
    int contacts = 0;
    target.GetComponent<BoxCollider2D>()->OnTriggerEnter().AddListener([&contacts](engine::ui::Collider2D&) { ++contacts; });
    for (int i = 0; i < 3; ++i) engine.RunFrame(0.0f);
    ASSERT_EQ(contacts, 0);

    GameObject& copy = GameObject::Instantiate(original, &elsewhere);  // (1.2, 0) in the world
    engine.RunFrame(0.0f);
    EXPECT_EQ(contacts, 1);
    EXPECT_TRUE(copy.GetComponent<BoxCollider2D>()->Overlaps(*target.GetComponent<BoxCollider2D>()));
}

}  // namespace
