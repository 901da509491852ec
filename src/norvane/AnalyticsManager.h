#pragma once

#include <string>

namespace Norvane::Analytics {

// Still to be completed: the handler table per platform, Init with its configuration and the
// valued forms. For now an attribution event goes straight to the platform's analytics sink.
class AnalyticsManager {
public:
    static AnalyticsManager& Instance();

    // Logs "TRACK EVENT: " + id and sends one attribution event. An empty id is a configuration
    // fault of the caller: it throws std::invalid_argument and sends nothing.
    void TrackEvent(const std::string& eventID);
};

}  // namespace Norvane::Analytics
