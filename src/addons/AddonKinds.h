#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "addons/Addon.h"
#include "addons/BuyMinerAboveBehaviour.h"
#include "addons/CarDropAddonChanceBehaviour.h"
#include "addons/CopyProductionBelowBehaviour.h"
#include "addons/CostReductionBehaviour.h"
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
#include "addons/ReduceOfflineProductionTimeBehaviour.h"
#include "addons/ReduceProductionBoostPerMinerBehaviour.h"

// An add-on whose kind fixes its behaviours and their order; the designer only sets their values.
class FixedBehavioursAddon : public Addon {
public:
    const Behaviours& GetBehaviours() const override { return behaviours_; }

    // Takes the designer's values: each read behaviour replaces the first slot of its kind not
    // yet taken. A behaviour the kind does not carry is logged (naming the add-on) and ignored,
    // so a template can never change what its kind does.
    void ApplyDesignerBehaviours(Behaviours designer);

protected:
    FixedBehavioursAddon() = default;
    Behaviours behaviours_;
};

// The kind's behaviour list, built in the order of the template arguments.
template <class Derived, class... Kinds>
class AddonKind : public FixedBehavioursAddon {
public:
    AddonKind() { (behaviours_.push_back(std::make_unique<Kinds>()), ...); }

    std::shared_ptr<Addon> CopyTemplate() const override {
        auto copy = std::make_shared<Derived>();
        CopyDesignerValuesTo(*copy);
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            copy->behaviours_[i] = behaviours_[i]->Clone();
        }
        return copy;
    }
};

class AddonProductionBoost : public AddonKind<AddonProductionBoost, ProductionBoostBehaviour> {};
class AddonProductionAdBoost : public AddonKind<AddonProductionAdBoost, ProductionAdBoostBehaviour> {};

class AddonProductionBoostByCollectedDailyGems
    : public AddonKind<AddonProductionBoostByCollectedDailyGems, ProductionBoostByDailyGemsBehaviour> {
public:
    // The figure is per gem: whatever value is asked about, the text shows the per-gem share.
    float GetDisplayableModifier(float value) const override;
    std::string ModifyParsedDescription(const Generator* generator, const std::string& text) const override;
};

class AddonAchiementStarsProductionBoost
    : public AddonKind<AddonAchiementStarsProductionBoost, ProductionBoostTrophyStarsBehaviour> {
public:
    std::string ModifyParsedDescription(const Generator* generator, const std::string& text) const override;
};

class AddonProductionBoostPerMinerCount
    : public AddonKind<AddonProductionBoostPerMinerCount, ProductionBoostPerMinerPurchasedBehaviour> {
public:
    std::string ModifyParsedDescription(const Generator* generator, const std::string& text) const override;
};

class AddonProductionBoostOverloaded : public AddonKind<AddonProductionBoostOverloaded, ProductionBoostWhenOverloadedBehaviour> {};
class AddonProductionBoostAndProductionBoostOverloaded
    : public AddonKind<AddonProductionBoostAndProductionBoostOverloaded, ProductionBoostBehaviour,
                       ProductionBoostWhenOverloadedBehaviour> {};
class AddonProductionBoostAbove : public AddonKind<AddonProductionBoostAbove, ProductionBoostAboveBehaviour> {};
class AddonProductionBoostBelow : public AddonKind<AddonProductionBoostBelow, ProductionBoostBelowBehaviour> {};
class AddonProductionBoostAndMinerAboveProductionBoost
    : public AddonKind<AddonProductionBoostAndMinerAboveProductionBoost, ProductionBoostBehaviour,
                       ProductionBoostAboveBehaviour> {};
class AddonProductionBoostAndMinerBelowProductionBoost
    : public AddonKind<AddonProductionBoostAndMinerBelowProductionBoost, ProductionBoostBehaviour,
                       ProductionBoostBelowBehaviour> {};

class AddonProductionBoostForNextMiners
    : public AddonKind<AddonProductionBoostForNextMiners, ProductionBoostForNextMinersBehaviour> {
public:
    ProductionBoostForNextMinersBehaviour& ProductionBoostForNextMiners() const {
        return static_cast<ProductionBoostForNextMinersBehaviour&>(*behaviours_.front());
    }
};

class AddonProductionBoostMinerCountNegative
    : public AddonKind<AddonProductionBoostMinerCountNegative, ProductionBoostBehaviour,
                       ReduceProductionBoostPerMinerBehaviour> {
public:
    // Both placeholders show the undiminished boost; the live, diminished one is appended.
    float GetDisplayableModifier(float value) const override;
    std::string ModifyParsedDescription(const Generator* generator, const std::string& text) const override;
};

class AddonGlobalProductionBoost : public AddonKind<AddonGlobalProductionBoost, ProductionBoostAllMinersBehaviour> {};
// Named for the offline screen, but the designers gave it the all-miners boost.
class AddonOfflineProductionBoost : public AddonKind<AddonOfflineProductionBoost, ProductionBoostAllMinersBehaviour> {};
class AddonOfflineProductionBoostReduceOfflineTime
    : public AddonKind<AddonOfflineProductionBoostReduceOfflineTime, OfflineProductionBoostBehaviour,
                       ReduceOfflineProductionTimeBehaviour> {};
class AddonProductionAndOfflineProductionBoost
    : public AddonKind<AddonProductionAndOfflineProductionBoost, ProductionBoostBehaviour, OfflineProductionBoostBehaviour> {};

class AddonCostReduction : public AddonKind<AddonCostReduction, CostReductionBehaviour> {
public:
    // What remains of a price reads better than the discount: 0.9 shows "90%".
    float GetDisplayableModifier(float value) const override;
};

class AddonBuyMinerAbove : public AddonKind<AddonBuyMinerAbove, BuyMinerAboveBehaviour> {};
class AddonCopyProductionBelow : public AddonKind<AddonCopyProductionBelow, CopyProductionBelowBehaviour> {};

class AddonCarDropMiner : public AddonKind<AddonCarDropMiner, CarDropAddonChanceBehaviour> {
public:
    float GetDisplayableModifier(float value) const override { return value * 100.0f; }
};

// Makes an add-on of a kind named in the catalogue.
class AddonKinds {
public:
    // "GenericAddon" (or no name) gives the designer-list add-on; an unknown name gives none.
    static std::shared_ptr<Addon> Create(const std::string& kind);
    static const std::vector<std::string>& Names();

    AddonKinds() = delete;
};
