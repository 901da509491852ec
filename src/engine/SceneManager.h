#pragma once

#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {

class Component;
class GameObject;

// The static face of scene loading and lookups, as game code calls it (the current Engine's).
class SceneManager {
public:
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    // Destroys the active scene's objects (persistent ones stay) and runs the builder of name.
    // During a frame the load happens at the end of that frame. False, with an error logged,
    // when no scene of that name is registered.
    static bool LoadScene(const std::string& name);
    static Scene& GetActiveScene();

    // Every object of the loaded scenes (active scene, then persistent), parents first.
    static std::vector<GameObject*> AllObjects();

    // The first component of type T (enabled or not) on an active object in the loaded scenes, or nullptr.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
};

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {

template <typename T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
    for (GameObject* object : AllObjects()) {
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            if (component->IsDestroyed()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* object : AllObjects()) {
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            if (component->IsDestroyed()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
    }
    return found;
}

}  // namespace engine
