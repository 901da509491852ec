/*
 * Checks when the engine calls each component hook, and in what order. A recording component
 * appends a labelled line per hook to a journal owned by the fixture, and the tests create,
 * disable, activate or destroy objects, run frames and compare the whole journal. Comparing it
 * whole means an extra or misplaced call fails as surely as a lost one. Some tests clear the
 * journal midway, so that setup hooks don't hide the ones under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace {

using engine::Component;
using engine::ComponentOf;
using engine::Engine;
using engine::GameObject;

// Records every hook it gets, tagged with its own label, in one shared journal.
class Recorder : public ComponentOf<Recorder> {
public:
    Recorder(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    // One hook serves both directions, so the flag is turned into two different words to tell them
    // apart in the journal.
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook) { journal_->push_back(label_ + "." + hook); }
    std::vector<std::string>* journal_;
    std::string label_;
};

// Looks up its sibling in Awake: only works when a scene's objects awake after all exist.
class SiblingFinder : public ComponentOf<SiblingFinder> {
public:
    bool sawSibling = false;

protected:
    void Awake() override { sawSibling = GameObject::Find("Later") != nullptr; }
};

class LifecycleTest : public ::testing::Test {
protected:
    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    std::vector<std::string> journal;  // before the engine: its teardown still records
    Engine engine;
};

TEST_F(LifecycleTest, HooksRunInEngineOrderOverTwoFrames) {
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Recorder>(&journal, "a");
    // Adding a component to an active object wakes and enables it at once, before any frame has
    // run. Start waits for the first frame and is not repeated in the second.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                                 "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenActivated) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("Child", &parent);
    // The component is added under an inactive parent, so it isn't woken here and the frame that
    // follows records nothing.
    child.AddComponent<Recorder>(&journal, "c");
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child.ActiveSelf());
    // The child's own flag is still on; it is the parent that makes it inactive in the hierarchy.
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    Frame();
    // Deactivation disables the component at once, which is why OnDisable is recorded with no
    // further frame.
    parent.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate",
                                                 "c.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartsWhenEnabled) {
    GameObject& object = GameObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>(&journal, "a");
    // The component was added to an active object, so Awake and OnEnable have already run and this
    // adds OnDisable. The next frame records nothing, and Start is put off until the first frame
    // after enabling.
    recorder.SetEnabled(false);
    Frame();
    recorder.SetEnabled(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                                                 "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneObjectsAwakeAfterTheWholeSceneIsBuilt) {
    SiblingFinder* finder = nullptr;
    // The builder writes to a local through a reference capture. That works because the load below
    // runs it before returning.
    engine.RegisterScene("s", [&](engine::Scene&) {
        // The finder is added before "Later" exists. If Awake ran right here, as it does outside a
        // scene build, the lookup would find nothing.
        finder = &GameObject::Create("First").AddComponent<SiblingFinder>();
        GameObject::Create("Later");
    });
    ASSERT_TRUE(engine.LoadScene("s"));
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->sawSibling);
}

TEST_F(LifecycleTest, DestroyRunsDisableAndDestroyAtTheEndOfTheFrame) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent);
    child.AddComponent<Recorder>(&journal, "c");
    // A weak handle shows when the object is really freed without keeping it alive itself.
    const std::weak_ptr<GameObject> handle = child.Handle();
    Frame();
    journal.clear();

    // Destroying the parent takes the child with it, so the child's hooks are the ones recorded.
    GameObject::Destroy(parent);
    EXPECT_FALSE(handle.expired());  // still there until the frame ends
    Frame();
    EXPECT_TRUE(handle.expired());
    // The frame of the call still updates the object; it goes once the frame ends.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(engine.ActiveScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, ApplicationEventsReachAwakeComponentsOfActiveObjects) {
    GameObject::Create("On").AddComponent<Recorder>(&journal, "on");
    GameObject& off = GameObject::Create("Off");
    off.SetActive(false);
    // Added to an inactive object, this recorder never wakes, so none of the events below may
    // reach it.
    off.AddComponent<Recorder>(&journal, "off");
    journal.clear();

    engine::RawInput input;
    // The application events are handed out in the given order and before the frame's own hooks,
    // so even Start comes after them.
    input.application = {engine::ApplicationEvent::Pause, engine::ApplicationEvent::Resume,
                         engine::ApplicationEvent::FocusGained};
    engine.RunFrame(1.0f / 60.0f, input);
    engine.DeliverApplicationQuit();
    EXPECT_EQ(journal, (std::vector<std::string>{"on.Pause", "on.Resume", "on.Focus", "on.Start", "on.Update",
                                                 "on.LateUpdate", "on.Quit"}));
}

// A pause reaches only components that may listen: those without the hook drop out at the first
// one, while one that was asleep, or made since, still hears the next, in the order of attaching.
TEST_F(LifecycleTest, LaterApplicationEventsStillReachEveryListenerInOrder) {
    // Overrides no hook at all. Three of these are attached ahead of the first recorder, so
    // dropping them from the listeners must not skip or reorder the ones behind.
    class Quiet : public ComponentOf<Quiet> {};
    for (int i = 0; i < 3; ++i) GameObject::Create("Quiet").AddComponent<Quiet>();
    GameObject::Create("A").AddComponent<Recorder>(&journal, "a");
    GameObject& off = GameObject::Create("Off");
    off.SetActive(false);
    off.AddComponent<Recorder>(&journal, "off");
    journal.clear();

    engine.DeliverApplicationPause(true);
    // The recorder on "Off" is still asleep, so the first pause passes it by.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Pause"}));
    // Waking one recorder and attaching another after the first delivery checks that the listeners
    // were not settled for good by it.
    off.SetActive(true);
    GameObject::Create("Late").AddComponent<Recorder>(&journal, "late");
    GameObject::Create("Quiet").AddComponent<Quiet>();
    // Clears the hooks recorded by the activation and the new component, leaving just the
    // application events to compare.
    journal.clear();
    engine.DeliverApplicationPause(false);
    engine.DeliverApplicationFocus(true);
    // Each event goes through all listeners before the next begins. "off" precedes "late" because
    // it was attached earlier, although it woke only after the first pause.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Resume", "off.Resume", "late.Resume", "a.Focus", "off.Focus",
                                                 "late.Focus"}));
}

}  // namespace
