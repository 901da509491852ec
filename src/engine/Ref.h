#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "engine/GameObject.h"

namespace engine {

class CopyMap;

// The untyped part of a checked reference: what it points at and how to tell whether that still
// exists. Copies made while an object is being instantiated note themselves with the engine, so
// that the copier can point those that aim inside the copied tree at the copy.
class RefBase {
public:
    RefBase(const RefBase& other) : RefBase(other, Copying{}) {}
    RefBase(RefBase&& other) noexcept : RefBase(other, Copying{}) {}
    RefBase& operator=(const RefBase& other) {
        Assign(other);
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept {
        Assign(other);
        return *this;
    }

    bool IsEmpty() const { return Target() == nullptr; }
    // The object the target lives on (the target itself for an object reference), or nullptr.
    GameObject* TargetObject() const;

protected:
    RefBase() = default;
    ~RefBase();

    void BindObject(GameObject* object);
    void BindComponent(Component* component, void* typed);

    // The typed target, or nullptr once it has been destroyed (its memory may be gone: the
    // lifetime token is asked first).
    void* Target() const {
        if (target_ == nullptr || life_.expired()) return nullptr;
        const bool destroyed = component_ != nullptr ? component_->IsDestroyed() : object_->IsDestroyed();
        return destroyed ? nullptr : target_;
    }

private:
    friend class CopyMap;
    struct Copying {};

    RefBase(const RefBase& other, Copying);
    void Assign(const RefBase& other);
    void Note();

    std::weak_ptr<const void> life_;
    GameObject* object_ = nullptr;       // set for an object reference
    Component* component_ = nullptr;     // set for a component reference
    void* target_ = nullptr;             // the typed pointer handed out
};

namespace detail {
template <typename T>
Component* ComponentBaseOf(T* typed) {
    if constexpr (std::derived_from<T, Component>) {
        return typed;
    } else {
        return dynamic_cast<Component*>(typed);
    }
}
}  // namespace detail

// A checked reference to a scene object (Ref<GameObject>) or to a component (Ref<Image>, or an
// interface a component implements). It reads as nullptr once its target is destroyed, right
// away, at the end of a frame or by a scene load, and also after the target's memory is freed.
// Use it for every field that keeps an object or component beyond the current call:
//     engine::Ref<engine::ui::Text> label;       // a designer field
//     label = GetComponentInChildren<engine::ui::Text>();
//     if (label) label->SetText("...");
// An instantiated copy's references into its own tree point at the copy.
template <typename T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    Ref(T& target) { Bind(&target); }
    template <typename U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) {
        Bind(other.Get());
    }
    Ref& operator=(T* target) {
        Bind(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Bind(nullptr);
        return *this;
    }

    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    // A plain pointer of any constness compares as an exact match, so neither this nor the
    // built-in pointer comparison through `operator T*` is a better candidate than the other.
    template <typename U>
        requires std::convertible_to<U*, const T*>
    friend bool operator==(const Ref& a, U* b) {
        return a.Get() == b;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    void Bind(T* target) {
        if constexpr (std::same_as<std::remove_const_t<T>, GameObject>) {
            BindObject(const_cast<GameObject*>(target));
        } else {
            BindComponent(target != nullptr ? detail::ComponentBaseOf(target) : nullptr,
                          const_cast<void*>(static_cast<const void*>(target)));
        }
    }
};

// What an instantiation copied: source objects and components to their copies, and the
// references copied meanwhile. The engine keeps one while a copy is being built.
class CopyMap {
public:
    void AddObject(const GameObject& source, GameObject& copy) { objects_[&source] = &copy; }
    void AddComponent(const Component& source, Component& copy) { components_[&source] = &copy; }
    void Note(RefBase& ref) { refs_.insert(&ref); }
    void Forget(RefBase& ref) { refs_.erase(&ref); }
    // Points every noted reference that aims inside the source tree at the copy.
    void Remap();

private:
    void Remap(RefBase& ref) const;

    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
    std::unordered_set<RefBase*> refs_;
};

}  // namespace engine
