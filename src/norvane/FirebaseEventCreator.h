#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/EngineStatic.h"

// Named app-analytics events with text or integer parameters. Until the app-analytics service is
// ready (FirebaseInitializer) events are held back and sent in order at readiness; the hold-back
// keeps the newest HeldBackLimit events, so a service that never becomes ready cannot grow it
// without end. Events are dropped while the player has declined consent. The watch sink (tests)
// sees every event at the moment it is logged.
class FirebaseEventCreator {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, long long> value;
    };
    using Sink = std::function<void(const std::string& name, const std::vector<Parameter>& parameters)>;

    static constexpr std::size_t HeldBackLimit = 500;

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const Parameter& parameter);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

    static std::vector<Parameter> CreateParameters(const std::vector<Parameter>& parameters) { return parameters; }
    static void DebugLog(const std::string& name);

    static std::size_t HeldBackCount() { return heldBack_.Get().size(); }

    static void SetSink(Sink sink);

    FirebaseEventCreator() = delete;

private:
    struct Held {
        std::string name;
        std::vector<Parameter> parameters;
    };
    static void Send(const std::string& name, const std::vector<Parameter>& parameters);
    static void SendHeldBack();

    static engine::EngineStatic<Sink> sink_;
    static engine::EngineStatic<std::deque<Held>> heldBack_;
    static engine::EngineStatic<std::size_t> dropped_;
};
