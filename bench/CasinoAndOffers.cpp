// The casino, the ad boost, bundles and the limited offers: the slot machine's roll and reel
// dressing, an offers refresh over the store, a perma bundle row's set-up, and one software-rendered
// frame of each of their screens on the started game (the machine open, mid-spin and paying out,
// the ad-boost popup, the offer popup, the shop at its bundles and at its casino).
// With GF_BENCH_SCREENSHOT_DIR set, each screen's frame is also written there as NAME.png.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameStart.h"
#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/scene/SceneData.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "shop/AdBoostPopup.h"
#include "shop/BundleItem.h"
#include "shop/LimitedOfferManager.h"
#include "shop/LimitedOffers.h"
#include "shop/ShopUi.h"
#include "shop/SlotMachine.h"
#include "shop/SlotMachineModel.h"
#include "support/ScopedPreferenceStore.h"

namespace {

using bench_support::kStep;

// Gives null both when the path leads to no object and when the object lacks the component, so
// callers need just one check.
template <typename T>
T* Find(const char* path) {
    engine::GameObject* object = engine::scene::ResolvePath(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The fixed seed makes each run draw the same sequence. Both calls share the generator, so one
// iteration is a roll plus one reel's dressing, and the reported time is their sum.
void BM_SlotRollAndDressing(benchmark::State& state) {
    engine::SeededRandom random(11);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SlotMachineModel::Roll(random));
        benchmark::DoNotOptimize(SlotMachineModel::DressReel(random));
    }
}
BENCHMARK(BM_SlotRollAndDressing);

void BM_OffersRefresh(benchmark::State& state) {
    engine::Engine world;
    testing_support::ScopedPreferenceStore store;
    const LimitedOffers offers;
    // Both offers are activated ahead of the loop, so activation is not timed and the refresh has
    // two offers to go through.
    offers.Activate(LimitedOffers::Offer::Starter, {});
    offers.Activate(LimitedOffers::Offer::Expert, {});
    for (auto _ : state) benchmark::DoNotOptimize(offers.Refresh({}));
}
BENCHMARK(BM_OffersRefresh);

// One row of the screen table. The open function puts the started game into the state to be
// pictured and returns false when it could not, for example because a component was not found.
struct ScreenCase {
    const char* name;
    std::function<bool(GameCore&, engine::Engine&)> open;
    // Frames between opening and the picture.
    int settleFrames = 60;
};

SlotMachine* Machine() { return Find<SlotMachine>("Canvas/PopupLayer/SlotMachine"); }

// Opens the machine, lets it run for 50 frames, presses the spin button and plays the given number
// of frames. The case's settle frames come on top: the payout picture is taken 120 + 60 = 180
// frames after the press, the mid-spin one 0 + 24.
bool SpinFor(engine::Engine& world, int frames) {
    SlotMachine* machine = Machine();
    if (machine == nullptr) return false;
    // Granted before the machine is shown and the button pressed, so the spin does not depend on
    // what the save holds.
    SaveGameManager::EnableFreeSpin();
    machine->ShowStandardSpin();
    for (int i = 0; i < 50; ++i) world.RunFrame(kStep);
    machine->StandardSpinButtonPressed();
    for (int i = 0; i < frames; ++i) world.RunFrame(kStep);
    return true;
}

// Built once on first use and kept until the program ends, so references to its cases stay valid
// while the benchmarks run. The lambdas look their components up when called, not when the table
// is built, which may happen before any game exists.
const std::vector<ScreenCase>& Screens() {
    static const std::vector<ScreenCase> screens = {
        {"SlotMachine",
         [](GameCore&, engine::Engine&) {
             SlotMachine* machine = Machine();
             if (machine == nullptr) return false;
             machine->ShowStandardSpin();
             return true;
         }},
        {"SlotMachinePremium",
         [](GameCore&, engine::Engine&) {
             SlotMachine* machine = Machine();
             if (machine == nullptr) return false;
             // Stored before the premium view opens, so that the view finds unused spins when it
             // is shown.
             platform::PlayerPrefs::SetInt(PlayerPrefKeys::Has_Unused_Premium_Spin, 2);
             machine->ShowPremiumSpin();
             return true;
         }},
        // Taken 0.4 s after the press: the reel races.
        {"SlotMachineMidSpin", [](GameCore&, engine::Engine& world) { return SpinFor(world, 0); }, 24},
        {"SlotMachinePayout", [](GameCore&, engine::Engine& world) { return SpinFor(world, 120); }},
        {"AdBoostPopup",
         [](GameCore&, engine::Engine&) {
             AdBoostPopup* popup = Find<AdBoostPopup>("Canvas/PopupLayer/AdBoostPopup");
             if (popup == nullptr) return false;
             // Added before the popup is shown, so the picture has boost time of three videos on
             // it instead of an empty state.
             SaveGameManager::AddAdBoostRemainingSeconds(3 * AdBoostPopup::SecondsPerVideo);
             popup->Show();
             return true;
         }},
        {"LimitedOfferPopup",
         [](GameCore&, engine::Engine&) {
             LimitedOfferManager* offers = LimitedOfferManager::Instance();
             // The activation's own result decides whether the case opened; nothing here shows the
             // popup separately.
             return offers != nullptr && offers->ActivateStarterBundle();
         }},
        {"ShopCasino",
         [](GameCore&, engine::Engine&) {
             ShopUi* shop = ShopUi::instance.Get();
             if (shop == nullptr) return false;
             shop->ShowScrolled(ShopScrollPosition::Casino);
             return true;
         }},
        {"Bundles",
         [](GameCore& core, engine::Engine&) {
             LimitedOfferManager* offers = LimitedOfferManager::Instance();
             ShopUi* shop = ShopUi::instance.Get();
             // Checked before anything is changed, so a failed case leaves the player data and the
             // offers as they were.
             if (shop == nullptr || offers == nullptr) return false;
             // Set directly on the live player data, before the shop is shown, so that the bundle
             // rows are drawn with this boost level.
             core.playerData->permaBoostAutoMiner = 2;
             offers->ActivateExpertBundle();
             // The offer popup is switched off so that it cannot cover the shop in the picture;
             // the offer itself stays activated.
             if (offers->limitedOfferPopup != nullptr) offers->limitedOfferPopup->gameObject().SetActive(false);
             shop->ShowScrolled(ShopScrollPosition::Bundle);
             return true;
         }},
    };
    return screens;
}

// Adapts a table row to the shared screen benchmark. It is handed to the registration in main as
// the function to run for each case.
void RenderedScreenFrame(benchmark::State& state, const ScreenCase& screen) {
    bench_support::RenderedScreenFrame(state, screen.name, screen.open, screen.settleFrames, true);
}

}  // namespace

// The screen cases come from a table at run time, so they are registered here before the run
// starts; the two benchmarks declared with the macro register themselves before main begins. This
// is why the file has its own main.
int main(int argc, char** argv) {
    bench_support::RegisterScreenCases("BM_CasinoScreenRendered", Screens(), RenderedScreenFrame);
    return bench_support::RunRegisteredBenchmarks(argc, argv);
}
