#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/EngineStatic.h"

// Starts the app-analytics service when its component starts. The service's dependency check
// may finish on another thread; its answer is posted to the main thread, and only there are the
// ready flag, the ready event and its listeners touched.
class FirebaseInitializer : public engine::ComponentOf<FirebaseInitializer> {
public:
    static constexpr const char* Available = "Available";

    static engine::EngineStatic<bool> isInitialized;
    static engine::EngineStatic<bool> collectionSet;
    // Raised once when the service is ready; its listeners are removed right after.
    static engine::StaticEvent<> OnInitialized;

    // The service's dependency check: calls back once, from any thread, with "Available" or the
    // reason it failed; it may also never call back.
    using DependencyCheck = std::function<void(std::function<void(std::string)> done)>;
    // The desktop's check answers on a worker thread as the settings file's "analytics" section
    // says: {"dependencyCheck": "Available" (default) | any other reason | "never"}.
    static DependencyCheck LocalDependencyCheck();
    // Tests hand in their own check; empty restores the local one.
    static void UseDependencyCheck(DependencyCheck check);

    void Start() override;
    void Initialize();

private:
    static void CheckFinished(const std::string& status);
    static void EnableCollection();

    static engine::EngineStatic<DependencyCheck> check_;
    // Lives as long as the engine: an answer that arrives after it is gone is dropped.
    static engine::EngineStatic<std::shared_ptr<int>> alive_;
};
