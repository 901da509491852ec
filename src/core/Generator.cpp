/*
 * Works out what a single miner costs, produces and earns while the player is away, and changes
 * its count and version. Prices follow a geometric series from the current base cost and growth
 * rate; production starts from base production, owned count and milestone factors, then adds
 * add-on and boost shares. The milestone map is derived from the owned count, so code that sets
 * the count has to run InitUnlocks afterwards, as Init, BuyGenerator, Upgrade and Reset do.
 * Neighbours and version templates come through the manager, and a missing manager yields neutral
 * values such as 0.0 or null.
 */
#include "core/Generator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

#include "addons/Addon.h"
#include "addons/AddonAchievements.h"
#include "addons/BuyMinerAboveBehaviour.h"
#include "addons/CopyProductionBelowBehaviour.h"
#include "addons/CostReductionBehaviour.h"
#include "addons/NullAddon.h"
#include "addons/OfflineProductionBoostBehaviour.h"
#include "addons/ProductionAdBoostBehaviour.h"
#include "addons/ProductionBoostAboveBehaviour.h"
#include "addons/ProductionBoostAllMinersBehaviour.h"
#include "addons/ProductionBoostBehaviour.h"
#include "addons/ProductionBoostBelowBehaviour.h"
#include "addons/ProductionBoostByDailyGemsBehaviour.h"
#include "addons/ProductionBoostForNextMinersBehaviour.h"
#include "addons/ProductionBoostPerMinerPurchasedBehaviour.h"
#include "addons/ProductionBoostTrophyStarsBehaviour.h"
#include "addons/ProductionBoostWhenOverloadedBehaviour.h"
#include "core/BoostManager.h"
#include "core/GameCore.h"
#include "core/GeneratorManager.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "core/Unlocks.h"
#include "norvane/FirebaseEventCreator.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"

using platform::TextFormat;

namespace {

constexpr int kLimitedGameplayMinerId = 5;
constexpr int kBulkPurchase = 100;

// A count from a floating expression: not-a-number and anything below 0 count as none, and a
// count too large for an int (infinite cash) stops at the largest int instead of overflowing.
int FloorToCount(double x) {
    // Written as a negation because any comparison with not-a-number is false, so such a value
    // also ends up here.
    if (!(x > 0.0)) {
        return 0;
    }
    if (x >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(std::floor(x));
}

const PlayerData* PlayerOf(const GameCore* gameCore) {
    return gameCore != nullptr ? gameCore->GetPlayerData() : nullptr;
}

}  // namespace

// The starting economy is stored twice: version templates overwrite the current figures, and Reset
// restores them from the initial ones. Members initialize in the order they are declared, so name
// copies name_ before initialName moves from it; swapping the two declarations would leave name
// empty. The slot starts with a NullAddon, which lets the methods call through addon_ without a
// null check.
Generator::Generator(int id_, double baseCosts_, double costGrowthRate_, double baseProduction_, std::string name_,
                     int offlineLevelCosts_, GameCore* gameCore_, GeneratorManager* manager)
    : id(id_),
      baseCosts(baseCosts_),
      costGrowthRate(costGrowthRate_),
      baseProduction(baseProduction_),
      initialBaseCosts(baseCosts_),
      initialCostGrowthRate(costGrowthRate_),
      initialBaseProduction(baseProduction_),
      initialOfflineLevelCosts(offlineLevelCosts_),
      offlineLevelCosts(offlineLevelCosts_),
      name(name_),
      initialName(std::move(name_)),
      gameCore(gameCore_),
      addon_(std::make_shared<NullAddon>()),
      manager_(manager) {}

// The add-on is held by a shared pointer and can outlive the miner, so it is told to let go before
// the miner's memory disappears.
Generator::~Generator() {
    if (HasAssignedAddon()) {
        addon_->DetachFromDestroyedGenerator();
    }
}

// The order matters: the template sets the base cost and growth rate that the clamp calculates
// with, and the clamp settles the owned count from which InitUnlocks derives the milestones.
// Version 1 needs no template because the constructor already set its figures.
void Generator::Init() {
    if (version >= 2) {
        ApplyVersionTemplate(version);
        name = initialName + " v" + std::to_string(version);
    }
    ClampOwnedToEconomy();
    InitUnlocks();
}

// Solves baseCosts * costGrowthRate^count <= largest double for count. With a base cost of 60 and
// a growth rate of 1.19 that is about (709.78 - 4.09) / 0.174, which gives 4056.
int Generator::GetMaxOwnedCount() const {
    // Without growth the price never climbs towards infinity, and a base cost that is not positive
    // has no usable logarithm, so neither case sets a limit. The negated tests also catch
    // not-a-number.
    if (!(costGrowthRate > 1.0) || !(baseCosts > 0.0)) {
        return INT_MAX;
    }
    const double headroom = std::log(std::numeric_limits<double>::max() / baseCosts) / std::log(costGrowthRate);
    int count = FloorToCount(headroom);
    // The logarithms are not exact: settle on the last count whose next unit's price is finite.
    const auto priced = [this](int owned) { return std::isfinite(baseCosts * std::pow(costGrowthRate, owned)); };
    while (count > 0 && !priced(count)) {
        --count;
    }
    while (count < INT_MAX && priced(count + 1)) {
        ++count;
    }
    return count;
}

// A restored count beyond the last one whose next unit has a price would turn the economy's
// figures infinite (and, near the int limit, overflow the milestone counting).
void Generator::ClampOwnedToEconomy() {
    const int most = GetMaxOwnedCount();
    if (generatorsOwned <= most) {
        return;
    }
    platform::Log::Warning("GENERATOR_DATA: miner " + std::to_string(id) + " owned count " +
                           std::to_string(generatorsOwned) + " is beyond what the economy can price; it becomes " +
                           std::to_string(most));
    generatorsOwned = most;
}

// Rebuilds the milestone state from the owned count alone by walking through every threshold
// reached so far. Clearing the map first makes repeated calls harmless: a factor is counted once
// per milestone, not once per call. Manual changes made through AddMultiplier or RemoveMultiplier
// are lost here.
void Generator::InitUnlocks() {
    multipliers.clear();
    lastUnlockAt = 0;
    double reached = 0;
    // Each threshold found becomes the starting point for the next lookup. The casts to int fit
    // because the loop body runs just for thresholds no larger than generatorsOwned.
    for (double next = Unlocks::GetNeededAmountForNextUnlock(0); generatorsOwned >= next;
         next = Unlocks::GetNeededAmountForNextUnlock(static_cast<int>(reached))) {
        AddMultiplier(Unlocks::GetUnlockForCurrentAmount(static_cast<int>(next)));
        lastUnlockAt = static_cast<int>(next);
        reached = next;
    }
    const double following = Unlocks::GetNeededAmountForNextUnlock(generatorsOwned);
    // A following threshold too large for an int is stored as the largest int, since converting it
    // directly would be undefined.
    nextUnlockAt = following > INT_MAX ? INT_MAX : static_cast<int>(following);
}

void Generator::BuyGenerator(int amount) {
    // Units are added one at a time so that a bulk purchase stops at each milestone it crosses;
    // adding the amount in one step would test the final count alone. A factor of 1.0 means the
    // count is no milestone.
    for (int i = 0; i < amount; ++i) {
        ++generatorsOwned;
        if (Unlocks::GetUnlockForCurrentAmount(generatorsOwned) != 1.0) {
            InitUnlocks();
            // Called after the rebuild, so the miner handed over already has the new factor and
            // thresholds in place.
            Unlocks::ApplyUnlock(*this);
        }
    }

    AchievementManager* achievements = AchievementManager::instance;
    if (achievements != nullptr) {
        // Progress is set to the absolute count after the loop, which takes one call however many
        // units were bought.
        achievements->SetAchievementProgress(AchievementKeys::ForGenerator(id), generatorsOwned, false);
    }
    TrackFirstPurchase();
    const PlayerData* player = PlayerOf(gameCore);
    if (achievements != nullptr && id == kLimitedGameplayMinerId && player != nullptr && player->tapLevel == 0) {
        achievements->SetAchievementProgress(AchievementKeys::LIMITED_GAMEPLAY_MINER, 1, false);
    }
    if (achievements != nullptr && amount >= kBulkPurchase) {
        achievements->AddToAchievementProgress(AchievementKeys::BUYER, 1);
    }
    wasOwned = true;
    if (gameCore != nullptr) {
        gameCore->RefreshQuestProgress(false);
    }

    // Miners are ordered from the top, so the one above has the lower id. It receives the same
    // amount at no extra charge here, provided its version is not higher than this one's. The call
    // is recursive and can continue upwards if that miner carries the same behaviour; the falling
    // id ends it at miner 0 at the latest.
    if (id > 0 && addon_->GetBehaviour<BuyMinerAboveBehaviour>() != nullptr) {
        Generator* above = manager_ != nullptr ? manager_->GetGeneratorById(id - 1) : nullptr;
        if (above != nullptr && version >= above->version) {
            above->BuyGenerator(amount);
        }
    }
}

// Reports each miner's first purchase once; miner 0 is never reported.
void Generator::TrackFirstPurchase() const {
    // The preference holds the id reported last, and an id at or below it returns without an
    // event. The default of 0 is what keeps miner 0 out. The event counts from one, so id 3 is
    // sent as "4".
    if (platform::PlayerPrefs::GetInt(PlayerPrefKeys::TRACKED_MINER_ID, 0) >= id) {
        return;
    }
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::TRACKED_MINER_ID, id);
    FirebaseEventCreator::LogEvent("miner_unlocked", FirebaseEventCreator::Parameter{"id", std::to_string(id + 1)});
}

double Generator::CostFactor() const {
    return static_cast<double>(addon_->GetBehaviourValue<CostReductionBehaviour>()) * (1.0 + costReductionBonus / 100.0);
}

// Lowers the growth rate by a part of its excess over 1, divided by the owned count, so the effect
// per unit fades as the miner grows. With a rate of 1.1, 0.8 of the price remaining and 10 units,
// the result is 1.1 - 0.1 * 0.2 / 10 = 1.098. Returning early at zero units avoids the division by
// zero.
double Generator::CalculateModifiedGrowthRate() const {
    if (addon_->GetBehaviour<CostReductionBehaviour>() == nullptr || generatorsOwned <= 0) {
        return costGrowthRate;
    }
    const float remaining = addon_->GetBehaviourValue<CostReductionBehaviour>();
    const float reduction = 1.0f - remaining;
    return costGrowthRate - (costGrowthRate - 1.0) * static_cast<double>(reduction) / generatorsOwned;
}

// Sums the prices of the next units in closed form instead of looping. With a base cost of 100, a
// rate of 1.1, 2 units owned, 3 wanted and a cost factor of 1, this is 100 * 1.21 * 0.331 / 0.1 =
// 400.51 before rounding. The formula divides by g - 1 and so relies on a rate other than 1.
double Generator::GetCostsForMultiBuyGenerators(int amount) const {
    const double g = CalculateModifiedGrowthRate();
    return TextFormat::RoundHalfEven(baseCosts * std::pow(g, generatorsOwned) * (std::pow(g, amount) - 1.0) / (g - 1.0) *
                         CostFactor());
}

double Generator::GetCostsForNextGenerator() const { return GetCostsForMultiBuyGenerators(1); }

// Inverts the series in GetCostsForMultiBuyGenerators, so both must keep using the same growth
// rate and cost factor. In the same example with 500 cash, affordable is 0.1 * 500 / 121 + 1 =
// 1.413, and its logarithm to base 1.1 is 3.63, which buys 3 units. No cash gives log(1) = 0 and
// thus none.
int Generator::GetBuyAmountForCash(double cash) const {
    const double g = CalculateModifiedGrowthRate();
    const double affordable = (g - 1.0) * cash / (baseCosts * CostFactor() * std::pow(g, generatorsOwned)) + 1.0;
    return FloorToCount(std::log(affordable) / std::log(g));
}

int Generator::GetBuyMaxAmount() const {
    const double cash = gameCore != nullptr ? gameCore->GetCash() : 0.0;
    return std::max(1, GetBuyAmountForCash(cash));
}

// Multiplies each factor as often as it was earned: factor 2 three times and factor 4 once give 8
// * 4 = 32. An empty map gives 1, and an entry whose count has dropped to 0 has no effect.
double Generator::MilestoneProduct() const {
    double product = 1.0;
    for (const auto& [factor, count] : multipliers) {
        product *= std::pow(factor, count);
    }
    return product;
}

const Generator* Generator::Neighbour(int neighbourId) const {
    return manager_ != nullptr ? manager_->GetGeneratorById(neighbourId) : nullptr;
}

// The boost comes from the miner one id lower, whose add-on acts on the miner below it, which is
// this one. GetAboveAddonBoost mirrors this with the next higher id. At either end of the list
// there is no neighbour and the share is 0.
double Generator::GetBelowAddonBoost() const {
    const Generator* above = Neighbour(id - 1);
    return above != nullptr ? above->GetAddon().GetBehaviourValueZeroFallback<ProductionBoostBelowBehaviour>() : 0.0;
}

double Generator::GetAboveAddonBoost() const {
    const Generator* below = Neighbour(id + 1);
    return below != nullptr ? below->GetAddon().GetBehaviourValueZeroFallback<ProductionBoostAboveBehaviour>() : 0.0;
}

double Generator::GetProduction(bool withoutProductionBoost, int amountOverride) const {
    return GetProductionWithNextMinersBonus(withoutProductionBoost, amountOverride,
                                            ProductionBoostForNextMinersBehaviour::GetBonusForGenerator(*this));
}

// Bonuses add up instead of compounding: each is a share of the same boosted figure. With base
// production 10, 5 units and a milestone product of 2, plain is 100; a boost of 3 makes boosted
// 300, and shares of 0.5 and 0.2 bring the total to 300 + 150 + 60 = 510.
double Generator::GetProductionWithNextMinersBonus(bool withoutProductionBoost, int amountOverride,
                                                   float nextMinersBonus) const {
    // An override of -1 stands for the owned count; other negative values count as no units.
    const int count = amountOverride == -1 ? generatorsOwned : std::max(0, amountOverride);
    const Addon& addon = *addon_;
    const auto* copy = addon.GetBehaviour<CopyProductionBelowBehaviour>();
    // None of them adds anything to nothing: most of a young game's miners are not bought yet,
    // and the sum over every miner is asked for ten times a second.
    if (count == 0) return copy != nullptr && copy->CanGetValue() ? copy->ValueOfBelow() : 0.0;
    const double plain = baseProduction * count * MilestoneProduct();

    double boosted = plain;
    double total = plain;
    const BoostManager* boosts = BoostManager::instance;
    // The overload share belongs inside this branch because it applies just while a production
    // boost is running and the caller wants it included.
    if (!withoutProductionBoost && boosts != nullptr && boosts->currentProdBoost) {
        boosted = plain * boosts->currentProdBoost->GetValue();
        total = boosted + boosted * addon.GetBehaviourValueZeroFallback<ProductionBoostWhenOverloadedBehaviour>();
    }

    total += boosted * addon.GetBehaviourValueZeroFallback<ProductionBoostBehaviour>();
    total += boosted * addon.GetBehaviourValueZeroFallback<ProductionAdBoostBehaviour>();
    total += boosted * addon.GetBehaviourValueZeroFallback<ProductionBoostByDailyGemsBehaviour>();
    total += boosted * addon.GetBehaviourValueZeroFallback<ProductionBoostTrophyStarsBehaviour>();
    total += boosted * GetBelowAddonBoost();
    total += boosted * GetAboveAddonBoost();
    total += boosted * nextMinersBonus;
    total += boosted * addon.GetBehaviourValueZeroFallback<ProductionBoostPerMinerPurchasedBehaviour>();
    total += boosted * ProductionBoostAllMinersBehaviour::GlobalValue();

    // Without units the multiplier is 0 / 0, which the achievement ignores anyway.
    if (boosted != 0.0) {
        AddonAchievements::SetMinerBoostAchievement(total / boosted);
    }

    // A copied value replaces the miner's own total entirely. It is returned after the achievement
    // call, which therefore receives the multiplier of the miner's own bonuses.
    if (copy != nullptr && copy->CanGetValue()) {
        return copy->ValueOfBelow();
    }
    return total;
}

double Generator::GetProductionWithoutBoosts() const { return baseProduction * generatorsOwned * MilestoneProduct(); }

double Generator::GetProductionForSeconds(std::int64_t seconds, bool withoutProductionBoost) const {
    return GetProduction(withoutProductionBoost) * static_cast<double>(seconds);
}

// A damaged stored offline level reads as the nearest real one instead of leaving the table.
int Generator::SafeOfflineLevel() const { return std::clamp(offlineLevel, 0, MaxOfflineLevel); }

float Generator::GetOfflinePercentage() const {
    return offlineLevels[static_cast<std::size_t>(SafeOfflineLevel())] *
           addon_->GetBehaviourValue<OfflineProductionBoostBehaviour>();
}

float Generator::GetNextOfflinePercentage() const {
    // At the top level the next level is the current one, so the index stays inside the table.
    const int next = std::min(SafeOfflineLevel() + 1, MaxOfflineLevel);
    return offlineLevels[static_cast<std::size_t>(next)] * addon_->GetBehaviourValue<OfflineProductionBoostBehaviour>();
}

float Generator::GetOfflineHours() const { return offlineHours[static_cast<std::size_t>(SafeOfflineLevel())]; }

// An upgrade costs the base cost of the target version's template, the same figure that
// ApplyVersionTemplate then makes the price base for further units.
double Generator::GetCostsForUpgrade(int toVersion) const {
    const GeneratorTemplate* found = manager_ != nullptr ? manager_->GetTemplate(toVersion, id) : nullptr;
    return found != nullptr ? found->baseCosts : 0.0;
}

double Generator::GetBaseProductionAfterUpgrade(int toVersion) const {
    const GeneratorTemplate* found = manager_ != nullptr ? manager_->GetTemplate(toVersion, id) : nullptr;
    return found != nullptr ? found->baseProduction : 0.0;
}

// Replaces the current figures and leaves the initial ones alone for Reset. Without a template
// nothing changes.
void Generator::ApplyVersionTemplate(int targetVersion) {
    const GeneratorTemplate* found = manager_ != nullptr ? manager_->GetTemplate(targetVersion, id) : nullptr;
    if (found == nullptr) {
        return;
    }
    baseCosts = found->baseCosts;
    costGrowthRate = found->costGrowthRate;
    baseProduction = found->baseProduction;
    offlineLevelCosts = found->offlineLevelCosts;
}

// The new version starts with one unit, so earlier milestones are dropped. InitUnlocks has to
// follow the new count, or the old factors would multiply the much higher base production.
void Generator::Upgrade(int newVersion) {
    ApplyVersionTemplate(newVersion);
    generatorsOwned = 1;
    version = newVersion;
    name = initialName + " v" + std::to_string(newVersion);
    InitUnlocks();
}

bool Generator::hasMaxVersion() const { return version == GeneratorManager::MaxVersion; }

// Returns the miner to version 1 with no units. The add-on in the slot and wasOwned stay as they
// are.
void Generator::Reset(bool removeOfflineLevel) {
    version = 1;
    name = initialName;
    baseCosts = initialBaseCosts;
    costGrowthRate = initialCostGrowthRate;
    baseProduction = initialBaseProduction;
    offlineLevelCosts = initialOfflineLevelCosts;
    generatorsOwned = 0;
    multipliers.clear();
    productionBonus = 0;
    productionBonusTreasure = 0;
    if (removeOfflineLevel) {
        offlineLevel = 0;
    }
    const PlayerData* player = PlayerOf(gameCore);
    const bool ownsPermanentOfflineLevels = player != nullptr && player->permaBoostOfflineLevel > 0;
    // Supercharged levels survive a reset just with the permanent upgrade. Otherwise, with
    // superchargedValue at 5, a level of 7 falls to 4, while levels below 5 are kept.
    if (!ownsPermanentOfflineLevels && offlineLevel >= superchargedValue) {
        offlineLevel = superchargedValue - 1;
    }
    if (AchievementManager::instance != nullptr) {
        AchievementManager::instance->SetAchievementProgress(AchievementKeys::ForGenerator(id), 0, false);
    }
    // With the count at zero this sets nextUnlockAt back to the first milestone.
    InitUnlocks();
}

bool Generator::HasAssignedAddon() const { return !addon_->IsNullAddon(); }

// Entries stay in the map at count 0, where they multiply by 1. An unknown factor is ignored.
void Generator::RemoveMultiplier(double factor) {
    const auto found = multipliers.find(factor);
    if (found != multipliers.end()) {
        --found->second;
    }
}

double Generator::GetTotalMultiplier() const { return MilestoneProduct(); }

// The balancing bot makes its own estimate (AutoPlayAI::EstimatedMultiplierAfterPurchase); this
// folds whatever factors a caller has put into potentialMultipliers.
int Generator::GetPotentialTotalMultiplier() const {
    // The product is built as a double and rounded down once at the end: factor 1.5 three times is
    // 3.375 and returns 3.
    double total = 1.0;
    for (const auto& [factor, count] : potentialMultipliers) {
        total *= std::pow(factor, count);
    }
    return FloorToCount(total);
}
