#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DateTime.h"

namespace platform {

// One event handed to an outside service: app analytics ("firebase"), attribution ("adjust")
// or a crash-report line or user id ("crashlytics").
struct AnalyticsEvent {
    DateTime time;  // UTC
    std::string service;
    std::string name;
    nlohmann::json parameters = nlohmann::json::object();
};

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Record(const AnalyticsEvent& event) = 0;
};

// The local stand-in of the outside services: one JSON line per event,
// {"time":"2024-03-05T07:08:09.123Z","service":"adjust","event":"abc123","parameters":{...}},
// appended to a file (analytics.jsonl in the data directory) and flushed at once.
class JsonLinesAnalyticsSink : public IAnalyticsSink {
public:
    static constexpr const char* DefaultFileName = "analytics.jsonl";
    explicit JsonLinesAnalyticsSink(std::filesystem::path file);
    void Record(const AnalyticsEvent& event) override;
    static std::string LineOf(const AnalyticsEvent& event);

private:
    std::filesystem::path file_;
    std::ofstream out_;
};

// Keeps every event in memory, for tests.
class RecordingAnalyticsSink : public IAnalyticsSink {
public:
    void Record(const AnalyticsEvent& event) override { events_.push_back(event); }
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    std::vector<AnalyticsEvent> EventsOf(const std::string& service) const;
    void Clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

// The static face the service adapters call. With no scope alive, events are dropped.
class AnalyticsSink {
public:
    static constexpr const char* AppAnalytics = "firebase";
    static constexpr const char* Attribution = "adjust";
    static constexpr const char* CrashReports = "crashlytics";

    using TimeSource = std::function<DateTime()>;

    // Events go to sink, stamped by time (tests fix it; empty: the clock in force before, the
    // system clock when none), for as long as the scope lives; then the sink and clock before it.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<IAnalyticsSink> sink, TimeSource time = {});
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<IAnalyticsSink> previousSink_;
        TimeSource previousTime_;
    };
    static void Record(const std::string& service, const std::string& name,
                       nlohmann::json parameters = nlohmann::json::object());
};

}  // namespace platform
