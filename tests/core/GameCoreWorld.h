#pragma once

#include <memory>
#include <vector>

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/Unlocks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyTime.h"
#include "platform/Clock.h"
#include "rewards/MessageManager.h"
#include "shop/GlobalAdHelper.h"
#include "support/AudioRecorder.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/RecordingScreens.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/TutorialManager.h"

namespace core_test {

using platform::DateTime;
using platform::TimeSpan;

// The device clock at a date the test sets, in a zone without offset.
using FixedDeviceClock = testing_support::ManualClock;

// A logged-in backend that only counts cloud uploads.
class CountingBackend : public PlayFabHandler {
public:
    bool IsClientLoggedIn() const override { return loggedIn; }
    void SaveDataToCloud() override { ++uploads; }

    bool loggedIn = true;
    int uploads = 0;
};

// One engine with a game core object (game core, boost manager, tutorial), screens that record
// what the core asks of them, quiet logs, silent audio and a fixed device clock. The engine is
// declared first, so that the statics start from their load values; its objects go before the
// rest of the world.
class GameCoreWorld {
public:
    GameCoreWorld() : clock(std::make_shared<FixedDeviceClock>(DateTime(2024, 3, 5, 12, 0, 0))) {
        VyTime::SetClock(clock);
        VyTime::localTimeZone = TimeZoneInfo{TimeSpan::Zero(), "UTC"};
        testing_support::FinishTutorial();
    }
    ~GameCoreWorld() { engine.DestroyAll(); }
    GameCoreWorld(const GameCoreWorld&) = delete;
    GameCoreWorld& operator=(const GameCoreWorld&) = delete;

    // The object is built inactive so that the references are in place when it wakes.
    GameCore& CreateCore() {
        engine::GameObject& object = engine::GameObject::Create("GameCore");
        object.SetActive(false);
        core = &object.AddComponent<GameCore>();
        boosts = &object.AddComponent<BoostManager>();
        tutorial = &object.AddComponent<TutorialManager>();
        core->gameUI = screens;
        core->tutorialManager = tutorial->WeakSelf<TutorialManager>();
        object.SetActive(true);
        return *core;
    }

    // Created, loaded and started as after the logo screen's start point; one empty frame has
    // run, so the boost manager is registered.
    GameCore& StartedCore() {
        CreateCore();
        IntroLogos::wasShown = true;
        core->PreStartInitalization();
        engine.RunFrame(0.0f);
        return *core;
    }

    PlayerData& player() { return *core->playerData; }
    Generator& miner(int id) { return *core->genMan->GetGeneratorById(id); }

    // The registered backend handler, on an object that never wakes.
    CountingBackend& Backend() {
        engine::GameObject& holder = engine::GameObject::Create("PlayFabHandler");
        holder.SetActive(false);
        CountingBackend& backend = holder.AddComponent<CountingBackend>();
        PlayFabHandler::instance = backend;
        return backend;
    }

    engine::Engine engine;
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    std::shared_ptr<FixedDeviceClock> clock;
    std::shared_ptr<testing_support::RecordingScreens> screens = std::make_shared<testing_support::RecordingScreens>();
    engine::Ref<GameCore> core;
    engine::Ref<BoostManager> boosts;
    engine::Ref<TutorialManager> tutorial;
};

}  // namespace core_test
