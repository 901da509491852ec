#pragma once

#include <memory>
#include <string>

#include "norvane/HandlerCreator.h"
#include "norvane/IAnalyticsHandler.h"
#include "norvane/NvkSingleton.h"

namespace Norvane::Analytics {

// The attribution channel every feature sends through, with the provider the scene chose.
class AnalyticsManager {
public:
    static NvkSingleton<AnalyticsManager> instance;
    static AnalyticsManager& Instance() { return instance.Get(); }

    AnalyticsManager();

    // Creates the configured provider's handler; a provider without an entry logs an error and
    // leaves the manager without one.
    void Init(const AnalyticsConfiguration& configuration);

    // An empty id is the caller's fault: std::invalid_argument, nothing logged or sent. Events
    // are dropped while the player has declined consent; without a handler they are only logged.
    void TrackEvent(const std::string& eventID);
    void TrackEvent(const std::string& eventID, float value);
    void TrackEvent(const std::string& eventID, int value);

    bool HasHandler() const { return analyticsHandler != nullptr; }

    HandlerTable<AnalyticsProvider::ServiceProvider, IAnalyticsHandler> handler;
    std::unique_ptr<IAnalyticsHandler> analyticsHandler;
};

}  // namespace Norvane::Analytics
