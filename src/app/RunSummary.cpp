#include "app/RunSummary.h"

#include <cmath>

namespace app {
namespace {

// Frame deltas are single precision, so 36,000 steps of 1/60 s add up to 600.00002: the summary
// shows game time to the millisecond.
double Milliseconds(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

}  // namespace

nlohmann::json MakeRunSummary(const RunStats& stats) {
    nlohmann::json summary = nlohmann::json::object();
    summary["frames"] = stats.frames;
    summary["gameSeconds"] = Milliseconds(stats.gameSeconds);
    summary["wallSeconds"] = stats.wallSeconds;
    AddGameSummary(summary);
    return summary;
}

void AddGameSummary(nlohmann::json& /*summary*/) {
    // Still to be completed: cash, gems, tap level and miners from the game core once it runs.
}

}  // namespace app
