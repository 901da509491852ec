/*
 * Fills a registry that pairs the type names used in scene data with C++ component types, so that
 * a scene can be built from text. Most entries carry a reader, which copies values and references
 * out of a Properties object into the component; entries without one take nothing from the data
 * here. Optional numbers, flags and strings fall back to what the component already holds, so the
 * defaults stay in the component classes. RegisterGameComponents is the single entry point and
 * passes the same registry through each group in turn.
 */
#include "app/GameComponents.h"

#include "addons/AddonFactory.h"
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
#include "shop/CasinoAndAdComponents.h"
#include "shop/GlobalShopHandler.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/ShopComponents.h"
#include "traffic/VehiclesManager.h"
#include "ui/GameUIManager.h"
#include "ui/ScreenComponents.h"
#include "ui/CharacterController.h"
#include "ui/CharacterSelection.h"
#include "ui/NotificationsPopup.h"
#include "ui/OfflineIncomeInfoPopup.h"
#include "ui/TutorialCharacter.h"
#include "ui/TutorialManager.h"
#include "util/AudioSource.h"
#include "util/SoundFader.h"
#include "util/SoundHandler.h"
#include "util/SoundManager.h"
#if GF_DEVELOPER
#include "dev/AutoPlayAI.h"
#include "dev/DeveloperComponents.h"
#endif

namespace app {
namespace {

using engine::scene::ComponentRegistry;
using engine::scene::Properties;
using engine::scene::ReadHandle;
using engine::scene::ReadObject;
using engine::scene::ReadRef;

// The key strings are the contract with the scene data and are matched at run time: renaming a
// field of GameCore leaves its key as it is, and changing a key here means changing the data with
// it.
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
#if GF_DEVELOPER
    // Compiled under the same switch as the bot's header at the top, so a build without
    // GF_DEVELOPER does not touch this field.
    ReadRef(p, "autoPlayAi", core.autoPlayAi);
#endif
    // The reference is resolved only when the key is present; without it core.tapArea keeps its
    // current value.
    if (p.Has("tapArea")) {
        TapArea* area = p.ComponentRef<TapArea>("tapArea");
        core.tapArea = area;
    }
    // Each value falls back to its own field. Data that gives only autoSaveAfterSeconds = 30
    // changes that one and leaves minDelayBetweenSaves at the default set in GameCore.
    core.autoSaveAfterSeconds = p.Float("autoSaveAfterSeconds").value_or(core.autoSaveAfterSeconds);
    core.minDelayBetweenSaves = p.Float("minDelayBetweenSaves").value_or(core.minDelayBetweenSaves);
}

void ReadStoreHelper(GlobalStoreHelper& helper, const Properties& p) { ReadObject(p, "loader", helper.loader); }

// Fills two places from one flat set of keys: the references go into the manager itself, the flag
// and the level gates into the script it hands out.
void ReadTutorial(TutorialManager& tutorial, const Properties& p) {
    ReadRef(p, "characterSelection", tutorial.characterSelection);
    ReadRef(p, "tutorialCharacter", tutorial.tutorialCharacter);
    ReadObject(p, "screenButton", tutorial.screenButton);
    ReadRef(p, "miniCharacter", tutorial.miniCharacter);
    ReadRef(p, "notificationsPopup", tutorial.notificationsPopup);
    ReadRef(p, "offlineIncomeInfoPopup", tutorial.offlineIncomeInfoPopup);
    ReadObject(p, "shopButton", tutorial.shopButton);
    // Must stay a reference: the assignments below write through it into the manager's script, and
    // with a copy they would be lost when this function returns.
    TutorialScript& script = tutorial.Script();
    script.playerCanGetGifts = p.Bool("playerCanGetGifts").value_or(script.playerCanGetGifts);
    TutorialScript::Gates& gates = script.gates;
    // The gates are nested in the code but sit beside the other keys in the data, with no "gates"
    // object around them. Each falls back singly, so a scene may override just one level.
    gates.noTapBoosUntilLevel = p.Int("noTapBoosUntilLevel").value_or(gates.noTapBoosUntilLevel);
    gates.noGiftFiestaUntilLevel = p.Int("noGiftFiestaUntilLevel").value_or(gates.noGiftFiestaUntilLevel);
    gates.prestigeTabFromPlayerLevel = p.Int("prestigeTabFromPlayerLevel").value_or(gates.prestigeTabFromPlayerLevel);
    gates.freeSpinNotificationFromLevel =
        p.Int("freeSpinNotificationFromLevel").value_or(gates.freeSpinNotificationFromLevel);
    gates.dailyRewardNotificationFromLevel =
        p.Int("dailyRewardNotificationFromLevel").value_or(gates.dailyRewardNotificationFromLevel);
}

// The legacy sound layer: sources placed as children of the handler's object.
void RegisterSoundLayer(ComponentRegistry& registry) {
    // A source named without properties keeps every default of the class, since each of the five
    // values is optional.
    registry.Register<AudioSource>("AudioSource", [](AudioSource& source, const Properties& p) {
        source.clip = p.String("clip").value_or(source.clip);
        source.volume = p.Float("volume").value_or(source.volume);
        source.loop = p.Bool("loop").value_or(source.loop);
        source.time = p.Float("time").value_or(source.time);
        source.length = p.Float("length").value_or(source.length);
    });
    // These three are registered by name alone; no property given for them in the scene is copied
    // by a reader here.
    registry.Register<SoundManager>("SoundManager");
    registry.Register<SoundHandlerAndroid>("SoundHandlerAndroid");
    registry.Register<SoundHandlerIOS>("SoundHandlerIOS");
    registry.Register<SoundFader>("SoundFader", [](SoundFader& fader, const Properties& p) {
        fader.volumeDefault = p.Float("volumeDefault").value_or(fader.volumeDefault);
        fader.volumeTarget = p.Float("volumeTarget").value_or(fader.volumeTarget);
        fader.time = p.Float("time").value_or(fader.time);
    });
}

// Named functions serve as readers where there is much to read or a helper exists; the short ones
// are written in place as lambdas.
void RegisterServices(ComponentRegistry& registry) {
    registry.Register<GameCore>("GameCore", ReadCore);
    registry.Register<BoostManager>("BoostManager");
    registry.Register<TutorialManager>("TutorialManager", ReadTutorial);
    // Binds a handler name to a method of the component. The lookup goes by the string, so
    // renaming the C++ method must leave the string alone unless the scene data changes too.
    registry.RegisterHandler<TutorialManager>("TutorialManager", "ScreenButtonPressed",
                                              [](TutorialManager& t) { t.ScreenButtonPressed(); });
    registry.Register<AchievementManager>("AchievementManager");
    registry.Register<AddonFactory>("AddonFactory", [](AddonFactory& factory, const Properties& p) {
        // The whole catalogue is one value: the templates are read (and checked) together.
        nlohmann::json data = nlohmann::json::object();
        // Copies only the keys that exist, so an absent list stays absent instead of becoming a
        // null entry. The check also comes before the indexing because a const nlohmann object
        // must not be indexed with a missing key. With neither key the catalogue is built from an
        // empty object.
        if (p.Has("addons")) data["addons"] = p.Data()["addons"];
        if (p.Has("firstAddonReplacements")) data["firstAddonReplacements"] = p.Data()["firstAddonReplacements"];
        factory.UseCatalogue(AddonCatalogue::FromJson(data));
    });
    registry.Register<GrabEventHandler>("GrabEventHandler");
    registry.Register<PlayFabHandler>("PlayFabHandler");
    registry.Register<VyNetwork>("VyNetwork");
    registry.Register<GlobalStoreHelper>("GlobalStoreHelper", ReadStoreHelper);
    registry.Register<GlobalShopHandler>("GlobalShopHandler");
    registry.Register<IntroLogos>("IntroLogos", [](IntroLogos& logos, const Properties& p) {
        ReadObject(p, "fader", logos.fader);
        ReadObject(p, "logoHarrowlux", logos.logoHarrowlux);
        ReadObject(p, "logoDunmarsh", logos.logoDunmarsh);
    });
}

}  // namespace

// A new component type has to be added to one of these groups, or to a new one called from here,
// before scene data can name it.
void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterScreenComponents(registry);
    RegisterTrafficComponents(registry);
    RegisterServices(registry);
    RegisterShopComponents(registry);
    RegisterSoundLayer(registry);
#if GF_DEVELOPER
    // Kept under the same switch as the header that declares it; other builds have no developer
    // component names in the registry.
    RegisterDeveloperComponents(registry);
#endif
    Norvane::RegisterNorvaneComponents(registry);
    RegisterCasinoAndAdComponents(registry);
}

}  // namespace app
