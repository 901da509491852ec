/*
 * Turns named events into JSON records for the analytics sink. The LogEvent overloads all end in
 * the vector one, which sends an event, queues it or discards it. The first queued event hooks
 * SendHeldBack to the readiness event, and that call empties the queue through the same Send that
 * direct events use.
 */
#include "norvane/FirebaseEventCreator.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "norvane/FirebaseInitializer.h"
#include "norvane/UserConsentState.h"
#include "platform/AnalyticsSink.h"
#include "platform/Log.h"
#include "util/EngineEventExtension.h"

engine::EngineStatic<FirebaseEventCreator::Sink> FirebaseEventCreator::sink_;
engine::EngineStatic<std::deque<FirebaseEventCreator::Held>> FirebaseEventCreator::heldBack_;
engine::EngineStatic<std::size_t> FirebaseEventCreator::dropped_{0};

namespace {

// Starts from an object so that an empty list gives {} and not null. Integers stay JSON numbers,
// and a repeated name keeps its last value.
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
    // Readiness, consent and the hold-back queue belong to a running engine; code outside one
    // (a tool, a test's setup) only has the sink.
    if (!engine::Engine::Exists()) {
        Send(name, parameters);
        return;
    }
    // Runs before the consent check, so the watcher also sees events that are then discarded.
    if (sink_.Get()) sink_.Get()(name, parameters);
    if (UserConsentState::IsDeclined()) return;
    if (FirebaseInitializer::isInitialized) {
        Send(name, CreateParameters(parameters));
        return;
    }
    std::deque<Held>& held = heldBack_.Get();
    // An empty queue means no listener is waiting yet. Testing this before the push registers one
    // flush for the whole batch.
    if (held.empty()) EngineEventExtension::AddSingleCallListener(FirebaseInitializer::OnInitialized, [] { SendHeldBack(); });
    // With 500 events held, the 501st pushes out the first, leaving 2 to 501. The counter warns on
    // the first drop alone.
    if (held.size() == HeldBackLimit) {
        if (dropped_.Get()++ == 0) {
            platform::Log::Warning("Analytics is not ready: held-back events beyond the newest " +
                                   std::to_string(HeldBackLimit) + " are dropped");
        }
        held.pop_front();
    }
    held.push_back({name, CreateParameters(parameters)});
}

void FirebaseEventCreator::DebugLog(const std::string& name) {
    platform::Log::Info("Firebase Event: " + name + " BaseParameters:");
}

void FirebaseEventCreator::Send(const std::string& name, const std::vector<Parameter>& parameters) {
    platform::AnalyticsSink::Record(platform::AnalyticsSink::AppAnalytics, name, ParametersOf(parameters));
}

void FirebaseEventCreator::SendHeldBack() {
    // Consent is checked again because the player may have declined since these events were
    // queued; the whole batch is then discarded.
    std::deque<Held> held = std::move(heldBack_.Get());
    heldBack_.Get().clear();
    if (UserConsentState::IsDeclined()) return;
    for (const Held& event : held) Send(event.name, event.parameters);
}

void FirebaseEventCreator::SetSink(Sink sink) { sink_ = std::move(sink); }
