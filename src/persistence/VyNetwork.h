#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "util/EngineEventBool.h"

// Polls once a second whether the device has a network connection and keeps the answer in one
// static flag, with an event on every change. Lives for the whole process once created.
class VyNetwork : public engine::ComponentOf<VyNetwork> {
public:
    // The platform's answer to "is any network reachable?"; the app installs its probe here.
    using ReachabilitySource = std::function<bool()>;

    static engine::EngineStatic<bool> InternetReachable;
    static engine::StaticEventOf<EngineEventBool> OnInternetStateChanged;

    // Without a source every check answers "not reachable".
    static void SetReachabilitySource(ReachabilitySource source);
    static void CheckReachabilityClassic();

    VyNetwork() = default;
    // A copy is not scheduled until it wakes up itself.
    VyNetwork(const VyNetwork& other) : ComponentOf(other) {}

    bool isInvoking = false;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartPolling();
    engine::Coroutine PollEverySecond();

    engine::CoroutineHandle poll_;
    static engine::EngineStatic<ReachabilitySource> source_;
};
