/*
 * Ties C++ coroutines to the Routine record that the scheduler works from. Each wait writes into
 * that record what it waits for and the first frame it may resume in, then suspends;
 * CoroutineScheduler later reads the record and resumes the frame held in current. A nested step
 * shares the record of the step that awaits it and hands control back at its end.
 */
#include "engine/Coroutine.h"

#include <exception>
#include <string>

#include "engine/Engine.h"
#include "platform/Log.h"

namespace engine {
namespace {

detail::Routine* RoutineOf(Coroutine::Handle handle) {
    detail::Routine* routine = handle.promise().routine;
    if (routine == nullptr) {
        platform::Log::Error("A deferred step waited outside a step started by a component; it will not resume");
        return nullptr;
    }
    // The waiting frame may be a nested step, so it is noted here as the one to resume, not the
    // root.
    routine->current = handle;
    return routine;
}

void WaitFrames(detail::Routine& routine, detail::WaitKind kind) {
    routine.wait = kind;
    // A wait begun in frame 10 can resume in frame 11 at the earliest, even when its time is
    // already up.
    routine.minFrame = Time::FrameCount() + 1;
}

}  // namespace

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> handle) const noexcept {
    promise_type& promise = handle.promise();
    // After a failure the parent is not resumed: control returns to the scheduler's Resume, which
    // sees the failed flag and ends the whole chain. A root step has no continuation and takes the
    // same way out.
    if (promise.continuation && promise.routine != nullptr && !promise.routine->failed) {
        promise.routine->current = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() noexcept {
    try {
        // Throws the current exception again only to learn its type; both handlers keep it from
        // leaving this noexcept function.
        throw;
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Exception in a deferred step: ") + error.what());
    } catch (...) {
        platform::Log::Error("Exception in a deferred step");
    }
    if (routine != nullptr) routine->failed = true;
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// A nested step is held by a temporary in its parent's frame, so destroying a suspended parent
// frees the nested frame as well.
Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Coroutine::NestedAwaiter::await_suspend(Handle parent) const noexcept {
    promise_type& promise = child.promise();
    promise.routine = parent.promise().routine;
    promise.continuation = parent;
    if (promise.routine != nullptr) promise.routine->current = child;
    // Returning the child makes it run at once in place of the parent, which goes on through the
    // continuation set above.
    return child;
}

void WaitForSeconds::await_suspend(Coroutine::Handle handle) const {
    detail::Routine* routine = RoutineOf(handle);
    if (routine == nullptr) return;
    WaitFrames(*routine, detail::WaitKind::Seconds);
    // At game time 12.0, a wait of 0.5 seconds sets until to 12.5.
    routine->until = Time::GameTime() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle handle) const {
    detail::Routine* routine = RoutineOf(handle);
    if (routine == nullptr) return;
    WaitFrames(*routine, detail::WaitKind::RealtimeSeconds);
    routine->until = Time::UnscaledTime() + seconds;
}

void WaitForFrame::await_suspend(Coroutine::Handle handle) const {
    detail::Routine* routine = RoutineOf(handle);
    if (routine == nullptr) return;
    WaitFrames(*routine, detail::WaitKind::NextFrame);
}

void WaitForEndOfFrame::await_suspend(Coroutine::Handle handle) const {
    detail::Routine* routine = RoutineOf(handle);
    if (routine == nullptr) return;
    routine->wait = detail::WaitKind::EndOfFrame;
    // Asked for while the frame is already ending: the end of the next one.
    const Engine& engine = Engine::Current();
    // Asked for during the update of frame 10, this gives 10 and resumes at that frame's end;
    // asked for in the end phase or between frames, it gives 11.
    routine->minFrame = Time::FrameCount() + (engine.InEndOfFramePhase() || !engine.InFrame() ? 1 : 0);
}

void WaitUntil::await_suspend(Coroutine::Handle handle) {
    detail::Routine* routine = RoutineOf(handle);
    if (routine == nullptr) return;
    WaitFrames(*routine, detail::WaitKind::Until);
    // The scheduler tests the condition from the record, without resuming the step.
    routine->condition = std::move(condition);
}

bool CoroutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->finished;
}

void CoroutineHandle::Stop() { Engine::Current().Coroutines().Stop(*this); }

namespace detail {

Routine::~Routine() { DestroyFrame(); }

void Routine::DestroyFrame() {
    condition = nullptr;
    // Emptying root before the destroy makes a second call, such as the one from the destructor,
    // find nothing to free.
    if (root) std::exchange(root, {}).destroy();
}

}  // namespace detail
}  // namespace engine
