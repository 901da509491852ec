#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work finished on other threads (HTTP answers, service callbacks) is posted here and run on the
// main thread by the frame driver at the start of the next frame, so game code never sees a
// callback on another thread.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // Safe from any thread.
    static void Post(Task task);
    // Main thread only: runs every task posted before the call, in posting order. Tasks posted
    // while draining wait for the next call. Returns how many ran.
    static int DrainPending();
    static std::size_t PendingCount();

    // An empty queue for as long as the scope lives; on destruction the tasks still waiting in
    // it are dropped and the ones waiting before are back, so a test's late answers never run in
    // the next test's frames.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::vector<Task> previous_;
    };
};

}  // namespace platform
