#pragma once

#include "engine/Input.h"

namespace engine {

// What drives frames: the headless stepper or a window. Kept small so that a window back end
// only has to pace frames, translate its events into RawInput and present.
class IFrameBackend {
public:
    virtual ~IFrameBackend() = default;
    // Waits as the back end paces its frames, then gives the real seconds this frame covers.
    virtual float NextFrameDelta() = 0;
    // What happened since the last frame.
    virtual RawInput PollInput() = 0;
    // Shows the frame (after late update, before the end-of-frame steps).
    virtual void Present() = 0;
    // The window was closed, or a quit was asked for.
    virtual bool ShouldQuit() const = 0;
};

}  // namespace engine
