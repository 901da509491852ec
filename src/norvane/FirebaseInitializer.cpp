/*
 * Brings the analytics service to its ready state and then switches collection on once. Start
 * calls Initialize, which runs a dependency check whose answer travels through the main-thread
 * queue to CheckFinished. That sets the ready flag and raises OnInitialized, which runs
 * EnableCollection if Start had to wait.
 */
#include "norvane/FirebaseInitializer.h"

#include <thread>

#include "norvane/CrashlyticsLogCreator.h"
#include "norvane/CurrentPlatform.h"
#include "norvane/ServiceFiles.h"
#include "platform/AnalyticsSink.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "util/EngineEventExtension.h"

engine::EngineStatic<bool> FirebaseInitializer::isInitialized{false};
engine::EngineStatic<bool> FirebaseInitializer::collectionSet{false};
engine::StaticEvent<> FirebaseInitializer::OnInitialized;
engine::EngineStatic<FirebaseInitializer::DependencyCheck> FirebaseInitializer::check_;
engine::EngineStatic<std::shared_ptr<int>> FirebaseInitializer::alive_;

// The answer is read here, once, and copied into the check, so the detached thread uses no local
// of this function.
FirebaseInitializer::DependencyCheck FirebaseInitializer::LocalDependencyCheck() {
    const std::string answer =
        platform::Json::GetOr<std::string>(Norvane::ServiceFiles::Section("analytics"), "dependencyCheck", Available);
    return [answer](std::function<void(std::string)> done) {
        if (answer == "never") return;
        std::thread([answer, done = std::move(done)] { done(answer); }).detach();
    };
}

void FirebaseInitializer::UseDependencyCheck(DependencyCheck check) { check_ = std::move(check); }

void FirebaseInitializer::Start() {
    Initialize();
    if (collectionSet) return;
    // Initialize can finish within the call, as on FIREOS. The event has then already been raised,
    // and a listener added now would wait forever.
    if (isInitialized) {
        EnableCollection();
    } else {
        EngineEventExtension::AddSingleCallListener(OnInitialized, [] { EnableCollection(); });
    }
}

void FirebaseInitializer::Initialize() {
    if (isInitialized) return;
    if (Norvane::CurrentPlatform::Platform() == Norvane::CurrentPlatform::FIREOS) {
        isInitialized = true;
        OnInitialized.Invoke();
        OnInitialized.RemoveAllListeners();
        return;
    }
    platform::Log::Info("Init Firebase");
    if (!alive_.Get()) alive_ = std::make_shared<int>(0);
    const std::weak_ptr<int> alive = alive_.Get();
    const DependencyCheck check = check_.Get() ? check_.Get() : LocalDependencyCheck();
    // The token is tested inside the posted step, on the main thread, because the engine may go
    // away while the answer waits in the queue.
    check([alive](std::string status) {
        platform::MainThreadQueue::Post([alive, status = std::move(status)] {
            if (!alive.expired()) CheckFinished(status);
        });
    });
}

void FirebaseInitializer::CheckFinished(const std::string& status) {
    platform::Log::Info("dependencyStatus: " + status);
    // Two components started before readiness each run a check; the later answer stops here.
    if (isInitialized) return;
    if (status != Available) {
        platform::Log::Info("INIT FIREBASE FAILED");
        platform::Log::Error("Could not resolve all Firebase dependencies: " + status);
        return;
    }
    CrashlyticsLogCreator::SetUserId();
    // Set before the event is raised, so a listener that logs an event finds the service ready and
    // is not queued again.
    isInitialized = true;
    OnInitialized.Invoke();
    OnInitialized.RemoveAllListeners();
}

// A second component started before readiness registered a second step; the flag keeps it one.
void FirebaseInitializer::EnableCollection() {
    if (collectionSet) return;
    platform::AnalyticsSink::Record(platform::AnalyticsSink::AppAnalytics, "setAnalyticsCollectionEnabled",
                                    {{"enabled", true}});
    collectionSet = true;
}
