/*
 * Runs a rewarded video from request to payout or abort. ShowVideoAd copies the stored handler
 * pair into the helper and starts the video; the manager's finished event then only sets a flag,
 * and the close event pays if that flag is set or else starts a wait that Update times. Both
 * endings clear the running pair before calling a handler, so a handler can ask for the next video
 * at once.
 */
#include "shop/GlobalAdHelper.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "engine/Coroutine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "norvane/AdManager.h"
#include "norvane/MissingValueInConfigurationException.h"
#include "norvane/PrivacyConsentHandler.h"
#include "platform/Log.h"

engine::EngineStatic<bool> GlobalAdHelper::IsAdRunning{false};
engine::EngineStatic<GlobalAdHelper::Callbacks> GlobalAdHelper::callbacks_;
engine::EngineStatic<engine::Ref<GlobalAdHelper>> GlobalAdHelper::instance_;

namespace {

constexpr float kAudioFadeSeconds = 0.25f;

// Counts as not owned while no player data is loaded, so the request then takes the video path.
bool OwnsAdRemoval() {
    const GameCore* core = GameCore::instance.Get();
    return core != nullptr && core->playerData != nullptr && core->playerData->permaRemoveAds == 1;
}

Norvane::Ads::AdManager& Ads() { return Norvane::Ads::AdManager::instance.Get(); }

void FadeGameAudio(bool out) {
    for (const char* category : {"Music", "Sound"}) {
        if (out) {
            engine::Audio::FadeOutCategory(category, kAudioFadeSeconds);
        } else {
            engine::Audio::FadeInCategory(category, kAudioFadeSeconds);
        }
    }
}

engine::Coroutine OfferConsentLater() {
    co_await engine::WaitForSeconds(GlobalAdHelper::ConsentDelaySeconds);
    // The consent handler is looked up after the wait, not before it, so one that has gone by then
    // is skipped.
    if (PrivacyConsentHandler* consent = PrivacyConsentHandler::Instance()) consent->ShowConsentPopupWhenAvailable();
}

}  // namespace

GlobalAdHelper* GlobalAdHelper::Instance() {
    if (GlobalAdHelper* registered = instance_.Get().Get()) return registered;
    GlobalAdHelper* found = engine::SceneManager::FindObjectOfType<GlobalAdHelper>(true);
    // Caching the found helper spares later calls the search until the reference yields null.
    if (found != nullptr) instance_ = engine::Ref<GlobalAdHelper>(found);
    return found;
}

void GlobalAdHelper::Init(Callback finished, Callback aborted) {
    callbacks_ = Callbacks{std::move(finished), std::move(aborted)};
}

bool GlobalAdHelper::IsVideoReady() { return Ads().IsUnskippableVideoAdReady(); }

bool GlobalAdHelper::HasFinishedCallback() { return static_cast<bool>(callbacks_->finished); }

bool GlobalAdHelper::ShowVideoAd() {
    GlobalAdHelper* helper = Instance();
    if (OwnsAdRemoval()) {
        // Ad removal pays without a video, and without the consent step that follows one.
        const Callbacks handlers = callbacks_;
        // The pair was copied first, so the handler may call Init and replace the stored one while
        // it runs.
        if (handlers.finished) handlers.finished();
        return true;
    }
    // Tested after ad removal, so an owner is paid even in a scene without a helper.
    if (helper == nullptr) {
        platform::Log::Info("Rewarded video not available: no ad helper in the scene");
        return false;
    }
    // True means the request was taken. A video that fails to start reports through its aborted
    // handler, within this call.
    helper->StartVideo();
    return true;
}

void GlobalAdHelper::Awake() {
    // The first helper to wake keeps the registration while it lives.
    if (instance_.Get().Get() == nullptr) instance_ = engine::Ref<GlobalAdHelper>(this);
}

void GlobalAdHelper::Start() { Subscribe(); }

void GlobalAdHelper::OnDestroy() {
    Unsubscribe();
    // The flag is static and would otherwise stay set after the helper that raised it is gone.
    if (videoRunning_ || waitForReward) IsAdRunning = false;
}

void GlobalAdHelper::Subscribe() {
    // Start and StartVideo both call this; the guard keeps one event from being heard twice.
    if (subscribed_) return;
    subscribed_ = true;
    const engine::Ref<GlobalAdHelper> self(this);
    finishedListener_ = Ads().OnUnskippableVideoAdFinishedEvent.AddListener(*this, [self] {
        if (GlobalAdHelper* helper = self.Get()) helper->OnUnskippableVideoAdRewarded();
    });
    abortedListener_ = Ads().OnUnskippableVideoAdAbortedEvent.AddListener(*this, [self] {
        if (GlobalAdHelper* helper = self.Get()) helper->OnUnskippableVideoAdClosed();
    });
}

void GlobalAdHelper::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    Ads().OnUnskippableVideoAdFinishedEvent.RemoveListener(finishedListener_);
    Ads().OnUnskippableVideoAdAbortedEvent.RemoveListener(abortedListener_);
}

void GlobalAdHelper::ShowLoader(bool shown) const {
    if (engine::GameObject* overlay = loader.Get()) overlay->SetActive(shown);
}

void GlobalAdHelper::StartVideo() {
    // A helper asked before its first frame still hears how the video ends.
    Subscribe();
    running_ = callbacks_;
    videoRunning_ = true;
    IsAdRunning = true;
    ShowLoader(true);
    FadeGameAudio(true);
    timeCounter = 0.0f;
    // Cleared before the show call, so a reward left from the last video cannot pay for this one.
    getReward = false;
    waitForReward = false;
    try {
        Ads().ShowUnskippableVideoAd();
    } catch (const Norvane::MissingValueInConfigurationException& error) {
        // A build without a rewarded-video id: the video ends as aborted, the loader goes.
        platform::Log::Error(std::string("Rewarded video cannot start: ") + error.what());
        IsAdRunning = false;
        FadeGameAudio(false);
        // Comes last because it calls the screen's handler, which should find the ad flag down and
        // the audio returning.
        Abort();
    }
}

// Pays nothing itself: the close event or Update acts on the flag, so the reward is given after
// the video has closed.
void GlobalAdHelper::OnUnskippableVideoAdRewarded() { getReward = true; }

void GlobalAdHelper::OnUnskippableVideoAdClosed() {
    if (!videoRunning_) return;
    IsAdRunning = false;
    FadeGameAudio(false);
    if (running_.finished && getReward) {
        ShowLoader(false);
        AdCompleted(running_);
        return;
    }
    // The counter has stood at zero since StartVideo, as Update adds to it only during this wait.
    waitForReward = true;
}

void GlobalAdHelper::Update() {
    if (!waitForReward) return;
    timeCounter += engine::Time::DeltaTime();
    // Checked before the time limit, so a reward that arrives by the frame in which the counter
    // passes 5 seconds still pays.
    if (getReward) {
        platform::Log::Info("GLOBAL: AD FINISHED");
        waitForReward = false;
        ShowLoader(false);
        AdCompleted(running_);
        return;
    }
    if (timeCounter >= GraceSeconds) Abort();
}

void GlobalAdHelper::Abort() {
    waitForReward = false;
    videoRunning_ = false;
    ShowLoader(false);
    platform::Log::Info("GLOBAL: AD ABORTED");
    // Emptied before the call; clearing it afterwards would wipe the handlers of a video started
    // by the aborted handler.
    const Callbacks handlers = std::exchange(running_, {});
    if (handlers.aborted) handlers.aborted();
}

void GlobalAdHelper::AdCompleted(const Callbacks& handlers) {
    videoRunning_ = false;
    // Callers pass running_ by reference, so without this copy the next line would empty the
    // handler about to be called.
    const Callbacks paid = handlers;
    running_ = {};
    if (paid.finished) paid.finished();
    if (!OwnsAdRemoval()) StartCoroutine(OfferConsentLater());
}
