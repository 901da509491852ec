// One frame of the started game drawn and presented by the SDL2 renderer in software (offscreen, as on a
// machine without a GPU), for each screen a player can have in front of them: the home screen,
// the Crypto, Hype, Fame and Shop tabs, every popup and overlay of the scene, and the home screen's world. The Miners tab has
// its own benchmark.
// With GF_BENCH_SCREENSHOT_DIR set, each screen's frame is also written there as NAME.png, so
// that a change to drawing can be compared picture by picture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameStart.h"
#include "StreetTraffic.h"
#include "core/BoostManager.h"
#include "core/BoostUIHandler.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/SlotManager.h"
#include "core/TapSpeedPopup.h"
#include "engine/SceneManager.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/scene/SceneData.h"
#include "norvane/ConsentPopup.h"
#include "persistence/CloudConflictRule.h"
#include "norvane/LocalAdService.h"
#include "norvane/Nvk.h"
#include "norvane/PrivacyConsentHandler.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/MessageManager.h"
#include "shop/PurchaseCompletePopup.h"
#include "shop/ShopUi.h"
#include "shop/StoreConfirmDialog.h"
#include "shop/UpsellPopups.h"
#include "support/AudioRecorder.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/CloudBackupPopup.h"
#include "ui/FameUI.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/NewGamePopup.h"
#include "ui/ReceiveOfflineCoinsUI.h"
#include "ui/NewCoinUnlockOverlay.h"
#include "ui/OfflineIncomeInfoPopup.h"
#include "ui/QuestUIManager.h"
#include "ui/PrestigeUI.h"
#include "ui/ResetPopups.h"
#include "ui/TapUpgradeUIManager.h"
#include "ui/TapValuePopup.h"
#if GF_DEVELOPER
#include "dev/DebugMenu.h"
#endif

namespace {

// One row of the screen table. The name serves twice: "Home" becomes the benchmark
// BM_ScreenFrameRendered/Home and the picture Home.png, so two rows with one name would write over
// each other's picture. The open function runs once the game has started and before the settling
// frames. The library may call a benchmark function several times to find its iteration count,
// each time with a new engine, so open must not count on anything an earlier call left behind.
struct ScreenCase {
    const char* name;
    // Opens the screen on a started game; false when the scene lacks it.
    std::function<bool(GameCore&)> open;
};

// The consent question as a first decision, or its second page as asked again from the settings.
bool ShowConsent(bool secondPage) {
    // A missing handler and a missing popup both end in the same null, so one test covers both and
    // the case is skipped.
    PrivacyConsentHandler* consent = PrivacyConsentHandler::Instance();
    ConsentPopup* popup = consent != nullptr ? consent->consentPopup.Get() : nullptr;
    if (popup == nullptr) return false;
    popup->Show(secondPage);
    // The button press must follow Show, because the second page is reached by pressing No on the
    // popup just shown.
    if (secondPage) popup->NoButtonPressed();
    return true;
}

// A rewarded video of the local ad service on screen: counting down, or run and closable.
bool ShowVideo(float videoSeconds) {
    // Only the local service has the settings needed below. With any other service the cast yields
    // null and the two video cases are skipped.
    auto* service = dynamic_cast<Norvane::Ads::LocalAdService*>(Nvk::ads->Service());
    if (service == nullptr) return false;
    Norvane::Ads::LocalAdService::Settings settings;
    settings.videoSeconds = videoSeconds;
    // An hour is far above both video lengths used here, 30 and 0.5 seconds, so the two cases
    // differ in videoSeconds alone.
    settings.closeAfterSeconds = 3600.0f;
    // The settings go in before the video is asked for, so that it starts with them.
    service->Configure(settings);
    // Networks that are already running are left alone; otherwise they are started before the
    // request.
    if (!Nvk::ads->NetworksStarted()) Nvk::ads->InitAdNetworks();
    Nvk::ads->ShowUnskippableVideoAd();
    // Asks the service instead of assuming success: if no video came up, the case is skipped
    // rather than timing the bare game under the video's name.
    return service->IsShowing();
}

// Null when there is no boost manager or when it has no handler, so callers test a single pointer.
BoostUIHandler* Boosts() { return BoostManager::instance != nullptr ? BoostManager::instance->uiHandler : nullptr; }

// Passes a null object through as a null component, so a caller can hand over a hub field
// unchecked and test only the result.
template <typename T>
T* ComponentOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Shared by the three Shop cases, which differ only in the section they ask for.
bool ShowShop(GameCore& core, ShopScrollPosition section) {
    ShopUi* shop = GameUIManager::Of(&core)->shopUI;
    if (shop == nullptr) return false;
    shop->ShowCategory(section);
    return true;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is the order in which the benchmarks are registered.
const std::vector<ScreenCase>& Screens() {
    static const std::vector<ScreenCase> screens = {
        {"Home", [](GameCore&) { return true; }},
        // The home screen as it was before the world was drawn behind it, for comparison.
        {"HomeWithoutWorld",
         [](GameCore& core) {
             if (core.slotManager == nullptr) return false;
             // Switches off the whole object the slot manager sits on. The time of Home minus the
             // time of this case is roughly what the world adds to a frame.
             core.slotManager->gameObject().SetActive(false);
             return true;
         }},
        // The fullest set: the suburb's lot and its three items.
        {"HomeSuburbFull",
         [](GameCore& core) {
             if (core.slotManager == nullptr) return false;
             // The order matters: the set is chosen, the level and the highest level are both put
             // at 6, and the reload comes last so that it runs with all three in place. Reloading
             // earlier would work from the old levels.
             core.slotManager->DebugShowSet(SlotManager::SetIDs::Suburb);
             core.playerData->SetPlayerLevel(6);
             platform::PlayerPrefs::SetInt(PlayerPrefKeys::HighestLevelEver, 6);
             core.slotManager->DebugReloadSet();
             return true;
         }},
        {"NewItemPopup",
         [](GameCore& core) {
             GameUIManager* hub = GameUIManager::Of(&core);
             // The hub's own answer decides whether the case runs or is skipped. This call and the
             // one for the new set differ in the number and in the flag, false for an item and
             // true for a set.
             return hub->ShowWorldItemPopup(1, false);
         }},
        {"NewSetPopup",
         [](GameCore& core) {
             GameUIManager* hub = GameUIManager::Of(&core);
             return hub->ShowWorldItemPopup(3, true);
         }},
        {"NewGamePopup",
         [](GameCore& core) {
             GameUIManager* hub = GameUIManager::Of(&core);
             if (!hub->newGamePopup) return false;
             hub->newGamePopup->Show();
             return true;
         }},
        {"NewGameConfirmation",
         [](GameCore& core) {
             GameUIManager* hub = GameUIManager::Of(&core);
             if (!hub->newGamePopup) return false;
             hub->newGamePopup->Show();
             // The confirmation is reached as a player would reach it, by pressing the button on
             // the popup opened just before.
             hub->newGamePopup->NewGameButtonPressed();
             return true;
         }},
        {"WelcomeBackPopup",
         [](GameCore& core) {
             GameUIManager* hub = GameUIManager::Of(&core);
             if (!hub->offlineCoinUI) return false;
             // Both values are written before the popup opens, so that it has an absence to
             // report: a million coins and 7325 seconds, which is 2 hours, 2 minutes and 5
             // seconds.
             core.playerData->offlineCoins = 1e6;
             core.playerData->secondsGone = 7325;
             hub->offlineCoinUI->OnShowButtonPressed();
             return true;
         }},
        {"Crypto",
         [](GameCore& core) {
             if (GameUIManager::Of(&core)->tapUI == nullptr) return false;
             GameUIManager::Of(&core)->tapUI->Show();
             return true;
         }},
        {"NewCoinUnlockOverlay",
         [](GameCore& core) {
             TapUpgradeUIManager* tab = GameUIManager::Of(&core)->tapUI;
             if (tab == nullptr || tab->newCoinUnlockOverlay == nullptr) return false;
             // The tab is opened first, so the overlay is drawn and timed with the Crypto tab open
             // rather than on the bare home screen.
             tab->Show();
             tab->newCoinUnlockOverlay->Show();
             return true;
         }},
        {"Hype",
         [](GameCore& core) {
             PrestigeUI* hype = GameUIManager::Of(&core)->Prestige();
             if (hype == nullptr) return false;
             hype->Show();
             return true;
         }},
        {"Fame",
         [](GameCore& core) {
             FameUI* fame = GameUIManager::Of(&core)->Fame();
             if (fame == nullptr) return false;
             fame->Show();
             return true;
         }},
        // Without a backend the board shows its login prompt over the empty rows.
        {"FameLeaderboard",
         [](GameCore& core) {
             FameUI* fame = GameUIManager::Of(&core)->Fame();
             if (fame == nullptr) return false;
             fame->Show();
             // The leaderboard is a tab inside the Fame screen, so the screen has to be shown
             // before the tab is chosen.
             fame->ShowLeaderboardsTab();
             return true;
         }},
        // The Shop tab at three of its sections: the gem packs, the permanent upgrades with their
        // rich text, and the characters.
        {"ShopGems", [](GameCore& core) { return ShowShop(core, ShopScrollPosition::Gems); }},
        {"ShopPermanents", [](GameCore& core) { return ShowShop(core, ShopScrollPosition::Permanents); }},
        {"ShopCharacters", [](GameCore& core) { return ShowShop(core, ShopScrollPosition::Characters); }},
        {"PurchaseCompletePopup",
         [](GameCore&) {
             PurchaseCompletePopup* popup = PurchaseCompletePopup::Find();
             if (popup == nullptr) return false;
             // The product is queued first, because ShowQueue works from what the queue holds.
             popup->AddToQueue("Gems4");
             popup->ShowQueue();
             return true;
         }},
        {"NotEnoughGemsPopup",
         [](GameCore& core) {
             GameUIManager::Of(&core)->ShowNotEnoughGemsPopup(true, false, false);
             // The hub opens this popup itself; the field is read only to report whether the scene
             // has one.
             return GameUIManager::Of(&core)->notEnoughGemsPopup != nullptr;
         }},
        {"FreeGemsReachedPopup",
         [](GameCore& core) {
             auto* popup = ComponentOf<FreeGemsReachedPopup>(GameUIManager::Of(&core)->freeGemsReachedPopup);
             if (popup == nullptr) return false;
             // This is a request to show, so the popup need not be up when the call returns. The
             // settling frames that follow give it time before the picture and the timing.
             popup->ShowAsSoonAsPossible();
             return true;
         }},
        {"StoreConfirmDialog",
         [](GameCore&) {
             auto* dialog = engine::SceneManager::FindObjectOfType<StoreConfirmDialog>(true);
             if (dialog == nullptr) return false;
             // Asks about a made-up order and never answers it, which leaves the dialog open for
             // the timed frames.
             dialog->Ask("local-1", "Gems4", "$9.99");
             return true;
         }},
        {"ResetInfoPopup",
         [](GameCore& core) {
             ResetInfoPopup* popup = GameUIManager::Of(&core)->ResetInfo();
             if (popup == nullptr) return false;
             popup->Show(true);
             return true;
         }},
        {"ResetProgress1Popup",
         [](GameCore& core) {
             ResetProgress1Popup* popup = GameUIManager::Of(&core)->ResetProgress1();
             if (popup == nullptr) return false;
             popup->Show();
             return true;
         }},
        {"ResetProgress2Popup",
         [](GameCore& core) {
             ResetProgress2Popup* popup = GameUIManager::Of(&core)->ResetProgress2();
             if (popup == nullptr) return false;
             popup->Show();
             return true;
         }},
        {"SleepModePopup",
         [](GameCore& core) {
             if (GameUIManager::Of(&core)->sleepModePopup == nullptr) return false;
             // Opened by hand, since the timed loop resets the sleep timer after each frame and
             // would keep the popup from coming up by itself.
             GameUIManager::Of(&core)->ShowSleepModePopup();
             return true;
         }},
        {"MultiTouchInfoPopup",
         [](GameCore& core) {
             if (GameUIManager::Of(&core)->multiTouchInfoPopup == nullptr) return false;
             GameUIManager::Of(&core)->ShowMultiTouchInfoPopup();
             return true;
         }},
        {"OfflineIncomeInfoPopup",
         [](GameCore& core) {
             GeneratorsPopUpUIManager* miners = GameUIManager::Of(&core)->genUI;
             if (miners == nullptr || miners->offlineIncomeInfoPopup == nullptr) return false;
             miners->offlineIncomeInfoPopup->Show();
             return true;
         }},
        {"TapValuePopup",
         [](GameCore&) {
             BoostUIHandler* boosts = Boosts();
             if (boosts == nullptr || boosts->tapValuePopup == nullptr) return false;
             boosts->tapValuePopup->Show(2, 60.0f, 1, false);
             return true;
         }},
        {"CloudBackupPopup",
         [](GameCore&) {
             // Found by its path in the scene, not through the hub. Renaming or moving the object
             // there does not break the build; it makes this case report itself as skipped.
             engine::GameObject* object = engine::scene::ResolvePath("Canvas/PopupLayer/CloudBackupPopup");
             auto* popup = object != nullptr ? object->GetComponent<CloudBackupPopup>() : nullptr;
             if (popup == nullptr) return false;
             popup->Show();
             return true;
         }},
        {"SyncConflictUI",
         [](GameCore& core) {
             if (GameUIManager::Of(&core)->syncConflictPopup == nullptr) return false;
             // The texts are built from a default-made argument, so no cloud save is needed. They
             // are passed on as four local ones and then four cloud ones, each group in the order
             // level, resets, gems, date.
             const SyncConflictTexts t = CloudConflictRule::BuildConflictTexts({});
             core.ShowSyncConflictPopup(t.localLevel, t.localResets, t.localGems, t.localDate, t.cloudLevel, t.cloudResets,
                                        t.cloudGems, t.cloudDate);
             return true;
         }},
        {"QuestPopup",
         [](GameCore& core) {
             if (GameUIManager::Of(&core)->questUI == nullptr) return false;
             GameUIManager::Of(&core)->questUI->Show();
             return true;
         }},
        // The home screen with every icon of the message bar up at once.
        {"MessageBar",
         [](GameCore&) {
             if (!MessageManager::_instance.Get()) return false;
             // The kinds are the enum's values 0 to 7, cast from the counter. A kind numbered 8 or
             // above stays out of the picture until this bound is raised.
             for (int kind = 0; kind < 8; ++kind) MessageManager::ShowMessage(static_cast<HomeMessageType>(kind));
             return true;
         }},
        {"ConsentPopup", [](GameCore&) { return ShowConsent(false); }},
        {"ConsentPopupSecondPage", [](GameCore&) { return ShowConsent(true); }},
        {"AdVideoOverlay", [](GameCore&) { return ShowVideo(30.0f); }},
        {"AdVideoOverlayClose", [](GameCore&) { return ShowVideo(0.5f); }},
        // Five vehicles standing along the street, their gifts on board.
        {"StreetFiveVehicles",
         [](GameCore& core) {
             VehiclesManager* street = core.VehiclesManager;
             // The null test comes first, so the manager is dereferenced only when the scene has
             // one; after that the helper's result decides whether the case runs.
             return street != nullptr && bench_support::PutStandingVehiclesOnTheStreet(*street, 5);
         }},
        {"GiftFiesta",
         [](GameCore& core) {
             if (core.VehiclesManager == nullptr) return false;
             core.StartGiftFiesta(6, 1);
             return true;
         }},
        {"TapSpeedPopup",
         [](GameCore&) {
             BoostUIHandler* boosts = Boosts();
             if (boosts == nullptr || boosts->tapSpeedPopup == nullptr) return false;
             boosts->tapSpeedPopup->Show(2, 60.0f);
             return true;
         }},
#if GF_DEVELOPER
        {"DebugMenu",
         [](GameCore&) {
             // This entry exists only in builds with GF_DEVELOPER on. Other builds register no
             // such benchmark at all, which is different from registering one that is skipped.
             engine::GameObject* object = engine::scene::ResolvePath("Canvas/Developer/DebugMenu");
             DebugMenu* menu = object != nullptr ? object->GetComponent<DebugMenu>() : nullptr;
             if (menu == nullptr) return false;
             menu->Show();
             return true;
         }},
#endif
    };
    return screens;
}

// Adapts a table row to the shared routine, dropping the engine argument that no row needs. The
// defaults stay in force: 60 settling frames, and no extra tutorial step, because StartGame
// finishes the tutorial anyway. Capturing the row by reference is enough, as open is called before
// the routine returns.
void RenderedScreenFrame(benchmark::State& state, const ScreenCase& screen) {
    bench_support::RenderedScreenFrame(state, screen.name, [&](GameCore& core, engine::Engine&) { return screen.open(core); });
}

}  // namespace

// The benchmarks come from a table at run time, not from the BENCHMARK macro, so main registers
// them itself. That has to happen before the run, which only sees what is registered by then. An
// unrecognized argument ends the program with 1 before anything is timed.
int main(int argc, char** argv) {
    bench_support::RegisterScreenCases("BM_ScreenFrameRendered", Screens(), RenderedScreenFrame);
    return bench_support::RunRegisteredBenchmarks(argc, argv);
}
