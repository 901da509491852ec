/*
 * Keeps delayed actions in a list with absolute due times on a clock that moves only when Advance
 * is called.
 */
#include "tutorial/DelayedSteps.h"

#include <algorithm>

DelayedSteps::Handle DelayedSteps::After(double seconds, std::function<void()> action) {
    const Handle id = nextId_++;
    // A negative delay counts as zero and waits for the next Advance.
    steps_.push_back({id, now_ + std::max(0.0, seconds), std::move(action)});
    return id;
}

void DelayedSteps::Cancel(Handle& handle) {
    std::erase_if(steps_, [&](const Step& step) { return step.id == handle; });
    // Ids start at 1, so 0 matches no step.
    handle = 0;
}

bool DelayedSteps::Pending(Handle handle) const {
    return std::any_of(steps_.begin(), steps_.end(), [&](const Step& step) { return step.id == handle; });
}

void DelayedSteps::Advance(double seconds) {
    now_ += std::max(0.0, seconds);
    // An action may schedule or cancel others: take one due step at a time.
    for (;;) {
        auto due = steps_.end();
        for (auto it = steps_.begin(); it != steps_.end(); ++it) {
            // Strict comparison lets the earlier scheduled step win a tie.
            if (it->dueAt <= now_ && (due == steps_.end() || it->dueAt < due->dueAt)) due = it;
        }
        if (due == steps_.end()) return;
        std::function<void()> action = std::move(due->action);
        // Removed before the call, since the action may change steps_.
        steps_.erase(due);
        action();
    }
}
