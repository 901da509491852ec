#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;

namespace detail {
bool IsComponentAlive(const std::weak_ptr<const Component>& owner);
std::weak_ptr<const Component> WeakOf(const Component& owner);
std::uint64_t NextListenerId();
}  // namespace detail

// Names one listener so that it can be removed again.
struct ListenerId {
    std::uint64_t value = 0;
    bool IsValid() const { return value != 0; }
    bool operator==(const ListenerId&) const = default;
};

// Keeps one listener on an event for as long as it lives: destroying (or resetting) it removes
// the listener, so a lambda that captures locals can never be called after they are gone. It
// may outlive the event itself.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> removed) : removed_(std::move(removed)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            removed_ = std::move(other.removed_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto removed = removed_.lock()) *removed = true;
        removed_.reset();
    }

private:
    std::weak_ptr<bool> removed_;
};

// A static event with a listener list (0, 1 or 2 arguments are what the game uses).
// Raising calls the listeners present when it began, in the order they were added; a listener
// removed meanwhile (also by itself or another listener) is skipped, one added meanwhile waits
// for the next raise. A listener tied to a component is never called once that component is
// destroyed, and is dropped then: always tie a lambda that captures a component to it.
template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // A copy (an instantiated component's event) gets its own listener entries, so removing a
    // listener from one never removes it from the other; scoped listeners stay with the original.
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            RemoveAllListeners();
            CopyFrom(other);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    ListenerId AddListener(Callback callback) { return Add(std::move(callback), {}, false); }
    // A listener that stays only while the returned subscription lives.
    [[nodiscard]] Subscription Listen(Callback callback) {
        Add(std::move(callback), {}, false);
        const std::shared_ptr<Entry>& entry = entries_.back();
        entry->scoped = true;
        return Subscription(std::shared_ptr<bool>(entry, &entry->removed));
    }
    ListenerId AddListener(const Component& owner, Callback callback) {
        return Add(std::move(callback), detail::WeakOf(owner), true);
    }
    bool RemoveListener(ListenerId id) {
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [id](const std::shared_ptr<Entry>& entry) { return entry->id == id; });
        if (it == entries_.end()) return false;
        (*it)->removed = true;
        entries_.erase(it);
        return true;
    }
    void RemoveAllListeners() {
        for (auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }
    // Live listeners (those of destroyed components no longer count).
    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const std::shared_ptr<Entry>& e) { return IsLive(*e); }));
    }

    void Invoke(Args... args) {
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!IsLive(*entry)) {
                RemoveListener(entry->id);
                continue;
            }
            entry->callback(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Callback callback;
        std::weak_ptr<const Component> owner;
        bool hasOwner = false;
        bool removed = false;
        bool scoped = false;  // lives with a Subscription; a copy of the event leaves it out
    };

    static bool IsLive(const Entry& entry) {
        return !entry.removed && (!entry.hasOwner || detail::IsComponentAlive(entry.owner));
    }

    void CopyFrom(const Event& other) {
        for (const auto& entry : other.entries_) {
            if (IsLive(*entry) && !entry->scoped) entries_.push_back(std::make_shared<Entry>(*entry));
        }
    }

    ListenerId Add(Callback callback, std::weak_ptr<const Component> owner, bool hasOwner) {
        auto entry = std::make_shared<Entry>();
        entry->id = ListenerId{detail::NextListenerId()};
        entry->callback = std::move(callback);
        entry->owner = std::move(owner);
        entry->hasOwner = hasOwner;
        entries_.push_back(entry);
        return entry->id;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
