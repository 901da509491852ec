/*
 * Lists a scene's objects as plain pointers, either the roots alone or the whole tree walked depth
 * first.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {
namespace {

void Collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(object.Child(i), out);
    }
}

}  // namespace

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    // The list is a snapshot: it does not follow later changes to roots_ and keeps no object
    // alive.
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> objects;
    for (const auto& root : roots_) Collect(*root, objects);
    return objects;
}

}  // namespace engine
