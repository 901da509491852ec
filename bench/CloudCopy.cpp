// The cloud copy as every upload and every taken copy builds it: the 152 synced entries read
// from the preference store into one blob, and a blob parsed and written back into the store.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "persistence/CloudDataTable.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/PlayerPrefs.h"

namespace {

// A store filled as a well-played game leaves it: every synced key set, long miner and add-on
// texts; game code uses it while the scope lives.
std::unique_ptr<platform::PlayerPrefs::Scope> PlayedStore() {
    platform::Log::SetQuiet(true);  // the load logs every integer it writes
    auto store = std::make_unique<platform::PlayerPrefs::Scope>(std::make_shared<platform::MemoryPreferenceStore>());
    std::string miners;
    for (int i = 0; i < 42; ++i) miners += std::to_string(i) + ":250:12:1:1:3;";
    for (const CloudDataTable::Entry& entry : CloudDataTable::Entries()) {
        switch (entry.type) {
            case CloudDataType::Integer: platform::PlayerPrefs::SetInt(entry.key, 12345); break;
            case CloudDataType::Float: platform::PlayerPrefs::SetFloat(entry.key, 0.35f); break;
            case CloudDataType::String: platform::PlayerPrefs::SetString(entry.key, miners); break;
        }
    }
    return store;
}

std::string BuildBlob() {
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(CloudDataTable::EntryCount);
    for (const CloudDataTable::Entry& entry : CloudDataTable::Entries()) {
        entries.emplace_back(entry.key, CloudDataTable::ReadLocal(entry));
    }
    return CloudDataTable::BuildBlob(entries);
}

void BM_BuildUploadBlob(benchmark::State& state) {
    const auto store = PlayedStore();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildBlob());
    }
}
BENCHMARK(BM_BuildUploadBlob);

void BM_LoadCloudBlob(benchmark::State& state) {
    const auto store = PlayedStore();
    const std::string blob = BuildBlob();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CloudDataTable::LoadBlob(blob));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(blob.size()));
}
BENCHMARK(BM_LoadCloudBlob);

}  // namespace

BENCHMARK_MAIN();
