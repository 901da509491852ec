// The framework's costs that a player's frame or a feature's event pays: the ad manager's step
// while a video plays (its watchdog and the desktop's ad service), one attribution event, and one
// app-analytics event held back before readiness and sent after it. The per-frame share of the
// whole started game is in the StartedGameFrame benchmark.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "norvane/AnalyticsHandlerAdjust.h"
#include "norvane/AnalyticsManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "norvane/FirebaseInitializer.h"
#include "norvane/LocalAdService.h"
#include "norvane/Nvk.h"
#include "platform/AnalyticsSink.h"
#include "platform/Log.h"
#include "support/ScopedPreferenceStore.h"

namespace {

// Keeps nothing: the cost measured is the framework's, not a file's.
class DiscardingSink : public platform::IAnalyticsSink {
public:
    void Record(const platform::AnalyticsEvent&) override {}
};

struct FrameworkWorld {
    FrameworkWorld() {
        platform::Log::SetQuiet(true);
    }
    const platform::AnalyticsSink::Scope discarding{std::make_shared<DiscardingSink>()};
    testing_support::ScopedPreferenceStore store;
    engine::Engine world;
};

void BM_AdManagerStepWhileAVideoPlays(benchmark::State& state) {
    FrameworkWorld framework;
    Norvane::Ads::LocalAdService::Settings settings;
    settings.outcome = Norvane::Ads::LocalAdService::Outcome::NeverCloses;
    Nvk::ads->UseService(std::make_shared<Norvane::Ads::LocalAdService>(settings), 1.0e9f);
    Nvk::ads->Init({{"a", "b", "c"}, {"d", "e", "f"}});
    Nvk::ads->InitAdNetworks();
    Nvk::ads->ShowUnskippableVideoAd();
    for (auto _ : state) Nvk::ads->Update(1.0f / 60.0f);
}
BENCHMARK(BM_AdManagerStepWhileAVideoPlays);

void BM_AttributionEvent(benchmark::State& state) {
    FrameworkWorld framework;
    const std::string& token = Norvane::Analytics::AnalyticsHandlerAdjust::LEVEL_UPS;
    for (auto _ : state) Nvk::analytics->TrackEvent(token);
}
BENCHMARK(BM_AttributionEvent);

void BM_AppAnalyticsEventReady(benchmark::State& state) {
    FrameworkWorld framework;
    FirebaseInitializer::isInitialized = true;
    for (auto _ : state) FirebaseEventCreator::LogEvent("player_level", {"level", std::string("12")});
}
BENCHMARK(BM_AppAnalyticsEventReady);

// Logged before readiness: the hold-back keeps its newest events, so it stays bounded.
void BM_AppAnalyticsEventHeldBack(benchmark::State& state) {
    FrameworkWorld framework;
    for (auto _ : state) FirebaseEventCreator::LogEvent("player_level", {"level", std::string("12")});
}
BENCHMARK(BM_AppAnalyticsEventHeldBack);

}  // namespace

BENCHMARK_MAIN();
