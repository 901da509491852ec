#pragma once

// The platform's tracking-permission prompt, which this build never shows.
class IOSAppTrackingTool {
public:
    static constexpr bool NeedToAskForPermission = false;
    static void RequestPermission() {}

    IOSAppTrackingTool() = delete;
};
