#pragma once

#include <string>

// The four places that pay for a rewarded video, and the bookkeeping each performs when its video
// pays out, before its reward: the placement's events, the watched count, and the once-a-day
// engagement events (the first video of a day from any placement also sends the any-placement
// ones).
enum class AdPlacement { AdBoost, DoubleOffline, DoubleWheel, Message };

class AdPlacementBookkeeping {
public:
    static const char* TypeValue(AdPlacement placement);
    static void VideoPaidOut(AdPlacement placement);

    AdPlacementBookkeeping() = delete;
};
