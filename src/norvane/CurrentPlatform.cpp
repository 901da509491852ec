#include "norvane/CurrentPlatform.h"

#include <cmath>
#include <cstdint>

#include "platform/DeviceInfo.h"
#include "platform/Log.h"

namespace Norvane {

NvkSingleton<CurrentPlatform> CurrentPlatform::instance;

namespace {

// A desktop run picks the platform it plays with its --platform switch; "Android" is the default
// and stands for the desktop itself, which no shipped player is.
CurrentPlatform::Runtime RuntimeOfDevice() {
    const std::string chosen = platform::DeviceInfo::Platform();
    if (chosen == CurrentPlatform::EDITOR) return CurrentPlatform::Runtime::Editor;
    if (chosen == CurrentPlatform::IOS) return CurrentPlatform::Runtime::IPhonePlayer;
    if (chosen == CurrentPlatform::FIREOS) return CurrentPlatform::Runtime::AndroidPlayer;
    return CurrentPlatform::Runtime::Other;
}

// A Fire OS run chosen on the command line plays an Android player on the tablet maker's device.
std::string ModelOfDevice() {
    const std::string model = platform::DeviceInfo::ModelName();
    const bool fireOs = platform::DeviceInfo::Platform() == CurrentPlatform::FIREOS;
    return fireOs && model.find("Amazon") == std::string::npos ? "Amazon " + model : model;
}

}  // namespace

CurrentPlatform::CurrentPlatform()
    : CurrentPlatform(RuntimeOfDevice(), ModelOfDevice(),
                      Screen{platform::DeviceInfo::ScreenWidth(), platform::DeviceInfo::ScreenHeight(),
                             platform::DeviceInfo::ScreenDpi()}) {}

CurrentPlatform::CurrentPlatform(Runtime runtime, const std::string& deviceModel, Screen screen)
    : platform(PlatformOf(runtime, deviceModel)) {
    if (platform != IOS) device = DeviceClassOf(screen);
}

std::string CurrentPlatform::PlatformOf(Runtime runtime, const std::string& deviceModel) {
    switch (runtime) {
        case Runtime::Editor:
            return EDITOR;
        case Runtime::IPhonePlayer:
            return IOS;
        case Runtime::AndroidPlayer:
            return deviceModel.find("Amazon") != std::string::npos ? FIREOS : ANDROID;
        case Runtime::Other:
            break;
    }
    platform::Log::Warning("Unsupported platform: " + deviceModel);
    return ANDROID;
}

std::string CurrentPlatform::DeviceClassOf(Screen screen) {
    if (!(screen.dpi > 0.0f)) return PHONE;
    const std::int64_t w = screen.width;
    const std::int64_t h = screen.height;
    const float diagonal = static_cast<float>(std::sqrt(static_cast<double>(w * w + h * h)));
    return diagonal / screen.dpi >= 6.0f ? TABLET : PHONE;
}

}  // namespace Norvane
