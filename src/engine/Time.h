#pragma once

#include <cstdint>

namespace engine {

// The clock of the running frames (the current Engine's). Game time is scaled: with a time
// scale of 0 it stands still, and so do the steps waiting on it; unscaled time always runs.
// A single frame's scaled delta is capped at MaximumDeltaTime, so that a long stall (the
// application in the background) does not arrive as one huge step.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static float TimeScale();
    // Negative scales are refused (kept at 0).
    static void SetTimeScale(float scale);
    // The number of the frame being run; 1 in the first frame, 0 before it.
    static std::uint64_t FrameCount();
    // Frames per second the window back end aims for; headless runs ignore it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
};

// The state behind Time, one per Engine.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    int targetFrameRate = -1;
    float maximumDeltaTime = 1.0f / 3.0f;

    void BeginFrame(float realDeltaSeconds);
};

}  // namespace engine
