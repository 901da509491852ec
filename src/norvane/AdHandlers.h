/*
 * Declares the interfaces for rewarded videos and interstitials, each with a handler over the
 * mediation service and one that does nothing. The service-backed handlers share one service, and
 * each holds the callback of its latest show. Init comes before use, and the video handler also
 * needs regular Update calls for its time limit.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/DateTime.h"

namespace Norvane::Ads {

class IAdMediationService;

class IUnskippableVideoAdHandler {
public:
    virtual ~IUnskippableVideoAdHandler() = default;
    virtual void Init(const std::string& adID) = 0;
    // The callback gets true for an earned reward and false for an end without one being reported
    // at that moment; it may be called more than once for a show.
    virtual void ShowAd(std::function<void(bool)> callback) = 0;
    virtual bool IsReady() = 0;
};

class IInterstitialAdHandler {
public:
    virtual ~IInterstitialAdHandler() = default;
    virtual void Init(const std::string& adID) = 0;
    virtual void ShowAd(std::function<void()> callback) = 0;
    virtual bool IsReady() = 0;
    virtual void CheckIfInterstitialNeedsReload() = 0;
};

// Rewarded videos over the ad-mediation service. A video whose close the service never reports
// is ended by a watchdog: watchdogSeconds after the show its callback gets false (aborted), and
// whatever the service reports for that show afterwards is ignored.
class UnskippableVideoAdHandlerSupersonic : public IUnskippableVideoAdHandler {
public:
    // Also the manager's fallback when the settings give no usable limit.
    static constexpr float DefaultWatchdogSeconds = 120.0f;

    explicit UnskippableVideoAdHandlerSupersonic(std::shared_ptr<IAdMediationService> service,
                                                 float watchdogSeconds = DefaultWatchdogSeconds);
    ~UnskippableVideoAdHandlerSupersonic() override;
    // Not copyable: the service's callbacks hold this object's address, and destroying a copy
    // would clear the slots the other one still uses.
    UnskippableVideoAdHandlerSupersonic(const UnskippableVideoAdHandlerSupersonic&) = delete;
    UnskippableVideoAdHandlerSupersonic& operator=(const UnskippableVideoAdHandlerSupersonic&) = delete;

    void Init(const std::string& adID) override;
    void ShowAd(std::function<void(bool)> callback) override;
    bool IsReady() override;
    // Drives the service as well as the watchdog, so the service must not be updated separately
    // while this handler is in use.
    void Update(float seconds);

    std::function<void(bool)> OnVideoFinishedcallback;
    // Cleared by each ShowAd and set by the reward event.
    bool getReward = false;
    bool adIsShowing = false;
    // The last availability the service announced; IsReady asks the service directly instead.
    bool videoIsReady = false;
    bool initFailed = false;
    std::string appKey;

private:
    void Finish(bool result);

    std::shared_ptr<IAdMediationService> service_;
    float watchdogSeconds_;
    float showingFor_ = -1.0f;  // below 0: no show waits for its close
};

class InterstitialAdHandlerSupersonic : public IInterstitialAdHandler {
public:
    using LocalNow = std::function<platform::DateTime()>;
    InterstitialAdHandlerSupersonic(std::shared_ptr<IAdMediationService> service, LocalNow now);
    ~InterstitialAdHandlerSupersonic() override;
    InterstitialAdHandlerSupersonic(const InterstitialAdHandlerSupersonic&) = delete;
    InterstitialAdHandlerSupersonic& operator=(const InterstitialAdHandlerSupersonic&) = delete;

    void Init(const std::string& adID) override;
    void ShowAd(std::function<void()> callback) override;
    bool IsReady() override;
    void CheckIfInterstitialNeedsReload() override;

    std::function<void()> OnAdClosed;
    // When the latest load was requested, not when it finished.
    platform::DateTime interstitialLoadedTime;

private:
    std::shared_ptr<IAdMediationService> service_;
    // The clock is passed in, so the age check can run on any time source.
    LocalNow now_;
};

// Never ready, and ShowAd drops its callback without calling it.
class UnskippableVideoAdHandlerDebug : public IUnskippableVideoAdHandler {
public:
    void Init(const std::string&) override {}
    void ShowAd(std::function<void(bool)>) override {}
    bool IsReady() override { return false; }
};

class InterstitialAdHandlerDebug : public IInterstitialAdHandler {
public:
    void Init(const std::string&) override {}
    void ShowAd(std::function<void()>) override {}
    bool IsReady() override { return false; }
    void CheckIfInterstitialNeedsReload() override {}
};

}  // namespace Norvane::Ads
