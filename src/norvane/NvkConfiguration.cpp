#include "norvane/NvkConfiguration.h"

#include "platform/Log.h"

engine::EngineStatic<bool> NvkConfiguration::initialized_{false};

void NvkConfiguration::Init() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    platform::Log::Info("Nvk init");
}
