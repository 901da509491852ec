/*
 * Checks that a singleton component and a singleton object stay single across scene loads. Each
 * load of "scene1" runs the registered builder and so creates another Music and Handler; the tests
 * let at least one frame pass before they count what is left. Survivors belong to the persistent
 * scene, which is why a reload does not take them away.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "support/EngineFrames.h"
#include "util/SigletonSceneComponent.h"
#include "util/SingletonSceneObject.h"

namespace {

using engine::GameObject;

// Passing itself as the template argument gives Jukebox a stored instance of its own.
class Jukebox : public SigletonSceneComponent<Jukebox> {};

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        world.RegisterScene("scene1", [](engine::Scene&) {
            GameObject::Create("Music").AddComponent<Jukebox>();
            GameObject::Create("Handler").AddComponent<SingletonSceneObject>();
        });
    }
    engine::Engine world;
};

TEST_F(SingletonTest, FirstRegisteredComponentSurvivesReloadsAndCopiesGo) {
    engine::SceneManager::LoadScene("scene1");
    Jukebox* first = Jukebox::instance();
    ASSERT_NE(first, nullptr);
    testing_support::RunFrames(world, 1);

    engine::SceneManager::LoadScene("scene1");
    testing_support::RunFrames(world, 1);
    EXPECT_EQ(Jukebox::instance(), first);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Jukebox>().size(), 1u);
    EXPECT_EQ(first->gameObject().GetScene(), &world.PersistentScene());
}

TEST_F(SingletonTest, InstanceFindsOneInTheSceneWhenNoneIsStored) {
    GameObject& object = GameObject::Create("Music");
    object.SetActive(false);
    Jukebox& jukebox = object.AddComponent<Jukebox>();  // not awake: not registered
    EXPECT_EQ(Jukebox::instance(), nullptr);
    object.SetActive(true);
    // Clears the stored reference while the object lives on, so the next call has to search the
    // scene. After the destruction the answer must be null, not a stale pointer.
    Jukebox::_instance->reset();
    EXPECT_EQ(Jukebox::instance(), &jukebox);
    GameObject::DestroyImmediate(object);
    EXPECT_EQ(Jukebox::instance(), nullptr);
}

TEST_F(SingletonTest, FirstObjectOfANameOutlivesReloads) {
    engine::SceneManager::LoadScene("scene1");
    testing_support::RunFrames(world, 1);
    GameObject* first = GameObject::Find("Handler");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetScene(), &world.PersistentScene());

    engine::SceneManager::LoadScene("scene1");
    testing_support::RunFrames(world, 2);
    int handlers = 0;
    // Each comparison adds 0 or 1 to the count.
    for (GameObject* object : engine::SceneManager::AllObjects()) handlers += object->Name() == "Handler";
    EXPECT_EQ(handlers, 1);
    EXPECT_EQ(GameObject::Find("Handler"), first);
}

}  // namespace
