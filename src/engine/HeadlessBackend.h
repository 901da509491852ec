#pragma once

#include <atomic>
#include <deque>

#include "engine/FrameBackend.h"

namespace engine {

// No window: every frame covers a fixed 1/60 s and follows the last at once, so a run of game
// minutes takes wall seconds. Input comes only from what was queued (tests, the balancing bot).
class HeadlessBackend : public IFrameBackend {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    float NextFrameDelta() override { return kStepSeconds; }
    RawInput PollInput() override;
    void Present() override { ++presented_; }
    bool ShouldQuit() const override { return quit_.load(); }

    // Input for the next frame that polls (one RawInput per frame, in order).
    void QueueInput(RawInput input) { queued_.push_back(std::move(input)); }
    // Safe from a signal handler or another thread.
    void RequestQuit() { quit_.store(true); }
    long long PresentedFrames() const { return presented_; }

private:
    std::deque<RawInput> queued_;
    std::atomic<bool> quit_{false};
    long long presented_ = 0;
};

}  // namespace engine
