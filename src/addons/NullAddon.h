#pragma once

#include "addons/Addon.h"

// The placeholder that fills an empty miner slot: no behaviours, never linked to a miner.
class NullAddon : public Addon {
public:
    NullAddon() = default;

    // Asked for each empty slot in every production sum: a plain member, no guarded local.
    const Behaviours& GetBehaviours() const override { return none_; }
    bool IsNullAddon() const override { return true; }
    std::shared_ptr<Addon> CopyTemplate() const override { return std::make_shared<NullAddon>(); }
    // Only empties the miner's slot.
    void SetGenerator(Generator& generator) override;

private:
    Behaviours none_;
};
