// The script player turns timed lines into the input a back end would deliver, and presses only
// what a player's tap could press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiObject.h"
#include "support/LogCapture.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;

// What the game's components saw, frame by frame.
struct Seen {
    struct TouchAt {
        double time;
        engine::Touch touch;
    };
    std::vector<TouchAt> touches;
    std::vector<double> backFrames;
    std::vector<std::pair<double, bool>> pauses;
    std::vector<std::pair<double, bool>> focus;
};

class Recorder : public engine::ComponentOf<Recorder> {
public:
    Seen* seen = nullptr;

protected:
    void Update() override {
        for (const engine::Touch& touch : engine::Input::Touches()) seen->touches.push_back({engine::Time::GameTime(), touch});
        if (engine::Input::BackKeyHeld()) seen->backFrames.push_back(engine::Time::GameTime());
    }
    void OnApplicationPause(bool paused) override { seen->pauses.emplace_back(engine::Time::GameTime(), paused); }
    void OnApplicationFocus(bool focused) override { seen->focus.emplace_back(engine::Time::GameTime(), focused); }
};

// Shows an object at a game time, as a popup's entrance would after a slow frame.
class ShowAt : public engine::ComponentOf<ShowAt> {
public:
    engine::GameObject* target = nullptr;
    double at = 0.0;

protected:
    void Update() override {
        if (engine::Time::GameTime() >= at) target->SetActive(true);
    }
};

class ScriptPlayerTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    ScriptPlayerTest() {
        canvas = &engine::ui::CreateUiObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>().Refresh(true);
        engine::GameObject::Create("Recorder").AddComponent<Recorder>().seen = &seen;
    }

    // Plays the script until it quits or `seconds` of game time have passed; returns the player.
    app::ScriptPlayer& Play(const std::string& text, double seconds) {
        app::InputScript script = app::ParseInputScript(text, "s.txt");
        EXPECT_EQ(script.error, "");
        player = std::make_unique<app::ScriptPlayer>(world, std::move(script));
        app::ScriptedFrameBackend scripted(device, *player);
        engine::FrameLoop(world, scripted).Run([&] { return engine::Time::GameTime() >= seconds; });
        return *player;
    }

    std::vector<Seen::TouchAt> TouchesOf(int fingerId) const {
        std::vector<Seen::TouchAt> found;
        for (const auto& at : seen.touches) {
            if (at.touch.fingerId == fingerId) found.push_back(at);
        }
        return found;
    }

    engine::ui::Button& MakeButton(const std::string& name, Vector2 corner, int* clicks, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = Panel(name, corner, parent);
        auto& button = object.AddComponent<engine::ui::Button>();
        button.OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
    // A 100 × 60 raycast-target picture with its bottom left corner at a screen point.
    engine::GameObject& Panel(const std::string& name, Vector2 corner, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine::ui::CreateUiObject(name, parent != nullptr ? parent : canvas);
        engine::ui::Place(engine::ui::RectOf(object), {0, 0}, {}, {100, 60});
        object.transform().SetPosition({corner.x, corner.y, 0});
        object.AddComponent<engine::ui::Image>();
        return object;
    }

    Seen seen;
    engine::HeadlessBackend device;
    engine::Engine world;  // after what its components point at
    engine::GameObject* canvas = nullptr;
    std::unique_ptr<app::ScriptPlayer> player;
};

TEST_F(ScriptPlayerTest, LinesBecomeInputAtTheirGameTimes) {
    engine::RawInput mouse;  // the device's own finger, in the same first frame as a scripted tap
    mouse.pointers.push_back({engine::PointerEvent::Kind::Down, 0, {9, 9}});
    device.QueueInput(mouse);
    const app::ScriptPlayer& played = Play(
        "0 tap 5 5\n"
        "0.5 tap 100 200\n"
        "1.0 hold 300 400 0.5\n"
        "1.0 back\n"
        "2.0 pause\n"
        "2.5 resume\n"
        "3.0 quit\n"
        "4.0 back\n",
        10.0);

    // The quit line ends the run after its frame; the line after it is never reached.
    EXPECT_TRUE(played.QuitRequested());
    EXPECT_GE(engine::Time::GameTime(), 3.0);
    EXPECT_LT(engine::Time::GameTime(), 3.0 + 2 * kFrame);
    EXPECT_EQ(played.LinesLeft(), 1u);
    EXPECT_EQ(played.Failures(), 0);

    ASSERT_FALSE(seen.touches.empty());
    ASSERT_EQ(seen.touches.front().touch.fingerId, 0);  // both fingers down in the first frame
    ASSERT_GE(seen.touches.size(), 2u);
    EXPECT_NE(seen.touches[1].touch.fingerId, 0);
    EXPECT_EQ(seen.touches[1].touch.position, (Vector2{5, 5}));

    std::vector<Seen::TouchAt> tap;
    std::vector<Seen::TouchAt> hold;
    for (const auto& at : seen.touches) {
        if (at.touch.position == Vector2{100, 200}) tap.push_back(at);
        if (at.touch.position == Vector2{300, 400}) hold.push_back(at);
    }
    ASSERT_EQ(tap.size(), 2u);  // down, then up in the next frame
    EXPECT_EQ(tap[0].touch.phase, TouchPhase::Began);
    EXPECT_GE(tap[0].time, 0.5);
    EXPECT_LT(tap[0].time, 0.5 + 2 * kFrame);
    EXPECT_EQ(tap[1].touch.phase, TouchPhase::Ended);

    ASSERT_GE(hold.size(), 3u);
    EXPECT_EQ(hold.front().touch.phase, TouchPhase::Began);
    EXPECT_EQ(hold[1].touch.phase, TouchPhase::Stationary);
    EXPECT_EQ(hold.back().touch.phase, TouchPhase::Ended);
    EXPECT_NEAR(hold.back().time - hold.front().time, 0.5, 2 * kFrame);

    ASSERT_EQ(seen.backFrames.size(), 1u);  // held for one frame
    EXPECT_NEAR(seen.backFrames[0], 1.0, 2 * kFrame);

    ASSERT_EQ(seen.pauses.size(), 2u);
    EXPECT_TRUE(seen.pauses[0].second);
    EXPECT_NEAR(seen.pauses[0].first, 2.0, 2 * kFrame);
    EXPECT_FALSE(seen.pauses[1].second);
    EXPECT_NEAR(seen.pauses[1].first, 2.5, 2 * kFrame);
    ASSERT_EQ(seen.focus.size(), 2u);  // as the window reports minimising and restoring
    EXPECT_FALSE(seen.focus[0].second);
    EXPECT_TRUE(seen.focus[1].second);
}

TEST_F(ScriptPlayerTest, PressLandsOnlyWhereAPlayerCouldPress) {
    int open = 0, deep = 0, covered = 0, hidden = 0, locked = 0;
    MakeButton("Open", {20, 20}, &open);
    engine::GameObject& panel = engine::ui::CreateUiObject("Panel", canvas);
    MakeButton("Deep", {200, 20}, &deep, &panel);
    MakeButton("Covered", {20, 300}, &covered);
    Panel("Popup", {0, 280});  // drawn later: on top, swallowing presses
    MakeButton("Hidden", {200, 500}, &hidden).gameObject().SetActive(false);
    MakeButton("Locked", {20, 700}, &locked).SetInteractable(false);
    Panel("Label", {300, 700});
    engine::GameObject::Create("Bare");

    const testing_support::LogCapture log;
    const app::ScriptPlayer& played = Play(
        "0.1 press Canvas/Open\n"
        "0.1 press Canvas/Panel/Deep\n"
        "0.2 press Canvas/Covered\n"
        "0.3 press Canvas/Hidden\n"
        "0.4 press Canvas/Locked\n"
        "0.5 press Canvas/Label\n"
        "0.6 press Canvas/Nothing\n"
        "0.7 press Bare\n"
        "1.0 press Canvas/Open\n",
        1.5);

    EXPECT_EQ(open, 2);
    EXPECT_EQ(deep, 1);
    EXPECT_EQ(covered + hidden + locked, 0);
    EXPECT_EQ(played.Failures(), 6);
    for (const char* error : {
             "s.txt:3: cannot press 'Canvas/Covered': covered by 'Popup'",
             "s.txt:4: cannot press 'Canvas/Hidden': the object is not active",
             "s.txt:5: cannot press 'Canvas/Locked': the button is not interactable",
             "s.txt:6: cannot press 'Canvas/Label': the object takes no presses",
             "s.txt:7: cannot press 'Canvas/Nothing': no object at this path",
             "s.txt:8: cannot press 'Bare': the object has no rectangle on the screen",
         }) {
        EXPECT_TRUE(log.Contains(error)) << error;
    }
    EXPECT_TRUE(log.HasError());
}

// A late screen holds the script: the await passes when its button can be pressed, and the lines
// after it keep their spacing from it; one that never comes fails after its limit, and the
// script goes on.
TEST_F(ScriptPlayerTest, AwaitHoldsTheLinesAfterItUntilItsObjectTakesPresses) {
    int late = 0, after = 0, never = 0;
    engine::ui::Button& lateButton = MakeButton("Late", {20, 20}, &late);
    lateButton.gameObject().SetActive(false);
    MakeButton("After", {200, 20}, &after);
    MakeButton("Never", {20, 300}, &never).gameObject().SetActive(false);
    ShowAt& show = engine::GameObject::Create("Shower").AddComponent<ShowAt>();
    show.target = &lateButton.gameObject();
    show.at = 3.0;

    const testing_support::LogCapture log;
    const app::ScriptPlayer& played = Play(
        "0.5 await Canvas/Late\n"
        "0.5 press Canvas/Late\n"
        "1.0 press Canvas/After\n"
        "1.5 await Canvas/Never\n"
        "1.5 press Canvas/After\n"
        "30 quit\n",
        20.0);

    EXPECT_EQ(late, 1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(never, 0);
    EXPECT_EQ(played.Failures(), 1);
    EXPECT_TRUE(log.Contains("s.txt:4: waited in vain to press 'Canvas/Never': the object is not active after waiting 10 s"));
    // The late button came at 3 s, 2.5 s after its line: "After" ran 0.5 s later, then the
    // 10 s wait for "Never" moved the rest.
    EXPECT_EQ(played.LinesLeft(), 1u);
}

TEST_F(ScriptPlayerTest, PressOnAWorldCanvasAimsThroughTheCamera) {
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.AddComponent<engine::ui::Camera>();  // at the origin, 96 pixels per unit on this screen
    engine::GameObject& street = engine::ui::CreateUiObject("Street");
    street.AddComponent<engine::ui::Canvas>().SetRenderMode(engine::ui::Canvas::RenderMode::WorldSpace);
    engine::GameObject& sign = engine::ui::CreateUiObject("Sign", &street);
    engine::ui::Place(engine::ui::RectOf(sign), {0, 0}, {}, {1, 1});
    sign.transform().SetPosition({2, 1, 0});  // centre (2.5, 1.5): screen (510, 624)
    sign.AddComponent<engine::ui::Image>();
    int clicks = 0;
    sign.AddComponent<engine::ui::Button>().OnClick().AddListener([&clicks] { ++clicks; });

    const app::ScriptPlayer& played = Play("0.1 press Street/Sign\n", 0.5);
    EXPECT_EQ(played.Failures(), 0);
    EXPECT_EQ(clicks, 1);
    ASSERT_FALSE(seen.touches.empty());
    EXPECT_EQ(seen.touches.front().touch.position, (Vector2{510, 624}));
}

}  // namespace
