#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/ICharacterReactions.h"
#include "core/IFirstRunTutorial.h"
#include "core/IGameScreens.h"
#include "core/PrestigeScreenValues.h"
#include "core/WorldProgress.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class AchievementManager;
class AutoPlayAI;
class GeneratorManager;
class GrabEventHandler;
class ICoinTapArea;
class IGift;
class NvkConfiguration;
class PlayerData;
class PrestigeManager;
class QuestManager;
class RandomGiftManager;
struct RandomGiftGates;
class SaveGameManager;
class ShopItemManager;
class SlotManager;
class VehiclesManager;
struct SavedAchievement;

namespace engine::ui {
class Camera;
}

// The hub of the game: a component of the game's one scene, registered as `instance`. It owns
// the managers of the running game, decides when play may start (after loading and the logo
// screen), runs the per-frame income loop with its timers, saves on a schedule and on pause and
// quit, recomputes offline income on every return, runs the daily refresh, and is the only way
// cash, coins, gems and taps change.
//
// The facade works without a scene too (tests build the economy on a plain game core); what
// needs the engine (deferred steps, the achievement component) then does nothing. The screens
// and the tutorial are reached through their interfaces only, and may be absent: an ask of a
// missing screen is dropped, a missing tutorial counts as completed.
class GameCore : public engine::ComponentOf<GameCore> {
public:
    static engine::Ref<GameCore> instance;
    static engine::EngineStatic<bool> reloadScene;
    static engine::StaticEvent<> OnGameAwake;
    static engine::StaticEvent<> OnGameStarted;
    static engine::StaticEvent<> OnGameUnpaused;

    // Single-precision constants widened to double, as the income formulas use them.
    static constexpr double refreshProductionIncome = static_cast<double>(0.1f);
    static constexpr double multiTapIncomeUpdateRate = static_cast<double>(0.2f);
    static constexpr float updateIpsTimer = 1.0f;
    static constexpr float tapsPerSecondUpdateRate = 1.0f;
    static constexpr float updateLeaderboardEverySeconds = 120.0f;
    static constexpr float notificationRefreshSeconds = 0.25f;
    static constexpr int maxTapsPerSecond = 50;
    static constexpr float sleepAfterSeconds = 120.0f;
    // Developer switches named in place in the preference store, read once at creation.
    static constexpr const char* DeleteAllAtStartKey = "DeleteAllAtStart";
    static constexpr const char* SkipTutorialsAtStartKey = "SkipTutorialsAtStart";
    // Set together with the wipe that "DeleteAllAtStart" asked for; while both are set, the wipe
    // already happened and the flag only waits for the backend handler to skip the cloud copy.
    static constexpr const char* DeleteAllAtStartDoneKey = "DeleteAllAtStartDone";

    GameCore();
    ~GameCore() override;
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    // Scene references (set by the scene; the game only reads them). The screens and the
    // tutorial read empty once their component is gone.
    std::weak_ptr<IGameScreens> gameUI;
    engine::Ref<SlotManager> slotManager;
    // The balancing bot; it exists only in the developer build, and stays empty in any other.
    engine::Ref<AutoPlayAI> autoPlayAi;
    engine::Ref<engine::ui::Camera> worldCamera;
    engine::Ref<engine::ui::Camera> uiCamera;
    engine::Ref<::VehiclesManager> VehiclesManager;
    std::weak_ptr<IFirstRunTutorial> tutorialManager;
    engine::Ref<::NvkConfiguration> NvkConfiguration;
    engine::Ref<GrabEventHandler> grabEventHandler;
    ICoinTapArea* tapArea = nullptr;

    // Owned by the game core.
    std::unique_ptr<SaveGameManager> sgm;
    std::unique_ptr<GeneratorManager> genMan;
    std::unique_ptr<ShopItemManager> shopItemManager;
    std::unique_ptr<QuestManager> questMan;
    std::unique_ptr<PlayerData> playerData;
    std::unique_ptr<PrestigeManager> presMan;
    // What the hype screen shows, refreshed with the hype rules.
    PrestigeScreenValues prestigeValues;
    WorldProgress worldProgress;
    std::unique_ptr<RandomGiftManager> randomGiftMan;
    engine::Ref<AchievementManager> achievementManager;  // a component on the game core's object
    // The home avatar's comments, on the game core's object; empty in a core without the avatar.
    engine::Ref<ICharacterReactions> characterHandler;

    bool gameStarted = false;
    bool gameInitialized = false;
    bool preInitializationDone = false;
    bool applicationWasPausedBefore = false;
    bool isSleeping = false;
    bool forceAutosave = false;
    bool countTapBoostTaps = false;
    bool adBoostActive = false;

    float timer = 0;
    float updateMultiTapTimer = 0;
    float notificationTimer = 0;
    float autosaveTimer = 0;
    float lastTimeSavedToCloud = 0;
    float tapPerSecTimeCounter = 0;
    int tapPerSecCounter = 0;
    int tapsPerSecond = 0;
    float updateLeaderboardTimer = 0;
    float sleepModeTimer = 0;
    double ips = 0;
    int tapCounter = 0;
    int lastTapValueMultiplier = 0;
    float autoSaveAfterSeconds = 120;
    float minDelayBetweenSaves = 15;
    engine::CoroutineHandle timeReceived;

    // Start-up and life cycle.
    void PreStartInitalization();
    void StartGame();
    void ReturnTimeLoaded();
    void RefreshDailyBonuses();
    static void SetReload(bool reload) { reloadScene = reload; }
    void ResetSleepModeTimer();
    void ResetAutoSaveTimer() { autosaveTimer = 0; }
    void RefreshPrestige(bool updateLevelUI);
    bool TryShowVehicleUpgrade();
    void UpdateLeaderboard();
    void AdjustCameraSize();
    engine::CoroutineHandle StartDeferredStepHelper(engine::Coroutine step);
    bool IsShopOpened() const;
    void ShowSyncConflictPopup(const std::string& localLevel, const std::string& localPrestige,
                               const std::string& localGems, const std::string& localDate,
                               const std::string& cloudLevel, const std::string& cloudPrestige,
                               const std::string& cloudGems, const std::string& cloudDate);
    // One pass of the per-frame loop with this much game time; the engine's frame calls it.
    void AdvanceFrame(float deltaTime);

    // Money.
    double GetCashForCoins(double coins, double coinValue = -1, bool offlineCash = false) const;
    void AddCoins(double coins, bool accountIps);
    void AddCash(double amount);
    double GetCash() const;
    bool RemoveCash(double costs);
    double GetGems() const;
    // SAVE false: the caller saves once after all of its grants.
    void AddGems(int amount, bool save = true);
    // Refuses (and logs) a removal beyond the balance, like RemoveCash; true when removed.
    bool RemoveGems(int costs);

    // Taps.
    void AddTap();
    void AddTaps(int amount);
    void AddTapLevel(int amount);
    int GetTapLevel() const;
    int GetTimesTapped() const;
    void StartTapBoostCount();
    void StopTapBoostCount() { countTapBoostTaps = false; }
    void ClearTapBoostCount() { tapCounter = 0; }
    void RoundTapBoostTapsForAutoTapper();

    // Saving.
    void SaveGame(bool uploadToCloud, bool force);
    // Components were paid and stored: the screens show them.
    void ShowComponentsReceived(int amount);
    // Whether SaveGame writes the player now (not before the start or the tutorial's end).
    bool CanSaveNow() const;
    void ForceAutosave() { forceAutosave = true; }
    SaveGameManager* GetSaveGameManager() const { return sgm.get(); }
    void SaveAchievements(const std::map<std::string, SavedAchievement>& table);
    double LoadAchievementProgress(const std::string& id) const;
    int LoadAchievementLastUnrewardedLevel(const std::string& id) const;
    int LoadAchievementHighestUnlockedReward(const std::string& id) const;

    // Offline income.
    void AddOfflineData(double coins, double secondsGone);
    void ReceiveOfflineCash();
    void GetOfflineCashDoubleWithAd(bool updateAchievement);
    void GetOfflineCashTripleWithGems(bool updateAchievement);

    // Income display.
    void UpdateIncomePerSecondsUI();
    void SetIps();
    void CalculateIps(double cash) { ips += cash; }

    // Free gems of the day.
    void CountFreeGems(int amount);
    bool MaxFreeGemsReached() const;
    double GetDailyGemsLeft() const;
    void RefreshFreeGems();

    // The hype reset.
    void Reset();

    // Forwarders and accessors.
    PlayerData* GetPlayerData() const { return playerData.get(); }
    GeneratorManager* GetGeneratorManager() const { return genMan.get(); }
    QuestManager* GetQuestManager() const { return questMan.get(); }
    RandomGiftManager* GetRandomGiftManager() const { return randomGiftMan.get(); }
    PrestigeManager* GetPrestigeManager() const { return presMan.get(); }
    void AddMinedInQuest(double amount);
    void SetMinedInQuest(double amount);
    double GetMinedInQuest() const;
    void AddOpenedGift();
    int GetOpenedGifts() const;
    void RefreshQuestProgress(bool isStartGameCall);
    void PayReward();
    void SkipQuest();
    void UnboxGift(std::shared_ptr<IGift> gift);
    void DeclineGift();
    // The prize of a landed wheel: its slot on the wheel shown (0..3).
    void UnboxEvent(int reward, int wheelNo = 0);
    void GetEventReward();
    void GetEventDouble();
    void GetEventDoubleWithAd();
    void GetEventDoubleWithGems();
    void GetOfferReward();
    void RefuseOffer();
    void StartGiftFiesta(int amount, int level);
    // The avatar's line for a paid reward of this gift key ("CASH", "GEMS" or "GEN"); any other
    // key says nothing.
    void ReactToReward(const std::string& giftKey);
    void RemoveVehicleFromStreet();
    // The Crypto tab's tap-upgrade view follows the cash (an instant-cash boost pays outside a tap).
    void RefreshCryptoTab() const;
    void RefreshAchievementProgress(bool refreshUI, const std::string& achId, bool isInitialization);
    // The unlock banner on the home screen; the screens find the icon by the achievement's id.
    void ShowAchievementInfoText(const std::string& title, int level, int maxLevel, const std::string& achievementId);
    void UpdateAchievementNotificationBubble();
    void SetNavButtonsEnabled(bool enabled);
    static std::string FormatTime(double seconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void PayDoubleEventReward(const char* logLine);
    // The answers the gift timers read from the running game.
    RandomGiftGates MakeGiftGates();
    void ApplyDeveloperKeys();
    void RestoreQuest();
    void RunOfflineIncomeOnServerTime();
    void StartFollowUp();
    void PayOfflineCash(double factor);
    void React(ICharacterReactions::Reaction kind);
    void AddToAchievement(const char* id, double amount);
    bool AutoTapperHeld() const;
    bool IsLoggedIn() const;
    // Null when the screens or the tutorial are absent; valid for the current frame only.
    IGameScreens* Screens() const;
    IFirstRunTutorial* Tutorial() const;
    bool TutorialCompleted() const;
    void ShowCashOnTopBar() const;
    void ScrollMinersToLastOwned() const;
    void RunProductionSlice(float deltaTime);
    void RunAutoTapperSlice(float deltaTime);
    void RunQuarterSecondRefresh(float deltaTime);
    void RunAutosave(float deltaTime);
    void RunTapsPerSecond(float deltaTime);
    void RunLeaderboard(float deltaTime);
    void RunSleepMode(float deltaTime);
    engine::Coroutine OfflineIncomeStep();
    engine::Coroutine OfflineHintStep();
    engine::Coroutine ForcedUpdateCheckStep();
    // True while the developer build's balancing bot plays; always false in any other build.
    bool BotRunning() const;
    void RestartBotAfterReset();

    bool attached_ = false;  // woke up on a scene object
    engine::ListenerId serverTimeListener_;
};
