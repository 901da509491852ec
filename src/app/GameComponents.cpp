#include "app/GameComponents.h"

#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/SlotManager.h"
#include "core/TapArea.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Camera.h"
#include "norvane/NorvaneComponents.h"
#include "norvane/NvkConfiguration.h"
#include "persistence/GrabEventHandler.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "rewards/AchievementManager.h"
#include "shop/ShopUi.h"
#include "traffic/VehiclesManager.h"
#include "ui/GameUIManager.h"
#include "ui/ScreenComponents.h"
#include "ui/TutorialManager.h"

namespace app {
namespace {

using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadHandle;
using engine::scene::ReadObject;
using engine::scene::ReadRef;

void ReadCore(GameCore& core, const Properties& p) {
    ReadHandle<GameUIManager>(p, "gameUI", core.gameUI);
    ReadRef(p, "worldCamera", core.worldCamera);
    ReadRef(p, "uiCamera", core.uiCamera);
    ReadRef(p, "VehiclesManager", core.VehiclesManager);
    ReadHandle<TutorialManager>(p, "tutorialManager", core.tutorialManager);
    ReadRef(p, "NvkConfiguration", core.NvkConfiguration);
    ReadRef(p, "grabEventHandler", core.grabEventHandler);
    ReadRef(p, "achievementManager", core.achievementManager);
    ReadRef(p, "slotManager", core.slotManager);
    if (p.Has("tapArea")) {
        TapArea* area = p.ComponentRef<TapArea>("tapArea");
        core.tapArea = area;
    }
    core.autoSaveAfterSeconds = p.Float("autoSaveAfterSeconds").value_or(core.autoSaveAfterSeconds);
    core.minDelayBetweenSaves = p.Float("minDelayBetweenSaves").value_or(core.minDelayBetweenSaves);
}

void ReadTutorial(TutorialManager& tutorial, const Properties& p) {
    tutorial.playerCanGetGifts = p.Bool("playerCanGetGifts").value_or(tutorial.playerCanGetGifts);
    tutorial.noTapBoosUntilLevel = p.Int("noTapBoosUntilLevel").value_or(tutorial.noTapBoosUntilLevel);
    tutorial.noGiftFiestaUntilLevel = p.Int("noGiftFiestaUntilLevel").value_or(tutorial.noGiftFiestaUntilLevel);
    tutorial.prestigeTabFromPlayerLevel = p.Int("prestigeTabFromPlayerLevel").value_or(tutorial.prestigeTabFromPlayerLevel);
    tutorial.freeSpinNotificationFromLevel =
        p.Int("freeSpinNotificationFromLevel").value_or(tutorial.freeSpinNotificationFromLevel);
    tutorial.dailyRewardNotificationFromLevel =
        p.Int("dailyRewardNotificationFromLevel").value_or(tutorial.dailyRewardNotificationFromLevel);
}

void RegisterServices(ComponentRegistry& registry) {
    registry.Register<GameCore>("GameCore", ReadCore);
    registry.Register<BoostManager>("BoostManager");
    registry.Register<TutorialManager>("TutorialManager", ReadTutorial);
    registry.Register<AchievementManager>("AchievementManager");
    registry.Register<GrabEventHandler>("GrabEventHandler");
    registry.Register<PlayFabHandler>("PlayFabHandler");
    registry.Register<VyNetwork>("VyNetwork");
    registry.Register<VehiclesManager>("VehiclesManager");
    registry.Register<ShopUi>("ShopUi");
    registry.Register<IntroLogos>("IntroLogos", [](IntroLogos& logos, const Properties& p) {
        ReadObject(p, "fader", logos.fader);
        ReadObject(p, "logoHarrowlux", logos.logoHarrowlux);
        ReadObject(p, "logoDunmarsh", logos.logoDunmarsh);
    });
}

}  // namespace

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterScreenComponents(registry);
    RegisterServices(registry);
    Norvane::RegisterNorvaneComponents(registry);
}

}  // namespace app
