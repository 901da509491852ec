/*
 * Forwards the static clock calls to the TimeState of the current Engine, and advances that state
 * once per BeginFrame call. Every getter and setter goes through State(), so the values follow
 * whichever engine is current at the time of the call.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/Log.h"

namespace engine {
namespace {
TimeState& State() { return Engine::Current().TimeData(); }
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::GameTime() { return State().gameTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
float Time::TimeScale() { return State().timeScale; }
std::uint64_t Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(0.0f, seconds); }

void Time::SetTimeScale(float scale) {
    if (scale < 0.0f) {
        platform::Log::Warning("Time scale can't be negative; using 0");
        scale = 0.0f;
    }
    State().timeScale = scale;
}

void TimeState::BeginFrame(float realDeltaSeconds) {
    const float real = std::max(0.0f, realDeltaSeconds);
    ++frameCount;
    unscaledDeltaTime = real;
    unscaledTime += real;
    // The cap comes before the scale: with the default cap of 1/3, a 2-second stall at scale 2
    // gives a delta of about 0.67, while unscaledTime takes the full 2 seconds.
    deltaTime = std::min(real, maximumDeltaTime) * timeScale;
    gameTime += deltaTime;
}

}  // namespace engine
