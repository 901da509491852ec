#pragma once

#include <cstdint>
#include <functional>

#include "engine/Engine.h"
#include "engine/FrameBackend.h"

namespace engine {

// Drives an Engine with a back end: each frame asks the back end for its delta and input,
// runs the engine's frame and presents in its place.
class FrameLoop {
public:
    FrameLoop(Engine& engine, IFrameBackend& backend) : engine_(engine), backend_(backend) {}

    void RunFrame();
    // Runs frames until the back end should quit or stop() says so (tested before each frame).
    // Returns the number of frames run. Quit is not delivered here: the caller decides.
    std::uint64_t Run(const std::function<bool()>& stop = {});

private:
    Engine& engine_;
    IFrameBackend& backend_;
};

}  // namespace engine
