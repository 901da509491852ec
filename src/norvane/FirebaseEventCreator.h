#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

// Named app-analytics events with text or integer parameters. Every event goes to the
// platform's analytics sink as an "app analytics" event; an extra sink lets tests watch.
// Still to be completed: holding events back until the app-analytics service is ready.
class FirebaseEventCreator {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, long long> value;
    };
    using Sink = std::function<void(const std::string& name, const std::vector<Parameter>& parameters)>;

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const Parameter& parameter);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

    // Watches every later event of the current engine (tests); it goes with that engine.
    static void SetSink(Sink sink);

    FirebaseEventCreator() = delete;
};
