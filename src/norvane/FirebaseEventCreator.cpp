#include "norvane/FirebaseEventCreator.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/EngineStatic.h"
#include "platform/AnalyticsSink.h"

namespace {

// The watcher belongs to the engine it was set in, so a test's watcher goes with the test.
engine::EngineStatic<FirebaseEventCreator::Sink> watcher;

nlohmann::json ParametersOf(const std::vector<FirebaseEventCreator::Parameter>& parameters) {
    nlohmann::json json = nlohmann::json::object();
    for (const FirebaseEventCreator::Parameter& parameter : parameters) {
        std::visit([&json, &parameter](const auto& value) { json[parameter.name] = value; }, parameter.value);
    }
    return json;
}

}  // namespace

void FirebaseEventCreator::LogEvent(const std::string& name) { LogEvent(name, std::vector<Parameter>{}); }

void FirebaseEventCreator::LogEvent(const std::string& name, const Parameter& parameter) {
    LogEvent(name, std::vector<Parameter>{parameter});
}

void FirebaseEventCreator::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    platform::AnalyticsSink::Record(platform::AnalyticsSink::AppAnalytics, name, ParametersOf(parameters));
    if (!engine::Engine::Exists()) return;
    if (const Sink& sink = watcher.Get()) sink(name, parameters);
}

void FirebaseEventCreator::SetSink(Sink sink) { watcher = std::move(sink); }
