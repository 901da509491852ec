/*
 * Records the start of attribution, with the app token from the deployment data and fixed options,
 * in the analytics sink when the component starts. Without a token it logs a warning and records
 * nothing, so the rest of the game runs on.
 */
#include "norvane/AdjustHelper.h"

#include "norvane/NvkDeployment.h"
#include "platform/AnalyticsSink.h"
#include "platform/Log.h"

void AdjustHelper::Start() {
    platform::Log::Info("Adjust: Production!");
    const std::string& appToken = Norvane::NvkDeployment::Current().attributionAppToken;
    if (appToken.empty()) {
        platform::Log::Warning("Adjust: no app token in the deployment file; the service is not started");
        return;
    }
    platform::AnalyticsSink::Record(platform::AnalyticsSink::Attribution, "start",
                                    {{"appToken", appToken},
                                     {"environment", "production"},
                                     {"logLevel", "verbose"},
                                     {"eventBuffering", true},
                                     {"sendInBackground", false},
                                     {"launchDeferredDeeplink", true}});
}
