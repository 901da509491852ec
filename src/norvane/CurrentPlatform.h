#pragma once

#include <string>

#include "norvane/NvkSingleton.h"

namespace Norvane {

// The running platform and device class as the whole game reads them, worked out once when first
// asked. Everything compares against the constants below, never against literals.
class CurrentPlatform {
public:
    inline static const std::string EDITOR = "Editor";
    inline static const std::string IOS = "iOS";
    inline static const std::string ANDROID = "Android";
    inline static const std::string FIREOS = "FireOS";
    inline static const std::string PHONE = "PHONE";
    inline static const std::string TABLET = "TABLET";

    // What the engine reports it runs on; the desktop is none of the players the game ships for.
    enum class Runtime { Editor, IPhonePlayer, AndroidPlayer, Other };
    struct Screen {
        int width = 0;
        int height = 0;
        float dpi = 0.0f;
    };

    static NvkSingleton<CurrentPlatform> instance;

    // Detects from the device-info service (the command line's platform, the window's screen).
    CurrentPlatform();
    CurrentPlatform(Runtime runtime, const std::string& deviceModel, Screen screen);

    std::string platform;
    std::string device;  // empty on iOS

    void SetPlatformToAmazon() { platform = FIREOS; }

    // The platform of a runtime; an unsupported one logs a warning and runs as Android.
    static std::string PlatformOf(Runtime runtime, const std::string& deviceModel);
    // "TABLET" from a 6-inch diagonal up; a screen that reports no DPI counts as a phone.
    static std::string DeviceClassOf(Screen screen);

    // Shorthands of the instance's fields.
    static std::string Platform() { return instance->platform; }
    static std::string DeviceClass() { return instance->device; }
};

}  // namespace Norvane
