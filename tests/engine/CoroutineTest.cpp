/*
 * Runs coroutines on a real engine one frame at a time and checks in which frame, and at which
 * point of it, they go on. The steps write entries such as "end@30" into a journal owned by the
 * fixture, and the tests compare that journal with the expected list. LateUpdate writes there too,
 * which gives a fixed mark within the frame; tests that care only about the steps filter it out.
 * Frames last 1/60 s, so the expected frame numbers follow from the waiting times, and a changed
 * frame length would change them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"

namespace {

using engine::Coroutine;
using engine::GameObject;
using testing_support::RunFrames;

// A component whose steps write what they reached into a shared journal, with the frame number.
class Stepper : public engine::ComponentOf<Stepper> {
public:
    // The journal is borrowed and must outlive the component.
    explicit Stepper(std::vector<std::string>* journal) : journal_(journal) {}

    void Note(const std::string& what) {
        journal_->push_back(what + "@" + std::to_string(engine::Time::FrameCount()));
    }
    // The first note comes before any wait. It shows that starting a coroutine runs it at once up
    // to its first wait, without needing a frame.
    Coroutine AfterSeconds(float seconds) {
        Note("begin");
        co_await engine::WaitForSeconds(seconds);
        Note("end");
    }
    Coroutine AfterRealSeconds(float seconds) {
        co_await engine::WaitForSecondsRealtime(seconds);
        Note("real");
    }
    Coroutine TwoFrames() {
        co_await engine::WaitForFrame();
        Note("frame1");
        co_await engine::WaitForFrame();
        Note("frame2");
    }
    // Takes a pointer so that the condition sees later changes of the flag. The flag must live as
    // long as the coroutine may still test it.
    Coroutine Until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        Note("until");
    }
    Coroutine EndOfFrame() {
        co_await engine::WaitForEndOfFrame();
        Note("end-of-frame");
    }
    Coroutine Inner() {
        co_await engine::WaitForFrame();
        Note("inner");
    }
    Coroutine Outer() {
        co_await Inner();
        Note("outer");
    }
    // The handle is filled in only when StartCoroutine returns, which is after the body has run to
    // its first wait. The leading frame wait therefore has to stay, or Stop would be called on a
    // handle that is still empty.
    Coroutine StopsItself(engine::CoroutineHandle* self) {
        co_await engine::WaitForFrame();
        Note("before-stop");
        // Stopping from inside does not cut the body off at this line; it ends at the next wait,
        // so the last note is never written.
        self->Stop();
        co_await engine::WaitForFrame();
        Note("after-stop");
    }
    // Waits first so that the exception is thrown while the engine runs a frame, not inside
    // StartCoroutine.
    Coroutine Throws() {
        co_await engine::WaitForFrame();
        throw std::runtime_error("broken step");
    }

protected:
    void LateUpdate() override { Note("late"); }

private:
    std::vector<std::string>* journal_;
};

class CoroutineTest : public ::testing::Test {
protected:
    Stepper& Make(const std::string& name = "Stepper") {
        return GameObject::Create(name).AddComponent<Stepper>(&journal);
    }
    // Searching with rfind from position 0 matches only at the start of the line, so "late"
    // removes "late@1" but not an entry that has the word further on.
    std::vector<std::string> Without(const std::string& prefix) const {
        std::vector<std::string> kept;
        for (const auto& line : journal) {
            if (line.rfind(prefix, 0) != 0) kept.push_back(line);
        }
        return kept;
    }

    // Members are destroyed in reverse order, so the engine and its components go before the
    // journal they point to. Keep this order.
    std::vector<std::string> journal;
    engine::Engine engine;
};

TEST_F(CoroutineTest, WaitsSecondsOfScaledGameTime) {
    Stepper& stepper = Make();
    engine::CoroutineHandle handle = stepper.StartCoroutine(stepper.AfterSeconds(0.5f));
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(engine, 29);  // 29/60 s < 0.5 s
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin@0"}));
    // The thirtieth frame brings the time to 30/60 = 0.5 s, which ends the wait in that very
    // frame.
    RunFrames(engine, 1);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin@0", "end@30"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
    Stepper& stepper = Make();
    RunFrames(engine, 1);
    stepper.StartCoroutine(stepper.AfterSeconds(0.0f));
    RunFrames(engine, 1);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin@1", "end@2"}));
}

// Compares the unfiltered journal, because the place of the notes relative to "late" is what is
// being tested. The third frame holds only "late@3", as the coroutine has ended by then.
TEST_F(CoroutineTest, FrameWaitsResumeAfterUpdateBeforeLateUpdate) {
    Stepper& stepper = Make();
    stepper.StartCoroutine(stepper.TwoFrames());
    RunFrames(engine, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"frame1@1", "late@1", "frame2@2", "late@2", "late@3"}));
}

TEST_F(CoroutineTest, EndOfFrameResumesAfterLateUpdate) {
    Stepper& stepper = Make();
    RunFrames(engine, 1);
    // Drops the "late@1" of the warm-up frame.
    journal.clear();
    stepper.StartCoroutine(stepper.EndOfFrame());  // between frames: the end of the next one
    RunFrames(engine, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late@2", "end-of-frame@2"}));
}

TEST_F(CoroutineTest, WaitUntilTestsItsConditionEveryFrame) {
    Stepper& stepper = Make();
    bool ready = false;
    stepper.StartCoroutine(stepper.Until(&ready));
    RunFrames(engine, 5);
    EXPECT_TRUE(Without("late").empty());
    ready = true;
    RunFrames(engine, 1);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"until@6"}));
}

// Both notes carry frame 1: the outer coroutine goes on in the frame in which the inner one ends,
// with no extra frame between them.
TEST_F(CoroutineTest, NestedStepRunsToItsEndBeforeTheOuterGoesOn) {
    Stepper& stepper = Make();
    stepper.StartCoroutine(stepper.Outer());
    RunFrames(engine, 2);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"inner@1", "outer@1"}));
}

TEST_F(CoroutineTest, TimeScaleZeroFreezesGameTimeAndItsWaits) {
    Stepper& stepper = Make();
    stepper.StartCoroutine(stepper.AfterSeconds(0.25f));
    stepper.StartCoroutine(stepper.AfterRealSeconds(0.25f));
    // Both coroutines have started but no frame has run yet, so the game time wait makes no
    // progress at all.
    engine::Time::SetTimeScale(0.0f);
    RunFrames(engine, 60);
    EXPECT_DOUBLE_EQ(engine::Time::GameTime(), 0.0);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 1.0, 1e-4);
    // Real time ran, game time did not.
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"begin@0", "real@15"}));

    engine::Time::SetTimeScale(1.0f);
    // The real time wait of 0.25 s took 15 frames. The game time wait starts counting only now,
    // after 60 frozen frames, and needs 15 more, hence frame 75.
    RunFrames(engine, 15);
    EXPECT_EQ(Without("late").back(), "end@75");
}

// A deactivated object's steps are stopped, not paused: reactivating does not bring them back.
TEST_F(CoroutineTest, StepsDieWithTheirObject) {
    struct Case {
        const char* name;
        void (*kill)(GameObject&);
    };
    const Case cases[] = {
        {"deactivate", [](GameObject& o) { o.SetActive(false); }},
        {"deactivate parent", [](GameObject& o) { o.Parent()->SetActive(false); }},
        {"destroy", [](GameObject& o) { GameObject::Destroy(o); }},
        {"destroy now", [](GameObject& o) { GameObject::DestroyImmediate(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject& parent = GameObject::Create("Parent");
        GameObject& child = GameObject::Create("Child", &parent);
        Stepper& stepper = child.AddComponent<Stepper>(&journal);
        // The destroying cases free the child, so its reference may not be used after the kill.
        // The weak handle tells whether there is still an object to reactivate.
        const std::weak_ptr<GameObject> childHandle = child.Handle();
        bool ready = false;
        // The cases share one engine and its frame count keeps rising, so the expected entry has
        // to be worked out afresh for each case.
        const std::string begin = "begin@" + std::to_string(engine::Time::FrameCount());
        engine::CoroutineHandle seconds = stepper.StartCoroutine(stepper.AfterSeconds(0.1f));
        engine::CoroutineHandle until = stepper.StartCoroutine(stepper.Until(&ready));
        // One frame is less than the 0.1 s wait and the flag is still false, so both steps are
        // waiting when the object is killed.
        RunFrames(engine, 1);
        c.kill(child);
        // Destroy takes effect at the end of a frame, so the handles are checked only after one
        // has run.
        RunFrames(engine, 1);
        EXPECT_FALSE(seconds.IsRunning());
        EXPECT_FALSE(until.IsRunning());
        // From here on both waits could finish: the flag is set and 30 frames are well over 0.1 s.
        // A step that survived would add "until" or "end" to the journal.
        ready = true;
        parent.SetActive(true);
        if (const auto alive = childHandle.lock()) alive->SetActive(true);
        RunFrames(engine, 30);
        EXPECT_EQ(Without("late"), (std::vector<std::string>{begin}));
        GameObject::DestroyImmediate(parent);
    }
}

// The missing "late" entries show that the component really was disabled, while its steps went on
// in the same frames.
TEST_F(CoroutineTest, DisablingTheComponentDoesNotStopItsSteps) {
    Stepper& stepper = Make();
    stepper.StartCoroutine(stepper.TwoFrames());
    stepper.SetEnabled(false);
    RunFrames(engine, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"frame1@1", "frame2@2"}));
}

TEST_F(CoroutineTest, StopByHandleAndStopFromInside) {
    Stepper& stepper = Make();
    engine::CoroutineHandle stopped = stepper.StartCoroutine(stepper.TwoFrames());
    // Stopped before any frame has run, so not even "frame1" may appear.
    stepper.StopCoroutine(stopped);
    EXPECT_FALSE(stopped.IsRunning());

    engine::CoroutineHandle self;
    self = stepper.StartCoroutine(stepper.StopsItself(&self));
    RunFrames(engine, 3);
    EXPECT_EQ(Without("late"), (std::vector<std::string>{"before-stop@1"}));
    EXPECT_FALSE(self.IsRunning());
    // The scheduler must have let go of both coroutines; a handle that reports stopped would not
    // prove that.
    EXPECT_EQ(engine.Coroutines().RunningCount(), 0u);
}

TEST_F(CoroutineTest, CannotStartOnAnInactiveObject) {
    testing_support::LogCapture log;
    Stepper& stepper = Make("Sleeping");
    stepper.gameObject().SetActive(false);
    const engine::CoroutineHandle handle = stepper.StartCoroutine(stepper.TwoFrames());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("Coroutine couldn't be started because the game object 'Sleeping' is inactive"));
}

TEST_F(CoroutineTest, AThrowingStepIsLoggedAndEnds) {
    testing_support::LogCapture log;
    Stepper& stepper = Make();
    const engine::CoroutineHandle handle = stepper.StartCoroutine(stepper.Throws());
    RunFrames(engine, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("broken step"));
    // The exception was thrown in frame 1, and the LateUpdate of frame 2 still ran.
    EXPECT_EQ(journal.back(), "late@2");  // the frame went on
}

}  // namespace
