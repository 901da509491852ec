/*
 * Computes the factor from the player's gem count: at 0.04 per gem, 5 gems give 1.2. Without a
 * core or player it is 1.
 */
#include "addons/ProductionBoostByDailyGemsBehaviour.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"

float ProductionBoostByDailyGemsBehaviour::Value() const {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    const float dailyGems = player != nullptr ? static_cast<float>(player->dailyGems) : 0.0f;
    return 1.0f + ProductionBoostPerDailyCoinCollected * dailyGems;
}
