// The prize wheel, the chat offer and the login calendar: one software-rendered frame of each
// popup on the started game (the wheel both mid-spin and on its prize), and the wheel model's own
// step over a whole spin. With GF_BENCH_SCREENSHOT_DIR set, each popup's frame is also written
// there as NAME.png.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "GameStart.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Random.h"
#include "persistence/SaveGameManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "rewards/PrizeWheel.h"
#include "rewards/RandomGiftManager.h"
#include "ui/DailyRewardsPopup.h"
#include "ui/GameUIManager.h"
#include "ui/ReceiveEventUI.h"
#include "ui/ReceiveOfferUI.h"

namespace {

template <typename Popup>
Popup* PopupOf(GameCore& core, engine::GameObject* GameUIManager::*field) {
    GameUIManager* hub = GameUIManager::Of(&core);
    engine::GameObject* object = hub != nullptr ? hub->*field : nullptr;
    return object != nullptr ? object->GetComponent<Popup>() : nullptr;
}

void RenderedPopup(benchmark::State& state, const char* name, int settleFrames, const std::function<bool(GameCore&)>& open) {
    bench_support::RenderedWorld rendered;
    if (!rendered.WindowOrSkip(state)) return;
    GameCore* core = bench_support::StartGame(rendered.world);
    if (core == nullptr || !open(*core)) {
        state.SkipWithError("the game did not start or has no such popup");
        return;
    }
    rendered.SettleShootAndTime(state, *core, name, settleFrames);
}

bool OpenWheel(GameCore& core) {
    auto* wheel = PopupOf<ReceiveEventUI>(core, &GameUIManager::eventPopupUI);
    if (wheel == nullptr) return false;
    wheel->OnShowButtonPressed();
    return true;
}

// The entrance takes a second; a fifth of a spin later the wheel turns at speed under its blur.
// The timed frames stay mid-spin: each spin that lands starts the next, as a re-spin would.
void BM_PrizeWheelMidSpinFrame(benchmark::State& state) {
    bench_support::RenderedWorld rendered;
    if (!rendered.WindowOrSkip(state)) return;
    GameCore* core = bench_support::StartGame(rendered.world);
    ReceiveEventUI* wheel = core != nullptr ? PopupOf<ReceiveEventUI>(*core, &GameUIManager::eventPopupUI) : nullptr;
    if (wheel == nullptr) {
        state.SkipWithError("the game did not start or has no wheel");
        return;
    }
    wheel->OnShowButtonPressed();
    auto frame = [&] {
        rendered.world.RunFrame(bench_support::kStep, {}, [&] { rendered.window.Present(); });
        if (!wheel->Model().Spinning()) wheel->Model().RequestSpin();
        core->ResetSleepModeTimer();
    };
    for (int i = 0; i < static_cast<int>(1.25f / bench_support::kStep); ++i) frame();
    if (const char* dir = std::getenv("GF_BENCH_SCREENSHOT_DIR")) {
        rendered.window.SaveScreenshot(std::filesystem::path(dir) / "PrizeWheelMidSpin.png");
    }
    for (auto _ : state) frame();
}
BENCHMARK(BM_PrizeWheelMidSpinFrame)->Unit(benchmark::kMillisecond);

void BM_PrizeWheelPrizeFrame(benchmark::State& state) {
    RenderedPopup(state, "PrizeWheelPrize", static_cast<int>(4.0f / bench_support::kStep), OpenWheel);
}
BENCHMARK(BM_PrizeWheelPrizeFrame)->Unit(benchmark::kMillisecond);

void BM_ChatOfferFrame(benchmark::State& state) {
    RenderedPopup(state, "ChatOffer", 60, [](GameCore& core) {
        auto* offer = PopupOf<ReceiveOfferUI>(core, &GameUIManager::offerPopupUI);
        if (offer == nullptr) return false;
        platform::PlayerPrefs::SetInt("CONVERSATION_ID", 13);
        if (core.randomGiftMan) core.randomGiftMan->CreateNextOffer();  // the rolled gift the panel shows
        offer->Show();
        offer->AdFinished();  // the answer shown as after the reply video
        return true;
    });
}
BENCHMARK(BM_ChatOfferFrame)->Unit(benchmark::kMillisecond);

void BM_LoginCalendarFrame(benchmark::State& state) {
    RenderedPopup(state, "LoginCalendar", 60, [](GameCore& core) {
        auto* calendar = PopupOf<DailyRewardsPopup>(core, &GameUIManager::dailyRewardsPopup);
        if (calendar == nullptr) return false;
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::dailyRewardCurrentDay, 13);
        SaveGameManager::EnableDailyReward();
        calendar->Show();
        return true;
    });
}
BENCHMARK(BM_LoginCalendarFrame)->Unit(benchmark::kMillisecond);

// The model alone: one whole spin, frame by frame, to its landing.
void BM_PrizeWheelModelSpin(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    engine::SeededRandom random(1);
    PrizeWheel wheel({1, 2, 3, 4, 5, 6, 7, 8}, {SpinCurve{{{0, 0}, {0.3f, 0.62f}, {0.6f, 0.9f}, {1, 1}}}}, random);
    for (auto _ : state) {
        wheel.RequestSpin();
        while (!wheel.Advance(1.0f / 60.0f)) {
        }
        benchmark::DoNotOptimize(wheel.Angle());
    }
}
BENCHMARK(BM_PrizeWheelModelSpin);

}  // namespace

BENCHMARK_MAIN();
