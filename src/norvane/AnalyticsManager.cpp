#include "norvane/AnalyticsManager.h"

#include <stdexcept>

#include "platform/AnalyticsSink.h"
#include "platform/Log.h"

namespace Norvane::Analytics {

AnalyticsManager& AnalyticsManager::Instance() {
    static AnalyticsManager manager;
    return manager;
}

void AnalyticsManager::TrackEvent(const std::string& eventID) {
    if (eventID.empty()) {
        throw std::invalid_argument("eventID must not be an empty string");
    }
    platform::Log::Info("TRACK EVENT: " + eventID);
    platform::AnalyticsSink::Record(platform::AnalyticsSink::Attribution, eventID);
}

}  // namespace Norvane::Analytics
