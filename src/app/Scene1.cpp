/*
 * Builds the scene in two halves: services, logo screen and game core are made in code, then the
 * screens are loaded from scene data and wired into the core. Control runs top to bottom through
 * BuildScene1, and later steps lean on earlier ones. BuildScreens finds the core by the path
 * "GameCore", so BuildGameCore has to come first, and BindSplash needs the backend handler that
 * BuildPersistentServices makes. State that must outlast a reload sits in function statics and in
 * the services' own living objects.
 */
#include "app/Scene1.h"

#include "app/GameComponents.h"
#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/SlotManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteLibrary.h"
#include "norvane/NvkConfiguration.h"
#include "persistence/GrabEventHandler.h"
#include "shop/GlobalShopHandler.h"
#include "shop/GlobalStoreHelper.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "persistence/VyTime.h"
#include "platform/Log.h"
#include "core/TapArea.h"
#include "ui/CharacterHandler.h"
#include "ui/GameSprites.h"
#include "ui/HypeSprites.h"
#include "traffic/VehiclesManager.h"
#include "ui/GameUIManager.h"
#include "ui/WorldSprites.h"
#include "ui/TutorialManager.h"

namespace app {
namespace {

// The trusted clock's load-time hook runs once per process, before the first scene object.
void RunLoadTimeHooksOnce() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the call, so a nested load started from the hook would not run it a second time.
    done = true;
    VyTime::OnGameStarted();
}

// The backend handler and the reachability poll survive reloads: a reloaded scene's copies
// remove themselves, so they are only made while none lives.
void BuildPersistentServices() {
    if (PlayFabHandler::instance == nullptr) {
        engine::GameObject::Create("PlayFabHandler").AddComponent<PlayFabHandler>();
    }
    // This service is looked for among the living objects instead of through an instance pointer.
    // Each of the three checks stands alone, so one missing service is made again without touching
    // the others.
    if (engine::SceneManager::FindObjectOfType<VyNetwork>() == nullptr) {
        engine::GameObject::Create("VyNetwork").AddComponent<VyNetwork>();
    }
    if (GlobalShopHandler::instance == nullptr) {
        engine::GameObject::Create("GlobalShopHandler").AddComponent<GlobalShopHandler>();
    }
}

void BuildIntroLogos() {
    engine::GameObject& screen = engine::GameObject::Create("IntroLogos");
    IntroLogos& logos = screen.AddComponent<IntroLogos>();
    // The component reaches its parts through these fields, not by path, so a part that is added
    // here also needs its field set.
    logos.fader = &engine::GameObject::Create("Fader", &screen);
    logos.logoHarrowlux = &engine::GameObject::Create("LogoHarrowlux", &screen);
    logos.logoDunmarsh = &engine::GameObject::Create("LogoDunmarsh", &screen);
}

void BuildGameCore() {
    // The world camera gets an object of its own, while the components below share the core's
    // object.
    engine::GameObject& camera = engine::GameObject::Create("WorldCamera");
    auto& worldCamera = camera.AddComponent<engine::ui::Camera>();

    engine::GameObject& object = engine::GameObject::Create("GameCore");
    GameCore& core = object.AddComponent<GameCore>();
    core.NvkConfiguration = &object.AddComponent<NvkConfiguration>();
    // Held as a weak reference, unlike the plain pointers around it.
    core.tutorialManager = object.AddComponent<TutorialManager>().WeakSelf<TutorialManager>();
    core.grabEventHandler = &object.AddComponent<GrabEventHandler>();
    core.worldCamera = &worldCamera;
    // These two are attached without a field in the core being set, so code that needs them has to
    // find them another way.
    object.AddComponent<BoostManager>();
    object.AddComponent<GlobalStoreHelper>();
    core.characterHandler = &object.AddComponent<CharacterHandler>();
}

// The login splash is drawn by the scene; the backend handler, which outlives a reload, takes the
// cover of each scene it sees.
void BindSplash() {
    engine::GameObject* cover = engine::scene::ResolvePath("Canvas/SplashLayer/Splash");
    engine::GameObject* spinner = engine::scene::ResolvePath("Canvas/SplashLayer/Splash/Spinner");
    // The search by type covers a handler that already exists but has not set its instance pointer
    // yet.
    PlayFabHandler* handler = PlayFabHandler::instance != nullptr ? PlayFabHandler::instance.Get()
                                                                  : engine::SceneManager::FindObjectOfType<PlayFabHandler>();
    // All three are needed together. If one is missing, the load goes on with a warning and the
    // handler is not given half a splash.
    if (cover == nullptr || spinner == nullptr || handler == nullptr) {
        platform::Log::Warning("The scene has no login splash to show");
        return;
    }
    handler->UseSplash(*cover, *spinner);
}

// The screens are designer data (assets/scene1); the game core reaches them through the hub.
void BuildScreens() {
    // A static's initialiser runs once per process, so the shared registries are filled on the
    // first load and left alone on reloads. It stands before LoadSceneFile because the files name
    // the component types and sprites registered here.
    static const bool registered = [] {
        RegisterGameComponents(engine::scene::ComponentRegistry::Shared());
        ui::sprites::RegisterGameSprites(engine::ui::SpriteLibrary::Shared());
        ui::sprites::RegisterWorldSprites(engine::ui::SpriteLibrary::Shared());
        ui::sprites::RegisterHypeSprites(engine::ui::SpriteLibrary::Shared());
        return true;
    }();
    (void)registered;
    engine::scene::LoadSceneFile(engine::scene::AssetsDirectory() / "scene1" / "scene.json");
#if GF_DEVELOPER
    // The developer tools are their own file: a build without them never reads it.
    engine::scene::LoadSceneFile(engine::scene::AssetsDirectory() / "scene1" / DeveloperSceneFile);
#endif
    engine::GameObject* coreObject = engine::scene::ResolvePath("GameCore");
    GameCore* core = coreObject != nullptr ? coreObject->GetComponent<GameCore>() : nullptr;
    // With no core there is nothing to wire. This also leaves before BindSplash.
    if (core == nullptr) return;
    engine::GameObject* hubObject = engine::scene::ResolvePath("GameUI");
    if (GameUIManager* hub = hubObject != nullptr ? hubObject->GetComponent<GameUIManager>() : nullptr) {
        core->gameUI = hub->WeakSelf<GameUIManager>();
    }
    // These paths must match the object names in the scene file. A path that resolves to nothing
    // skips its assignment without a message, so renaming an object there means changing the path
    // here too.
    if (engine::GameObject* coin = engine::scene::ResolvePath("Canvas/HomeLayer/Home/TapArea")) {
        core->tapArea = coin->GetComponent<TapArea>();
    }
    if (engine::GameObject* world = engine::scene::ResolvePath("Canvas/HomeLayer/World")) {
        core->slotManager = world->GetComponent<SlotManager>();
    }
    if (engine::GameObject* street = engine::scene::ResolvePath("Canvas/HomeLayer/Street")) {
        core->VehiclesManager = street->GetComponent<VehiclesManager>();
    }
    if (engine::GameObject* camera = engine::scene::ResolvePath("UICamera")) {
        core->uiCamera = camera->GetComponent<engine::ui::Camera>();
    }
    // Comes after the load because the cover and spinner are objects of the scene file.
    BindSplash();
}

}  // namespace

void BuildScene1(engine::Scene& /*scene*/) {
    RunLoadTimeHooksOnce();
    BuildPersistentServices();
    BuildIntroLogos();
    BuildGameCore();
    BuildScreens();
}

}  // namespace app
