#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The rewarded-video flow of every placement. A screen registers the handlers of its next video
// (Init), then asks for one (ShowVideoAd). The component in the game scene runs the video over
// the framework's ad manager: it shows the waiting overlay, fades the game's audio, and decides
// from the manager's finished and aborted events whether the video earned its reward. A reward
// may arrive after the close: the video waits up to GraceSeconds for it before it counts as
// aborted.
class GlobalAdHelper : public engine::ComponentOf<GlobalAdHelper> {
public:
    using Callback = std::function<void()>;
    static constexpr float GraceSeconds = 5.0f;
    static constexpr float ConsentDelaySeconds = 1.0f;

    // True from the request of a video until it closes.
    static engine::EngineStatic<bool> IsAdRunning;
    // The scene's helper; when none is registered the first one found in the scene.
    static GlobalAdHelper* Instance();

    // The handlers of the next video, replacing the previous pair; either may be empty.
    static void Init(Callback finished, Callback aborted);
    // Whether a rewarded video can be shown now; screens grey their video buttons while not.
    static bool IsVideoReady();
    // Starts the video of the placement whose handlers are set. An owner of ad removal is paid at
    // once. False (and a logged line) when no helper is in the scene to run a video.
    static bool ShowVideoAd();
    // Whether a finished handler is registered (screens clear theirs when they close).
    static bool HasFinishedCallback();

    // The ad manager's finished and aborted events.
    void OnUnskippableVideoAdRewarded();
    void OnUnskippableVideoAdClosed();

    bool IsWaitingForReward() const { return waitForReward; }

    engine::Ref<engine::GameObject> loader;

    bool getReward = false;
    bool waitForReward = false;
    float timeCounter = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Callbacks {
        Callback finished;
        Callback aborted;
    };

    void StartVideo();
    void AdCompleted(const Callbacks& handlers);
    void Abort();
    void ShowLoader(bool shown) const;
    void Subscribe();
    void Unsubscribe();

    static engine::EngineStatic<Callbacks> callbacks_;
    static engine::EngineStatic<engine::Ref<GlobalAdHelper>> instance_;
    // The handlers of the video that runs, taken when it started: a screen that registers its
    // own meanwhile is not paid for this one.
    Callbacks running_;
    bool videoRunning_ = false;
    bool subscribed_ = false;
    engine::ListenerId finishedListener_{};
    engine::ListenerId abortedListener_{};
};
