#pragma once

#include <functional>

#include "engine/EngineStatic.h"

// The rewarded-video flow of every placement. A screen registers the callbacks of the next video,
// then asks for it. Until an ad service exists no video is ever ready: ShowVideoAd logs that and
// calls neither callback, so nothing is granted for a video nobody watched.
class GlobalAdHelper {
public:
    using Callback = std::function<void()>;

    // True while a rewarded video plays.
    static engine::EngineStatic<bool> IsAdRunning;

    // The callbacks of the next rewarded video, replacing the previous pair; empty ones clear it.
    static void Init(Callback finished, Callback aborted);
    // Whether a rewarded video can be shown now; screens grey their video buttons while not.
    static bool IsVideoReady();
    // Plays a rewarded video when one is ready; false (and a logged line) when none is.
    static bool ShowVideoAd();
    // Whether a finished callback is registered (screens clear theirs when they close).
    static bool HasFinishedCallback();

    GlobalAdHelper() = delete;

private:
    struct Callbacks {
        Callback finished;
        Callback aborted;
    };
    static engine::EngineStatic<Callbacks> callbacks_;
};
