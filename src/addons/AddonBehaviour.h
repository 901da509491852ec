#pragma once

#include <memory>

class Generator;

// One effect of an add-on. Each behaviour belongs to exactly one add-on and knows the miner it
// currently works for (none while its add-on sits on no miner).
class AddonBehaviour {
public:
    virtual ~AddonBehaviour() = default;

    // The behaviour's current multiplier, asked anew on every miner query (never cached).
    virtual float Value() const = 0;
    // A new behaviour of the same kind with the same designer values and no miner.
    virtual std::unique_ptr<AddonBehaviour> Clone() const = 0;
    virtual void PutOnGenerator(Generator& generator) { AssignedGenerator = &generator; }
    virtual void RemovedFromGenerator() { AssignedGenerator = nullptr; }

    Generator* AssignedGenerator = nullptr;  // not owned

protected:
    AddonBehaviour() = default;
    AddonBehaviour(const AddonBehaviour&) = default;
    AddonBehaviour& operator=(const AddonBehaviour&) = default;
};

// A behaviour whose texts show a fixed figure instead of its live value (which may depend on
// the ad boost, the miner's units or its stars).
class IAddonBehaviourDescription {
public:
    virtual ~IAddonBehaviourDescription() = default;
    virtual float DescriptionValue() const = 0;
};

// Gives each kind its Clone: a copy of the designer fields, detached from any miner.
template <class Derived>
class AddonBehaviourKind : public AddonBehaviour {
public:
    std::unique_ptr<AddonBehaviour> Clone() const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        copy->AssignedGenerator = nullptr;
        return copy;
    }
};
