/*
 * Builds, copies, moves and looks up the objects of the scene tree. An object is owned by one
 * list, its parent's children or its scene's roots, and the raw parent and scene pointers lead
 * back up from it. Changes follow one order: link the object into its list, mark the hierarchy
 * changed, then let the engine refresh the active state, since that step needs the finished links.
 * Destruction is handed to the engine.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace engine {

GameObject::GameObject(PrivateTag, std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    Engine& engine = Engine::Current();
    auto object = std::make_shared<GameObject>(PrivateTag{}, std::move(name));
    // Taken now because the shared pointer is moved into the owning list below.
    GameObject& ref = *object;
    if (parent != nullptr) {
        if (parent->destroyed_) {
            platform::Log::Warning("Creating '" + ref.name_ + "' under the destroyed object '" + parent->name_ + "'");
        }
        ref.parent_ = parent;
        parent->children_.push_back(std::move(object));
        engine.MarkHierarchyChanged();
    } else {
        engine.AddRoot(engine.ActiveScene(), std::move(object));
    }
    engine.RefreshActive(ref);
    return ref;
}

GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    Engine& engine = Engine::Current();
    engine.BeginBatch();
    // Checked references copied with the components note themselves here; once the whole copy
    // stands, those that aim inside the original tree are pointed at the copy's parts.
    CopyMap copied;
    // The outer map is kept because cloning a component may itself instantiate something; the
    // guard puts it back even when a clone throws.
    CopyMap* const outer = std::exchange(engine.copying_, &copied);
    struct Restore {
        Engine& engine;
        CopyMap* outer;
        ~Restore() { engine.copying_ = outer; }
    } restore{engine, outer};
    // The copy is built with every active-in-hierarchy flag off, then settled once the whole
    // tree stands, so that no component of the copy awakes before its siblings exist.
    std::function<GameObject&(const GameObject&, GameObject*, std::string)> copy =
        [&](const GameObject& source, GameObject* under, std::string name) -> GameObject& {
        auto object = std::make_shared<GameObject>(PrivateTag{}, std::move(name));
        GameObject& target = *object;
        target.activeSelf_ = source.activeSelf_;
        if (under != nullptr) {
            target.parent_ = under;
            under->children_.push_back(std::move(object));
            engine.MarkHierarchyChanged();
        } else {
            engine.AddRoot(engine.ActiveScene(), std::move(object));
        }
        target.transform_.CopyValuesFrom(source.transform_);
        copied.AddObject(source, target);
        for (const auto& component : source.components_) {
            // Parts already destroyed but still listed are left out of the copy, as are such
            // children below.
            if (component->destroyed_) continue;
            std::shared_ptr<Component> clone = component->Clone();
            if (!clone) {
                platform::Log::Error("A component of '" + source.name_ + "' cannot be copied; the copy lacks it");
                continue;
            }
            copied.AddComponent(*component, *clone);
            target.Attach(std::move(clone));
        }
        for (const auto& child : source.children_) {
            if (child->destroyed_) continue;
            copy(*child, &target, child->name_);
        }
        return target;
    };
    // Only the root is renamed: "Enemy" with a child "Gun" becomes "Enemy(Clone)" with a child
    // "Gun".
    GameObject& root = copy(original, parent, original.name_ + "(Clone)");
    // Put back before the refresh, so that references copied by waking components are not noted in
    // this finished map.
    engine.copying_ = outer;
    // Must come before the refresh: components that awake there should already see references into
    // the copy, not into the original.
    copied.Remap();
    engine.RefreshActive(root);
    engine.EndBatch();
    return root;
}

void GameObject::Destroy(GameObject& object, float delaySeconds) {
    Engine::Current().ScheduleDestroy(object, delaySeconds);
}

void GameObject::Destroy(Component& component) { Engine::Current().ScheduleDestroy(component); }

void GameObject::DestroyImmediate(GameObject& object) { Engine::Current().DestroyObjectNow(object); }

void GameObject::DontDestroyOnLoad(GameObject& object) { Engine::Current().MoveToPersistent(object); }

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* object : Engine::Current().AllObjects()) {
        if (object->activeInHierarchy_ && object->name_ == name) return object;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    // Compares the object's own flag, not the one in the hierarchy: activating an object that is
    // only off because of its parent does nothing.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Current().MarkHierarchyChanged();
    if (destroyed_) return;
    Engine::Current().RefreshActive(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || destroyed_) return;
    // Walks from the new parent to its root. Meeting this object would mean a cycle, in which the
    // objects own each other and walks up the parents never end.
    for (GameObject* up = parent; up != nullptr; up = up->parent_) {
        if (up == this) {
            platform::Log::Error("Cannot make '" + name_ + "' a child of its own descendant '" + parent->name_ + "'");
            return;
        }
    }
    Engine& engine = Engine::Current();
    // World position and scene are both found through the old parent, so they are read before the
    // object is detached.
    const Vector3 world = transform_.Position();
    Scene* scene = GetScene();
    // Holds the object alive while it is in neither list.
    std::shared_ptr<GameObject> keep = engine.Detach(*this);
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(std::move(keep));
        engine.MarkHierarchyChanged();
    } else {
        engine.AddRoot(scene != nullptr ? *scene : engine.ActiveScene(), std::move(keep));
    }
    transform_.ParentChanged();
    // Only the position is restored. With plain, unrotated parents, an object at world x 5 moved
    // under a parent at x 1 ends with local x 4.
    if (worldPositionStays) transform_.SetPosition(world);
    engine.RefreshActive(*this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    // Each level tests its own direct children before going deeper, so a shallow match inside the
    // first branch beats a deeper one there, and that branch beats the next.
    for (const auto& child : children_) {
        if (GameObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

std::size_t GameObject::SiblingIndex() const {
    const std::vector<std::shared_ptr<GameObject>>* list = nullptr;
    if (parent_ != nullptr) {
        list = &parent_->children_;
    } else if (scene_ != nullptr) {
        list = &scene_->roots_;
    }
    // An object in no list reports 0, the same as a first sibling.
    if (list == nullptr) return 0;
    const auto it = std::find_if(list->begin(), list->end(), [this](const auto& e) { return e.get() == this; });
    return static_cast<std::size_t>(it - list->begin());
}

void GameObject::SetSiblingIndex(std::size_t index) {
    std::vector<std::shared_ptr<GameObject>>* list = nullptr;
    if (parent_ != nullptr) {
        list = &parent_->children_;
    } else if (scene_ != nullptr) {
        list = &scene_->roots_;
    }
    if (list == nullptr) return;
    const auto it = std::find_if(list->begin(), list->end(), [this](const auto& e) { return e.get() == this; });
    if (it == list->end()) return;
    std::shared_ptr<GameObject> keep = *it;
    list->erase(it);
    // The index counts in the list without this object. Moving A to 2 in A B C D leaves B C D and
    // gives B C A D; an index past the end puts it last.
    const std::size_t at = std::min(index, list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(keep));
    Engine::Current().MarkHierarchyChanged();
}

Scene* GameObject::GetScene() const {
    // Only roots carry a scene pointer, so a child has to climb to its root; the result is null if
    // that root is in no scene.
    const GameObject* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return root->scene_;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    // The owner is set and the component listed before the engine hears of it, so code run from
    // there can reach its object and siblings. Cached lookups hold bits by list index and would
    // miss the new component if kept.
    component->owner_ = this;
    components_.push_back(component);
    ForgetLookups();
    Engine::Current().MarkHierarchyChanged();
    Engine::Current().OnAttached(component);
}

}  // namespace engine
