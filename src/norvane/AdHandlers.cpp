/*
 * Connects the two kinds of ad to the callback slots of a shared mediation service. The video
 * handler fills its slots on construction, the interstitial handler in Init, and both empty them
 * on destruction because the callbacks capture the handler. A show stores the caller's callback
 * and passes the request on; service events later call it. For videos, Update also counts the time
 * since the show and ends one that stays open too long.
 */
#include "norvane/AdHandlers.h"

#include <utility>

#include "norvane/AdManager.h"
#include "norvane/IAdMediationService.h"
#include "platform/Log.h"

namespace Norvane::Ads {

UnskippableVideoAdHandlerSupersonic::UnskippableVideoAdHandlerSupersonic(std::shared_ptr<IAdMediationService> service,
                                                                         float watchdogSeconds)
    : service_(std::move(service)), watchdogSeconds_(watchdogSeconds) {
    IAdMediationService::RewardedCallbacks& events = service_->rewarded;
    events.opened = [this] {
        platform::Log::Info("RewardedVideoAdOpenedEvent");
        adIsShowing = true;
    };
    // The reward is passed on as soon as it is reported, without waiting for the close, and leaves
    // the watchdog running.
    events.rewarded = [this] {
        platform::Log::Info("RewardedVideoAdRewardedEvent");
        getReward = true;
        if (OnVideoFinishedcallback) OnVideoFinishedcallback(true);
    };
    // The close passes false even after a reward, since the reward has its own event. A rewarded
    // video that is then closed thus calls the callback twice, first with true and then with
    // false.
    events.closed = [this] {
        platform::Log::Info("RewardedVideoAdClosedEvent");
        adIsShowing = false;
        Finish(false);
    };
    events.availabilityChanged = [this](bool available) {
        platform::Log::Info(std::string("VideoAvailabilityChangedEvent: ") + (available ? "True" : "False"));
        videoIsReady = available;
    };
    // The start bypasses the stored callback and goes straight to the manager, which raises its
    // opened event.
    events.started = [] {
        platform::Log::Info("VideoStartEvent");
        AdManager::instance->OnUnskippableVideoAdOpened();
    };
    events.ended = [] { platform::Log::Info("VideoEndEvent"); };
    events.showFailed = [this] {
        platform::Log::Info("RewardedVideoAdShowFailedEvent");
        Finish(false);
    };
}

// The service may outlive its handler; its callbacks must not reach a handler that is gone.
UnskippableVideoAdHandlerSupersonic::~UnskippableVideoAdHandlerSupersonic() { service_->rewarded = {}; }

void UnskippableVideoAdHandlerSupersonic::Init(const std::string& adID) {
    appKey = adID;
    service_->Init(adID, {"REWARDED_VIDEO", "INTERSTITIAL"});
}

void UnskippableVideoAdHandlerSupersonic::ShowAd(std::function<void(bool)> callback) {
    OnVideoFinishedcallback = std::move(callback);
    getReward = false;
    // Zero starts the watch; Update adds to it until a close, a failed show or the time limit sets
    // it below zero.
    showingFor_ = 0.0f;
    service_->ShowRewardedVideo();
}

bool UnskippableVideoAdHandlerSupersonic::IsReady() { return service_->IsRewardedVideoAvailable(); }

// The close (or failed show) ends the watch; the stored callback stays, since a service may
// report the reward after the close.
void UnskippableVideoAdHandlerSupersonic::Finish(bool result) {
    showingFor_ = -1.0f;
    if (OnVideoFinishedcallback) OnVideoFinishedcallback(result);
}

void UnskippableVideoAdHandlerSupersonic::Update(float seconds) {
    // The service goes first: if it reports the close during this call, Finish ends the watch and
    // the check below returns before the video can count as aborted.
    service_->Update(seconds);
    if (showingFor_ < 0.0f) return;
    showingFor_ += seconds;
    // With a limit of 120, a watch at 119.9 that gains 0.2 reaches 120.1 and is aborted.
    if (showingFor_ < watchdogSeconds_) return;
    platform::Log::Warning("The rewarded video did not close within " + std::to_string(static_cast<int>(watchdogSeconds_)) +
                           " s; it counts as aborted");
    adIsShowing = false;
    // The callback is taken out and the watch ended before the call, so a callback that starts
    // another show keeps the new show's callback and timer. The explicit nullptr is needed because
    // a moved-from std::function has no specified content.
    std::function<void(bool)> callback = std::move(OnVideoFinishedcallback);
    OnVideoFinishedcallback = nullptr;
    showingFor_ = -1.0f;
    if (callback) callback(false);
}

InterstitialAdHandlerSupersonic::InterstitialAdHandlerSupersonic(std::shared_ptr<IAdMediationService> service, LocalNow now)
    : service_(std::move(service)), now_(std::move(now)) {}

InterstitialAdHandlerSupersonic::~InterstitialAdHandlerSupersonic() { service_->interstitial = {}; }

void InterstitialAdHandlerSupersonic::Init(const std::string& /*adID*/) {
    IAdMediationService::InterstitialCallbacks& events = service_->interstitial;
    events.loadFailed = [](int code, const std::string& description) {
        platform::Log::Info("InterstitialLoadFailedEvent, code: " + std::to_string(code) + ", description : " + description);
    };
    events.showSucceeded = [] { platform::Log::Info("InterstitialShowSuccessEvent"); };
    events.showFailed = [](int code, const std::string& description) {
        platform::Log::Info("InterstitialShowFailEvent, code :  " + std::to_string(code) + ", description : " + description);
    };
    events.clicked = [] { platform::Log::Info("InterstitialAdClickedEvent"); };
    // Closing uses up the loaded ad, so the next one is requested and its age restarted before the
    // caller hears of the close.
    events.closed = [this] {
        interstitialLoadedTime = now_();
        service_->LoadInterstitial();
        if (OnAdClosed) OnAdClosed();
    };
    interstitialLoadedTime = now_();
    service_->LoadInterstitial();
}

void InterstitialAdHandlerSupersonic::ShowAd(std::function<void()> callback) {
    OnAdClosed = std::move(callback);
    service_->ShowInterstitial();
}

bool InterstitialAdHandlerSupersonic::IsReady() { return service_->IsInterstitialReady(); }

void InterstitialAdHandlerSupersonic::CheckIfInterstitialNeedsReload() {
    const double minutes = (now_() - interstitialLoadedTime).TotalMinutes();
    platform::Log::Info("Interstitial loaded for " + std::to_string(static_cast<long long>(minutes)) + " minutes.");
    // The log cuts the minutes down to a whole number, but the test uses the exact value: 59.9
    // logs 59 and keeps the ad, 60.0 loads a new one.
    if (minutes < 60.0) return;
    interstitialLoadedTime = now_();
    service_->LoadInterstitial();
}

}  // namespace Norvane::Ads
