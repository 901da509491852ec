/*
 * Runs engine frames from a back end, taking the delta before the input so that the poll comes
 * after the back end's wait.
 */
#include "engine/FrameLoop.h"

namespace engine {

void FrameLoop::RunFrame() {
    const float delta = backend_.NextFrameDelta();
    const RawInput input = backend_.PollInput();
    engine_.RunFrame(delta, input, [this] { backend_.Present(); });
}

std::uint64_t FrameLoop::Run(const std::function<bool()>& stop) {
    std::uint64_t frames = 0;
    while (!backend_.ShouldQuit() && !(stop && stop())) {
        RunFrame();
        ++frames;
    }
    return frames;
}

}  // namespace engine
