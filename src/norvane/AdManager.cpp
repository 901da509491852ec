/*
 * Owns the ad service and its two handlers and turns their callbacks into events for the game.
 * Init picks the ad ids for the current platform; InitAdNetworks later starts the service through
 * the handlers. A show goes from the manager to a handler and the service, and its result returns
 * through the callback to the finished, aborted or closed event. Update keeps the service and the
 * video watchdog running.
 */
#include "norvane/AdManager.h"

#include "norvane/CurrentPlatform.h"
#include "norvane/LocalAdService.h"
#include "norvane/MissingValueInConfigurationException.h"
#include "norvane/ServiceFiles.h"
#include "platform/DateTime.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Norvane::Ads {

NvkSingleton<AdManager> AdManager::instance;
engine::EngineStatic<bool> AdManager::AdWasPlayed{false};

namespace {

std::map<std::string, std::string> IdsByPlatform(const AdConfigurationData& data) {
    return {{CurrentPlatform::IOS, data.iOSID},
            {CurrentPlatform::ANDROID, data.androidID},
            {CurrentPlatform::FIREOS, data.kindleFireID},
            {CurrentPlatform::EDITOR, data.iOSID}};
}

float WatchdogFromSettings() {
    const nlohmann::json section = ServiceFiles::Section("ads");
    const std::optional<double> seconds = platform::Json::Get<double>(section, "watchdogSeconds");
    if (!seconds) return UnskippableVideoAdHandlerSupersonic::DefaultWatchdogSeconds;
    // Both ends are allowed: 1 and 3600 are kept, while 0.5 falls back to the default with a
    // warning. A missing value falls back silently.
    if (*seconds < 1.0 || *seconds > 3600.0) {
        platform::Log::Warning("services.json: ads.watchdogSeconds is no number from 1 to 3600; the default is kept");
        return UnskippableVideoAdHandlerSupersonic::DefaultWatchdogSeconds;
    }
    return static_cast<float>(*seconds);
}

}  // namespace

AdManager::AdManager() : service_(std::make_shared<LocalAdService>()), watchdogSeconds_(WatchdogFromSettings()) {}

void AdManager::UseService(std::shared_ptr<IAdMediationService> service, float watchdogSeconds) {
    // The handlers go first, while they still hold the old service, so that their destructors
    // empty its callback slots.
    unskippableVideoHandler.reset();
    interstitialAdHandler.reset();
    service_ = std::move(service);
    watchdogSeconds_ = watchdogSeconds;
}

void AdManager::CreateHandlers() {
    unskippableVideoHandler = std::make_unique<UnskippableVideoAdHandlerSupersonic>(service_, watchdogSeconds_);
    interstitialAdHandler =
        std::make_unique<InterstitialAdHandlerSupersonic>(service_, [] { return platform::DateTime::Now(); });
}

void AdManager::Init(const AdConfiguration& adConfiguration) {
    configuration = adConfiguration;
    CreateHandlers();
    videoAdIDs = IdsByPlatform(configuration.unskippableVideoAd);
    interstitialAdIDs = IdsByPlatform(configuration.intersitialAd);
    const std::string current = CurrentPlatform::Platform();
    // A platform without an entry yields an empty id through operator[], which the methods below
    // treat as missing.
    unskippableVideoAdID = videoAdIDs[current];
    interstitialAdID = interstitialAdIDs[current];
}

void AdManager::SetAdvertisingId(const std::string& advertisingId) {
    advertisingId_ = advertisingId;
    // Before the start the id is only stored, and InitAdNetworks hands it over; afterwards a new
    // id is forwarded at once. An empty id is never sent.
    if (networksStarted_ && !advertisingId_.empty()) service_->SetUserId(advertisingId_);
}

void AdManager::SetConsent(bool consent) { service_->SetConsent(consent); }

void AdManager::InitAdNetworks() {
    if (!unskippableVideoHandler) CreateHandlers();
    networksStarted_ = true;
    if (!advertisingId_.empty()) service_->SetUserId(advertisingId_);
    // The video handler's Init starts the service for both ad types; the interstitial's Init only
    // requests a load, so it has to come second.
    unskippableVideoHandler->Init(unskippableVideoAdID);
    interstitialAdHandler->Init(interstitialAdID);
}

bool AdManager::IsUnskippableVideoAdReady() {
    if (unskippableVideoAdID.empty()) {
        // Logged once per manager, however often the question is asked.
        if (!missingIdLogged_) platform::Log::Warning("unskippableVideoAdID not found in AdConfiguration; no video is ready");
        missingIdLogged_ = true;
        return false;
    }
    return unskippableVideoHandler && unskippableVideoHandler->IsReady();
}

void AdManager::ShowUnskippableVideoAd() {
    if (unskippableVideoAdID.empty()) {
        throw MissingValueInConfigurationException("unskippableVideoAdID not found in AdConfiguration");
    }
    // Set before the request, so it stays true even if the show then fails.
    AdWasPlayed = true;
    if (!unskippableVideoHandler) CreateHandlers();
    // Capturing this is sound because the manager owns the handler, whose destructor removes the
    // service's callbacks.
    unskippableVideoHandler->ShowAd([this](bool finished) { OnUnskippableVideoAdClosed(finished); });
}

// Runs once per callback, so a reward followed by the close raises the finished event and then the
// aborted one.
void AdManager::OnUnskippableVideoAdClosed(bool finished) {
    if (finished) {
        OnUnskippableVideoAdFinishedEvent.Invoke();
    } else {
        OnUnskippableVideoAdAbortedEvent.Invoke();
    }
}

void AdManager::ShowInterstitialAd() {
    if (interstitialAdID.empty()) throw MissingValueInConfigurationException("interstitialAdID not found in AdConfiguration");
    AdWasPlayed = true;
    if (!interstitialAdHandler) CreateHandlers();
    interstitialAdHandler->ShowAd([this] { OnInterstitialAdClosed(); });
}

bool AdManager::IsInterstitialAdReady() {
    if (interstitialAdID.empty()) throw MissingValueInConfigurationException("interstitialAdID not found in AdConfiguration");
    return interstitialAdHandler && interstitialAdHandler->IsReady();
}

void AdManager::CheckIfInterstitialNeedsReload() {
    if (interstitialAdID.empty()) throw MissingValueInConfigurationException("interstitialAdID not found in AdConfiguration");
    // Without a handler nothing has been loaded, so there is no age to check.
    if (interstitialAdHandler) interstitialAdHandler->CheckIfInterstitialNeedsReload();
}

void AdManager::Update(float seconds) {
    // The handler passes the time on to the service itself; the else branch keeps the service from
    // being updated twice.
    if (unskippableVideoHandler) {
        unskippableVideoHandler->Update(seconds);
    } else {
        service_->Update(seconds);
    }
}

}  // namespace Norvane::Ads
