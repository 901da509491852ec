// One store purchase from request to finish on the started game, over the on-disk preference
// store and the local store's transaction file: the answer, the grant with its ledger entry, the
// save that carries both, and the finish. It is one save plus two small file writes, so it is held
// to the whole-save budget (2 ms).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "platform/LocalStore.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferenceStore.h"
#include "shop/GlobalStoreHelper.h"
#include "StartedGame.h"
#include "support/TempDir.h"

namespace {

void BM_StorePurchaseGrantedAndFinished(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::TempDir dir;
    {
        std::ofstream catalogue(dir / "catalogue.json");
        catalogue << R"({"products": [{"key": "Gems1", "price": "$0.99"}]})";
    }
    {
        const platform::PlayerPrefs::Scope prefs(platform::SqlitePreferenceStore::OpenInDataDir(dir.Path()));
        bench_support::StartedGame game;
        auto store = std::make_shared<platform::LocalStore>(dir / "catalogue.json", dir.Path());
        const platform::IPurchaseService::Scope installed(store);
        for (auto _ : state) {
            GlobalStoreHelper::PurchaseItem("Gems1");
            GlobalStoreHelper::ProcessStoreAnswers();
        }
        state.counters["gems"] = game.Core().GetGems();
    }
    platform::Log::SetQuiet(false);
}
BENCHMARK(BM_StorePurchaseGrantedAndFinished)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
