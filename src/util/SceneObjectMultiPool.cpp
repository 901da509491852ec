/*
 * Hands out reusable copies of several templates, chosen by id or by weight. Ids are template
 * positions counted from 1, and id 0 asks for any weighted template. Awake fills the pool with
 * hidden, randomly drawn copies; GetPooledObject then looks for a free one and makes another only
 * if the pool may grow. Copies are tied to their template by name.
 */
#include "util/SceneObjectMultiPool.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "platform/Log.h"

engine::GameObject* SceneObjectMultiPool::TemplateAt(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) > objectsToPool.size()) return nullptr;
    // The pointer does not own the template, and is null when the template no longer exists.
    return objectsToPool[static_cast<std::size_t>(id - 1)].sceneObject.lock().get();
}

// Each template's index is listed as often as its weight, then one entry is drawn evenly. Weights
// 1, 0 and 3 give the list 0, 2, 2, 2, so the third template comes up three times in four. The
// list is rebuilt on each draw, so changed weights take effect at once.
engine::GameObject* SceneObjectMultiPool::DrawTemplate() {
    propabilityNumbers.clear();
    for (std::size_t i = 0; i < objectsToPool.size(); ++i) {
        for (int n = 0; n < objectsToPool[i].propabilityRatio; ++n) propabilityNumbers.push_back(static_cast<int>(i));
    }
    // With every weight 0 there is nothing to draw from.
    if (propabilityNumbers.empty()) return nullptr;
    const int drawn = engine::Random::Range(0, static_cast<int>(propabilityNumbers.size()));
    return TemplateAt(propabilityNumbers[static_cast<std::size_t>(drawn)] + 1);
}

// The first matching name wins, so templates need distinct names: with duplicates, copies of the
// later one get the earlier one's id.
int SceneObjectMultiPool::GetObjectID(const engine::GameObject& object) const {
    for (std::size_t i = 0; i < objectsToPool.size(); ++i) {
        const auto templ = objectsToPool[i].sceneObject.lock();
        if (templ && templ->Name() == object.Name()) return static_cast<int>(i) + 1;
    }
    return -1;
}

int SceneObjectMultiPool::GetProbabilityNumber(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) > objectsToPool.size()) return 0;
    return objectsToPool[static_cast<std::size_t>(id - 1)].propabilityRatio;
}

engine::GameObject* SceneObjectMultiPool::MakeCopy(engine::GameObject& templ) {
    engine::GameObject& copy = engine::GameObject::Instantiate(templ);
    // The name must be set before GetObjectID below, which finds the id by comparing names.
    copy.SetName(templ.Name());
    if (const auto holder = holderObject.lock()) copy.SetParent(holder.get(), true);
    pooledObjects.emplace_back(GetObjectID(copy), copy.Handle());
    return &copy;
}

void SceneObjectMultiPool::Awake() {
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* templ = DrawTemplate();
        if (templ == nullptr) {
            platform::Log::Warning("The pool on '" + gameObject().Name() + "' has no template with a weight above 0");
            return;
        }
        // Copies must be inactive to count as free in GetPooledObject.
        MakeCopy(*templ)->SetActive(false);
    }
}

engine::GameObject* SceneObjectMultiPool::GetPooledObject(int id) {
    for (const auto& [copyId, handle] : pooledObjects) {
        const auto copy = handle.lock();
        // Free means not active in the hierarchy. A reused copy is returned still inactive, so
        // until the caller activates it, another call can return the same one.
        if (!copy || copy->IsDestroyed() || copy->ActiveInHierarchy()) continue;
        // Id 0 skips copies whose template now has weight 0; asking for their id directly still
        // finds them.
        if (copyId == id || (id == 0 && GetProbabilityNumber(copyId) != 0)) return copy.get();
    }
    if (!willGrow) return nullptr;
    // An id beyond the template list, such as 5 with three templates, gives null here and ends in
    // the warning.
    engine::GameObject* templ = id == 0 ? DrawTemplate() : TemplateAt(id);
    if (templ == nullptr) {
        platform::Log::Warning("The pool on '" + gameObject().Name() + "' has no template for id " + std::to_string(id));
        return nullptr;
    }
    ++amount;
    return MakeCopy(*templ);
}
