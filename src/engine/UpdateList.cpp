/*
 * Keeps entries sorted by attach order, so that joining, leaving and resuming a pass find their
 * place by binary search. Outside a pass Remove erases at once; during one it only marks the
 * entry, and EraseLeft clears the marked ones when ForEach ends.
 */
#include "engine/UpdateList.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

std::vector<UpdateList::Entry>::iterator UpdateList::Find(std::uint64_t order) {
    return std::lower_bound(entries_.begin(), entries_.end(), order,
                            [](const Entry& entry, std::uint64_t value) { return entry.order < value; });
}

// The first index with a greater order: with orders 1, 4 and 7, IndexAfter(4) is 2, wherever an
// insertion has shifted the entries.
std::size_t UpdateList::IndexAfter(std::uint64_t order) const {
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), order,
                                     [](std::uint64_t value, const Entry& entry) { return value < entry.order; });
    return static_cast<std::size_t>(at - entries_.begin());
}

void UpdateList::Add(const std::shared_ptr<Component>& component, std::uint64_t order) {
    const auto at = Find(order);
    if (at != entries_.end() && at->order == order) {
        // The entry may have been marked as left earlier in this pass; reviving it keeps its
        // place, so shape_ stays as it is.
        at->live = true;
        return;
    }
    entries_.insert(at, Entry{order, component, true});
    ++shape_;
}

void UpdateList::Remove(std::uint64_t order) {
    const auto at = Find(order);
    if (at == entries_.end() || at->order != order || !at->live) return;
    if (running_) {
        at->live = false;
        hasLeft_ = true;
        return;
    }
    entries_.erase(at);
    ++shape_;
}

void UpdateList::EraseLeft() {
    if (!hasLeft_) return;
    hasLeft_ = false;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.live; });
    ++shape_;
}

}  // namespace engine
