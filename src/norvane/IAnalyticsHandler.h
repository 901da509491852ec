#pragma once

#include <string>

namespace Norvane::Analytics {

namespace AnalyticsProvider {
enum class ServiceProvider { EngineAnalytics = 0, GameAnalytics = 1, Adjust = 2, Debug = 3 };
}

struct AnalyticsConfiguration {
    AnalyticsProvider::ServiceProvider serviceProvider = AnalyticsProvider::ServiceProvider::Adjust;
};

// One analytics provider behind the framework's manager.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    virtual void Init(const AnalyticsConfiguration& configuration) = 0;
    virtual void TrackEvent(const std::string& eventID) = 0;
    virtual void TrackEvent(const std::string& eventID, float value) = 0;
    virtual void TrackEvent(const std::string& eventID, int value) = 0;
};

// A provider that sends nothing.
class AnalyticsHandlerDebug : public IAnalyticsHandler {
public:
    void Init(const AnalyticsConfiguration&) override {}
    void TrackEvent(const std::string&) override {}
    void TrackEvent(const std::string&, float) override {}
    void TrackEvent(const std::string&, int) override {}
};

// The engine's own analytics, which this build never sends to.
class AnalyticsHandlerEngineAnalytics : public IAnalyticsHandler {
public:
    void Init(const AnalyticsConfiguration&) override {}
    void TrackEvent(const std::string&) override {}
    // Valued events would go as {eventID + "_Data": value}; no such service runs here.
    void TrackEvent(const std::string&, float) override {}
    void TrackEvent(const std::string&, int) override {}
};

}  // namespace Norvane::Analytics
