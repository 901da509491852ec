#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

// The components one per-frame pass calls (Update or LateUpdate), in the order they were
// attached, so that the pass visits only those instead of every registered component.
// The engine keeps it in step with the life cycle: a component joins once it has started and is
// enabled on an active object, and leaves when that stops or its type turns out not to have the
// hook. Changes made while the pass runs take effect in it as they would in a walk over every
// component: one that joins after the pass's position is called this frame, one before it is
// not, one that leaves is not called again.
class UpdateList {
public:
    // order is the component's attach order; joining twice is harmless.
    void Add(const std::shared_ptr<Component>& component, std::uint64_t order);
    void Remove(std::uint64_t order);

    // Calls call(component) for each member in order.
    template <typename Call>
    void ForEach(Call&& call);

private:
    struct Entry {
        std::uint64_t order = 0;
        std::shared_ptr<Component> component;  // held while a member, so a running pass never loses it
        bool live = true;                       // false: left during a pass, erased after it
    };

    std::vector<Entry>::iterator Find(std::uint64_t order);
    std::size_t IndexAfter(std::uint64_t order) const;
    void EraseLeft();

    std::vector<Entry> entries_;
    std::uint64_t shape_ = 0;  // changes whenever entries move, so a pass finds its place again
    bool running_ = false;
    bool hasLeft_ = false;
};

template <typename Call>
void UpdateList::ForEach(Call&& call) {
    running_ = true;
    std::size_t i = 0;
    while (i < entries_.size()) {
        if (!entries_[i].live) {
            ++i;
            continue;
        }
        const std::uint64_t order = entries_[i].order;
        const std::uint64_t shape = shape_;
        // Entries are never erased while the pass runs, so the component outlives the call.
        call(*entries_[i].component);
        i = shape == shape_ ? i + 1 : IndexAfter(order);
    }
    running_ = false;
    EraseLeft();
}

}  // namespace engine
