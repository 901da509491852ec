#pragma once

#include <functional>
#include <vector>

// Actions waiting on the game clock. A handle lets the owner cancel or replace a pending one, as
// when a second text restarts the wait for the tap-to-continue button.
class DelayedSteps {
public:
    using Handle = int;

    Handle After(double seconds, std::function<void()> action);
    void Cancel(Handle& handle);
    // Runs every action whose time has come, in the order they fall due.
    void Advance(double seconds);
    bool Pending(Handle handle) const;

private:
    struct Step {
        Handle id;
        double dueAt;
        std::function<void()> action;
    };
    std::vector<Step> steps_;
    double now_ = 0;
    Handle nextId_ = 1;
};
