#pragma once

#include "engine/Component.h"
#include "engine/EngineStatic.h"

// The framework configuration of the scene: initialises the framework once per process.
// Still to be completed: platform strings, leaderboards, ads, notifications and analytics, each
// as the scene switches it on.
class NvkConfiguration : public engine::ComponentOf<NvkConfiguration> {
public:
    // Once per process; later calls (a reloaded scene's configuration too) return at once.
    void Init();

    static bool IsInitialized() { return initialized_; }

private:
    static engine::EngineStatic<bool> initialized_;
};
