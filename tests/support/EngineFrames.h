#pragma once

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"

namespace testing_support {

// Runs frames of the fixed headless step (or of the given step) on an engine.
inline void RunFrames(engine::Engine& world, int count, float step = engine::HeadlessBackend::kStepSeconds) {
    for (int i = 0; i < count; ++i) world.RunFrame(step);
}

// Runs frames of the given step until at least this much real (unscaled) time has passed.
inline int RunSeconds(engine::Engine& world, double seconds, float step = engine::HeadlessBackend::kStepSeconds) {
    const double end = world.TimeData().unscaledTime + seconds - 1e-9;
    int frames = 0;
    while (world.TimeData().unscaledTime < end) {
        world.RunFrame(step);
        ++frames;
    }
    return frames;
}

}  // namespace testing_support
