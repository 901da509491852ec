// The headless game as `run --headless --offline` plays it: the real scene from the assets, built
// by the app's scene builder, with the game started and the logo screen gone.
// (1) one frame of that game; (2) the same with four vehicles standing on the street, so the
// traffic manager and the vehicles' steps (movement, touch rays) run every frame, and with them
// driving; (3) a whole hour of game time with seed 1, in wall seconds.
#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/EmbeddedBackend.h"
#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/HeadlessBackend.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferenceStore.h"
#include "StreetTraffic.h"
#include "support/TempDir.h"
#include "util/SoundBank.h"

namespace {

app::Options HeadlessOffline(const std::filesystem::path& dataDir) {
    app::Options options;
    options.headless = true;
    options.offline = true;
    options.seed = 1;
    options.dataDir = dataDir;
    return options;
}

// The pieces Application::Run puts in place before its loop, in the same order, held for one
// benchmark so that its frames can be stepped one by one.
class HeadlessOfflineGame {
public:
    explicit HeadlessOfflineGame(const app::Options& options)
        : prefs_(platform::SqlitePreferenceStore::OpenInDataDir(options.dataDir)) {
        engine::Random::InitState(*options.seed);
        platform::DeviceInfo::SetPlatform(options.platform);
        backend_ = app::EmbeddedBackend::Connect(options);
        silence_.emplace(std::make_shared<engine::SilentAudio>());
        SoundBank::DefineAll();
        world_.RegisterScene("scene1", app::BuildScene1);
        world_.LoadScene("scene1");
    }
    HeadlessOfflineGame(const HeadlessOfflineGame&) = delete;
    HeadlessOfflineGame& operator=(const HeadlessOfflineGame&) = delete;

    // Runs until the game has started and the logo screen has closed; false if it never did.
    bool PlayUntilStarted() {
        constexpr double kLogosClosed = IntroLogos::firstClose + 1.0;
        while (engine::Time::GameTime() < kLogosClosed) loop_.RunFrame();
        return GameCore::instance != nullptr && GameCore::instance->gameStarted;
    }
    void RunFrame() { loop_.RunFrame(); }

private:
    platform::PlayerPrefs::Scope prefs_;
    std::unique_ptr<app::EmbeddedBackend> backend_;
    std::optional<engine::ScopedAudioBackend> silence_;
    engine::Engine world_;
    engine::HeadlessBackend headless_;
    engine::FrameLoop loop_{world_, headless_};
};

void BM_StartedGameFrameHeadless(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::TempDir dir;
    HeadlessOfflineGame game(HeadlessOffline(dir / "data"));
    if (!game.PlayUntilStarted()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        game.RunFrame();
    }
    // One iteration is one frame: the reported time is per frame.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartedGameFrameHeadless)->Unit(benchmark::kMicrosecond);

// Four vehicles on the street at that speed (0: standing), one frame per iteration.
void StreetTrafficFrames(benchmark::State& state, float speed) {
    platform::Log::SetQuiet(true);
    testing_support::TempDir dir;
    HeadlessOfflineGame game(HeadlessOffline(dir / "data"));
    VehiclesManager* street = nullptr;
    if (game.PlayUntilStarted() && GameCore::instance != nullptr) street = GameCore::instance->VehiclesManager.Get();
    if (street == nullptr || !bench_support::PutStandingVehiclesOnTheStreet(*street, 4, speed)) {
        state.SkipWithError("the game did not start with a street");
        return;
    }
    for (auto _ : state) {
        game.RunFrame();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_StartedGameFrameHeadlessWithStreetTraffic(benchmark::State& state) { StreetTrafficFrames(state, 0.0f); }
BENCHMARK(BM_StartedGameFrameHeadlessWithStreetTraffic)->Unit(benchmark::kMicrosecond);

// Creeping along, every frame moves them (and whatever a move sets off: kept shapes, a canvas
// layout) while none reaches the street's end in the run's 20,000 frames.
void BM_StartedGameFrameHeadlessWithDrivingTraffic(benchmark::State& state) { StreetTrafficFrames(state, 0.002f); }
BENCHMARK(BM_StartedGameFrameHeadlessWithDrivingTraffic)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The wall time the run itself reports, for an hour of game time.
void BM_HeadlessOfflineHour(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    for (auto _ : state) {
        testing_support::TempDir dir;
        app::Options options = HeadlessOffline(dir / "data");
        options.seconds = 3600.0;
        std::ostringstream out;
        int code = 0;
        {
            app::Application application(options);
            code = application.Run(out);
        }
        if (code != 0) {
            state.SkipWithError("the run failed");
            return;
        }
        state.SetIterationTime(nlohmann::json::parse(out.str())["wallSeconds"].get<double>());
    }
}
BENCHMARK(BM_HeadlessOfflineHour)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
