/*
 * Checks scene loading and the object tree: what a reload destroys and what survives it, how trees
 * are copied and searched, delayed destruction, and moves between parents. The fixture registers
 * one small scene whose builder counts its runs, so a test can tell how often it was built.
 * Components that count updates and event calls show which objects are alive and whether their
 * listeners went with them. Loads asked for outside a frame take effect at once, while those asked
 * for during one wait for its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineStatic.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using testing_support::RunFrames;

// A static event of the game's kind: its listeners outlive a reload, not the engine.
engine::StaticEvent<> g_gameStarted;

class Counter : public engine::ComponentOf<Counter> {
public:
    int heard = 0;
    int updates = 0;
    int value = 0;

protected:
    void Awake() override {
        // The listener is tied to this component as its owner. It captures a bare pointer to it,
        // so it must be dropped along with the component or a later event would call into freed
        // memory.
        g_gameStarted.AddListener(*this, [this] { ++heard; });
    }
    void Update() override { ++updates; }
};

// Keeps a pointer to its child, the way a designer's scene reference would.
class Holder : public engine::ComponentOf<Holder> {
public:
    std::string childNameAtAwake;

protected:
    void Awake() override {
        // Reads the child just once, at wake time, so an empty name means the component woke
        // before it had children.
        if (gameObject().ChildCount() > 0) childNameAtAwake = gameObject().Child(0).Name();
    }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        // The builder captures the fixture and runs again on each load, so every reload creates a
        // fresh core, counter and screen.
        engine.RegisterScene("scene1", [this](engine::Scene&) {
            ++buildCount;
            GameObject& core = GameObject::Create("GameCore");
            core.AddComponent<Counter>();
            GameObject::Create("Screen", &core);
        });
    }
    int buildCount = 0;
    engine::Engine engine;
};

TEST_F(SceneTest, ReloadRebuildsTheSceneAndKeepsPersistentObjects) {
    ASSERT_TRUE(SceneManager::LoadScene("scene1"));
    GameObject& persistent = GameObject::Create("Backend");
    Counter& kept = persistent.AddComponent<Counter>();
    // Takes the object out of reach of the reload below, which destroys the rest of the old scene.
    GameObject::DontDestroyOnLoad(persistent);
    const std::weak_ptr<GameObject> oldCore = GameObject::Find("GameCore")->Handle();
    RunFrames(engine, 2);

    ASSERT_TRUE(SceneManager::LoadScene("scene1"));
    EXPECT_EQ(buildCount, 2);
    EXPECT_TRUE(oldCore.expired());
    GameObject* newCore = GameObject::Find("GameCore");
    ASSERT_NE(newCore, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "scene1");
    // Just GameCore counts as a root here: the screen is its child, and the persistent object is
    // not counted in the scene.
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 1u);
    EXPECT_EQ(GameObject::Find("Backend"), &persistent);
    // Two frames ran before the reload, and loading a scene adds no update of its own.
    EXPECT_EQ(kept.updates, 2);

    // Only live listeners answer: the old core's was dropped with it.
    g_gameStarted.Invoke();
    EXPECT_EQ(kept.heard, 1);
    EXPECT_EQ(newCore->GetComponent<Counter>()->heard, 1);
    // One listener belongs to the persistent counter and one to the new core; the old core's no
    // longer counts.
    EXPECT_EQ(g_gameStarted.ListenerCount(), 2u);
}

TEST_F(SceneTest, LoadDuringAFrameHappensAtItsEnd) {
    // Called between frames, so the scene is built right away and the count is already 1.
    SceneManager::LoadScene("scene1");
    GameObject& trigger = GameObject::Create("Trigger");
    struct Reloader : engine::ComponentOf<Reloader> {
        // Asks for the load in the middle of a frame. The scene is rebuilt once that frame ends,
        // which brings the count to 2.
        void Update() override { SceneManager::LoadScene("scene1"); }
    };
    GameObject::DontDestroyOnLoad(trigger);
    trigger.AddComponent<Reloader>();
    RunFrames(engine, 1);
    EXPECT_EQ(buildCount, 2);
    EXPECT_NE(GameObject::Find("GameCore"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAnError) {
    // Has to exist before the refused load, so that it catches the error.
    testing_support::LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
    EXPECT_TRUE(log.HasError());
}

TEST_F(SceneTest, InstantiateCopiesTheTreeAndAwakesItWhole) {
    GameObject& pool = GameObject::Create("Pool");
    GameObject& templ = GameObject::Create("Car", &pool);
    templ.transform().SetLocalPosition({3.0f, 4.0f});
    Counter& original = templ.AddComponent<Counter>();
    original.value = 42;
    // The template is active and has no child yet, so its own holder wakes with an empty name. The
    // "Wheel" expected on the copy must therefore come from the copy's own Awake.
    templ.AddComponent<Holder>();
    GameObject& wheel = GameObject::Create("Wheel", &templ);
    wheel.SetActive(false);
    // A copy takes over the inactive state, so its components sleep until the whole tree is in
    // place and it is switched on.
    templ.SetActive(false);

    GameObject& copy = GameObject::Instantiate(templ, &pool);
    EXPECT_EQ(copy.Name(), "Car(Clone)");
    EXPECT_EQ(copy.Parent(), &pool);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.transform().LocalPosition(), (engine::Vector3{3.0f, 4.0f, 0.0f}));
    ASSERT_EQ(copy.ChildCount(), 1u);
    EXPECT_EQ(copy.Child(0).Name(), "Wheel");
    EXPECT_FALSE(copy.Child(0).ActiveSelf());

    copy.SetActive(true);
    Counter* copied = copy.GetComponent<Counter>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, &original);
    // The value was set by hand after the original had woken, so it shows that fields are copied
    // rather than built anew.
    EXPECT_EQ(copied->value, 42);
    EXPECT_EQ(copy.GetComponent<Holder>()->childNameAtAwake, "Wheel");
}

TEST_F(SceneTest, FindChildPrefersADirectChildThenSearchesDepthFirst) {
    GameObject& root = GameObject::Create("Root");
    GameObject& first = GameObject::Create("First", &root);
    GameObject& second = GameObject::Create("Second", &root);
    GameObject& deepInFirst = GameObject::Create("Target", &GameObject::Create("Inner", &first));
    GameObject::Create("Target", &second);
    GameObject& hidden = GameObject::Create("Hidden", &second);
    hidden.SetActive(false);

    // The target under Second is nearer the root, but depth-first search goes through all of
    // First's branch before it.
    EXPECT_EQ(root.FindChild("Target"), &deepInFirst);
    EXPECT_EQ(root.FindChild("Second"), &second);
    // Inactive children are found as well.
    EXPECT_EQ(root.FindChild("Hidden"), &hidden);
    EXPECT_EQ(root.FindChild("Missing"), nullptr);
    // Created last, yet it wins, because direct children are looked at before any deeper level.
    GameObject& direct = GameObject::Create("Target", &root);
    EXPECT_EQ(root.FindChild("Target"), &direct);
}

TEST_F(SceneTest, ComponentsInChildrenSkipInactiveUnlessAsked) {
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<Counter>();
    GameObject& off = GameObject::Create("Off", &root);
    off.AddComponent<Counter>();
    off.SetActive(false);
    GameObject::Create("On", &root).AddComponent<Counter>();
    // The search includes the root itself, so root and "On" make two; the inactive one is added
    // when asked for.
    EXPECT_EQ(root.GetComponentsInChildren<Counter>().size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<Counter>(true).size(), 3u);
    EXPECT_EQ(SceneManager::FindObjectsOfType<Counter>().size(), 2u);
    // The upward search starts at the object itself, and works here although that object is
    // inactive.
    EXPECT_EQ(off.GetComponentInParent<Counter>(), off.GetComponent<Counter>());
}

TEST_F(SceneTest, DestroyAfterADelayOfGameTime) {
    GameObject& object = GameObject::Create("Gift");
    const std::weak_ptr<GameObject> handle = object.Handle();
    GameObject::Destroy(object, 0.5f);
    // At 60 frames a second, half a second is 30 frames: the object is still there after 29 and
    // gone after one more.
    RunFrames(engine, 29);
    EXPECT_FALSE(handle.expired());
    RunFrames(engine, 1);
    EXPECT_TRUE(handle.expired());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPositionAndFollowsActivity) {
    GameObject& a = GameObject::Create("A");
    a.transform().SetLocalPosition({10.0f, 0.0f});
    a.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject& b = GameObject::Create("B");
    b.transform().SetLocalPosition({14.0f, 6.0f});
    b.SetParent(&a);
    // The world position is kept by working out new local values: (14 - 10) / 2 = 2 and (6 - 0) /
    // 2 = 3.
    EXPECT_EQ(b.transform().LocalPosition(), (engine::Vector3{2.0f, 3.0f, 0.0f}));
    EXPECT_EQ(b.transform().Position(), (engine::Vector3{14.0f, 6.0f, 0.0f}));
    a.SetActive(false);
    EXPECT_FALSE(b.ActiveInHierarchy());
    // B's own flag was never switched off, so leaving the inactive parent makes it active again.
    // It also becomes a root of the scene beside A, which gives the count of two.
    b.SetParent(nullptr);
    EXPECT_TRUE(b.ActiveInHierarchy());
    EXPECT_EQ(engine.ActiveScene().RootCount(), 2u);
}

}  // namespace
