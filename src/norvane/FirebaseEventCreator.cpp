#include "norvane/FirebaseEventCreator.h"

#include <utility>

namespace {
FirebaseEventCreator::Sink& CurrentSink() {
    static FirebaseEventCreator::Sink sink;
    return sink;
}
}  // namespace

void FirebaseEventCreator::LogEvent(const std::string& name) { LogEvent(name, std::vector<Parameter>{}); }

void FirebaseEventCreator::LogEvent(const std::string& name, const Parameter& parameter) {
    LogEvent(name, std::vector<Parameter>{parameter});
}

void FirebaseEventCreator::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (CurrentSink()) {
        CurrentSink()(name, parameters);
    }
}

void FirebaseEventCreator::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
