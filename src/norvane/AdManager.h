#pragma once

#include "engine/EngineStatic.h"

namespace Norvane::Ads {

// Ads over the ad-mediation service.
// Still to be completed: rewarded videos and interstitials; no ad is ever ready yet.
class AdManager {
public:
    // Set whenever a rewarded or interstitial ad is shown; the offline income reads and clears it.
    static engine::EngineStatic<bool> AdWasPlayed;
    static bool IsUnskippableVideoAdReady() { return false; }

    AdManager() = delete;
};

}  // namespace Norvane::Ads
