// One frame of the add-ons popup drawn in software offscreen, for each of its tabs, the craft
// machine mid-animation and the recycle popup, over a player with miners, add-ons and
// components. With GF_BENCH_SCREENSHOT_DIR set, each frame is also written there as NAME.png.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameStart.h"
#include "addons/AddonFactory.h"
#include "addons/AddonsHolder.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerPrefKeys.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "platform/PlayerPrefs.h"
#include "ui/AddonsPopup.h"
#include "ui/CraftAddonsPopupTabUI.h"
#include "ui/RecyclePopup.h"
#include "support/FinishedTutorial.h"

namespace {

struct AddonScreen {
    const char* name;
    // Opens the screen; the frames to run before the picture (the craft machine needs 2.5 s).
    std::function<bool(AddonsPopup&)> open;
    int settleFrames = 60;
};

// A player past the first-run tutorial, with three owned miners and
// one chip of each rarity, the legendary on miner 0.
void GiveInventory(GameCore& core) {
    for (int id = 0; id < 3; ++id) core.GetGeneratorManager()->GetGeneratorById(id)->BuyGenerator(5 + id);
    const AddonCatalogue& catalogue = AddonFactory::Instance.Get()->Catalogue();
    for (const char* id : {"chip_quantum", "chip_fusion", "chip_turbo", "chip_spark", "chip_coolant"}) {
        if (const Addon* found = catalogue.FindTemplate(id)) AddonsHolder::AddAddon(found->CopyTemplate());
    }
    AddonsHolder::GetAllAddons().front()->SetGenerator(*core.GetGeneratorManager()->GetGeneratorById(0));
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT, 1600);
    // A returning crafter: the first visit's hint is behind them.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::HAS_USER_DONE_ADDON_CRAFTING_TUTORIAL, 1);
}

const std::vector<AddonScreen>& Screens() {
    static const std::vector<AddonScreen> screens = {
        {"AddonsAssign", [](AddonsPopup& p) { p.ShowWithTab(AddonPopupTab::Assign); return true; }},
        {"AddonsAll", [](AddonsPopup& p) { p.ShowWithTab(AddonPopupTab::AddOns); return true; }},
        {"AddonsCrafting", [](AddonsPopup& p) { p.ShowWithTab(AddonPopupTab::Crafting); return true; }},
        {"AddonsCraftAnimation",
         [](AddonsPopup& p) {
             p.ShowWithTab(AddonPopupTab::Crafting);
             auto* craft = dynamic_cast<CraftAddonsPopupTabUI*>(p.ContentCrafting.Get());
             if (craft == nullptr) return false;
             craft->OnCraftAddonPressed(3);
             return true;
         },
         150},
        {"CraftingHint",
         [](AddonsPopup& p) {
             platform::PlayerPrefs::SetInt(PlayerPrefKeys::HAS_USER_DONE_ADDON_CRAFTING_TUTORIAL, 0);
             p.ShowWithTab(AddonPopupTab::Crafting);
             return true;
         }},
        {"RecyclePopup",
         [](AddonsPopup& p) {
             p.ShowWithTab(AddonPopupTab::AddOns);
             p.OpenRecyclePopup(*AddonsHolder::GetAllAddons().back());
             return true;
         }},
    };
    return screens;
}

void AddonScreenFrame(benchmark::State& state, const AddonScreen& screen) {
    bench_support::RenderedWorld rendered;
    engine::Engine& world = rendered.world;
    if (!rendered.WindowOrSkip(state)) return;
    testing_support::FinishTutorial();
    GameCore* core = bench_support::StartGame(world);
    AddonsPopup* popup = AddonsPopup::Instance.Get().Get();
    if (core == nullptr || popup == nullptr || AddonFactory::Instance.Get() == nullptr) {
        state.SkipWithError("the game did not start or has no add-ons popup");
        return;
    }
    GiveInventory(*core);
    if (!screen.open(*popup)) {
        state.SkipWithError("the popup lacks this screen");
        return;
    }
    rendered.SettleShootAndTime(state, *core, screen.name, screen.settleFrames);
}

// 0.6 s of a Legendary craft, over and over, from its start (the coils charging) or from its
// explosion (the most sparks of any craft): a plain run of frames would time the quiet end of
// the machine instead. Each cycle rewinds untimed: the machine starts again and runs up to the
// timed part.
void CraftMachineFrame(benchmark::State& state, bool fromExplosion) {
    constexpr int kTimedFramesPerCycle = 36;
    bench_support::RenderedWorld rendered;
    engine::Engine& world = rendered.world;
    if (!rendered.WindowOrSkip(state)) return;
    testing_support::FinishTutorial();
    GameCore* core = bench_support::StartGame(world);
    AddonsPopup* popup = AddonsPopup::Instance.Get().Get();
    if (core == nullptr || popup == nullptr) {
        state.SkipWithError("the game did not start or has no add-ons popup");
        return;
    }
    GiveInventory(*core);
    popup->ShowWithTab(AddonPopupTab::Crafting);
    auto* craft = dynamic_cast<CraftAddonsPopupTabUI*>(popup->ContentCrafting.Get());
    CraftAnimationUI* machine = craft != nullptr ? craft->CraftAnimation.Get() : nullptr;
    if (machine == nullptr) {
        state.SkipWithError("the crafting tab has no machine");
        return;
    }
    auto present = [&] { rendered.window.Present(); };
    auto rewind = [&] {
        // The last cycle's run would otherwise go on and explode into this one's charge.
        machine->StopAllCoroutines();
        machine->DoAnimation(AddonRarity::Legendary, [] {});
        if (!fromExplosion) return;
        for (int i = 0; i < 600 && machine->Stage() != "created"; ++i) world.RunFrame(bench_support::kStep);
    };
    rewind();
    for (int i = 0; i < 6; ++i) world.RunFrame(bench_support::kStep, {}, present);
    if (const char* dir = std::getenv("GF_BENCH_SCREENSHOT_DIR")) {
        const char* name = fromExplosion ? "CraftMachineExplosion.png" : "CraftMachineCharging.png";
        rendered.window.SaveScreenshot(std::filesystem::path(dir) / name);
    }
    int timed = kTimedFramesPerCycle;
    for (auto _ : state) {
        if (timed == kTimedFramesPerCycle) {
            state.PauseTiming();
            rewind();
            timed = 0;
            state.ResumeTiming();
        }
        world.RunFrame(bench_support::kStep, {}, present);
        core->ResetSleepModeTimer();
        ++timed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench_support::RegisterScreenCases("BM_AddonScreenFrameRendered", Screens(), AddonScreenFrame);
    benchmark::RegisterBenchmark("BM_CraftMachineFrameRendered/Charging", CraftMachineFrame, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CraftMachineFrameRendered/Explosion", CraftMachineFrame, true)->Unit(benchmark::kMillisecond);
    return bench_support::RunRegisteredBenchmarks(argc, argv);
}
