/*
 * Runs a coroutine that asks the installed source for reachability and raises the event only when
 * the answer differs from the stored one. Waking starts the polling, pausing stops it, and
 * resuming starts it again unless it is still marked as running.
 */
#include "persistence/VyNetwork.h"

#include <string>

#include "engine/GameObject.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"

engine::EngineStatic<bool> VyNetwork::InternetReachable{false};
engine::StaticEventOf<EngineEventBool> VyNetwork::OnInternetStateChanged;
engine::EngineStatic<VyNetwork::ReachabilitySource> VyNetwork::source_;

namespace {
constexpr float kPollSeconds = 1.0f;
}

void VyNetwork::SetReachabilitySource(ReachabilitySource source) { source_ = std::move(source); }

void VyNetwork::CheckReachabilityClassic() {
    const bool reachable = source_ ? source_() : false;
    if (reachable == InternetReachable) {
        return;
    }
    // Stored before the event goes out, because listeners may read the flag instead of the
    // argument, as VyTime does when it retries its time request.
    InternetReachable = reachable;
    OnInternetStateChanged.Invoke(reachable);
}

void VyNetwork::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    OnInternetStateChanged.AddListener(*this, [](bool reachable) {
        platform::Log::Info("INTERNET REACHABILITY CHANGED = " + platform::TextFormat::FormatBool(reachable));
    });
    StartPolling();
}

void VyNetwork::OnApplicationPause(bool paused) {
    if (paused) {
        StopCoroutine(poll_);
        isInvoking = false;
        return;
    }
    if (!isInvoking) {
        StartPolling();
    }
}

void VyNetwork::StartPolling() {
    poll_ = StartCoroutine(PollEverySecond());
    isInvoking = poll_.IsRunning();
}

engine::Coroutine VyNetwork::PollEverySecond() {
    while (true) {
        CheckReachabilityClassic();
        co_await engine::WaitForSeconds(kPollSeconds);
    }
}
