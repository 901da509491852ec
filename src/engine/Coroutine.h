#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

// Deferred steps: C++20 coroutines started on a component (Component::StartCoroutine).
//
//     engine::Coroutine Blink() {
//         co_await engine::WaitForSeconds(0.5f);   // scaled game time
//         co_await engine::WaitForFrame();         // the next frame
//         co_await engine::WaitUntil([this] { return ready; });
//         co_await engine::WaitForEndOfFrame();    // after this frame's late update
//         co_await OtherStep();                    // runs a nested step to its end
//     }
//
// A step runs at once up to its first wait. It ends unrun when it is stopped, when its object
// is deactivated or destroyed. Waits only work inside a step started by a component.
namespace engine {

class Component;

namespace detail {
struct Routine;
}

class Coroutine {
public:
    struct promise_type {
        detail::Routine* routine = nullptr;
        std::coroutine_handle<> continuation;

        Coroutine get_return_object() noexcept {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) const noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    // Awaiting a step inside another runs it nested; the outer step goes on when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) const noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

    // Hands the frame to the scheduler.
    Handle Release() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Coroutine(Handle handle) noexcept : handle_(handle) {}
    Handle handle_;
};

// Waits this many seconds of scaled game time; with a time scale of 0 it waits until time runs
// again. Resumes no earlier than the next frame, even for 0 seconds.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of unscaled time (runs on while the time scale is 0).
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the per-frame updates.
struct WaitForFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after late update and presenting.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Tests the condition once per frame, after the per-frame updates, from the next frame on.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle);
    void await_resume() const noexcept {}
};

// What StartCoroutine hands back: observes a running step and lets its owner stop it.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<detail::Routine> routine) : routine_(std::move(routine)) {}

    // False once the step ended, was stopped or died with its object (and for an empty handle).
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();

private:
    friend class CoroutineScheduler;
    std::weak_ptr<detail::Routine> routine_;
};

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, RealtimeSeconds, EndOfFrame, Until };

struct Routine {
    Coroutine::Handle root;
    std::coroutine_handle<> current;
    std::weak_ptr<Component> owner;
    const Component* ownerAddress = nullptr;
    WaitKind wait = WaitKind::None;
    std::uint64_t minFrame = 0;
    double until = 0.0;
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
    bool failed = false;

    Routine() = default;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();
    void DestroyFrame();
};

}  // namespace detail
}  // namespace engine
