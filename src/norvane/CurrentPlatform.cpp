#include "norvane/CurrentPlatform.h"

#include "platform/DeviceInfo.h"

namespace Norvane {

std::string CurrentPlatform::Platform() { return platform::DeviceInfo::Platform(); }

std::string CurrentPlatform::DeviceClass() { return "PHONE"; }

}  // namespace Norvane
