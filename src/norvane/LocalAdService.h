#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "norvane/IAdMediationService.h"

namespace Norvane::Ads {

// The desktop's ad-mediation service: no network, an honest fake. It can be told whether videos
// are ready and how a shown video ends, and writes every call and callback as a JSON line in
// ads.jsonl. A shown video plays for videoSeconds (the window draws it as an overlay with a
// countdown); then its close button shows, and the video closes when it is pressed or on its own
// closeAfterSeconds later.
class LocalAdService : public IAdMediationService {
public:
    static constexpr const char* LogFileName = "ads.jsonl";

    enum class Availability { Ready, NotReady, ReadyAfter, FailsToLoad };
    enum class Outcome { RewardThenClose, CloseThenReward, CloseWithoutReward, ShowFailed, NeverCloses };
    struct Settings {
        Availability availability = Availability::Ready;
        float readyAfterSeconds = 0.0f;
        Outcome outcome = Outcome::RewardThenClose;
        float rewardDelaySeconds = 1.0f;  // close then reward: the reward comes this long after the close
        float videoSeconds = 5.0f;
        float closeAfterSeconds = 2.0f;
    };
    // The settings file's "ads" section; unknown names and out-of-range numbers warn naming the
    // key and keep the default.
    static Settings SettingsFrom(const nlohmann::json& section);

    LocalAdService();
    explicit LocalAdService(Settings settings);
    void Configure(Settings settings) { settings_ = settings; }

    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void SetUserId(const std::string& userId) override;
    void SetConsent(bool consent) override;
    void OnApplicationPause(bool paused) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    void Update(float seconds) override;

    // The video on screen, for the overlay.
    bool IsShowing() const { return showing_; }
    float SecondsLeft() const { return secondsLeft_; }
    bool CanClose() const { return showing_ && secondsLeft_ <= 0.0f; }
    // The overlay's close button.
    void Close();

    bool IsStarted() const { return started_; }

private:
    void Record(nlohmann::json entry) const;
    void Callback(const char* name, const std::function<void()>& callback) const;
    void SetAvailable(bool available);

    Settings settings_;
    bool started_ = false;
    bool available_ = false;
    float sinceStart_ = 0.0f;
    bool showing_ = false;
    float secondsLeft_ = 0.0f;
    float closeIn_ = 0.0f;
    std::optional<float> rewardIn_;
};

}  // namespace Norvane::Ads
