#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// A listener list for the game's static and per-object events: add, remove, invoke.
// Still to be completed: replace by the engine's event type once it is available; every event
// of the economy is declared through a one-line alias so that only those aliases change.
template <class... Args>
class CoreEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Handle = std::size_t;

    Handle AddListener(Listener listener) {
        const Handle handle = nextHandle_++;
        listeners_.emplace_back(handle, std::move(listener));
        return handle;
    }

    void RemoveListener(Handle handle) {
        std::erase_if(listeners_, [handle](const auto& entry) { return entry.first == handle; });
    }

    void RemoveAllListeners() { listeners_.clear(); }

    std::size_t ListenerCount() const { return listeners_.size(); }

    // Listeners may add or remove listeners while being called: the call walks a copy.
    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            entry.second(args...);
        }
    }

private:
    std::vector<std::pair<Handle, Listener>> listeners_;
    Handle nextHandle_ = 1;
};
