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
#include "persistence/PlayFabHandler.h"
#include "persistence/VyTime.h"
#include "platform/Clock.h"
#include "rewards/MessageManager.h"
#include "shop/GlobalAdHelper.h"
#include "support/AudioRecorder.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/RecordingScreens.h"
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
    CountingBackend() { instance = this; }
    ~CountingBackend() override { instance = nullptr; }
    bool IsClientLoggedIn() const override { return loggedIn; }
    void SaveDataToCloud() override { ++uploads; }

    bool loggedIn = true;
    int uploads = 0;
};

// One engine with a game core object (game core, boost manager, tutorial), screens that record
// what the core asks of them, the process statics at their load values around each test, quiet
// logs, silent audio and a fixed device clock. The engine is declared last, so it is torn down first.
class GameCoreWorld {
public:
    GameCoreWorld() : clock(std::make_shared<FixedDeviceClock>(DateTime(2024, 3, 5, 12, 0, 0))) {
        ResetStatics();
        VyTime::SetClock(clock);
        VyTime::localTimeZone = TimeZoneInfo{TimeSpan::Zero(), "UTC"};
    }
    ~GameCoreWorld() {
        engine.DestroyAll();
        ResetStatics();
        VyTime::SetClock(nullptr);
        VyTime::localTimeZone = TimeZoneInfo::Device();
    }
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

    static void ResetStatics() {
        GameCore::reloadScene = false;
        GameCore::OnGameAwake.RemoveAllListeners();
        GameCore::OnGameStarted.RemoveAllListeners();
        GameCore::OnGameUnpaused.RemoveAllListeners();
        IntroLogos::wasShown = false;
        IntroLogos::OnHideLogos.RemoveAllListeners();
        TutorialManager::tutorialCompleted = true;
        GlobalAdHelper::IsAdRunning = false;
        MessageManager::Init();
        VyTime::ResetState();
        PlayFabHandler::instance = nullptr;
        GeneratorManager::MaxUnlockedVersion = 0;
        Unlocks::generatorUIs.clear();
    }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    std::shared_ptr<FixedDeviceClock> clock;
    std::shared_ptr<testing_support::RecordingScreens> screens = std::make_shared<testing_support::RecordingScreens>();
    GameCore* core = nullptr;
    BoostManager* boosts = nullptr;
    TutorialManager* tutorial = nullptr;
    engine::Engine engine;
};

}  // namespace core_test
