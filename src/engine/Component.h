#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Coroutine.h"

namespace engine {

class GameObject;
class Transform;

// A piece of behaviour attached to a scene object. The engine owns it (through its object) and
// calls the life-cycle hooks below; game code derives from ComponentOf<Self> to get copying
// for Instantiate for free.
//
// Life cycle: Awake once when the object is first active in the hierarchy (after a whole scene
// or instantiated copy has been built, so siblings can be found); OnEnable/OnDisable each time
// the component becomes or stops being active-and-enabled; Start once before its first Update;
// Update and LateUpdate every frame while active-and-enabled; the application hooks for every
// awake component of an active object; OnDestroy when the object or component is destroyed.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // Copies carry the component's settings (its fields and the enabled flag), never its
    // attachment, life-cycle state or running steps.
    Component(const Component& other) : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Camel case as fields: the object and transform this component lives on.
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    bool HasStarted() const { return started_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Starts a deferred step bound to this component: it runs at once up to its first wait,
    // and dies with the object's deactivation or destruction. On an inactive object it does
    // not start (a warning is logged) and the handle is empty.
    CoroutineHandle StartCoroutine(Coroutine step);
    void StopCoroutine(CoroutineHandle& handle);
    void StopAllCoroutines();

    // A new, unattached copy for Instantiate; nullptr when the type cannot be copied.
    virtual std::shared_ptr<Component> Clone() const;
    // Whether this component sets that object's position (its own object or a child) when a
    // canvas lays out: only a move of such an object is a layout change.
    virtual bool PlacesInLayout(const GameObject& /*object*/) const { return false; }

    template <typename T>
    std::weak_ptr<T> WeakSelf() {
        return std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

protected:
    // For settings a canvas layout reads: the canvas lays out again before it next draws.
    void MarkLayoutChanged() const;
    // For settings that choose what is drawn (a canvas's order, the main camera): lookups over
    // the hierarchy work their answer out again.
    void MarkHierarchyChanged() const;
    template <typename T>
    void SetHierarchySetting(T& setting, T value) {
        const bool changed = !(setting == value);
        setting = std::move(value);
        if (changed) MarkHierarchyChanged();
    }
    // Sets such a setting, marking only a real change.
    template <typename T>
    void SetLayoutSetting(T& setting, T value) {
        const bool changed = !(setting == value);
        setting = std::move(value);
        if (changed) MarkLayoutChanged();
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The base bodies are reached only by types without the hook: the engine then stops
    // calling it on this component.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnApplicationPause(bool /*paused*/) { pauses_ = false; }
    virtual void OnApplicationFocus(bool /*focused*/) { focuses_ = false; }
    virtual void OnApplicationQuit() { quits_ = false; }
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    bool updates_ = true;      // until the base Update runs
    bool lateUpdates_ = true;  // until the base LateUpdate runs
    bool pauses_ = true;       // until the base OnApplicationPause runs; the same for the next two
    bool focuses_ = true;
    bool quits_ = true;
    std::uint64_t order_ = 0;  // when it was attached: the per-frame passes go in this order
};

// Base for concrete components: gives Clone by copy construction.
//     class Spinner : public engine::ComponentOf<Spinner> { ... };
//     class SettingsPopup : public engine::ComponentOf<SettingsPopup, StandardPopup> { ... };
template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<Derived>) {
            return std::make_shared<Derived>(static_cast<const Derived&>(*this));
        } else {
            return Component::Clone();
        }
    }
};

namespace detail {
// Whether a listener's owner is still alive (used by events without pulling in the engine).
bool IsComponentAlive(const std::weak_ptr<const Component>& owner);
}  // namespace detail

}  // namespace engine

// The template members above need the full GameObject.
#include "engine/GameObject.h"
