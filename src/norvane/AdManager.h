#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "norvane/AdHandlers.h"
#include "norvane/NvkDeployment.h"
#include "norvane/NvkSingleton.h"

namespace Norvane::Ads {

class IAdMediationService;

struct AdConfiguration {
    AdConfigurationData intersitialAd;
    AdConfigurationData unskippableVideoAd;
};

// Rewarded videos (and interstitials, which the game never shows) over the ad-mediation
// service. The service is started only once the privacy consent is settled (InitAdNetworks);
// before that no video is ready.
class AdManager {
public:
    using AdEventHandler = engine::Event<>;

    static NvkSingleton<AdManager> instance;
    // Set whenever a rewarded or interstitial ad is shown; the offline income reads and clears it.
    static engine::EngineStatic<bool> AdWasPlayed;

    AdManager();

    // The service behind the handlers; the desktop's stand-in unless a test hands in another.
    // Call before Init.
    void UseService(std::shared_ptr<IAdMediationService> service, float watchdogSeconds);
    IAdMediationService* Service() const { return service_.get(); }

    void Init(const AdConfiguration& configuration);
    // Starts the service with the rewarded-video id as app key, handing it the advertising id
    // first: nothing about the player reaches the service before the consent is settled.
    void InitAdNetworks();
    void SetAdvertisingId(const std::string& advertisingId);
    // The service's consent flag; the consent handler sets it once the answer is settled.
    void SetConsent(bool consent);
    bool NetworksStarted() const { return networksStarted_; }

    // An empty rewarded-video id answers "not ready" with a log line: the buttons ask once a
    // second, and a missing id must not throw from there.
    bool IsUnskippableVideoAdReady();
    // Throws MissingValueInConfigurationException for an empty id, before anything else happens.
    void ShowUnskippableVideoAd();
    void ShowInterstitialAd();
    bool IsInterstitialAdReady();
    void CheckIfInterstitialNeedsReload();

    void OnUnskippableVideoAdOpened() { OnUnskippableVideoAdOpenedEvent.Invoke(); }
    void OnUnskippableVideoAdClosed(bool finished);
    void OnInterstitialAdClosed() { OnInterstitialAdClosedEvent.Invoke(); }

    // Time passing: the watchdog of a shown video and a service that runs inside the game.
    void Update(float seconds);

    AdConfiguration configuration;
    std::map<std::string, std::string> videoAdIDs;
    std::map<std::string, std::string> interstitialAdIDs;
    std::string unskippableVideoAdID;
    std::string interstitialAdID;
    std::unique_ptr<UnskippableVideoAdHandlerSupersonic> unskippableVideoHandler;
    std::unique_ptr<InterstitialAdHandlerSupersonic> interstitialAdHandler;

    AdEventHandler OnUnskippableVideoAdFinishedEvent;
    AdEventHandler OnUnskippableVideoAdAbortedEvent;
    AdEventHandler OnUnskippableVideoAdOpenedEvent;
    AdEventHandler OnInterstitialAdClosedEvent;

private:
    void CreateHandlers();

    std::shared_ptr<IAdMediationService> service_;
    float watchdogSeconds_;
    bool networksStarted_ = false;
    std::string advertisingId_;
    bool missingIdLogged_ = false;
};

}  // namespace Norvane::Ads
