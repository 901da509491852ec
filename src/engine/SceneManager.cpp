/*
 * Static entry points that pass scene registration, loading and lookup to whichever engine is
 * current at the call, keeping no state of their own.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"

namespace engine {

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    Engine::Current().RegisterScene(name, std::move(builder));
}

bool SceneManager::LoadScene(const std::string& name) { return Engine::Current().LoadScene(name); }

Scene& SceneManager::GetActiveScene() { return Engine::Current().ActiveScene(); }

std::vector<GameObject*> SceneManager::AllObjects() { return Engine::Current().AllObjects(); }

}  // namespace engine
