/*
 * Fills a list with inactive copies of one template at Awake, then hands out the first live copy
 * that is inactive in the hierarchy. MakeCopy serves both the first fill and later growth, and the
 * list holds weak handles, so destroyed copies are passed over.
 */
#include "util/SceneObjectPool.h"

#include "engine/GameObject.h"

engine::GameObject* SceneObjectPool::MakeCopy() {
    const auto templ = pooledObject.lock();
    if (!templ) return nullptr;
    engine::GameObject& copy = engine::GameObject::Instantiate(*templ);
    if (const auto holder = holderObject.lock()) copy.SetParent(holder.get(), true);
    pooledObjects.push_back(copy.Handle());
    return &copy;
}

void SceneObjectPool::Awake() {
    for (int i = 0; i < amount; ++i) {
        if (engine::GameObject* copy = MakeCopy()) copy->SetActive(false);
    }
}

engine::GameObject* SceneObjectPool::GetPooledObject() {
    for (const auto& handle : pooledObjects) {
        const auto copy = handle.lock();
        // Nothing is reserved here: until the caller activates the copy, the next call returns the
        // same one.
        if (copy && !copy->IsDestroyed() && !copy->ActiveInHierarchy()) return copy.get();
    }
    if (!willGrow) return nullptr;
    engine::GameObject* copy = MakeCopy();
    if (copy != nullptr) ++amount;
    return copy;
}
