#include "norvane/FirebaseEventCreator.h"

#include <utility>

#include "platform/AnalyticsSink.h"

namespace {

FirebaseEventCreator::Sink& CurrentSink() {
    static FirebaseEventCreator::Sink sink;
    return sink;
}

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
    if (CurrentSink()) {
        CurrentSink()(name, parameters);
    }
}

void FirebaseEventCreator::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
