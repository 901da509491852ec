#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

// Still to be completed: the app-analytics adapter (waiting until the service is ready, then
// sending). For now events go nowhere, except to an optional sink that tests can install.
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

    static void SetSink(Sink sink);

    FirebaseEventCreator() = delete;
};
