/*
 * On start, looks for a namesake among the scene manager's objects and either destroys its own
 * object or makes it persistent.
 */
#include "util/SingletonSceneObject.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

void SingletonSceneObject::Start() {
    engine::GameObject& self = gameObject();
    for (const engine::GameObject* other : engine::SceneManager::AllObjects()) {
        if (other != &self && other->Name() == self.Name()) {
            engine::GameObject::Destroy(self);
            // Leaving here keeps an object marked for destruction from also being made persistent.
            return;
        }
    }
    engine::GameObject::DontDestroyOnLoad(self);
}
