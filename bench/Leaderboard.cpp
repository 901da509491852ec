// The leaderboard screen's work on each friends-board reply: merging the two platforms' boards
// (friends lists run up to the backend's page of 100), the texts of each row and a typed name.
#include <benchmark/benchmark.h>

#include <string>

#include "persistence/LeaderboardRules.h"

namespace {

// A friends board of n players, best first; every third player plays on both platforms.
LeaderboardRules::Board Board(int n, int offset) {
    LeaderboardRules::Board board;
    for (int i = 0; i < n; ++i) {
        const int id = i % 3 == 0 ? i : i + offset;
        board.push_back({"player-" + std::to_string(id), i, (n - i) * 1000 + offset, "Friend <" + std::to_string(id) + ">", ""});
    }
    return board;
}

void BM_FriendsBoardMerge(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const LeaderboardRules::Board android = Board(n, 0), ios = Board(n, 100000);
    for (auto _ : state) {
        int position = 0;
        LeaderboardRules::Board merged = LeaderboardRules::Merge(android, ios, "player-" + std::to_string(n / 2), position);
        benchmark::DoNotOptimize(merged.data());
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_FriendsBoardMerge)->Arg(10)->Arg(100);

const std::string kName = "Ann <b>Bee</b> \xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";

// The texts of one row: another player's name escaped for rich text and the score.
void BM_RowTexts(benchmark::State& state) {
    for (auto _ : state) {
        std::string name = LeaderboardRules::EscapeRichText(kName);
        std::string cash = LeaderboardRules::CashText(123456789);
        benchmark::DoNotOptimize(name.data());
        benchmark::DoNotOptimize(cash.data());
    }
}
BENCHMARK(BM_RowTexts);

// A typed display name with its emoji taken out before the bad-word check.
void BM_SubmittedName(benchmark::State& state) {
    for (auto _ : state) {
        std::string name = LeaderboardRules::RemoveEmoji(kName);
        benchmark::DoNotOptimize(name.data());
    }
}
BENCHMARK(BM_SubmittedName);

}  // namespace

BENCHMARK_MAIN();
