/*
 * Makes the developer components known to the scene system: the name each is found under, how its
 * properties are read, and which methods a scene may call by name. The readers and handlers are
 * only handed over here and run later, on the component they are given.
 * RegisterDeveloperComponents is the single entry point, and it has to run before a scene that
 * uses these names is loaded.
 */
#include "dev/DeveloperComponents.h"

#include "dev/AutoPlayAI.h"
#include "dev/DebugMenu.h"
#include "dev/DeveloperElements.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Text.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/NewCoinUnlockOverlay.h"
#include "ui/TapUpgradeUIManager.h"

namespace {

using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadRef;

void ReadBot(AutoPlayAI& bot, const Properties& p) {
    ReadRef(p, "generatorsPopUpUIManager", bot.generatorsPopUpUIManager);
    ReadRef(p, "tapUpgradeUIManager", bot.tapUpgradeUIManager);
    ReadRef(p, "newCoinUnlockOverlay", bot.newCoinUnlockOverlay);
    // Each setting falls back to the value the bot already has, so a scene without hoursOnline
    // keeps the 2 hours of the class. A new setting needs its line here, or the scene's value is
    // ignored.
    bot.logEveryMinutes = p.Float("logEveryMinutes").value_or(bot.logEveryMinutes);
    bot.withOfflineTime = p.Bool("withOfflineTime").value_or(bot.withOfflineTime);
    bot.hoursOnline = p.Float("hoursOnline").value_or(bot.hoursOnline);
    bot.autoTapPerSecond = p.Float("autoTapPerSecond").value_or(bot.autoTapPerSecond);
    bot.valuePerSecondTapBoost = p.Float("valuePerSecondTapBoost").value_or(bot.valuePerSecondTapBoost);
    bot.valuePerSecondCashBoost = p.Float("valuePerSecondCashBoost").value_or(bot.valuePerSecondCashBoost);
    bot.enableLogging = p.Bool("enableLogging").value_or(bot.enableLogging);
    bot.generatorOnly = p.Bool("generatorOnly").value_or(bot.generatorOnly);
}

void ReadMenu(DebugMenu& menu, const Properties& p) {
    ReadRef(p, "autoPlayAI", menu.autoPlayAI);
    ReadRef(p, "autoplayButtonText", menu.autoplayButtonText);
    ReadRef(p, "logText", menu.logText);
}

// The names are the text a scene refers to, separate from the C++ methods beside them: renaming a
// method leaves scenes working, while changing a string breaks the buttons that use it.
void RegisterInputManager(ComponentRegistry& registry) {
    registry.Register<InputManager>("InputManager");
    const std::pair<const char*, void (InputManager::*)()> handlers[] = {
        {"OnTapButtonClick", &InputManager::OnTapButtonClick},
        {"OnRandomEventButtonClick", &InputManager::OnRandomEventButtonClick},
        {"OnRandomOfferClick", &InputManager::OnRandomOfferClick},
        {"OnShopButtonClick", &InputManager::OnShopButtonClick},
        {"OnPrestigeButtonClick", &InputManager::OnPrestigeButtonClick},
        {"OnUpgradeTapButtonClick", &InputManager::OnUpgradeTapButtonClick},
        {"OnGeneratorsButtonClick", &InputManager::OnGeneratorsButtonClick},
        {"OnOptionsButtonClick", &InputManager::OnOptionsButtonClick},
        {"OnGemShopButtonClick", &InputManager::OnGemShopButtonClick},
        {"OnBoostShopButtonClick", &InputManager::OnBoostShopButtonClick},
        {"OnQuestButtonClick", &InputManager::OnQuestButtonClick},
    };
    for (const auto& [name, method] : handlers) {
        // The lambda copies the method pointer because the table is local and gone once this
        // function returns, long before a button is pressed.
        registry.RegisterHandler<InputManager>("InputManager", name,
                                               std::function<void(InputManager&)>([method](InputManager& m) { (m.*method)(); }));
    }
}

}  // namespace

void RegisterDeveloperComponents(ComponentRegistry& registry) {
    registry.Register<AutoPlayAI>("AutoPlayAI", ReadBot);
    registry.Register<DebugMenu>("DebugMenu", ReadMenu);
    // Only methods listed here can be reached from a scene by name; a new menu button needs its
    // own handler line.
    registry.RegisterHandler<DebugMenu>("DebugMenu", "Show", [](DebugMenu& m) { m.Show(); });
    registry.RegisterHandler<DebugMenu>("DebugMenu", "Hide", [](DebugMenu& m) { m.Hide(); });
    registry.RegisterHandler<DebugMenu>("DebugMenu", "AutoplayButtonPressed", [](DebugMenu& m) { m.AutoplayButtonPressed(); });
    registry.RegisterHandler<DebugMenu>("DebugMenu", "ResetGameButtonPressed", [](DebugMenu& m) { m.ResetGameButtonPressed(); });
    registry.RegisterHandler<DebugMenu>("DebugMenu", "GiftFiestaButtonPressed", [](DebugMenu& m) { m.GiftFiestaButtonPressed(); });
    // Needs no handlers, as it polls its key in Update; the menu reference is all it takes from
    // the scene.
    registry.Register<DebugMenuKey>("DebugMenuKey", [](DebugMenuKey& key, const Properties& p) { ReadRef(p, "debugMenu", key.debugMenu); });
    // Registered without a reader, so no scene properties are copied into these two here.
    registry.Register<DebugElement>("DebugElement");
    registry.Register<TestScene>("TestScene");
    RegisterInputManager(registry);
}
