/*
 * Keeps the list of deferred steps and drives each from wait to wait. Start runs a step up to its
 * first wait; the two phase methods then resume those whose wait is over, and Resume frees the
 * frame of a step that has ended. Stopping only marks a step that is still running, and Compact
 * drops finished entries after each pass. Since steps may start or stop others while a pass runs,
 * the loops go by index and hold their own shared pointer to each record.
 */
#include "engine/CoroutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine {

CoroutineScheduler::~CoroutineScheduler() { Clear(); }

CoroutineHandle CoroutineScheduler::Start(Component& owner, Coroutine step) {
    const Coroutine::Handle root = step.Release();
    // A step that was moved from has no frame, and gives an empty handle.
    if (!root) return {};
    auto routine = std::make_shared<detail::Routine>();
    routine->root = root;
    routine->current = root;
    routine->owner = owner.weak_from_this();
    routine->ownerAddress = &owner;
    // Must be set before the first Resume, because the step's first wait looks up its record
    // through the promise.
    root.promise().routine = routine.get();
    routines_.push_back(routine);
    Resume(*routine);
    return CoroutineHandle(routine);
}

void CoroutineScheduler::Resume(detail::Routine& routine) {
    // Reset before resuming, since the step's next wait fills these fields in during the call;
    // resetting afterwards would wipe that wait out.
    routine.wait = detail::WaitKind::None;
    routine.minFrame = Time::FrameCount() + 1;
    routine.running = true;
    routine.current.resume();
    routine.running = false;
    if (routine.failed || !routine.root || routine.root.done()) {
        routine.finished = true;
    }
    // Also frees a step that was stopped during its own run, which Stop had to leave alone.
    if (routine.finished) routine.DestroyFrame();
}

void CoroutineScheduler::Stop(const CoroutineHandle& handle) {
    if (const auto routine = handle.routine_.lock()) Stop(*routine);
}

// A step that stops itself (or whose object it deactivates) finishes running up to its next
// wait: its frame cannot be freed while it runs, so it is freed when it suspends.
void CoroutineScheduler::Stop(detail::Routine& routine) {
    if (routine.finished) return;
    routine.finished = true;
    if (!routine.running) routine.DestroyFrame();
}

void CoroutineScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const std::shared_ptr<detail::Routine> routine = routines_[i];
        // Compares the stored address, so it does not depend on the weak pointer to the owner
        // still being lockable.
        if (routine->ownerAddress == &owner) Stop(*routine);
    }
}

void CoroutineScheduler::RunFramePhase(std::uint64_t frame, double gameTime, double unscaledTime) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const std::shared_ptr<detail::Routine> routine = routines_[i];
        // A step started during this pass joins the end of the list and is reached by the loop,
        // but its minFrame holds it back: started in frame 10, it is first looked at for resuming
        // in frame 11.
        if (routine->finished || routine->running || frame < routine->minFrame) continue;
        bool ready = false;
        switch (routine->wait) {
            case detail::WaitKind::None:
            case detail::WaitKind::NextFrame: ready = true; break;
            case detail::WaitKind::Seconds: ready = gameTime >= routine->until; break;
            case detail::WaitKind::RealtimeSeconds: ready = unscaledTime >= routine->until; break;
            case detail::WaitKind::Until: ready = !routine->condition || routine->condition(); break;
            // These steps are left for RunEndOfFramePhase.
            case detail::WaitKind::EndOfFrame: ready = false; break;
        }
        // The condition may have stopped this step (or destroyed its object).
        if (ready && !routine->finished) Resume(*routine);
    }
    Compact();
}

void CoroutineScheduler::RunEndOfFramePhase(std::uint64_t frame) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const std::shared_ptr<detail::Routine> routine = routines_[i];
        if (routine->finished || routine->running) continue;
        // A step that waits for the frame's end again while resumed here in frame 10 gets minFrame
        // 11, so it runs once per frame.
        if (routine->wait != detail::WaitKind::EndOfFrame || frame < routine->minFrame) continue;
        Resume(*routine);
    }
    Compact();
}

void CoroutineScheduler::Compact() {
    // A finished step that is still running stays listed until a later pass, when it has
    // suspended.
    std::erase_if(routines_, [](const std::shared_ptr<detail::Routine>& r) { return r->finished && !r->running; });
}

void CoroutineScheduler::Clear() {
    // Freeing a frame may run destructors that touch the list, so take it out first.
    std::vector<std::shared_ptr<detail::Routine>> routines = std::move(routines_);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    routines_.clear();
    for (const auto& routine : routines) Stop(*routine);
}

std::size_t CoroutineScheduler::RunningCount() const {
    // Finished steps can still be in the list until the next Compact, so the size alone would
    // count too many.
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->finished; }));
}

}  // namespace engine
