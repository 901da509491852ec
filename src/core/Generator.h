#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "addons/GeneratorAddonEvent.h"
#include "engine/Ref.h"

class Addon;
class GameCore;
class GeneratorManager;
class GeneratorUI;

// One miner: how many the player owns, what the next ones cost, what they produce per second,
// its offline level, its version and the add-on in its slot. Nothing is cached: every price
// and production query computes from the current fields.
class Generator {
public:
    static constexpr int MaxOfflineLevel = 10;

    // The miner reaches its neighbours and version templates through its manager and the
    // player's cash, tap level and permanent upgrades through the game core; both may be absent.
    Generator(int id, double baseCosts, double costGrowthRate, double baseProduction, std::string name,
              int offlineLevelCosts, GameCore* gameCore, GeneratorManager* manager = nullptr);
    ~Generator();
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    // After the load has set owned count, offline level and version.
    void Init();
    void InitUnlocks();
    // The largest owned count whose next unit still has a finite price at the current version;
    // Init clamps a restored count to it.
    int GetMaxOwnedCount() const;
    void UnlockEnabled() { InitUnlocks(); }

    // Adds units and runs the purchase side effects; the caller has already taken the cash.
    void BuyGenerator(int amount);

    double GetCostsForMultiBuyGenerators(int amount) const;
    double GetCostsForNextGenerator() const;
    // At least 1, even when not even one is affordable: callers compare cash and price.
    int GetBuyMaxAmount() const;
    int GetBuyAmountForCash(double cash) const;
    double CalculateModifiedGrowthRate() const;

    double GetProduction(bool withoutProductionBoost, int amountOverride = -1) const;
    // The same with the share the add-ons of the miners below give this one already known
    // (ProductionBoostForNextMinersBehaviour): a sum over all miners finds those add-ons once.
    double GetProductionWithNextMinersBonus(bool withoutProductionBoost, int amountOverride, float nextMinersBonus) const;
    double GetProductionWithoutBoosts() const;
    double GetProductionForSeconds(std::int64_t seconds, bool withoutProductionBoost) const;
    double GetAboveAddonBoost() const;
    double GetBelowAddonBoost() const;

    float GetOfflinePercentage() const;
    float GetNextOfflinePercentage() const;
    float GetOfflineHours() const;
    bool IsMaxOfflineLevel() const { return offlineLevel == MaxOfflineLevel; }
    bool IsSupercharged() const { return offlineLevel >= superchargedValue; }

    double GetCostsForUpgrade(int toVersion) const;
    double GetBaseProductionAfterUpgrade(int toVersion) const;
    void Upgrade(int newVersion);
    bool hasMaxVersion() const;

    void Reset(bool removeOfflineLevel);

    bool HasAssignedAddon() const;
    Addon& GetAddon() const { return *addon_; }
    GeneratorManager* GetManager() const { return manager_; }

    void AddMultiplier(double factor) { ++multipliers[factor]; }
    void RemoveMultiplier(double factor);
    // Kept as a double: whole-number multipliers overflow beyond about 40 milestones.
    double GetTotalMultiplier() const;
    int GetPotentialTotalMultiplier() const;

    void SetNotificationSent(bool sent) { notificationSent = sent; }
    bool GetNotificationSent() const { return notificationSent; }

    // Percentages kept for the balancing tools; no production formula reads the first two.
    void AddProductionBonus(double percent) { productionBonus += percent; }
    void RemoveProductionBonus(double percent) { productionBonus -= percent; }
    void AddProductionBonusTreasure(double percent) { productionBonusTreasure += percent; }
    void RemoveProductionBonusTreasure(double percent) { productionBonusTreasure -= percent; }
    void AddCostReductionBonus(double percent) { costReductionBonus += percent; }
    void RemoveCostReductionBonus(double percent) { costReductionBonus -= percent; }

    int id;
    int generatorsOwned = 0;
    double baseCosts;
    double costGrowthRate;
    double baseProduction;
    double initialBaseCosts;
    double initialCostGrowthRate;
    double initialBaseProduction;
    int initialOfflineLevelCosts;
    int offlineLevelCosts;
    int offlineLevel = 0;
    int superchargedValue = 5;
    std::array<float, MaxOfflineLevel + 1> offlineLevels{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f,
                                                         0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    std::array<float, MaxOfflineLevel + 1> offlineHours{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int nextUnlockAt = 0;
    int lastUnlockAt = 0;
    std::map<double, int> multipliers;
    std::map<double, int> potentialMultipliers;
    std::string name;
    std::string initialName;
    int version = 1;
    bool wasOwned = false;
    GameCore* gameCore;          // not owned
    engine::Ref<GeneratorUI> genUI;  // the miner's row, set by the row; not owned

    GeneratorAddonEvent OnAddonAssigned;
    GeneratorAddonEvent OnAddonUnassigned;

private:
    friend class Addon;

    const Generator* Neighbour(int neighbourId) const;
    double MilestoneProduct() const;
    double CostFactor() const;
    int SafeOfflineLevel() const;
    void TrackFirstPurchase() const;
    void ApplyVersionTemplate(int targetVersion);
    void ClampOwnedToEconomy();

    std::shared_ptr<Addon> addon_;
    GeneratorManager* manager_;  // not owned
    bool notificationSent = false;
    double productionBonus = 0;
    double productionBonusTreasure = 0;
    double costReductionBonus = 0;
};
