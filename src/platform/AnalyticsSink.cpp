/*
 * Passes analytics events from one static entry point to whichever sink a Scope has installed,
 * stamping them with the scope's clock or else the system clock. Sink and clock share one static
 * state, which a Scope replaces and later puts back, so nested scopes must end in reverse order of
 * creation.
 */
#include "platform/AnalyticsSink.h"

#include <utility>

#include "platform/DateTimeFormat.h"
#include "platform/Log.h"

namespace platform {
namespace {

struct SinkState {
    std::shared_ptr<IAnalyticsSink> sink;
    AnalyticsSink::TimeSource time;
};

SinkState& State() {
    static SinkState state;
    return state;
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file)
    : file_(std::move(file)), out_(file_, std::ios::app | std::ios::binary) {
    if (!out_) {
        Log::Warning("Could not open " + file_.string() + "; analytics events are dropped");
    }
}

std::string JsonLinesAnalyticsSink::LineOf(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["time"] = DateTimeFormat::Format(event.time, "yyyy-MM-ddTHH:mm:ss.fffZ");
    line["service"] = event.service;
    line["event"] = event.name;
    // Parameters of another kind, such as null or an array, are written as {}, so readers of the
    // file find an object on each line.
    line["parameters"] = event.parameters.is_object() ? event.parameters : nlohmann::json::object();
    // Indent -1 keeps the JSON on a single line, and the replace handler writes U+FFFD for invalid
    // UTF-8 instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLinesAnalyticsSink::Record(const AnalyticsEvent& event) {
    if (!out_) {
        return;
    }
    out_ << LineOf(event) << '\n';
    out_.flush();
}

std::vector<AnalyticsEvent> RecordingAnalyticsSink::EventsOf(const std::string& service) const {
    std::vector<AnalyticsEvent> matching;
    for (const AnalyticsEvent& event : events_) {
        if (event.service == service) {
            matching.push_back(event);
        }
    }
    return matching;
}

// The old clock is copied, not moved out, so that it stays in force when time is empty.
AnalyticsSink::Scope::Scope(std::shared_ptr<IAnalyticsSink> sink, TimeSource time)
    : previousSink_(std::exchange(State().sink, std::move(sink))), previousTime_(State().time) {
    if (time) State().time = std::move(time);
}

AnalyticsSink::Scope::~Scope() {
    State().sink = std::move(previousSink_);
    State().time = std::move(previousTime_);
}

void AnalyticsSink::Record(const std::string& service, const std::string& name, nlohmann::json parameters) {
    SinkState& state = State();
    if (!state.sink) {
        return;
    }
    const DateTime now = state.time ? state.time() : DateTime::UtcNow();
    state.sink->Record(AnalyticsEvent{now, service, name, std::move(parameters)});
}

}  // namespace platform
