#include "core/GameCore.h"

#include "core/GeneratorManager.h"
#include "core/PlayerData.h"

GameCore* GameCore::instance = nullptr;

GameCore::GameCore() = default;

GameCore::~GameCore() {
    if (instance == this) {
        instance = nullptr;
    }
}

double GameCore::GetCash() const { return playerData ? playerData->cash : 0.0; }

int GameCore::GetTapLevel() const { return playerData ? playerData->tapLevel : 0; }

void GameCore::RefreshQuestProgress(bool /*isStartGameCall*/) {}

void GameCore::AddOfflineData(double coins, double secondsGone) {
    if (!playerData) {
        return;
    }
    playerData->AddOfflineCoins(coins);
    playerData->AddOfflineTime(secondsGone);
}
