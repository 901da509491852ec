#pragma once

#include <memory>
#include <optional>
#include <string>

#include "addons/Addon.h"
#include "engine/Event.h"

// The mirror add-on: carries copies of the behaviours of whatever add-on sits on the next miner
// (id + 1) and follows that slot while it sits on its own miner.
class AddonCopyAddonBelow : public Addon {
public:
    AddonCopyAddonBelow() = default;

    const Behaviours& GetBehaviours() const override { return generatedBehaviours; }
    std::shared_ptr<Addon> CopyTemplate() const override;
    std::string ModifyParsedDescription(const Generator* generator, const std::string& text) const override;

    void SetupGeneratedBehaviours(const Addon& below);
    void DeinitializeBehaviours();
    void GeneratorBelowAssignedAddon(Generator& miner, Addon& below);
    void GeneratorBelowUnassignedAddon(Generator& miner, Addon& below);

    // The next miner, while this sits on a miner that has one.
    Generator* GeneratorBelow() const;
    // Raised with the add-on's own miner after the copies followed the next slot, so that the
    // miner's row can show the new figures.
    engine::Event<Generator&> OnCopiesChanged;

protected:
    void AssignedToGenerator(Generator& generator) override;
    void UnassignedFromGenerator() override;

private:
    void CopiesChanged();

    Behaviours generatedBehaviours;
    // Kept as an id: the miner list owns its miners, and the manager is reached through our own.
    std::optional<int> generatorBelow;
    engine::Subscription belowAssigned_;
    engine::Subscription belowUnassigned_;
};
