/*
 * Records the player's id and log lines for crash reports once the Firebase initializer is ready.
 * SetUserId may be called early, since it then leaves a listener on OnInitialized, whereas Log
 * drops early lines instead of queuing them.
 */
#include "norvane/CrashlyticsLogCreator.h"

#include "core/PlayerPrefKeys.h"
#include "norvane/FirebaseInitializer.h"
#include "norvane/UserConsentState.h"
#include "platform/AnalyticsSink.h"
#include "platform/PlayerPrefs.h"
#include "util/EngineEventExtension.h"

namespace {

// Before the first backend login there is no id to hand over.
void HandOverUserId() {
    if (UserConsentState::IsDeclined() || CrashlyticsLogCreator::PlayfabID().empty()) return;
    platform::AnalyticsSink::Record(platform::AnalyticsSink::CrashReports, "setUserId",
                                    {{"userId", CrashlyticsLogCreator::PlayfabID()}});
}

}  // namespace

std::string CrashlyticsLogCreator::PlayfabID() { return platform::PlayerPrefs::GetString(PlayerPrefKeys::UserPlayFabID); }

void CrashlyticsLogCreator::SetUserId() {
    if (FirebaseInitializer::isInitialized) {
        HandOverUserId();
        return;
    }
    // Consent and id are read when the listener runs, not when it is added, so an id stored or a
    // refusal made in between counts.
    EngineEventExtension::AddSingleCallListener(FirebaseInitializer::OnInitialized, [] { HandOverUserId(); });
}

void CrashlyticsLogCreator::Log(const std::string& text) {
    if (!FirebaseInitializer::isInitialized || UserConsentState::IsDeclined()) return;
    platform::AnalyticsSink::Record(platform::AnalyticsSink::CrashReports, "log", {{"text", text}});
}
