#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace app {

struct RunStats {
    std::uint64_t frames = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
};

// The one JSON line every run prints when it ends: {"frames":…,"gameSeconds":…,"wallSeconds":…}
// followed by the game's own figures.
nlohmann::json MakeRunSummary(const RunStats& stats);

// Adds the game's figures ("cash", "gems", "tapLevel", "miners", "prestigeLevel", "hypeBonus",
// "playerLevel", "highestLevelEver", "questsCompleted",
// "achievementStars") to the summary, read after quit was delivered; nothing
// while the scene holds no game.
void AddGameSummary(nlohmann::json& summary);

}  // namespace app
