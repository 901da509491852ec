/*
 * Runs tweens against a real engine with simulated time, so no test waits on the clock. A test
 * creates objects, fills a TweenArgs through Args, starts tweens with the static Tween calls and
 * steps frames with Run, then reads back transforms, alphas or what the callbacks recorded.
 * Callbacks capture the fixture or the test's locals by reference, so those must outlive the Run
 * calls. Checks are placed before, between and after the delay and duration of a tween, which
 * makes the number of frames per Run matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "support/TestGraphic.h"

namespace {

using engine::GameObject;
using engine::Tween;
using engine::TweenArgs;
using engine::Vector3;
using testing_support::TestGraphic;

constexpr float kFrame = 0.05f;

class TweenTest : public ::testing::Test {
protected:
    // Frames of kFrame seconds until at least `seconds` have passed.
    void Run(float seconds) {
        // The 1e-4 margin keeps rounding in the summed t from adding a frame: Run(0.25f) makes 5
        // frames. A length that is no multiple of kFrame rounds up, so 0.12 makes 3.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) engine.RunFrame(kFrame);
    }
    // Local space is the default here; a test that wants world space sets islocal again
    // afterwards.
    static TweenArgs Args(float time, float delay = 0.0f, const char* ease = "linear") {
        TweenArgs args;
        args.Set("time", time).Set("delay", delay).Set("easeType", ease).Set("islocal", true);
        return args;
    }

    // Declared before engine and so destroyed after it: a callback that ran during engine teardown
    // would still find a live journal.
    std::vector<std::string> journal;
    engine::Engine engine;
};

TEST_F(TweenTest, MoveToAnimatesOnlyTheGivenAxes) {
    GameObject& object = GameObject::Create("Mover");
    object.transform().SetLocalPosition({5.0f, 0.0f, 7.0f});
    TweenArgs args = Args(1.0f);
    args.Set("y", 10.0f);
    Tween::MoveTo(object, args);

    Run(0.5f);
    EXPECT_NEAR(object.transform().LocalPosition().y, 5.0f, 0.06f);
    // Written halfway through the tween. If MoveTo stored and rewrote the whole vector, x would
    // jump back to 5 in the next frame instead of staying at -3.
    object.transform().SetLocalPosition({-3.0f, object.transform().LocalPosition().y, 7.0f});  // someone else moves x
    Run(0.6f);
    EXPECT_EQ(object.transform().LocalPosition(), (Vector3{-3.0f, 10.0f, 7.0f}));
    EXPECT_EQ(Tween::Count(object), 0u);
}

TEST_F(TweenTest, ZeroTimeLandsOnTheEndValueWhenTheDelayEnds) {
    GameObject& object = GameObject::Create("Popper");
    TweenArgs args = Args(0.0f, 0.3f);
    args.Set("x", 2.0f).Set("y", 2.0f).Set("z", 2.0f);
    Tween::ScaleTo(object, args);

    // Five frames reach 0.25 s, still inside the 0.3 s delay, so the scale must be untouched. The
    // next two reach 0.35 s, and with no duration there is no value in between.
    Run(0.25f);
    EXPECT_EQ(object.transform().LocalScale(), Vector3::One());
    Run(0.1f);
    EXPECT_EQ(object.transform().LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
}

TEST_F(TweenTest, StaggeredTweensOfOneKindBothRun) {
    GameObject& object = GameObject::Create("Pulse");
    TweenArgs grow = Args(0.1f);
    grow.Set("x", 2.0f);
    // The second tween is created while the first is pending but starts at 0.2 s, after the first
    // has ended at 0.1 s. Merely creating it must not cancel the first, which is why x is checked
    // at 0.15 s and again at 0.35 s.
    TweenArgs shrink = Args(0.1f, 0.2f);
    shrink.Set("x", 0.5f);
    Tween::ScaleTo(object, grow);
    Tween::ScaleTo(object, shrink);

    Run(0.15f);
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 2.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 0.5f);
}

TEST_F(TweenTest, ANewerTweenOfOneKindTakesOverARunningOne) {
    GameObject& object = GameObject::Create("Mover");
    TweenArgs first = Args(1.0f);
    first.Set("x", 100.0f);
    Tween::MoveTo(object, first);
    Run(0.2f);
    TweenArgs second = Args(0.2f);
    second.Set("x", -1.0f);
    Tween::MoveTo(object, second);

    // Runs well past 1.0 s, when the first tween would have ended at 100, so a survivor could not
    // go unnoticed.
    Run(1.5f);
    EXPECT_FLOAT_EQ(object.transform().LocalPosition().x, -1.0f);
}

TEST_F(TweenTest, StopEndsTweensStillWaitingOutTheirDelay) {
    GameObject& object = GameObject::Create("Stopped");
    bool started = false;
    TweenArgs args = Args(0.2f, 0.5f);
    args.Set("x", 9.0f).Set("onstart", engine::TweenCallback([&](const std::any&) { started = true; }));
    Tween::MoveBy(object, args);
    Tween::RotateTo(object, args);
    Run(0.2f);
    Tween::Stop(object);
    EXPECT_EQ(Tween::Count(object), 0u);

    // Without the Stop, both tweens would start at 0.5 s and finish at 0.7 s, well within this
    // run.
    Run(1.0f);
    EXPECT_FALSE(started);
    EXPECT_EQ(object.transform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(object.transform().LocalEulerAngles(), Vector3::Zero());
}

TEST_F(TweenTest, ByAndFromKindsWorkRelativeToWhereTheObjectStands) {
    GameObject& mover = GameObject::Create("By");
    mover.transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    mover.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    TweenArgs by = Args(0.1f);
    by.Set("x", 3.0f);
    Tween::MoveBy(mover, by);
    // The same x = 3 is added by MoveBy (1 + 3 = 4) but multiplied by ScaleBy (2 * 3 = 6). The
    // axes not given keep their values.
    Tween::ScaleBy(mover, by);

    GameObject& dropper = GameObject::Create("From");
    dropper.transform().SetLocalPosition({0.0f, 4.0f, 0.0f});
    TweenArgs from = Args(0.1f, 0.5f);
    from.Set("y", 50.0f);
    // The start value applies at the call, even though the tween itself waits 0.5 s; the position
    // held before the call, y = 4, becomes the end value.
    Tween::MoveFrom(dropper, from);
    EXPECT_FLOAT_EQ(dropper.transform().LocalPosition().y, 50.0f);  // no flash of the end state

    Run(1.0f);
    EXPECT_EQ(mover.transform().LocalPosition(), (Vector3{4.0f, 1.0f, 0.0f}));
    EXPECT_EQ(mover.transform().LocalScale(), (Vector3{6.0f, 2.0f, 1.0f}));
    EXPECT_FLOAT_EQ(dropper.transform().LocalPosition().y, 4.0f);
}

TEST_F(TweenTest, WorldSpaceMovesIgnoreTheParentsOffset) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetLocalPosition({100.0f, 0.0f, 0.0f});
    GameObject& child = GameObject::Create("Child", &parent);
    TweenArgs args = Args(0.1f);
    // The target is a world position: 110 less the parent's 100 leaves a local x of 10.
    args.Set("x", 110.0f).Set("islocal", false);
    Tween::MoveTo(child, args);
    Run(0.2f);
    EXPECT_FLOAT_EQ(child.transform().LocalPosition().x, 10.0f);
}

TEST_F(TweenTest, CallbacksRunAtStartEachUpdateAndEndWithTheirParams) {
    GameObject& object = GameObject::Create("Called");
    GameObject& receiver = GameObject::Create("Receiver");
    int updates = 0;
    TweenArgs args = Args(0.2f, 0.1f);
    args.Set("x", 1.0f);
    args.Set("onstart", engine::TweenCallback([&](const std::any&) { journal.push_back("start"); }));
    args.Set("onupdate", engine::TweenCallback([&](const std::any&) { ++updates; }));
    args.Set("oncomplete", engine::TweenCallback([&](const std::any& p) {
                 journal.push_back("complete " + std::any_cast<std::string>(p));
             }));
    args.Set("oncompletetarget", engine::TweenTarget(receiver.Handle()));
    // The any must hold a std::string, since the callback casts to exactly that type; a bare
    // literal would be stored as const char* and the cast would throw.
    args.Set("oncompleteparams", std::any(std::string("done")));
    Tween::MoveTo(object, args);

    Run(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete done"}));
    // 0.2 s at 0.05 s a frame gives four updates; the lower bound leaves room for one more at the
    // start or end.
    EXPECT_GE(updates, 4);
}

TEST_F(TweenTest, ACallbackOfAGoneReceiverIsSkipped) {
    GameObject& object = GameObject::Create("Called");
    GameObject& receiver = GameObject::Create("Receiver");
    TweenArgs args = Args(0.1f);
    args.Set("x", 1.0f);
    args.Set("oncomplete", engine::TweenCallback([&](const std::any&) { journal.push_back("complete"); }));
    args.Set("oncompletetarget", engine::TweenTarget(receiver.Handle()));
    Tween::MoveTo(object, args);
    // The receiver goes while the tween is pending, but the animated object lives on, so the
    // callback is dropped because of its target alone.
    GameObject::DestroyImmediate(receiver);

    Run(0.3f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, ACallbackMayStartTheNextTweenOrDestroyTheObject) {
    GameObject& object = GameObject::Create("Chain");
    TweenArgs second = Args(0.1f);
    second.Set("x", 2.0f);
    TweenArgs first = Args(0.1f);
    first.Set("x", 1.0f);
    // Starts a tween of the same kind on the same object from inside the callback of the one just
    // finishing, so the set of tweens changes while it is being advanced.
    first.Set("oncomplete", engine::TweenCallback([&](const std::any&) { Tween::MoveTo(object, second); }));
    Tween::MoveTo(object, first);
    Run(0.4f);
    EXPECT_FLOAT_EQ(object.transform().LocalPosition().x, 2.0f);

    TweenArgs last = Args(0.1f);
    last.Set("y", 1.0f);
    last.Set("onupdate", engine::TweenCallback([&](const std::any&) { GameObject::DestroyImmediate(object); }));
    Tween::MoveTo(object, last);
    // Both tweens carry the destroying onupdate. Whichever updates first removes the object, and
    // the other must then not run, as its callback would use a dangling reference.
    Tween::ScaleTo(object, last);
    Run(0.2f);  // no use after free (the sanitizers watch)
}

TEST_F(TweenTest, IgnoringTheTimeScaleRunsWhileTheGameIsPaused) {
    GameObject& paused = GameObject::Create("Paused");
    GameObject& realtime = GameObject::Create("Realtime");
    TweenArgs args = Args(0.2f);
    args.Set("x", 1.0f);
    Tween::MoveTo(paused, args);
    // Changing args after the first MoveTo must not affect the tween already started from it, or
    // the paused object would move too.
    args.Set("ignoretimescale", true);
    Tween::MoveTo(realtime, args);
    engine::Time::SetTimeScale(0.0f);

    Run(0.5f);
    EXPECT_FLOAT_EQ(paused.transform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(realtime.transform().LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, TweensDieWithTheirObject) {
    GameObject& object = GameObject::Create("Doomed");
    bool completed = false;
    TweenArgs args = Args(0.2f);
    args.Set("x", 1.0f).Set("oncomplete", engine::TweenCallback([&](const std::any&) { completed = true; }));
    Tween::MoveTo(object, args);
    // The tween would complete at 0.2 s, so the 0.5 s run leaves ample time for a stray callback
    // to show.
    GameObject::Destroy(object);
    Run(0.5f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, FadeReachesEveryVisualOfTheSubtreeThroughObjectsWithoutOne) {
    GameObject& panel = GameObject::Create("Panel");                // no visual
    GameObject& image = GameObject::Create("Image", &panel);
    GameObject& group = GameObject::Create("Group", &panel);        // no visual
    GameObject& label = GameObject::Create("Label", &group);
    GameObject& hidden = GameObject::Create("Hidden", &group);
    auto& imageGraphic = image.AddComponent<TestGraphic>();
    auto& labelGraphic = label.AddComponent<TestGraphic>();
    auto& hiddenGraphic = hidden.AddComponent<TestGraphic>();
    // An inactive object still takes part in the fade: its alpha is expected to reach 0 with the
    // others.
    hidden.SetActive(false);
    labelGraphic.SetColor({0.2f, 0.4f, 0.6f, 0.5f});

    TweenArgs args = Args(0.2f);
    args.Set("alpha", 0.0f);
    Tween::FadeTo(panel, args);
    Run(0.1f);
    EXPECT_NEAR(imageGraphic.GetAlpha(), 0.5f, 0.01f);
    // Halfway to 0, the label has gone from 0.5 to 0.25 while the image has gone from 1 to 0.5.
    // The colour check further down shows that red, green and blue stay as they were.
    EXPECT_NEAR(labelGraphic.GetAlpha(), 0.25f, 0.01f);  // each from its own start
    Run(0.2f);
    EXPECT_EQ(imageGraphic.GetAlpha(), 0.0f);
    EXPECT_EQ(labelGraphic.GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_EQ(hiddenGraphic.GetAlpha(), 0.0f);

    TweenArgs back = Args(0.1f);
    back.Set("alpha", 1.0f);
    Tween::FadeFrom(panel, back);  // from 1 back to where they stand (0)
    EXPECT_EQ(imageGraphic.GetAlpha(), 1.0f);
    Run(0.2f);
    EXPECT_EQ(imageGraphic.GetAlpha(), 0.0f);
}

TEST_F(TweenTest, AnUnknownEaseFallsBackToLinear) {
    GameObject& object = GameObject::Create("Odd");
    TweenArgs args = Args(1.0f, 0.0f, "wobbly");
    args.Set("x", 1.0f);
    Tween::MoveTo(object, args);
    Run(0.5f);
    // Halfway through a linear move to 1 is 0.5; the tolerance is just over one frame's step of
    // 0.05.
    EXPECT_NEAR(object.transform().LocalPosition().x, 0.5f, 0.06f);
}

}  // namespace
