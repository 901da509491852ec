#pragma once

#include <string>

namespace Norvane::Analytics {

// Still to be completed: the handler table per platform, Init with its configuration and the
// valued forms. For now an attribution event goes straight to the platform's analytics sink.
class AnalyticsManager {
public:
    static AnalyticsManager& Instance();

    // An empty id is refused (logged), never sent.
    void TrackEvent(const std::string& eventID);
};

}  // namespace Norvane::Analytics
