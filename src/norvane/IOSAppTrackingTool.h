#pragma once

#include <string>

// The platform's tracking-permission prompt, which this build never shows.
class IOSAppTrackingTool {
public:
    inline static const std::string TrackingDescription =
        "By allowing tracking, if you see ads, these ads will be personalized.";
    static bool NeedToAskForPermission() { return false; }
    static void RequestPermission() {}
    static bool IsIOSVersionAbove14() { return false; }

    IOSAppTrackingTool() = delete;
};
