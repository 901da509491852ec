/*
 * Checks each analytics event and forwards it to the one handler the manager owns. A table maps
 * providers to creator functions, and Init uses it to swap the current handler for the configured
 * one. The TrackEvent overloads share the same gate: the id is checked first, then the handler and
 * the player's consent, and only then does the event go out. Consent is asked for again with each
 * event, so a changed answer counts from the next one.
 */
#include "norvane/AnalyticsManager.h"

#include <stdexcept>

#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/UserConsentState.h"
#include "platform/Log.h"

namespace Norvane::Analytics {

NvkSingleton<AnalyticsManager> AnalyticsManager::instance;

namespace {

using AnalyticsProvider::ServiceProvider;

void CheckId(const std::string& eventID) {
    if (eventID.empty()) throw std::invalid_argument("eventID must not be an empty string");
}

}  // namespace

// The attribution service is the provider until the scene's configuration says otherwise: the
// game core sends its events before and without the framework's start.
AnalyticsManager::AnalyticsManager()
    : handler{{ServiceProvider::EngineAnalytics, HandlerCreator<IAnalyticsHandler, AnalyticsHandlerEngineAnalytics>::Create},
              {ServiceProvider::Adjust, HandlerCreator<IAnalyticsHandler, AnalyticsHandlerAdjust>::Create},
              {ServiceProvider::Debug, HandlerCreator<IAnalyticsHandler, AnalyticsHandlerDebug>::Create}},
      analyticsHandler(std::make_unique<AnalyticsHandlerAdjust>()) {}

void AnalyticsManager::Init(const AnalyticsConfiguration& configuration) {
    const auto entry = handler.find(configuration.serviceProvider);
    if (entry == handler.end()) {
        platform::Log::Error("No analytics handler for provider " +
                             std::to_string(static_cast<int>(configuration.serviceProvider)));
        // Dropping the old handler keeps events from going on to a provider the configuration did
        // not ask for; TrackEvent checks for the null this leaves.
        analyticsHandler.reset();
        return;
    }
    analyticsHandler = entry->second();
    analyticsHandler->Init(configuration);
}

void AnalyticsManager::TrackEvent(const std::string& eventID) {
    CheckId(eventID);
    // Logged ahead of the gate, so the line also appears for an event that is then dropped.
    platform::Log::Info("TRACK EVENT: " + eventID);
    if (analyticsHandler == nullptr || UserConsentState::IsDeclined()) return;
    analyticsHandler->TrackEvent(eventID);
}

void AnalyticsManager::TrackEvent(const std::string& eventID, float value) {
    CheckId(eventID);
    if (analyticsHandler == nullptr || UserConsentState::IsDeclined()) return;
    analyticsHandler->TrackEvent(eventID, value);
}

void AnalyticsManager::TrackEvent(const std::string& eventID, int value) {
    CheckId(eventID);
    if (analyticsHandler == nullptr || UserConsentState::IsDeclined()) return;
    analyticsHandler->TrackEvent(eventID, value);
}

}  // namespace Norvane::Analytics
