#pragma once

#include <string>

#include "core/BoostManager.h"
#include "core/BoostUIHandler.h"
#include "core/Generator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "shop/CasinoAndAdComponents.h"
#include "shop/ShopComponents.h"
#include "support/AudioRecorder.h"
#include "support/EconomyWorld.h"
#include "support/UiDriver.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorUI.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/ScreenComponents.h"
#include "ui/TabUIState.h"
#include "ui/TapUpgradeUIManager.h"
#include "ui/TutorialManager.h"

namespace screens_test {

// The game's scene data (hub, home, navigation, the Miners, Crypto and Shop tabs, the boost displays)
// over the economy without a scene: a registered game core with a first-start record and the
// miners, a boost manager on an object named "GameCore" as the scene has it, silent audio and
// a 540 x 960 screen. The engine is declared first, so the statics start from their load values
// and the economy shares it; the destructor ends its objects before the rest of the world.
class MainScreensWorld {
public:
    MainScreensWorld() {
        TutorialManager::tutorialCompleted = true;
        engine::scene::RegisterEngineComponents(registry);
        RegisterScreenComponents(registry);
        RegisterShopComponents(registry);
        RegisterCasinoAndAdComponents(registry);
        engine::GameObject& coreObject = engine::GameObject::Create("GameCore");
        boosts = coreObject.AddComponent<BoostManager>();
        BoostManager::instance = boosts;
        report = engine::scene::LoadSceneFile(engine::scene::AssetsDirectory() / "scene1" / "scene.json", registry);
        hub = Find("GameUI")->GetComponent<GameUIManager>();
        economy.core.gameUI = hub->WeakSelf<GameUIManager>();
        minersScreen = hub->genUI;
        cryptoTab = hub->tapUI;
        boostUI = boosts->uiHandler;
        hub->InitUI(economy.core.playerData.get());
        driver.Frames(2);
    }
    ~MainScreensWorld() { engine.DestroyAll(); }
    MainScreensWorld(const MainScreensWorld&) = delete;
    MainScreensWorld& operator=(const MainScreensWorld&) = delete;

    static engine::GameObject* Find(const std::string& path) { return engine::scene::ResolvePath(path); }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no text at " + path + ">";
    }
    static bool ActiveAt(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    GeneratorUI& Row(int id) { return *minersScreen->genUIs.at(static_cast<std::size_t>(id)); }
    std::string RowPath(int id) const { return "Canvas/TabLayer/MinersScreen/ScrollView/contentHolder/Row" + std::to_string(id); }

    // Presses a button object at its centre through pointer events; false when it is not an
    // active, interactable button.
    bool PressAt(const std::string& path) {
        engine::GameObject* object = Find(path);
        auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
        if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) {
            return false;
        }
        driver.Tap(testing_support::UiDriver::CentreOf(*object));
        return true;
    }
    // Opens a main tab with its navigation button, as a player does.
    bool OpenTab(const std::string& navButton) { return PressAt("Canvas/NavLayer/Nav/" + navButton); }

    void SetCash(double cash) { economy.player().cash = cash; }

    engine::Engine engine;  // first, so the economy shares it; its objects go in the destructor
    testing_support::EconomyWorld economy;
    testing_support::ScopedAudioRecorder audio;
    engine::scene::ComponentRegistry registry;
    engine::scene::LoadReport report;
    engine::Ref<GameUIManager> hub;
    engine::Ref<GeneratorsPopUpUIManager> minersScreen;
    engine::Ref<TapUpgradeUIManager> cryptoTab;
    engine::Ref<BoostManager> boosts;
    engine::Ref<BoostUIHandler> boostUI;
    testing_support::UiDriver driver{engine};
};

}  // namespace screens_test
