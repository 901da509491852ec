/*
 * Times the SQLite preference store doing three things: saving a full set of changed keys, opening
 * a database that already holds them, and setting one key over and over with no save. The two
 * database benchmarks share the same key names and one fill routine whose values depend on a
 * generation number. Each benchmark declares its temporary directory before its store, so the
 * store is destroyed first and the directory outlives it.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace {

using platform::SqlitePreferenceStore;

constexpr int kKeys = 200;

std::vector<std::string> KeyNames() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) {
        keys.push_back("ACHIEVEMENT_" + std::to_string(i) + "_PROGRESS");
    }
    return keys;
}

// Roughly the game's mix: mostly ints and double texts, a few floats.
void Fill(SqlitePreferenceStore& store, const std::vector<std::string>& keys, int generation) {
    // The position picks the type, the generation moves the value: key 4 at generation 2 becomes
    // the text of 2 * 1.5 + 4, "7.000000".
    for (int i = 0; i < kKeys; ++i) {
        switch (i % 3) {
            case 0: store.SetInt(keys[i], generation + i); break;
            case 1: store.SetString(keys[i], std::to_string(generation * 1.5 + i)); break;
            default: store.SetFloat(keys[i], static_cast<float>(generation) * 0.1f); break;
        }
    }
}

void BM_Save200ChangedKeys(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::TempDir dir;
    SqlitePreferenceStore store(dir / "prefs.db");
    const auto keys = KeyNames();
    Fill(store, keys, 0);
    // Generation 0 is saved untimed, so the timed saves rewrite keys already present.
    store.Save();
    int generation = 1;
    for (auto _ : state) {
        Fill(store, keys, generation++);
        store.Save();
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Save200ChangedKeys)->Unit(benchmark::kMillisecond);

void BM_Load200Keys(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::TempDir dir;
    const auto keys = KeyNames();
    {
        // This scope closes the writing store before the timed loop opens the same file.
        SqlitePreferenceStore store(dir / "prefs.db");
        Fill(store, keys, 1);
        store.Save();
    }
    for (auto _ : state) {
        // Closing the store at the end of each pass is timed too.
        SqlitePreferenceStore store(dir / "prefs.db");
        benchmark::DoNotOptimize(store.Size());
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Load200Keys)->Unit(benchmark::kMillisecond);

// The boost timer writes its key every frame: this must stay in memory until the next save.
void BM_SetFloat10000WithoutSave(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::TempDir dir;
    SqlitePreferenceStore store(dir / "prefs.db");
    for (auto _ : state) {
        for (int i = 0; i < 10'000; ++i) {
            store.SetFloat("BOOST_TIME_LEFT", static_cast<float>(i));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_SetFloat10000WithoutSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
