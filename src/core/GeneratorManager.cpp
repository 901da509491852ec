/*
 * Builds the table of miners and their version templates, then answers questions that span all of
 * them: total production, affordable purchases and upgrades, and income for time away. Miners are
 * stored by id, so an id doubles as an index, and each miner receives a pointer back to this
 * manager to find neighbours and templates. One running cost and production chain feeds both
 * tables. Cash, screens and offline payouts go through the game core, which may be absent.
 */
#include "core/GeneratorManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "addons/ProductionBoostForNextMinersBehaviour.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "norvane/AdManager.h"
#include "persistence/AntiCheatTime.h"
#include "persistence/SaveGameManager.h"
#include "persistence/VyTime.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

engine::EngineStatic<int> GeneratorManager::MaxUnlockedVersion{0};

namespace {

constexpr int kStarterPackMinerId = 3;
// Each template costs 12 times as much as the one before it and produces 6 times as much, so
// production per coin of base cost halves with every step.
constexpr double kTemplateCostFactor = 12;
constexpr double kTemplateProductionFactor = 6;
constexpr double kTemplateGrowthRate = 1.06;
constexpr int kTemplateOfflineLevelCosts = 7;

// lastId is the inclusive upper end of a band whose lower end follows from the row before. Ids 5
// and 6 therefore share the row that ends at 6.
struct GrowthRow {
    int lastId;
    double growthRate;
    int offlineLevelCosts;
};

// Growth rate and gem price of an offline level, by the last miner id of each band.
constexpr std::array<GrowthRow, 16> kGrowthBands{{
    {0, 1.19, 1},  {1, 1.18, 1},  {2, 1.17, 1},  {3, 1.16, 2},  {4, 1.15, 2},  {6, 1.14, 2},
    {8, 1.13, 2},  {10, 1.12, 3}, {12, 1.11, 3}, {14, 1.10, 3}, {16, 1.09, 4}, {18, 1.08, 4},
    {20, 1.07, 4}, {26, 1.07, 5}, {31, 1.07, 6}, {41, 1.06, 7},
}};

// Returns the first row whose upper end reaches the id, which requires the table to stay sorted by
// lastId. An id beyond the last row uses that row.
const GrowthRow& GrowthBandOf(int id) {
    for (const GrowthRow& band : kGrowthBands) {
        if (id <= band.lastId) {
            return band;
        }
    }
    return kGrowthBands.back();
}

}  // namespace

// The manager passes itself to miners while it is still being constructed. That works because the
// Generator constructor merely stores the pointer and looks nothing up.
GeneratorManager::GeneratorManager(GameCore* gameCore) : gameCore_(gameCore) {
    const std::array<double, 6> costIncrease{generatorInitialCostIncrease1, generatorInitialCostIncrease2,
                                             generatorInitialCostIncrease3, generatorInitialCostIncrease4,
                                             generatorInitialCostIncrease5, generatorInitialCostIncrease6};
    double cost = generatorBaseCost;
    double production = generatorBaseProduction;
    generators_.reserve(GeneratorCount);
    for (int id = 0; id < GeneratorCount; ++id) {
        if (id > 0) {
            // Miner 0 keeps the base cost. Ids 1 to 6 use the six factors in turn, and every later
            // id repeats the sixth.
            cost *= costIncrease[static_cast<std::size_t>(std::min(id, 6) - 1)];
            production *= id <= 11 ? generatorBaseProductionIncrease1 : generatorBaseProductionIncrease2;
        }
        const GrowthRow& band = GrowthBandOf(id);
        generators_.push_back(std::make_unique<Generator>(id, cost, band.growthRate, production,
                                                          generatorNames.GetName(id).name, band.offlineLevelCosts,
                                                          gameCore_, this));
    }

    // The templates run on from the last version-1 miner across all versions without restarting.
    for (int version = FirstTemplateVersion; version <= MaxVersion; ++version) {
        // The outer vector grows once per version, before the inner list is filled, so this
        // reference stays valid throughout the iteration.
        std::vector<GeneratorTemplate>& list = generatorsVList_.emplace_back();
        list.reserve(GeneratorCount);
        for (int id = 0; id < GeneratorCount; ++id) {
            // cost and production still hold the last miner's values here, and resetting them
            // would break the chain between versions.
            cost *= kTemplateCostFactor;
            production *= kTemplateProductionFactor;
            list.push_back({cost, kTemplateGrowthRate, production, kTemplateOfflineLevelCosts,
                            generatorNames.GetName(id).name});
        }
    }
}

GeneratorManager::~GeneratorManager() = default;

// Returns null for an id outside the table, which is how a miner at either end learns that it has
// no neighbour on that side.
Generator* GeneratorManager::GetGeneratorById(int id) {
    return id >= 0 && id < static_cast<int>(generators_.size()) ? generators_[static_cast<std::size_t>(id)].get()
                                                                : nullptr;
}

const Generator* GeneratorManager::GetGeneratorById(int id) const {
    return const_cast<GeneratorManager*>(this)->GetGeneratorById(id);
}

const std::vector<GeneratorTemplate>& GeneratorManager::GetGeneratorsVList(int version) const {
    // Clamped before the subtraction, which overflows for the lowest int.
    const int index = std::clamp(version, FirstTemplateVersion, MaxVersion) - FirstTemplateVersion;
    return generatorsVList_[static_cast<std::size_t>(index)];
}

// The two arguments are treated differently: a version out of range is moved to the nearest
// template list, while an unknown id gives null. Callers that must not exceed the highest version
// have to test for it themselves.
const GeneratorTemplate* GeneratorManager::GetTemplate(int version, int id) const {
    const std::vector<GeneratorTemplate>& list = GetGeneratorsVList(version);
    return id >= 0 && id < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(id)] : nullptr;
}

void GeneratorManager::InitMaxUnlockedVersion() {
    // The last miner decides which version is open: at version 2 it opens 3, up to MaxVersion.
    // Clamping before adding 1 keeps a damaged version from overflowing. The versions must already
    // be restored when this runs.
    MaxUnlockedVersion = std::clamp(generators_.back()->version, 0, MaxVersion - 1) + 1;
}

// Moves a miner up one version without taking any cash.
void GeneratorManager::UpgradeGenerator(int id) {
    Generator* generator = GetGeneratorById(id);
    if (generator == nullptr) {
        platform::Log::Warning("UpgradeGenerator: no miner with id " + std::to_string(id));
        return;
    }
    const int oldVersion = generator->version;
    generator->Upgrade(oldVersion + 1);
    if (generator != generators_.back().get()) {
        return;
    }
    // Upgrading the last miner opens the version after its new one, so a step from 1 to 2 opens 3.
    // This matches what InitMaxUnlockedVersion calculates from the stored version.
    MaxUnlockedVersion = std::min(oldVersion + 2, MaxVersion);
    if (IGameScreens* screens = Screens()) {
        screens->RefreshUpgradeViewWithDelay(MaxUnlockedVersion);
    }
}

double GeneratorManager::GetInitialCostsOfGeneratorByNumber(int number) {
    // The starting product, 61,689,600, belongs to number 6, and each further number multiplies it
    // by 12, so number 7 gives 740,275,200. Numbers below 6 skip the loop and return the starting
    // product.
    double cost = 60.0 * 18.0 * 17.0 * 16.0 * 15.0 * 14.0;
    // Multiplied step by step like the miner table, so number n gives exactly miner n - 1's cost.
    for (int n = 6; n < number && std::isfinite(cost); ++n) {
        cost *= 12.0;
    }
    return cost;
}

// Summed several times a second: the next-miners add-ons are found once for the whole sum.
double GeneratorManager::GetProduction() const {
    const auto carriers = ProductionBoostForNextMinersBehaviour::CarriersOf(*this);
    double sum = 0.0;
    for (const auto& generator : generators_) {
        // Gives each miner the same arguments as GetProduction(false) would, with the bonus taken
        // from the carriers already found.
        sum += generator->GetProductionWithNextMinersBonus(
            false, -1, ProductionBoostForNextMinersBehaviour::BonusFrom(carriers, *generator));
    }
    return sum;
}

// Uses base production, count and milestones alone, leaving out add-ons and the running boost.
double GeneratorManager::GetProductionWithoutBoosts() const {
    double sum = 0.0;
    for (const auto& generator : generators_) {
        sum += generator->GetProductionWithoutBoosts();
    }
    return sum;
}

IGameScreens* GeneratorManager::Screens() const { return gameCore_ != nullptr ? gameCore_->gameUI.lock().get() : nullptr; }

double GeneratorManager::PlayerCash() const { return gameCore_ != nullptr ? gameCore_->GetCash() : 0.0; }

// The loop visits every miner because it collects two separate results, the affordable new miner
// and the starter pack flag. That flag is set even when no screens exist, and this method never
// clears it.
void GeneratorManager::CheckNotification() {
    const double cash = PlayerCash();
    bool newMinerAffordable = false;
    for (const auto& generator : generators_) {
        const bool affordable = generator->GetCostsForMultiBuyGenerators(1) <= cash;
        if (generator->generatorsOwned == 0 && affordable) {
            newMinerAffordable = true;
        }
        if (generator->id == kStarterPackMinerId && (generator->generatorsOwned > 0 || affordable)) {
            showStarterPack = true;
        }
    }
    const bool upgradeAffordable = GetShouldNotifyAnyUpgrade();

    IGameScreens* screens = Screens();
    if (screens == nullptr) {
        return;
    }
    // The badge stays off while the miners screen is open, where the player can already see what
    // is affordable.
    screens->SetNotificationEnabled("GEN", !screens->IsMinersScreenOpen() && (newMinerAffordable || upgradeAffordable));
}

bool GeneratorManager::GetShouldNotifyAnyUpgrade() const {
    const double cash = PlayerCash();
    return std::any_of(generators_.begin(), generators_.end(), [cash](const auto& generator) {
        // The version test must come first: the template lookup clamps its version, so a miner at
        // MaxVersion would otherwise be offered its current template again.
        return generator->version < MaxVersion && generator->GetCostsForUpgrade(generator->version + 1) <= cash;
    });
}

void GeneratorManager::GetGeneratorsInfo() const {
    for (const auto& generator : generators_) {
        platform::Log::Info(generator->name + ": " + std::to_string(generator->generatorsOwned));
    }
}

namespace {

// An absence this short pays nothing.
constexpr std::int64_t kMaxUnpaidSeconds = 14;
// Watching an ad sends the app to the background; a return this soon after one is no absence.
constexpr std::int64_t kAdReturnSeconds = 180;

// Integer division drops the fraction towards zero, so half a second in either direction counts as
// 0.
std::int64_t WholeSeconds(platform::TimeSpan span) { return span.Ticks() / platform::TimeSpan::TicksPerSecond; }

}  // namespace

// Splits the absence into a boosted part paid double and a plain part, separately for each miner
// because the offline level caps the hours. For 10 hours away, 2 of them boosted, a miner at level
// 3 producing 10 per second is paid for 3 hours at a share of 0.3: 10 * 7200 * 0.3 * 2 + 10 * 3600
// * 0.3 = 54,000 coins, before any add-on changes the share.
void GeneratorManager::HandleIdleTime(const std::string& lastTimeSaved) {
    if (lastTimeSaved.empty()) {
        return;
    }
    platform::Log::Info("Idle Time: " + lastTimeSaved);
    const platform::DateTime now = AntiCheatTime::Now();
    const std::optional<platform::DateTime> since = VyTime::TryParse(lastTimeSaved);
    std::int64_t away = 0;
    std::int64_t adBoosted = 0;
    if (since) {
        away = WholeSeconds(now - *since);
        // The boost is taken to run from the moment of leaving until its end date. One that ended
        // earlier gives a negative span and counts as 0.
        adBoosted = std::max<std::int64_t>(0, WholeSeconds(SaveGameManager::GetAdBoostEndDate() - *since));
    } else {
        // A damaged date would read as today's midnight and pay for hours never away.
        platform::Log::Warning("The time the game was left is unreadable; no offline income this time");
    }
    // Also a clock set back: a negative absence pays nothing and shows no time away.
    if (away <= kMaxUnpaidSeconds) {
        away = 0;
    }
    // A return after 60 seconds following an ad pays nothing and uses up the flag, while one after
    // 200 seconds is paid as usual.
    if (away < kAdReturnSeconds && Norvane::Ads::AdManager::AdWasPlayed) {
        away = 0;
        Norvane::Ads::AdManager::AdWasPlayed = false;
    }
    if (SaveGameManager::GetAdBoostRemainingSeconds() != 0) {
        adBoosted = away;  // the boost covered the whole absence
    }

    double coins = 0.0;
    for (const auto& generator : generators_) {
        const std::int64_t cap = static_cast<std::int64_t>(generator->GetOfflineHours()) * 3600;
        const std::int64_t paid = std::min(cap, away);
        // The boosted seconds are taken from the paid time first, so the cap cuts into the plain
        // seconds before it touches the doubled ones.
        const std::int64_t boosted = std::min(paid, adBoosted);
        const std::int64_t plain = paid - boosted;
        // The running production boost is left out because the ad boost is applied below as the
        // factor 2; including it here could count a boost twice. Add-on shares still apply.
        const double production = generator->GetProduction(true);
        const double share = static_cast<double>(generator->GetOfflinePercentage());
        coins += (production * static_cast<double>(boosted) * share) * 2;
        coins += production * static_cast<double>(plain) * share;
    }
    if (gameCore_ != nullptr) {
        gameCore_->AddOfflineData(coins, static_cast<double>(away));
    }
    // The stored time moves to now even when nothing was paid, which also replaces an unreadable
    // date.
    platform::PlayerPrefs::SetString(PlayerPrefKeys::PLAYER_OFFLINE_TIME, VyTime::Serialize(AntiCheatTime::Now()));
}
