#pragma once

#include "engine/EngineStatic.h"

// The rewarded-video flow of every placement.
// Still to be completed: Init with its callbacks and ShowVideoAd over the ad manager.
class GlobalAdHelper {
public:
    // True while a rewarded video plays.
    static engine::EngineStatic<bool> IsAdRunning;

    GlobalAdHelper() = delete;
};
