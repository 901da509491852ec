// One headless frame of a scene of 1,000 objects, each with one per-frame component.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace {

class Spinner : public engine::ComponentOf<Spinner> {
public:
    float angle = 0.0f;

protected:
    void Update() override {
        angle += 90.0f * engine::Time::DeltaTime();
        benchmark::DoNotOptimize(angle);
    }
};

void BM_EngineFrame(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    const int objects = static_cast<int>(state.range(0));
    engine::Engine world;
    for (int i = 0; i < objects; ++i) {
        engine::GameObject::Create("Object" + std::to_string(i)).AddComponent<Spinner>();
    }
    engine::HeadlessBackend backend;
    engine::FrameLoop loop(world, backend);
    loop.RunFrame();  // every Start out of the way
    for (auto _ : state) {
        loop.RunFrame();
    }
    // One iteration is one frame: the reported time is nanoseconds per frame.
    state.SetItemsProcessed(state.iterations() * objects);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
