#pragma once

#include <string>

// The crash-report service's user id and log lines. Both wait for the app-analytics service to
// be ready, and stay silent while the player has declined consent.
class CrashlyticsLogCreator {
public:
    // The stored backend player id, read when it is handed over.
    static std::string PlayfabID();
    // Hands the id over now when the service is ready, else once it becomes ready.
    static void SetUserId();
    // A log line for the crash report; dropped before the service is ready.
    static void Log(const std::string& text);

    CrashlyticsLogCreator() = delete;
};
