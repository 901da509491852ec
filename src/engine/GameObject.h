#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

// An object of a scene: a name, an active flag, a transform, ordered children and components.
// The scene (for roots) or the parent owns it; hold a Handle() to observe it without keeping it
// alive: the handle expires once the object is destroyed and freed.
class GameObject : public std::enable_shared_from_this<GameObject> {
    struct PrivateTag {};

public:
    // A new active object under parent, or a root of the active scene (of the scene being built
    // while a scene loads).
    static GameObject& Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // A deep copy of original (components cloned, children copied, active flags kept) under
    // parent or as a root of the active scene. The copy's root is named "<name>(Clone)"; its
    // components awake once the whole copy stands.
    static GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Destroys the object and its children at the end of the current frame, or once delaySeconds
    // of scaled game time have passed. Outside a frame it happens at the end of the next frame.
    static void Destroy(GameObject& object, float delaySeconds = 0.0f);
    // Removes one component at the end of the frame.
    static void Destroy(Component& component);
    // Destroys now: OnDisable, then OnDestroy for every awake component, children included.
    static void DestroyImmediate(GameObject& object);
    // Moves the object's root to the persistent scene, which survives scene loads.
    static void DontDestroyOnLoad(GameObject& object);
    // The first active object of that name in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);

    GameObject(PrivateTag, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    bool IsDestroyed() const { return destroyed_; }
    std::weak_ptr<GameObject> Handle() { return weak_from_this(); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    // worldPositionStays keeps the world position (the engine's default); false keeps the
    // local values. A parent of nullptr makes the object a root of the parent's scene.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& Child(std::size_t index) const { return *children_.at(index); }
    // The direct child of that name, else the first match depth-first in child order, or nullptr.
    // Inactive children are searched too.
    GameObject* FindChild(std::string_view name) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    // The scene the object's root belongs to.
    Scene* GetScene() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object's first, else depth-first through the children.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object's first, else up through the parents.
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;

    void Attach(std::shared_ptr<Component> component);
    // Which live components are a T, as bits by index (the lookups run every frame, and a
    // dynamic_cast compares type names); forgotten whenever the component list changes.
    template <typename T>
    std::uint64_t ComponentsOfType() const;
    // Calls visit(T*) for each live T in order while it returns true; false if it stopped.
    template <typename T, typename Visit>
    bool VisitComponents(Visit&& visit) const;
    template <typename T>
    static T* Typed(Component& component);
    static constexpr std::size_t kLookupLimit = 64;  // bits in a lookup
    void ForgetLookups() const { lookups_.clear(); }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // roots only
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    struct Lookup {
        const std::type_info* type;
        std::uint64_t matches;
    };
    mutable std::vector<Lookup> lookups_;
};

template <typename T>
std::uint64_t GameObject::ComponentsOfType() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& lookup : lookups_) {
        if (lookup.type == type) return lookup.matches;
    }
    std::uint64_t matches = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const Component& component = *components_[i];
        if (!component.IsDestroyed() && dynamic_cast<const T*>(&component) != nullptr) matches |= std::uint64_t{1} << i;
    }
    lookups_.push_back({type, matches});
    return matches;
}

template <typename T>
T* GameObject::Typed(Component& component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(&component);
    } else {
        return dynamic_cast<T*>(&component);
    }
}

template <typename T, typename Visit>
bool GameObject::VisitComponents(Visit&& visit) const {
    if (components_.size() > kLookupLimit) {
        for (const auto& component : components_) {
            if (component->IsDestroyed()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !visit(typed)) return false;
        }
        return true;
    }
    for (std::uint64_t matches = ComponentsOfType<T>(); matches != 0; matches &= matches - 1) {
        const auto index = static_cast<std::size_t>(std::countr_zero(matches));
        if (!visit(Typed<T>(*components_[index]))) return false;
    }
    return true;
}

template <typename T>
T* GameObject::GetComponent() const {
    T* found = nullptr;
    VisitComponents<T>([&](T* typed) {
        found = typed;
        return false;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    VisitComponents<T>([&](T* typed) {
        found.push_back(typed);
        return true;
    });
    return found;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    const bool more = VisitComponents<T>([&](T* typed) {
        out.push_back(typed);
        return !firstOnly;
    });
    if (!more) return;
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine
