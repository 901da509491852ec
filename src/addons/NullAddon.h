#pragma once

#include "addons/Addon.h"

// The placeholder that fills an empty miner slot: no behaviours, never linked to a miner.
class NullAddon : public Addon {
public:
    NullAddon() = default;

    const Behaviours& GetBehaviours() const override;
    bool IsNullAddon() const override { return true; }
    std::shared_ptr<Addon> CopyTemplate() const override { return std::make_shared<NullAddon>(); }
    // Only empties the miner's slot.
    void SetGenerator(Generator& generator) override;
};
