/*
 * Plays the game without a person, in two halves that run side by side. A coroutine goes round
 * miner, tap level and hype purchases, while the frame update advances the simulated clock, pays
 * extra income and writes table rows. isRunning governs both: StartBot raises it and launches the
 * coroutine, and StopBot lowers it. Within the coroutine targetId_ carries the chosen miner from
 * one purchase to the next, and saveForPrestige holds back miners and tap levels until a hype item
 * can be paid. Miners and tap levels are bought through their popup screens, hype items directly
 * from their manager.
 */
#include "dev/AutoPlayAI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <vector>

#include "core/CryptoManager.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "core/PrestigeManager.h"
#include "core/TapUpgrades.h"
#include "core/Unlocks.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "persistence/VyTime.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "ui/GameUIManager.h"
#include "ui/GeneratorsPopUpUIManager.h"
#include "ui/NewCoinUnlockOverlay.h"
#include "ui/TapUpgradeUIManager.h"

// At this speed one game second stands for 2000 simulated seconds, or 33 minutes and 20 seconds.
engine::EngineStatic<float> AutoPlayAI::speed{2000.0f};

namespace {

using platform::Log;
using platform::PlayerPrefs;
using platform::TextFormat;

// The pause between two looks at the cash while the target is out of reach. Without it the
// purchase chain would circle inside one frame and never hand control back.
constexpr float kWaitForCash = 0.01f;
// The reset waits until the run has earned this many times its price: at a price of 2 million, 5
// million.
constexpr double kResetAtPriceTimes = 2.5;
constexpr double kSecondsPerDay = 24.0 * 3600.0;

// Keeps the newest `keep` lines of a log whose every line starts with "\n".
std::string LastLines(const std::string& log, int keep) {
    // Walking back from the end, the keep-th line break met starts the oldest line to keep: with
    // keep 2, "\na\nb\nc" becomes "\nb\nc". The leading break stays, so the result can be extended
    // and trimmed again. A log with fewer lines comes back whole.
    int seen = 0;
    for (std::size_t at = log.size(); at-- > 0;) {
        if (log[at] == '\n' && ++seen == keep) {
            return log.substr(at);
        }
    }
    return log;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start, stop and the log

void AutoPlayAI::Awake() {
    debugTime = PlayerPrefs::GetFloat(TimeKey, 0.0f);
    isRunning = false;
    // The start time outlives the session: later launches read the stored one, so times in the log
    // count from the first launch and not from the current one.
    if (PlayerPrefs::GetInt(HasStartedLogKey) == 1) {
        startTimeSession = VyTime::Parse(PlayerPrefs::GetString(LogStartTimeKey));
        return;
    }
    PlayerPrefs::SetInt(HasStartedLogKey, 1);
    startTimeSession = VyTime::Clock().LocalNow();
    PlayerPrefs::SetString(LogStartTimeKey, VyTime::Serialize(*startTimeSession));
    // WriteLog measures from startTimeSession, so this entry must come after the assignment above.
    WriteLog("GAME STARTED");
}

void AutoPlayAI::StartBot() {
    // A chain left waiting by an earlier run would buy alongside the new one.
    StopCoroutine(chain_);
    // The income measured before a stop (a hype reset's) is not this run's: judged by it, the bot
    // would save for a hype item the new run cannot pay for a long time, and buy nothing else.
    ips = 0;
    saveForPrestige = false;
    // Must be true before the chain first tests it, or the chain would end without buying
    // anything.
    isRunning = true;
    hasRun = true;
    WriteToLog();
    if (Generator* next = GetNextOptimalGenerator()) {
        targetId_ = next->id;
    }
    chain_ = StartCoroutine(PurchaseChain());
}

// The chain is not cancelled here; it leaves its loop when it next tests isRunning. Any step that
// buys after a wait therefore has to test the flag first.
void AutoPlayAI::StopBot() {
    StoreTime();
    isRunning = false;
}

void AutoPlayAI::OnApplicationQuit() { StoreTime(); }

void AutoPlayAI::StoreTime() const { PlayerPrefs::SetFloat(TimeKey, debugTime); }

void AutoPlayAI::WriteLog(const std::string& text) {
    // A clock set back to before the start time gives zero, not a negative time.
    const double elapsed =
        startTimeSession ? std::max(0.0, (VyTime::Clock().LocalNow() - *startTimeSession).TotalSeconds()) : 0.0;
    const std::string log =
        PlayerPrefs::GetString(LogKey) + "\n" + GameCore::FormatTime(elapsed) + "\t\t" + text;
    PlayerPrefs::SetString(LogKey, LastLines(log, MaxLogLines));
}

std::string AutoPlayAI::PlainDigits(double value) {
    const double rounded = TextFormat::RoundHalfEven(value);
    if (!std::isfinite(rounded)) {
        return TextFormat::RoundTrip(rounded);
    }
    // The largest double has 309 digits, so with a sign and the terminator 311 characters are the
    // most that can be needed.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", rounded);
    return rounded == 0 ? "0" : text;  // no "-0"
}

double AutoPlayAI::RoundedTime() const { return TextFormat::RoundHalfEven(static_cast<double>(debugTime)); }

void AutoPlayAI::WriteToLog() {
    const GameCore* core = Core();
    if (core == nullptr || !core->playerData) {
        return;
    }
    const std::string t = PlainDigits(RoundedTime());
    Log::Info("WriteToLog... Time: " + t);
    if (const Generator* target = Target(); enableLogging && target != nullptr) {
        Log::Info("NEXT GENERATOR TO BUY: " + target->name + " // saveForPrestige: " + TextFormat::FormatBool(saveForPrestige));
    }
    const PlayerData& player = *core->playerData;
    // Rows collect in memory and the whole text is written each time, so a table deleted during
    // play comes back complete with the next row.
    progressData += t + "\t" + std::to_string(unlockedGeneratorsCount) + "\t" + std::to_string(player.tapLevel) + "\t" +
                    std::to_string(player.level) + "\t" + PlainDigits(player.lifetimeCash) + "\n";
    WriteFile(ProgressFile, progressData);
    tapData += t + "\t" + PlainDigits(core->GetCashForCoins(1)) + "\t" + std::to_string(player.tapLevel) + "\t" +
               CryptoManager::GetCurrentCryptoName() + "\n";
    WriteFile(TapDataFile, tapData);
}

void AutoPlayAI::WriteFile(const char* name, const std::string& text) const {
    if (outputDirectory.empty()) {
        return;
    }
    std::ofstream out(outputDirectory / name, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open leaves the stream in its fail state, so this one test covers opening as well
    // as writing.
    if (!out) {
        Log::Warning(std::string("AutoPlayAI: could not write ") + (outputDirectory / name).string());
    }
}

// ---------------------------------------------------------------------------------------------
// The frame: simulated time, offline days, progress rows and the income of every real second

void AutoPlayAI::Update() {
    if (!isRunning) {
        return;
    }
    GameCore* core = Core();
    if (core == nullptr || !core->gameStarted) {
        return;
    }
    // The bot is the player at the screen: it never lets the game fall asleep under it.
    core->ResetSleepModeTimer();
    // At speed 2000 a frame of 0.016 s adds 32 simulated seconds.
    const float simulated = engine::Time::DeltaTime() * static_cast<float>(speed);
    debugTime += simulated;
    onlineTimeCounter += simulated;
    logTimeCounter += simulated;
    // The counters restart at zero and drop the overshoot, so even a long frame gives at most one
    // offline period and one row. With two online hours at speed 2000 the period comes after about
    // 3.6 game seconds. It runs before the row check, so a row due in the same frame includes its
    // cash.
    if (withOfflineTime && onlineTimeCounter >= hoursOnline * 3600.0f) {
        onlineTimeCounter = 0;
        RunOfflinePeriod();
    }
    if (logTimeCounter >= logEveryMinutes * 60.0f) {
        logTimeCounter = 0;
        WriteToLog();
    }
    // Counted in unscaled time because speed already enters through the conversion of coins to
    // cash; multiplying the seconds as well would count it twice.
    timeCounter += engine::Time::UnscaledDeltaTime();
    if (timeCounter >= 1.0f) {
        timeCounter = 0;
        PaySimulatedIncome();
    }
}

// Paid as the game pays real offline income: at the coin's value with the hype bonus, without
// the running boosts, the permanent boosts or the bot's own speed factor (the period is already
// counted in simulated seconds).
void AutoPlayAI::RunOfflinePeriod() {
    GameCore* core = Core();
    // Two online hours leave 22 hours, or 79,200 seconds. logTimeCounter is not advanced, so the
    // table shows a jump in time and no rows for the hours between.
    const double seconds = kSecondsPerDay - static_cast<double>(hoursOnline) * 3600.0;
    debugTime += static_cast<float>(seconds);
    core->AddCash(core->GetCashForCoins(core->genMan->GetProductionWithoutBoosts() * seconds, -1, true));
}

// With the default values one call pays for 5 + 40.62 = 45.62 taps and 2.63 seconds of production.
// Update has already made sure that the core exists.
void AutoPlayAI::PaySimulatedIncome() {
    GameCore* core = Core();
    const double perTap = TapUpgrades::GetCoinsPerTap();
    core->AddCoins(perTap * static_cast<double>(autoTapPerSecond), true);
    core->AddCoins(perTap * static_cast<double>(valuePerSecondTapBoost), true);
    core->AddCoins(core->genMan->GetProduction() * static_cast<double>(valuePerSecondCashBoost), true);
}

// ---------------------------------------------------------------------------------------------
// Choosing a miner

GameCore* AutoPlayAI::Core() const { return GameCore::instance.Get(); }

GeneratorManager* AutoPlayAI::Miners() const {
    const GameCore* core = Core();
    return core != nullptr ? core->genMan.get() : nullptr;
}

// Null also means that no miner has been chosen yet; CheckGeneratorPurchase answers it by choosing
// one.
Generator* AutoPlayAI::Target() const {
    GeneratorManager* miners = Miners();
    return miners != nullptr && targetId_ >= 0 ? miners->GetGeneratorById(targetId_) : nullptr;
}

// Asks for the unlock at the count the purchase would lead to: with 24 owned, the one for 25. A
// miner about to reach a milestone thus scores better than its present output suggests.
double AutoPlayAI::EstimatedMultiplierAfterPurchase(const Generator& generator) {
    return generator.GetTotalMultiplier() * Unlocks::GetUnlockForCurrentAmount(generator.generatorsOwned + 1);
}

Generator* AutoPlayAI::GetNextOptimalGenerator() {
    GeneratorManager* miners = Miners();
    const GameCore* core = Core();
    if (miners == nullptr || core == nullptr || miners->generators().empty()) {
        return nullptr;
    }
    const auto& all = miners->generators();
    const double production = miners->GetProduction();
    // Without production the time needed to earn a price cannot be worked out, so the scoring
    // below is skipped.
    if (production == 0) {
        return all.front().get();
    }
    if (!generatorOnly) {
        // One second of income, or more at speeds below 10: at speed 5 the factor is 10 / 5 = 2,
        // while at 2000 it is 0.005 and gets raised to 1. Right after StartBot ips is zero, so the
        // scoring normally decides.
        const double budget = ips * std::max(1.0, 10.0 / static_cast<double>(speed));
        // Searched from the back, so the last miner within the budget wins whatever its score.
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if ((*it)->GetCostsForMultiBuyGenerators(1) <= budget) {
                saveForGenerator = true;
                return it->get();
            }
        }
    }
    const double cashPerSecond = core->GetCashForCoins(production);
    Generator* best = nullptr;
    double bestScore = std::numeric_limits<double>::infinity();
    for (const auto& generator : all) {
        const double price = generator->GetCostsForMultiBuyGenerators(1);
        // The time to earn the price plus the price per unit of added production; the lowest sum
        // wins. With an income of 10, a miner costing 100 that yields 5 scores 10 + 20 = 30 and
        // beats one costing 40 that yields 1, at 4 + 40 = 44.
        const double score =
            price / cashPerSecond + price / (generator->baseProduction * EstimatedMultiplierAfterPurchase(*generator));
        // A miner without base production makes the division infinite or NaN and is passed over.
        // On equal scores the earlier miner stays.
        if (std::isfinite(score) && score < bestScore) {
            bestScore = score;
            best = generator.get();
        }
    }
    return best != nullptr ? best : Target();
}

// ---------------------------------------------------------------------------------------------
// The purchase chain: one deferred step after another until the bot stops

engine::Coroutine AutoPlayAI::PurchaseChain() {
    Step next = Step::Generator;
    // Every round passes through the miner step, which suspends whether it buys or not. That is
    // why the other two steps may continue without a wait when they have nothing to buy.
    while (isRunning) {
        if (next == Step::Generator) {
            if (!CheckGeneratorPurchase(next)) {
                co_await engine::WaitForSeconds(kWaitForCash);
                continue;
            }
            co_await engine::WaitForEndOfFrame();
            if (!generatorOnly) {
                CloseAllWindows();
            }
            continue;
        }
        if (next == Step::TapUpgrade) {
            // Set before the check, so a tap level that cannot be bought leads on to the hype
            // step. After a tap purchase it is set back to the miner step, and hype is left out of
            // that round.
            next = Step::Prestige;
            if (!CheckTapUpgradePurchase()) {
                continue;
            }
            co_await engine::WaitForEndOfFrame();
            // Other code ran during the wait and may have stopped the bot, so the flag is tested
            // before the button is pressed.
            if (!isRunning) break;
            if (TapUpgradeUIManager* tab = tapUpgradeUIManager.Get()) {
                tab->UpgradeTapButtonPressed();
                ++purchasesMade;
            }
            co_await engine::WaitForEndOfFrame();
            if (!isRunning) break;
            CloseAllWindows();
            if (NewCoinUnlockOverlay* overlay = newCoinUnlockOverlay.Get();
                overlay != nullptr && overlay->gameObject().ActiveSelf()) {
                overlay->OnCloseButtonPressed();
            }
            next = Step::Generator;
            continue;
        }
        const int choice = ChoosePrestigeStep();
        next = Step::Generator;
        if (choice < 0) {
            continue;
        }
        // The item or reset is about to be bought, so miners and tap levels need not be held back
        // any longer.
        saveForPrestige = false;
        co_await engine::WaitForEndOfFrame();
        if (!isRunning) break;
        PrestigeManager* hype = Core() != nullptr ? Core()->presMan.get() : nullptr;
        if (hype == nullptr) {
            continue;
        }
        if (enableLogging) {
            Log::Info("PURCHASE HYPE");
        }
        if (choice == 3) {
            WriteLog("RESET");
            // Read before the purchase so that it belongs to the run being ended. 5 million earned
            // at a price of 2 million is logged as 250%.
            const double earned = Core()->playerData->cashTotalSession;
            Log::Error("RESET (" + TextFormat::RoundTrip(earned / hype->GetItemMaster().price * 100) + "%)");
            unlockedGeneratorsCount = 0;
            ++prestigeResets;
            // The game core stops the bot here and starts it again a moment later.
            hype->BuyResetItem();
            // The id picked in the ended run is not carried over; StartBot chooses again.
            targetId_ = 0;
            continue;
        }
        WriteLog("Hype Level " + std::to_string(choice + 1) + " purchased");
        hype->BuyPrestigeItem(choice);
        ++purchasesMade;
        co_await engine::WaitForEndOfFrame();
    }
}

// Buys the target when the cash allows and nothing is being saved for; false while waiting
// (next says what to check after the wait).
bool AutoPlayAI::CheckGeneratorPurchase(Step& next) {
    const Generator* target = Target();
    const GameCore* core = Core();
    if (target == nullptr || core == nullptr || core->GetCash() < target->GetCostsForMultiBuyGenerators(1) ||
        saveForPrestige) {
        // The new choice is used after the wait; this attempt still counts as failed.
        if (target == nullptr) {
            if (Generator* first = GetNextOptimalGenerator()) targetId_ = first->id;
        }
        // While saving, the chain must go to the hype step, since the purchase there clears the
        // flag. Returning to the miner step would wait without end.
        next = saveForPrestige ? Step::Prestige : Step::Generator;
        return false;
    }
    if (!BuyTarget()) {
        next = Step::Generator;
        return false;
    }
    next = generatorOnly ? Step::Generator : Step::TapUpgrade;
    return true;
}

// Relies on CheckGeneratorPurchase having found both the target and the core, and does not test
// them again.
bool AutoPlayAI::BuyTarget() {
    GeneratorsPopUpUIManager* screen = generatorsPopUpUIManager.Get();
    Generator* target = Target();
    if (screen == nullptr) {
        Log::Error("AutoPlayAI: there is no miners screen to buy from; the bot stops");
        StopBot();
        return false;
    }
    const double price = target->GetCostsForMultiBuyGenerators(1);
    if (enableLogging) {
        Log::Info("PURCHASE GENERATOR: " + target->name + " for " + TextFormat::RoundTrip(price) +
                  " Cash: " + TextFormat::RoundTrip(Core()->GetCash()));
    }
    saveForGenerator = false;
    cashInvestedGen += price;
    // Written before the button press: the row holds the number of miners unlocked earlier,
    // starting at 0, and the production without the new one, but its price is already part of the
    // invested cash.
    if (target->generatorsOwned == 0) {
        genData += PlainDigits(RoundedTime()) + "\t" + std::to_string(unlockedGeneratorsCount) + "\t" +
                   PlainDigits(cashInvestedGen) + "\t" + PlainDigits(Miners()->GetProduction()) + "\n";
        WriteFile(GenDataFile, genData);
        WriteLog("First time purchased: " + target->name);
        ++unlockedGeneratorsCount;
    }
    CloseAllWindows();
    screen->Show();
    screen->BuyButtonPressed(target->id);
    ++purchasesMade;
    // Chosen after the press, so the scores use the owned count and production that follow from
    // it.
    if (Generator* next = GetNextOptimalGenerator()) {
        targetId_ = next->id;
    }
    return true;
}

// More than a test: on success the tap screen is open but nothing is bought yet. The chain presses
// the button after a wait, so the level logged here is the one before the upgrade.
bool AutoPlayAI::CheckTapUpgradePurchase() {
    GameCore* core = Core();
    TapUpgradeUIManager* tab = tapUpgradeUIManager.Get();
    if (core == nullptr || tab == nullptr || saveForPrestige || core->GetTapLevel() >= TapUpgrades::MaxTapLevel ||
        core->GetCash() < TapUpgrades::GetCostsForNextTapUpgrade()) {
        return false;
    }
    if (enableLogging) {
        Log::Info("UPGRADE TAP");
    }
    WriteLog("Upgrade Tap level: " + std::to_string(core->GetTapLevel()));
    CloseAllWindows();
    tab->Show();
    return true;
}

int AutoPlayAI::ChoosePrestigeStep() {
    const GameCore* core = Core();
    const PrestigeManager* hype = core != nullptr ? core->presMan.get() : nullptr;
    if (hype == nullptr || !core->playerData) {
        return -1;
    }
    const double cash = core->GetCash();
    const bool owned[3] = {hype->IsItem1Owned(), hype->IsItem2Owned(), hype->IsItem3Owned()};
    // The lowest affordable id wins, and an affordable item comes before the reset.
    for (int id = 0; id < 3; ++id) {
        if (!owned[id] && hype->GetItem(id)->price <= cash) {
            return id;
        }
    }
    // Compares what the run has earned, not the cash in hand, so money spent on miners does not
    // delay the reset.
    if (core->playerData->cashTotalSession >= hype->GetItemMaster().price * kResetAtPriceTimes) {
        return 3;
    }
    // One second of income at speed 120 and above, more below it: at speed 60 the factor is 2. An
    // item within this budget is worth holding other purchases for. The result is still -1; the
    // flag alone carries the decision into the next rounds.
    const double budget = ips * std::max(1.0, 120.0 / static_cast<double>(speed));
    for (int id = 0; id < 3; ++id) {
        if (!owned[id] && hype->GetItem(id)->price <= budget) {
            saveForPrestige = true;
        }
    }
    return -1;
}

void AutoPlayAI::CloseAllWindows() const {
    if (GameUIManager* hub = GameUIManager::Of(Core())) {
        hub->CloseAllPopups();
    }
}
