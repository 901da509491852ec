/*
 * Plays an ad service inside the game, following a script of availability, outcome and delays read
 * from the settings. Init starts the service, ShowRewardedVideo opens a video, and Update moves
 * the clocks that end it, close it and pay a late reward. There is no timer or thread here, so
 * nothing advances unless Update is called. Calls and callbacks are written to a log as they
 * happen. Interstitials use the same availability setting but no clock.
 */
#include "norvane/LocalAdService.h"

#include <array>
#include <utility>

#include "norvane/ServiceFiles.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Norvane::Ads {
namespace {

using platform::Json;

constexpr std::array<std::pair<const char*, LocalAdService::Availability>, 4> kAvailabilities{{
    {"ready", LocalAdService::Availability::Ready},
    {"notReady", LocalAdService::Availability::NotReady},
    {"readyAfter", LocalAdService::Availability::ReadyAfter},
    {"failsToLoad", LocalAdService::Availability::FailsToLoad},
}};
constexpr std::array<std::pair<const char*, LocalAdService::Outcome>, 5> kOutcomes{{
    {"rewardThenClose", LocalAdService::Outcome::RewardThenClose},
    {"closeThenReward", LocalAdService::Outcome::CloseThenReward},
    {"closeWithoutReward", LocalAdService::Outcome::CloseWithoutReward},
    {"showFailed", LocalAdService::Outcome::ShowFailed},
    {"neverCloses", LocalAdService::Outcome::NeverCloses},
}};

// A missing key keeps the default silently. A value that cannot be read as text becomes an empty
// name, matches no entry and gets the same warning as a misspelt one. The match is exact,
// including upper and lower case.
template <typename T, std::size_t N>
void ReadName(const nlohmann::json& section, const char* key, const std::array<std::pair<const char*, T>, N>& names,
              T& value) {
    const nlohmann::json* member = Json::Find(section, key);
    if (member == nullptr) return;
    const std::string name = Json::As<std::string>(*member).value_or("");
    for (const auto& [text, candidate] : names) {
        if (name == text) {
            value = candidate;
            return;
        }
    }
    platform::Log::Warning(std::string("services.json: ads.") + key + " names no choice; the default is kept");
}

// Both limits are allowed: 0 and 86400 are taken, while -1 or 90000 leaves the default in place
// with a warning.
void ReadSeconds(const nlohmann::json& section, const char* key, float& value) {
    const nlohmann::json* member = Json::Find(section, key);
    if (member == nullptr) return;
    const std::optional<double> seconds = Json::As<double>(*member);
    if (!seconds || *seconds < 0.0 || *seconds > 86400.0) {
        platform::Log::Warning(std::string("services.json: ads.") + key + " is no number of seconds from 0 to 86400");
        return;
    }
    value = static_cast<float>(*seconds);
}

}  // namespace

LocalAdService::Settings LocalAdService::SettingsFrom(const nlohmann::json& section) {
    Settings settings;
    ReadName(section, "availability", kAvailabilities, settings.availability);
    ReadSeconds(section, "readyAfterSeconds", settings.readyAfterSeconds);
    ReadName(section, "outcome", kOutcomes, settings.outcome);
    ReadSeconds(section, "rewardDelaySeconds", settings.rewardDelaySeconds);
    ReadSeconds(section, "videoSeconds", settings.videoSeconds);
    ReadSeconds(section, "closeAfterSeconds", settings.closeAfterSeconds);
    return settings;
}

LocalAdService::LocalAdService() : LocalAdService(SettingsFrom(ServiceFiles::Section("ads"))) {}

LocalAdService::LocalAdService(Settings settings) : settings_(settings) {}

void LocalAdService::Record(nlohmann::json entry) const { ServiceFiles::AppendLine(LogFileName, std::move(entry)); }

// Records before calling, so that anything the listener does in response appears after this entry
// in the log.
void LocalAdService::Callback(const char* name, const std::function<void()>& callback) const {
    Record({{"callback", name}});
    if (callback) callback();
}

void LocalAdService::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    Record({{"call", "init"}, {"appKey", appKey}, {"adUnits", adUnits}});
    // Set before SetAvailable, because IsRewardedVideoAvailable needs it and a listener may ask
    // from inside the callback.
    started_ = true;
    sinceStart_ = 0.0f;
    if (settings_.availability == Availability::Ready) SetAvailable(true);
    if (settings_.availability == Availability::FailsToLoad) Record({{"event", "rewardedVideoLoadFailed"}});
}

void LocalAdService::SetUserId(const std::string& userId) { Record({{"call", "setUserId"}, {"userId", userId}}); }

void LocalAdService::SetConsent(bool consent) { Record({{"call", "setConsent"}, {"consent", consent}}); }

void LocalAdService::OnApplicationPause(bool paused) { Record({{"call", "onApplicationPause"}, {"paused", paused}}); }

bool LocalAdService::IsRewardedVideoAvailable() { return started_ && available_; }

void LocalAdService::SetAvailable(bool available) {
    // Update calls this on each step once the readyAfter time has passed; this test reduces those
    // calls to one notification.
    if (available_ == available) return;
    available_ = available;
    Record({{"callback", "availabilityChanged"}, {"available", available}});
    if (rewarded.availabilityChanged) rewarded.availabilityChanged(available);
}

void LocalAdService::ShowRewardedVideo() {
    Record({{"call", "showRewardedVideo"}});
    // A second request during a running video fails without touching that video's clocks.
    if (!IsRewardedVideoAvailable() || settings_.outcome == Outcome::ShowFailed || showing_) {
        Callback("showFailed", rewarded.showFailed);
        return;
    }
    // The state and both clocks are set before the callbacks, so a listener that asks for another
    // video from "opened" is refused.
    showing_ = true;
    secondsLeft_ = settings_.videoSeconds;
    closeIn_ = settings_.closeAfterSeconds;
    Callback("opened", rewarded.opened);
    Callback("started", rewarded.started);
}

void LocalAdService::Close() {
    if (!CanClose()) return;
    // Cleared before the callbacks, so a listener on "closed" can show the next video at once.
    showing_ = false;
    Record({{"event", "closeButtonPressed"}});
    switch (settings_.outcome) {
        case Outcome::RewardThenClose:
            Callback("rewarded", rewarded.rewarded);
            Callback("closed", rewarded.closed);
            break;
        case Outcome::CloseThenReward:
            Callback("closed", rewarded.closed);
            // The reward is left to Update, which counts this delay down even though no video is
            // showing. A delay of 0 still pays at the next Update, not here.
            rewardIn_ = settings_.rewardDelaySeconds;
            break;
        case Outcome::CloseWithoutReward:
            Callback("closed", rewarded.closed);
            break;
        // ShowRewardedVideo refuses ShowFailed before a video opens. Neither outcome reports a
        // close or a reward.
        case Outcome::ShowFailed:
        case Outcome::NeverCloses:
            break;
    }
}

void LocalAdService::Update(float seconds) {
    if (started_) {
        sinceStart_ += seconds;
        if (settings_.availability == Availability::ReadyAfter && sinceStart_ >= settings_.readyAfterSeconds) {
            SetAvailable(true);
        }
    }
    // Runs before the video clocks, so a delay set by the Close at the end of this method starts
    // counting in the next Update.
    if (rewardIn_) {
        *rewardIn_ -= seconds;
        if (*rewardIn_ <= 0.0f) {
            // Cleared first, so the reward is paid once and a new delay set from inside the
            // callback is not wiped.
            rewardIn_.reset();
            Callback("rewarded", rewarded.rewarded);
        }
    }
    if (!showing_) return;
    // The video and close clocks run one after the other. With 5 video seconds, 2 close seconds
    // and steps of 1, "ended" comes in the fifth update and Close in the seventh. A video length
    // of 0 skips "ended" and starts on the close clock.
    if (secondsLeft_ > 0.0f) {
        secondsLeft_ -= seconds;
        if (secondsLeft_ <= 0.0f) {
            secondsLeft_ = 0.0f;
            Callback("ended", rewarded.ended);
        }
        // Time left over from a long step is not carried on: a step of 10 ends a 5 second video
        // but leaves the close clock untouched.
        return;
    }
    closeIn_ -= seconds;
    // If Close refuses, showing_ stays true and each later update tries again.
    if (closeIn_ <= 0.0f) Close();
}

// A successful load records the call but raises no callback, so callers learn of it from
// IsInterstitialReady.
void LocalAdService::LoadInterstitial() {
    Record({{"call", "loadInterstitial"}});
    if (!started_ || settings_.availability != Availability::Ready) {
        if (interstitial.loadFailed) interstitial.loadFailed(509, "No ads to show");
        Record({{"callback", "interstitialLoadFailed"}});
    }
}

// Needs the Ready setting itself. ReadyAfter never makes an interstitial ready, however much time
// passes.
bool LocalAdService::IsInterstitialReady() { return started_ && settings_.availability == Availability::Ready; }

// Does not require an earlier LoadInterstitial. Success and close are both reported before this
// returns, so a listener must be set up before the call.
void LocalAdService::ShowInterstitial() {
    Record({{"call", "showInterstitial"}});
    if (!IsInterstitialReady()) {
        Record({{"callback", "interstitialShowFailed"}});
        if (interstitial.showFailed) interstitial.showFailed(509, "No ads to show");
        return;
    }
    Callback("interstitialShowSucceeded", interstitial.showSucceeded);
    Callback("interstitialClosed", interstitial.closed);
}

}  // namespace Norvane::Ads
