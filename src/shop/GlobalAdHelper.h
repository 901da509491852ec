#pragma once

// The rewarded-video flow of every placement.
// Still to be completed: Init with its callbacks and ShowVideoAd over the ad manager.
class GlobalAdHelper {
public:
    // True while a rewarded video plays.
    static bool IsAdRunning;

    GlobalAdHelper() = delete;
};
