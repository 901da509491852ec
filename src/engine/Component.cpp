/*
 * Carries out the non-template part of Component, mostly by passing changes and deferred steps on
 * to the current Engine. Layout and hierarchy marks are dropped while no object owns the
 * component, so settings can be changed before it is attached. The helpers at the end serve event
 * listeners, which hold their component weakly.
 */
#include "engine/Component.h"

#include <atomic>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "platform/Log.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is already stored at this point; an unattached or destroyed component only
    // skips telling the engine.
    if (owner_ == nullptr || destroyed_) return;
    Engine::Current().MarkHierarchyChanged();
    Engine::Current().OnEnabledChanged(*this);
}

void Component::MarkLayoutChanged() const {
    if (owner_ != nullptr) Engine::Current().MarkLayoutChanged();
}

void Component::MarkHierarchyChanged() const {
    if (owner_ != nullptr) Engine::Current().MarkHierarchyChanged();
}

bool Component::IsActiveAndEnabled() const {
    return owner_ != nullptr && !destroyed_ && awoken_ && enabled_ && owner_->ActiveInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Coroutine step) {
    // The enabled flag is not tested: a disabled component on an active object can still start
    // steps. A refused step is destroyed with the parameter, and its body never begins.
    if (owner_ == nullptr || destroyed_ || !owner_->ActiveInHierarchy()) {
        const std::string name = owner_ != nullptr ? owner_->Name() : std::string("(unattached)");
        platform::Log::Warning("Coroutine couldn't be started because the game object '" + name + "' is inactive");
        return {};
    }
    return Engine::Current().Coroutines().Start(*this, std::move(step));
}

void Component::StopCoroutine(CoroutineHandle& handle) { handle.Stop(); }

void Component::StopAllCoroutines() { Engine::Current().Coroutines().StopAll(*this); }

std::shared_ptr<Component> Component::Clone() const { return nullptr; }

namespace detail {

bool IsComponentAlive(const std::weak_ptr<const Component>& owner) {
    const auto component = owner.lock();
    // Both tests are needed, as another shared pointer can keep a destroyed component in memory.
    return component && !component->IsDestroyed();
}

std::weak_ptr<const Component> WeakOf(const Component& owner) {
    std::weak_ptr<const Component> weak = owner.weak_from_this();
    if (weak.expired()) {
        // Happens in a constructor, before the engine owns the component: the listener would
        // never run, so say so rather than drop it silently.
        platform::Log::Warning("A listener was tied to a component that is not attached yet; add it in Awake");
    }
    return weak;
}

// Counts up before returning, so the first id is 1.
std::uint64_t NextListenerId() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace detail
}  // namespace engine
