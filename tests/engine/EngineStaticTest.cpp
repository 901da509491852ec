/*
 * Checks statics whose values belong to the current engine and not to the process. A new engine
 * starts from the declared values, a scene load leaves them alone, and an engine created inside
 * another hides the outer values until it is gone. The later tests cover the edges: reads during
 * an engine's teardown, a new engine in the place of a dead one, and use with no engine, which
 * ends the process.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineStatic.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace {

using engine::GameObject;

// Statics as the game declares them.
struct Reachability {
    static engine::EngineStatic<bool> reachable;
    static engine::EngineStatic<std::string> lastHost;
    static engine::StaticEvent<bool> OnChanged;
};
// These initial values are what a new engine starts from; the tests below expect true and "none"
// again after changing them.
engine::EngineStatic<bool> Reachability::reachable{true};
engine::EngineStatic<std::string> Reachability::lastHost{"none"};
engine::StaticEvent<bool> Reachability::OnChanged;

TEST(EngineStatic, EachEngineStartsFromTheDeclaredValues) {
    // The second round is the real check. Anything left over from the first would show as false,
    // as "backend" with 7 characters instead of 4, or as a listener count of 1.
    for (int round = 0; round < 2; ++round) {
        engine::Engine world;
        EXPECT_TRUE(Reachability::reachable);
        EXPECT_EQ(Reachability::lastHost->size(), 4u);
        EXPECT_EQ(Reachability::OnChanged.ListenerCount(), 0u);
        int heard = 0;
        Reachability::reachable = false;
        Reachability::lastHost = "backend";
        Reachability::OnChanged.AddListener([&heard](bool) { ++heard; });
        Reachability::OnChanged.Invoke(false);
        EXPECT_EQ(heard, 1);
    }
}

TEST(EngineStatic, ValuesAndListenersSurviveASceneLoad) {
    engine::Engine world;
    world.RegisterScene("scene1", [](engine::Scene&) { GameObject::Create("Core"); });
    Reachability::reachable = false;
    int heard = 0;
    Reachability::OnChanged.AddListener([&heard](bool) { ++heard; });

    ASSERT_TRUE(engine::SceneManager::LoadScene("scene1"));
    // Loading twice would also reveal a listener that is dropped or added again by a load; one
    // raise must be heard exactly once.
    ASSERT_TRUE(engine::SceneManager::LoadScene("scene1"));

    EXPECT_FALSE(Reachability::reachable);
    Reachability::OnChanged.Invoke(true);
    EXPECT_EQ(heard, 1);
}

TEST(EngineStatic, AnInnerEngineHasItsOwnValues) {
    engine::Engine outer;
    Reachability::lastHost = "outer";
    {
        engine::Engine inner;
        EXPECT_EQ(Reachability::lastHost.Get(), "none");
        Reachability::lastHost = "inner";
    }
    EXPECT_EQ(Reachability::lastHost.Get(), "outer");
}

// A value whose teardown reads a static its engine dropped a moment before (a listener saying
// goodbye). The two sit in one object so that the read static goes first.
struct Farewell {
    // Stays null except in the test that sets it, so the teardown of other engines' values writes
    // nothing.
    std::string* heard = nullptr;
    ~Farewell();
};
struct FarewellStatics {
    engine::EngineStatic<std::string> host{"none"};
    engine::EngineStatic<Farewell> farewell;
};
FarewellStatics farewellStatics;
Farewell::~Farewell() {
    if (heard != nullptr) *heard = farewellStatics.host.Get();
}

TEST(EngineStatic, ATeardownReadOfADroppedStaticSeesAFreshValue) {
    // Declared outside the engine's scope, because the destructor writes to it while the engine is
    // being torn down.
    std::string heard;
    {
        engine::Engine world;
        farewellStatics.host = "backend";
        farewellStatics.farewell->heard = &heard;
    }
    EXPECT_EQ(heard, "none") << "the dropped value is not read again";
}

TEST(EngineStatic, AnEngineWhereADeadOneStoodStartsFromTheDeclaredValue) {
    // The optional builds both engines in the same storage, so they share an address. Values told
    // apart by address alone would still read "first".
    std::optional<engine::Engine> world;
    world.emplace();
    Reachability::lastHost = "first";
    world.reset();
    world.emplace();
    EXPECT_EQ(Reachability::lastHost.Get(), "none");
}

TEST(EngineDeathTest, CurrentWithoutAnEngineFailsLoudly) {
    EXPECT_DEATH(engine::Engine::Current(), "no engine exists");
    // The casts force a read of the static, which needs a current engine just as the direct call
    // does. EXPECT_DEATH runs the statement in a child process, so the test itself goes on.
    EXPECT_DEATH(static_cast<void>(static_cast<bool>(Reachability::reachable)), "no engine exists");
}

}  // namespace
