#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Coroutine.h"

namespace engine {

class Component;

// Runs the deferred steps of one Engine: the frame phase resumes steps waiting for a frame,
// for seconds or for a condition (after Update), the end-of-frame phase those waiting for the
// frame's end (after presenting).
class CoroutineScheduler {
public:
    CoroutineScheduler() = default;
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;
    ~CoroutineScheduler();

    CoroutineHandle Start(Component& owner, Coroutine step);
    void Stop(const CoroutineHandle& handle);
    void StopAll(const Component& owner);
    void RunFramePhase(std::uint64_t frame, double gameTime, double unscaledTime);
    void RunEndOfFramePhase(std::uint64_t frame);
    // Ends every step unrun.
    void Clear();
    std::size_t RunningCount() const;

private:
    void Resume(detail::Routine& routine);
    void Stop(detail::Routine& routine);
    void Compact();

    std::vector<std::shared_ptr<detail::Routine>> routines_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
