#include "app/RunSummary.h"


#include <cmath>

#include "addons/AddonsHolder.h"
#include "addons/LootboxesDataAccessor.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/PrestigeManager.h"
#include "norvane/UserConsentState.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#if GF_DEVELOPER
#include "dev/AutoPlayAI.h"
#endif
#include "traffic/VehiclesManager.h"

namespace app {
namespace {

// Frame deltas are single precision, so 36,000 steps of 1/60 s add up to 600.00002: the summary
// shows game time to the millisecond.
double Milliseconds(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }

// The owned add-ons, the unopened boxes by kind, the components, and what miner 0 makes a
// second: the miner an add-on goes on first.
void AddAddonSummary(nlohmann::json& summary, const GameCore& core) {
    using Lootboxes::LootboxesDataAccessor;
    using Lootboxes::LootboxType;
    summary["addonsOwned"] = AddonsHolder::GetAllAddons().size();
    // Normal, Epic, Legendary: a flat list keeps the line one object deep for readers that take
    // the last brace.
    summary["lootboxes"] = nlohmann::json::array({LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType::Normal),
                                                  LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType::Epic),
                                                  LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType::Legendary)});
    // The first miner's income, so a run can show an add-on on it paying.
    const auto& miners = core.genMan->generators();
    summary["miner0Production"] = miners.empty() ? 0.0 : miners.front()->GetProduction(false);
}

}  // namespace

nlohmann::json MakeRunSummary(const RunStats& stats) {
    nlohmann::json summary = nlohmann::json::object();
    summary["frames"] = stats.frames;
    summary["gameSeconds"] = Milliseconds(stats.gameSeconds);
    summary["wallSeconds"] = stats.wallSeconds;
    AddGameSummary(summary);
    return summary;
}

void AddGameSummary(nlohmann::json& summary) {
    const GameCore* core = GameCore::instance;
    const PlayerData* player = core != nullptr ? core->GetPlayerData() : nullptr;
    if (player == nullptr || !core->genMan) {
        return;
    }
    long long miners = 0;
    for (const auto& generator : core->genMan->generators()) {
        miners += generator->generatorsOwned;
    }
    summary["cash"] = player->cash;
    summary["gems"] = player->gems;
    summary["tapLevel"] = player->tapLevel;
    summary["miners"] = miners;
    summary["prestigeLevel"] = player->prestigeLevel;
    summary["hypeBonus"] = core->presMan ? core->presMan->GetPrestigeBonus(false) : 0.0;
    summary["playerLevel"] = player->level;
    summary["highestLevelEver"] = platform::PlayerPrefs::GetInt(PlayerPrefKeys::HighestLevelEver);
    // Quests paid over the player's life, as the achievement counts them (the stored count until
    // this run paid one).
    const Achievement* quests = AchievementManager::instance != nullptr
                                    ? AchievementManager::instance->GetAchievement(AchievementKeys::COMPLETE_QUESTS)
                                    : nullptr;
    const double paid = quests != nullptr ? quests->progress : core->LoadAchievementProgress(AchievementKeys::COMPLETE_QUESTS);
    summary["questsCompleted"] = paid >= 0 && paid < 1e15 ? static_cast<long long>(paid) : 0LL;
#if GF_DEVELOPER
    // The bot's figures only when it played in this run.
    if (const AutoPlayAI* bot = core->autoPlayAi.Get(); bot != nullptr && bot->hasRun) {
        summary["botPurchases"] = bot->purchasesMade;
        summary["botResets"] = bot->prestigeResets;
        summary["botSimulatedSeconds"] = std::round(static_cast<double>(bot->debugTime));
    }
#endif
    // Whether the ad networks may start, and with what consent.
    summary["consent"] = platform::PlayerPrefs::GetString(UserConsentState::playerPrefKey);
    AchievementManager* achievements = core->achievementManager;
    summary["achievementStars"] = achievements != nullptr ? achievements->CountStars() : 0;
    summary["giftsOpened"] = player->openedGifts;
    summary["vehiclesSpawned"] = core->VehiclesManager != nullptr ? core->VehiclesManager->VehiclesSpawned() : 0;
    AddAddonSummary(summary, *core);
    summary["vehiclePerks"] = VehiclePerks::ActivePerksCount();
}

}  // namespace app
