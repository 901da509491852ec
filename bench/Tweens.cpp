// 1,000 tweens running at once: the cost of one frame that advances them all.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"
#include "support/TestGraphic.h"

namespace {

constexpr int kTweens = 1000;

engine::TweenArgs LongTween(const char* axis, float value) {
    engine::TweenArgs args;
    // Long enough that none ends while the benchmark runs.
    args.Set(axis, value).Set("time", 1.0e6f).Set("easeType", "easeInOutQuad").Set("islocal", true);
    return args;
}

// One tween per object, the four properties in turn; fades over a small tree each.
void BM_ThousandTweensPerFrame(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    engine::Engine world;
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Tweened");
        switch (i % 4) {
            case 0: engine::Tween::MoveTo(object, LongTween("x", 100.0f)); break;
            case 1: engine::Tween::ScaleTo(object, LongTween("y", 2.0f)); break;
            case 2: engine::Tween::RotateBy(object, LongTween("z", 360.0f)); break;
            default:
                object.AddComponent<testing_support::TestGraphic>();
                engine::GameObject::Create("Label", &object).AddComponent<testing_support::TestGraphic>();
                engine::Tween::FadeTo(object, LongTween("alpha", 0.0f));
                break;
        }
    }
    world.RunFrame(1.0f / 60.0f);  // every tween starts
    for (auto _ : state) {
        world.RunFrame(1.0f / 60.0f);
    }
    state.counters["tweens"] = kTweens;
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_ThousandTweensPerFrame)->Unit(benchmark::kMicrosecond);

// Many tweens on few objects: the per-runner walk rather than the per-object update.
void BM_ThousandTweensOnTenObjects(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    engine::Engine world;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Busy");
        for (int j = 0; j < kTweens / 10; ++j) {
            engine::TweenArgs args = LongTween("x", 1.0f);
            args.Set("delay", 1.0e5f);  // waiting tweens do not replace each other
            engine::Tween::MoveTo(object, args);
        }
    }
    for (auto _ : state) {
        world.RunFrame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_ThousandTweensOnTenObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
