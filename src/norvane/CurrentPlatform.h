#pragma once

#include <string>

namespace Norvane {

// The running device as the game reads it: the platform text ("Editor", "iOS", "Android",
// "FireOS") and the device class ("PHONE", "TABLET").
// Still to be completed: the framework's platform detection; for now the platform is the one
// the device-info service reports and every device counts as a phone.
class CurrentPlatform {
public:
    CurrentPlatform() = delete;
    static std::string Platform();
    static std::string DeviceClass();
};

}  // namespace Norvane
