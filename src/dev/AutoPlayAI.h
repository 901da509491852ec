#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"
#include "platform/DateTime.h"

class GameCore;
class Generator;
class GeneratorManager;
class GeneratorsPopUpUIManager;
class NewCoinUnlockOverlay;
class TapUpgradeUIManager;

// The developer's balancing bot: it plays the economy by itself at high speed. While it runs the
// game core multiplies every coin-to-cash conversion by `speed` and hands it the measured income
// per second; the bot buys the miner it judges best, tap levels when affordable, hype items and
// the reset, pays simulated tapping and boost income once a second, simulates offline days, and
// writes its progress tables into the data directory and a timed log into the store.
//
// Every step reads the unscaled frame time of the engine, never the wall clock, so two seeded
// headless runs write the same tables.
class AutoPlayAI : public engine::ComponentOf<AutoPlayAI> {
public:
    // Simulated seconds per game second, and the game core's cash multiplier while the bot runs.
    static engine::EngineStatic<float> speed;

    static constexpr const char* TimeKey = "AUTOPLAY_TIME";
    static constexpr const char* HasStartedLogKey = "HAS_STARTED_LOG";
    static constexpr const char* LogStartTimeKey = "LOG_START_TIME";
    static constexpr const char* LogKey = "LOG";
    static constexpr const char* GenDataFile = "gendata.txt";
    static constexpr const char* TapDataFile = "tapdata.txt";
    static constexpr const char* ProgressFile = "progress.txt";
    // The store keeps only the newest lines of the log.
    static constexpr int MaxLogLines = 200;

    void StartBot();
    void StopBot();

    // The miner the bot would buy next (never null while the core has miners).
    Generator* GetNextOptimalGenerator();
    // The bot's estimate of a miner's milestone multiplier after one more purchase.
    static double EstimatedMultiplierAfterPurchase(const Generator& generator);
    // One progress row in both tables; the game core's reset path and tests call it too.
    void WriteToLog();
    void WriteLog(const std::string& text);
    // value rounded half to even and written in decimal digits, never with an exponent.
    static std::string PlainDigits(double value);

    // Scene references.
    engine::Ref<GeneratorsPopUpUIManager> generatorsPopUpUIManager;
    engine::Ref<TapUpgradeUIManager> tapUpgradeUIManager;
    engine::Ref<NewCoinUnlockOverlay> newCoinUnlockOverlay;

    bool isRunning = false;
    double ips = 0;
    float logEveryMinutes = 15;
    bool withOfflineTime = false;
    float hoursOnline = 2;
    float autoTapPerSecond = 5;
    float valuePerSecondTapBoost = 40.62f;
    float valuePerSecondCashBoost = 2.63f;
    bool enableLogging = false;
    bool generatorOnly = false;
    bool saveForPrestige = false;
    bool saveForGenerator = false;
    std::string genData;
    std::string tapData;
    std::string progressData;
    double cashInvestedGen = 0;
    float debugTime = 0;
    float logTimeCounter = 0;
    float onlineTimeCounter = 0;
    float timeCounter = 0;
    int unlockedGeneratorsCount = 0;
    std::optional<platform::DateTime> startTimeSession;

    // Where the three tables go: the run's data directory (set by the application; nothing is
    // written while it is empty, never into the working directory).
    std::filesystem::path outputDirectory;

    // What the run summary reports.
    int purchasesMade = 0;
    int prestigeResets = 0;
    bool hasRun = false;

    // The miner the bot saves for (`nextGeneratorToBuy`), by id: miners are plain objects of the
    // game core, so the bot keeps their id rather than a pointer that a reload would leave
    // dangling (-1: none chosen yet).
    int TargetId() const { return targetId_; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    enum class Step { Generator, TapUpgrade, Prestige };

    GameCore* Core() const;
    GeneratorManager* Miners() const;
    Generator* Target() const;
    engine::Coroutine PurchaseChain();
    bool CheckGeneratorPurchase(Step& next);
    bool BuyTarget();
    bool CheckTapUpgradePurchase();
    void CloseAllWindows() const;
    // The hype item (0..2) to buy now, 3 for the reset, -1 for none (and maybe saving for one).
    int ChoosePrestigeStep();
    void RunOfflinePeriod();
    void PaySimulatedIncome();
    void WriteFile(const char* name, const std::string& text) const;
    double RoundedTime() const;
    void StoreTime() const;

    int targetId_ = -1;
    engine::CoroutineHandle chain_;
};
