#pragma once

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "norvane/IAnalyticsHandler.h"

// The framework configuration of the scene: one switch per service, and the start of the
// framework's managers, once per process in a fixed order. The ids and tokens each service
// needs come from the deployment file, not from the scene.
class NvkConfiguration : public engine::ComponentOf<NvkConfiguration> {
public:
    bool CloudSave = false;
    bool Achievements = false;
    bool Leaderboards = true;
    bool Ads = true;
    bool Sharing = false;
    bool Notifications = true;
    bool Analytics = true;
    bool isAmazon = false;
    Norvane::Analytics::AnalyticsConfiguration analyticsConfiguration;

    static engine::EngineStatic<bool> isInitialised;
    static engine::EngineStatic<bool> startedWithoutInternetConnection;

    void Awake() override;
    // Once per process; later calls (the game core's, a reloaded scene's) do nothing.
    void Init();

    static bool IsInitialized() { return isInitialised; }

    static constexpr const char* AmazonGameCircleObjectName = "AmazonGameCircleManager";
};
