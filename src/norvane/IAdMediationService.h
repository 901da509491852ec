#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Norvane::Ads {

// The outside ad-mediation service as the ad handlers use it. Its callbacks arrive on the main
// thread; a handler sets the ones it listens to.
class IAdMediationService {
public:
    struct RewardedCallbacks {
        std::function<void()> opened, rewarded, closed, started, ended, showFailed;
        std::function<void(bool available)> availabilityChanged;
    };
    struct InterstitialCallbacks {
        std::function<void(int code, const std::string& description)> loadFailed, showFailed;
        std::function<void()> showSucceeded, clicked, closed;
    };

    virtual ~IAdMediationService() = default;

    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;

    // Time passing for a service that runs inside the game (the desktop's stand-in).
    virtual void Update(float /*seconds*/) {}

    RewardedCallbacks rewarded;
    InterstitialCallbacks interstitial;
};

}  // namespace Norvane::Ads
