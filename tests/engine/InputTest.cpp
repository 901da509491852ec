/*
 * Feeds the engine hand-made raw pointer input one frame at a time and checks both ends of it: the
 * touch list that code can poll, and the down, up, click and exit calls that reach on-screen
 * targets. The first tests build their own engine and read the touch state after each frame. The
 * fixture's tests place targets, send one pointer event per frame and compare a shared journal of
 * strings, so the receiver and the order of the calls are checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;
using engine::RawInput;
using engine::TouchPhase;
using Kind = engine::PointerEvent::Kind;

RawInput Pointer(Kind kind, int finger, engine::Vector2 at) {
    RawInput input;
    input.pointers.push_back({kind, finger, at});
    return input;
}

TEST(Input, TouchPhasesFollowTheFinger) {
    engine::Engine world;
    const float dt = 1.0f / 60.0f;
    world.RunFrame(dt, Pointer(Kind::Down, 3, {10, 10}));
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 3);
    // With no events in the frame the finger still counts as down, so the touch stays in the list
    // and reads as stationary.
    world.RunFrame(dt);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Stationary);
    world.RunFrame(dt, Pointer(Kind::Move, 3, {15, 12}));
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the last known position: (15, 12) minus (10, 10) gives (5, 2).
    EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, (engine::Vector2{5, 2}));
    world.RunFrame(dt, Pointer(Kind::Up, 3, {15, 12}));
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for the frame of the lift, and the next frame removes it.
    world.RunFrame(dt);
    EXPECT_EQ(engine::Input::TouchCount(), 0);
    EXPECT_EQ(engine::Input::GetTouch(5).fingerId, 0);  // out of range reads as a default touch
}

// A tap quicker than a frame must still be seen as begun, or the street vehicles miss it.
TEST(Input, DownAndUpInOneFrameShowBeganThenEnded) {
    engine::Engine world;
    RawInput tap = Pointer(Kind::Down, 0, {1, 1});
    // Both events arrive in one frame, yet the touch can show one phase per frame. The lift is
    // therefore held over and appears in the next frame, which brings no input of its own.
    tap.pointers.push_back({Kind::Up, 0, {1, 1}});
    tap.backKeyHeld = true;
    world.RunFrame(1.0f / 60.0f, tap);
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(engine::Input::BackKeyHeld());
    world.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Ended);
    // The back key follows each frame's own input, so it reads as released here although the
    // touch's end was carried over.
    EXPECT_FALSE(engine::Input::BackKeyHeld());
}

// A pointer target that writes each call it gets to the test's journal as object name, dot and
// event, for example "Front.down".
class Pad : public engine::ComponentOf<Pad>, public engine::IPointerTarget {
public:
    Pad(std::vector<std::string>* journal, int order) : journal_(journal), order_(order) {}
    // Needs a RectTransform on the same object, because the looked-up pointer is used without a
    // check.
    bool HitTest(engine::Vector2 at) const override { return GetComponent<engine::RectTransform>()->Contains(at); }
    int SortingOrder() const override { return order_; }
    void OnPointerDown(const engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("click"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("exit"); }

private:
    void Note(const char* what) { journal_->push_back(gameObject().Name() + "." + what); }
    std::vector<std::string>* journal_;
    int order_;
};

class PointerTest : public ::testing::Test {
protected:
    // Places a 100 by 100 target around the given center, so {60, 60} covers 10 to 110 on both
    // axes. The rectangle goes on before the Pad, whose hit test depends on it.
    Pad& MakePad(const std::string& name, engine::Vector2 center, int order) {
        GameObject& object = GameObject::Create(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({100, 100});
        object.transform().SetPosition(center);
        return object.AddComponent<Pad>(&journal, order);
    }
    // Each call is a whole frame for finger 0, so a down and an up sent this way fall in separate
    // frames.
    void Send(Kind kind, engine::Vector2 at) { world.RunFrame(1.0f / 60.0f, Pointer(kind, 0, at)); }

    // Declared before the engine so that it is destroyed after it, since the pads keep a raw
    // pointer to it.
    std::vector<std::string> journal;
    engine::Engine world;
};

TEST_F(PointerTest, PressAndLiftOverTheTopTarget) {
    MakePad("Back", {50, 50}, 0);
    MakePad("Front", {60, 60}, 1);
    MakePad("Later", {60, 60}, 0);  // later in order, but a lower sorting order
    // The point (70, 70) lies inside all three pads, so sorting order decides: Front's 1 beats
    // both zeros.
    Send(Kind::Down, {70, 70});
    Send(Kind::Up, {70, 70});
    EXPECT_EQ(journal, (std::vector<std::string>{"Front.down", "Front.up", "Front.click", "Front.exit"}));
}

TEST_F(PointerTest, TieGoesToTheOneDrawnLater) {
    MakePad("First", {50, 50}, 0);
    MakePad("Second", {50, 50}, 0);
    Send(Kind::Down, {50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"Second.down"}));
}

TEST_F(PointerTest, LiftOutsideSendsUpAndExitButNoClick) {
    MakePad("Button", {50, 50}, 0);
    Send(Kind::Down, {50, 50});
    // The press stays with the pad that took it. Leaving its area records nothing yet; the exit
    // comes after the up, when the finger lifts, and the click is dropped.
    Send(Kind::Move, {500, 500});
    Send(Kind::Up, {500, 500});
    EXPECT_EQ(journal, (std::vector<std::string>{"Button.down", "Button.up", "Button.exit"}));
}

TEST_F(PointerTest, InactiveTargetsAndMissesGetNothing) {
    Pad& pad = MakePad("Button", {50, 50}, 0);
    pad.gameObject().SetActive(false);
    Send(Kind::Down, {50, 50});
    Send(Kind::Up, {50, 50});
    pad.gameObject().SetActive(true);
    // The pad is active again, but it covers 0 to 100 on both axes, so this press misses it.
    Send(Kind::Down, {400, 400});
    Send(Kind::Up, {400, 400});
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerTest, TargetDestroyedWhilePressedIsForgotten) {
    Pad& pad = MakePad("Button", {50, 50}, 0);
    Send(Kind::Down, {50, 50});
    // The pad goes between the press and the lift, so the up that follows has no receiver and must
    // not reach the freed object.
    GameObject::DestroyImmediate(pad.gameObject());
    Send(Kind::Up, {50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"Button.down"}));
}

}  // namespace
