#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Event.h"

namespace engine {

namespace detail {
struct StaticSlot {
    virtual ~StaticSlot() = default;
};
// The current engine's slot for key, or nullptr; both fail loudly when no engine exists.
StaticSlot* FindEngineStatic(const void* key);
StaticSlot& AddEngineStatic(const void* key, std::unique_ptr<StaticSlot> slot);
// Names the current engine's set of slots; it changes whenever a slot may have gone (a new engine,
// even one at a dead engine's address, or an engine dropping its statics), so a slot remembered
// under it is still alive. Fails loudly when no engine exists.
std::uint64_t CurrentStaticsGeneration();
}  // namespace detail

// A static of the game whose value belongs to the engine: each engine starts from the declared
// value, keeps it across scene loads and drops it when the engine is destroyed, so one test's
// listeners and flags never reach the next. Declared like the plain static it replaces:
//     static engine::EngineStatic<bool> InternetReachable;          // in the class
//     engine::EngineStatic<bool> VyNetwork::InternetReachable{false};  // in the source
// and read and written like it (`if (InternetReachable)`, `InternetReachable = true`); members
// of a class value are reached through Get() (or `->`, which reaches through a pointer-like value
// as the plain static did).
template <typename T>
class EngineStatic {
public:
    EngineStatic() = default;
    explicit EngineStatic(T initial) : initial_(std::move(initial)) {}
    EngineStatic(const EngineStatic&) = delete;
    EngineStatic& operator=(const EngineStatic&) = delete;

    // Statics are read every frame by many objects: the slot is remembered until the engine's
    // generation changes instead of being looked up in the engine each time.
    T& Get() const {
        const std::uint64_t generation = detail::CurrentStaticsGeneration();
        if (cachedSlot_ == nullptr || cachedGeneration_ != generation) {
            cachedSlot_ = &FindOrAdd();
            cachedGeneration_ = generation;
        }
        return cachedSlot_->value;
    }
    operator T&() const { return Get(); }
    // A pointer-like value (shared_ptr, optional) is reached through as the plain static was.
    decltype(auto) operator->() const {
        if constexpr (requires(T& value) { value.operator->(); }) {
            return Get().operator->();
        } else {
            return &Get();
        }
    }
    decltype(auto) operator*() const {
        if constexpr (requires(T& value) { *value; }) {
            return *Get();
        } else {
            return Get();
        }
    }
    template <typename... A>
    decltype(auto) operator()(A&&... arguments) const {
        return Get()(std::forward<A>(arguments)...);
    }
    explicit operator bool() const
        requires(!std::is_arithmetic_v<T> && std::is_constructible_v<bool, const T&>)
    {
        return static_cast<bool>(Get());
    }
    template <typename K>
    decltype(auto) operator[](K&& key) const {
        return Get()[std::forward<K>(key)];
    }
    template <typename U>
    EngineStatic& operator=(U&& value) {
        Get() = std::forward<U>(value);
        return *this;
    }
    // The value a new engine starts from.
    const T& Initial() const { return initial_; }

private:
    struct Slot : detail::StaticSlot {
        explicit Slot(T start) : value(std::move(start)) {}
        T value;
    };
    Slot& FindOrAdd() const {
        if (detail::StaticSlot* slot = detail::FindEngineStatic(this)) return static_cast<Slot&>(*slot);
        return static_cast<Slot&>(detail::AddEngineStatic(this, std::make_unique<Slot>(initial_)));
    }

    T initial_{};
    mutable Slot* cachedSlot_ = nullptr;
    mutable std::uint64_t cachedGeneration_ = 0;
};

// A static event whose listener list belongs to the engine (see EngineStatic): listeners added
// while one engine runs are gone with it. Same calls as the event itself.
template <typename E>
class StaticEventOf : public EngineStatic<E> {
public:
    template <typename... A>
    ListenerId AddListener(A&&... arguments) {
        return this->Get().AddListener(std::forward<A>(arguments)...);
    }
    template <typename C>
    [[nodiscard]] Subscription Listen(C&& callback) {
        return this->Get().Listen(std::forward<C>(callback));
    }
    bool RemoveListener(ListenerId id) { return this->Get().RemoveListener(id); }
    void RemoveAllListeners() { this->Get().RemoveAllListeners(); }
    std::size_t ListenerCount() const { return this->Get().ListenerCount(); }
    template <typename... A>
    void Invoke(A&&... arguments) {
        this->Get().Invoke(std::forward<A>(arguments)...);
    }
};

template <typename... Args>
using StaticEvent = StaticEventOf<Event<Args...>>;

}  // namespace engine
