#include "app/Scene1.h"

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Camera.h"
#include "norvane/NvkConfiguration.h"
#include "persistence/GrabEventHandler.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/UpdatePrompt.h"
#include "persistence/VyNetwork.h"
#include "persistence/VyTime.h"
#include "ui/TutorialManager.h"

namespace app {
namespace {

// The trusted clock's load-time hook runs once per process, before the first scene object.
void RunLoadTimeHooksOnce() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    VyTime::OnGameStarted();
}

// The backend handler and the reachability poll survive reloads: a reloaded scene's copies
// remove themselves, so they are only made while none lives.
void BuildPersistentServices() {
    if (PlayFabHandler::instance == nullptr) {
        engine::GameObject::Create("PlayFabHandler").AddComponent<PlayFabHandler>();
    }
    if (engine::SceneManager::FindObjectOfType<VyNetwork>() == nullptr) {
        engine::GameObject::Create("VyNetwork").AddComponent<VyNetwork>();
    }
}

void BuildIntroLogos() {
    engine::GameObject& screen = engine::GameObject::Create("IntroLogos");
    IntroLogos& logos = screen.AddComponent<IntroLogos>();
    logos.fader = &engine::GameObject::Create("Fader", &screen);
    logos.logoHarrowlux = &engine::GameObject::Create("LogoHarrowlux", &screen);
    logos.logoDunmarsh = &engine::GameObject::Create("LogoDunmarsh", &screen);
}

void BuildGameCore() {
    engine::GameObject& camera = engine::GameObject::Create("WorldCamera");
    auto& worldCamera = camera.AddComponent<engine::ui::Camera>();

    engine::GameObject& prompt = engine::GameObject::Create("UpdatePrompt");
    prompt.AddComponent<UpdatePrompt>();

    engine::GameObject& object = engine::GameObject::Create("GameCore");
    GameCore& core = object.AddComponent<GameCore>();
    core.NvkConfiguration = &object.AddComponent<NvkConfiguration>();
    core.tutorialManager = &object.AddComponent<TutorialManager>();
    core.grabEventHandler = &object.AddComponent<GrabEventHandler>();
    core.worldCamera = &worldCamera;
    // Still to be completed: the screen hub (gameUI) with its windows.
    object.AddComponent<BoostManager>();
}

}  // namespace

void BuildScene1(engine::Scene& /*scene*/) {
    RunLoadTimeHooksOnce();
    BuildPersistentServices();
    BuildIntroLogos();
    BuildGameCore();
}

}  // namespace app
