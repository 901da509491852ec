#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

// Base of a component that keeps one instance: the first one created registers itself, later
// ones destroy their object, and the registered one's object survives scene loads.
//     class Jukebox : public SigletonSceneComponent<Jukebox> { ... };
// A subclass that overrides Awake calls SigletonSceneComponent<T>::Awake() first.
template <typename T>
class SigletonSceneComponent : public engine::ComponentOf<T> {
public:
    // The stored instance while it is alive; otherwise the first T in the loaded scenes (which
    // is stored), or nullptr.
    static T* instance() {
        if (T* alive = Alive()) return alive;
        T* found = engine::SceneManager::FindObjectOfType<T>();
        _instance = found != nullptr ? found->template WeakSelf<T>() : std::weak_ptr<T>();
        return found;
    }

    // The engine's: a new engine (the next test) starts with none stored.
    static inline engine::EngineStatic<std::weak_ptr<T>> _instance;

protected:
    void Awake() override {
        T* stored = Alive();
        if (stored == nullptr) {
            _instance = this->template WeakSelf<T>();
            stored = static_cast<T*>(this);
        } else if (stored != this) {
            engine::GameObject::Destroy(this->gameObject());
        }
        engine::GameObject::DontDestroyOnLoad(stored->gameObject());
    }

private:
    static T* Alive() {
        const std::shared_ptr<T> stored = _instance.Get().lock();
        return stored && !stored->IsDestroyed() ? stored.get() : nullptr;
    }
};
