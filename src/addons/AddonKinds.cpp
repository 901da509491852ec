/*
 * Builds add-ons from their kind names and works out the figures that some kinds show in their
 * texts. Create runs a maker from the table; for a class built on AddonKind the constructor fills
 * the behaviour slots with defaults, and ApplyDesignerBehaviours can then swap in the designer's
 * objects without changing the slots' types or order. The display methods rely on that, as they
 * fetch a behaviour by type and use it unchecked. The ModifyParsedDescription overrides append the
 * current boost for a miner or player.
 */
#include "addons/AddonKinds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "addons/AddonCopyAddonBelow.h"
#include "addons/AddonDisplaytextParser.h"
#include "addons/GenericAddon.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/PlayerData.h"
#include "platform/Log.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"

namespace {

// The default rounding mode rounds halves to even, which is what the texts show.
double NearestWhole(double value) { return std::nearbyint(value); }

// T must be a behaviour that the add-on's kind lists, because the result is dereferenced without a
// check. The callers below name a type from their own AddonKind base.
template <class T>
const T& First(const Addon& addon) {
    return *addon.GetBehaviour<T>();
}

}  // namespace

// Matching goes by type, not position, so a template may list behaviours in another order or leave
// some out. If a kind has a plain boost in slot 0 and an overloaded boost in slot 1, a list with
// only the overloaded one fills slot 1 and slot 0 keeps its default.
void FixedBehavioursAddon::ApplyDesignerBehaviours(Behaviours designer) {
    // Marks filled slots, so that a second behaviour of the same type goes to the next matching
    // slot instead of overwriting the first.
    std::vector<bool> taken(behaviours_.size(), false);
    for (auto& behaviour : designer) {
        // Null entries have to go before the type comparison, which dereferences the pointer.
        if (behaviour == nullptr) continue;
        bool placed = false;
        for (std::size_t i = 0; i < behaviours_.size() && !placed; ++i) {
            // typeid compares the exact dynamic types, so a subclass does not fit the slot of its
            // base class.
            if (taken[i] || typeid(*behaviours_[i]) != typeid(*behaviour)) continue;
            behaviours_[i] = std::move(behaviour);
            taken[i] = true;
            placed = true;
        }
        if (!placed) {
            platform::Log::Warning("The Addon " + Id + " lists a behaviour its kind does not carry; it is ignored.");
        }
    }
}

float AddonProductionBoostByCollectedDailyGems::GetDisplayableModifier(float /*value*/) const {
    // The stored share is a fraction: 0.02 per gem is shown as 2.
    return First<ProductionBoostByDailyGemsBehaviour>(*this).ProductionBoostPerDailyCoinCollected * 100.0f;
}

std::string AddonProductionBoostByCollectedDailyGems::ModifyParsedDescription(const Generator* /*generator*/,
                                                                              const std::string& text) const {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    // Without a player the gems count as zero, and the text still gets its percentage.
    const double dailyGems = player != nullptr ? static_cast<double>(player->dailyGems) : 0.0;
    const double perGem = First<ProductionBoostByDailyGemsBehaviour>(*this).ProductionBoostPerDailyCoinCollected;
    // With 0.02 per gem and 15 daily gems the appended figure is 0.02 * 15 * 100 = 30.
    return AddonPercentDescriptionHelper::ShowPercentAtEnd(text, perGem * dailyGems * 100.0, Rarity);
}

std::string AddonAchiementStarsProductionBoost::ModifyParsedDescription(const Generator* generator,
                                                                        const std::string& text) const {
    if (generator == nullptr) return text;
    AchievementManager* achievements = AchievementManager::instance;
    Achievement* achievement =
        achievements != nullptr ? achievements->GetAchievement(AchievementKeys::ForGenerator(generator->id)) : nullptr;
    // A missing manager or achievement counts as no stars, so the appended boost is zero. With
    // 0.05 per star, three stars give 15.
    const int stars = achievement != nullptr ? achievement->GetCurrentLevel() : 0;
    const double perStar = First<ProductionBoostTrophyStarsBehaviour>(*this).ProductionBoostPerStar;
    return AddonPercentDescriptionHelper::ShowPercentAtEnd(text, perStar * stars * 100.0, Rarity);
}

std::string AddonProductionBoostPerMinerCount::ModifyParsedDescription(const Generator* generator,
                                                                       const std::string& text) const {
    if (generator == nullptr) return text;
    const float value = First<ProductionBoostPerMinerPurchasedBehaviour>(*this).GetValueForMiner(*generator);
    // The value is a multiplier, so 1 is taken off to get the boost: 1.37 becomes 37. Rounding to
    // a whole number also removes the small error that float arithmetic leaves.
    return AddonPercentDescriptionHelper::ShowPercentAtEnd(text, NearestWhole((value - 1.0f) * 100.0), Rarity);
}

float AddonProductionBoostMinerCountNegative::GetDisplayableModifier(float /*value*/) const {
    // A multiplier of 2.5 is shown as a boost of 150.
    return (First<ProductionBoostBehaviour>(*this).ProductionMultiplier - 1.0f) * 100.0f;
}

std::string AddonProductionBoostMinerCountNegative::ModifyParsedDescription(const Generator* generator,
                                                                            const std::string& text) const {
    if (generator == nullptr) return text;
    const float value = First<ProductionBoostBehaviour>(*this).ValueForAddon(*this, generator);
    // A multiplier below 1 would give a negative boost, so the figure stops at zero: 0.8 shows 0
    // instead of -20.
    const double percent = std::max(0.0, (static_cast<double>(value) - 1.0) * 100.0);
    return AddonPercentDescriptionHelper::ShowPercentAtEnd(text, NearestWhole(percent), Rarity);
}

float AddonCostReduction::GetDisplayableModifier(float /*value*/) const {
    return First<CostReductionBehaviour>(*this).RemainingCostMultiplier * 100.0f;
}

namespace {

using Maker = std::function<std::shared_ptr<Addon>()>;

// Pairs a name with a maker that captures nothing and builds a new object on each call, so add-ons
// made from one entry share no behaviours. The key is const because that is the map's own element
// type.
template <class T>
std::pair<const std::string, Maker> Entry(const char* name) {
    return {name, [] { return std::make_shared<T>(); }};
}

const std::map<std::string, Maker>& Table() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    // The strings are the lookup keys for kinds named in the catalogue: renaming a class must not
    // change its string.
    static const std::map<std::string, Maker> table = {
        Entry<AddonProductionBoost>("AddonProductionBoost"),
        Entry<AddonProductionAdBoost>("AddonProductionAdBoost"),
        Entry<AddonProductionBoostByCollectedDailyGems>("AddonProductionBoostByCollectedDailyGems"),
        Entry<AddonAchiementStarsProductionBoost>("AddonAchiementStarsProductionBoost"),
        Entry<AddonProductionBoostPerMinerCount>("AddonProductionBoostPerMinerCount"),
        Entry<AddonProductionBoostOverloaded>("AddonProductionBoostOverloaded"),
        Entry<AddonProductionBoostAndProductionBoostOverloaded>("AddonProductionBoostAndProductionBoostOverloaded"),
        Entry<AddonProductionBoostAbove>("AddonProductionBoostAbove"),
        Entry<AddonProductionBoostBelow>("AddonProductionBoostBelow"),
        Entry<AddonProductionBoostAndMinerAboveProductionBoost>("AddonProductionBoostAndMinerAboveProductionBoost"),
        Entry<AddonProductionBoostAndMinerBelowProductionBoost>("AddonProductionBoostAndMinerBelowProductionBoost"),
        Entry<AddonProductionBoostForNextMiners>("AddonProductionBoostForNextMiners"),
        Entry<AddonProductionBoostMinerCountNegative>("AddonProductionBoostMinerCountNegative"),
        Entry<AddonGlobalProductionBoost>("AddonGlobalProductionBoost"),
        Entry<AddonOfflineProductionBoost>("AddonOfflineProductionBoost"),
        Entry<AddonOfflineProductionBoostReduceOfflineTime>("AddonOfflineProductionBoostReduceOfflineTime"),
        Entry<AddonProductionAndOfflineProductionBoost>("AddonProductionAndOfflineProductionBoost"),
        Entry<AddonCostReduction>("AddonCostReduction"),
        Entry<AddonBuyMinerAbove>("AddonBuyMinerAbove"),
        Entry<AddonCopyProductionBelow>("AddonCopyProductionBelow"),
        Entry<AddonCarDropMiner>("AddonCarDropMiner"),
        Entry<AddonCopyAddonBelow>("AddonCopyAddonBelow"),
        Entry<GenericAddon>("GenericAddon"),
    };
    return table;
}

}  // namespace

std::shared_ptr<Addon> AddonKinds::Create(const std::string& kind) {
    const auto& table = Table();
    // The match is exact, including upper and lower case.
    const auto found = table.find(kind.empty() ? std::string("GenericAddon") : kind);
    return found != table.end() ? found->second() : nullptr;
}

const std::vector<std::string>& AddonKinds::Names() {
    // Copied once from the table's keys. A std::map iterates in key order, so the names come out
    // sorted, not in the order of the entries above.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, maker] : Table()) all.push_back(name);
        return all;
    }();
    return names;
}
