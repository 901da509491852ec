#pragma once

#include <memory>

class GameUIManager;
class GeneratorManager;
class PlayerData;

// Still to be completed: start-up, the frame loop, the money/tap/save facade and the rest of
// the hub. For now only the registration and the fields the economy reads; every field may be
// absent, and the economy works without a game core at all (instance null).
class GameCore {
public:
    static GameCore* instance;

    GameCore();
    ~GameCore();
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    std::unique_ptr<PlayerData> playerData;
    std::unique_ptr<GeneratorManager> genMan;
    GameUIManager* gameUI = nullptr;  // scene-owned
    bool adBoostActive = false;

    PlayerData* GetPlayerData() const { return playerData.get(); }
    GeneratorManager* GetGeneratorManager() const { return genMan.get(); }

    // 0 while no player record is loaded.
    double GetCash() const;
    int GetTapLevel() const;

    // Still to be completed: the quest manager checks the quest progress and refreshes its text.
    void RefreshQuestProgress(bool isStartGameCall);

    // The offline income of a time away waits in the player's record until it is collected.
    void AddOfflineData(double coins, double secondsGone);
};
