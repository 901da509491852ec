/*
 * Keeps clones of the next miner's add-on behaviours in step with that slot. Being put on a miner
 * stores the neighbour's id, clones what sits there and subscribes to its events. Later events
 * rebuild or empty the clones and then raise OnCopiesChanged. A set generatorBelow marks the
 * linked state, and leaving the miner clears it.
 */
#include "addons/AddonCopyAddonBelow.h"

#include "core/Generator.h"
#include "core/GeneratorManager.h"

std::shared_ptr<Addon> AddonCopyAddonBelow::CopyTemplate() const {
    auto copy = std::make_shared<AddonCopyAddonBelow>();
    CopyDesignerValuesTo(*copy);
    return copy;
}

Generator* AddonCopyAddonBelow::GeneratorBelow() const {
    const Generator* own = GetGenerator();
    if (!generatorBelow || own == nullptr || own->GetManager() == nullptr) return nullptr;
    const auto& miners = own->GetManager()->generators();
    const auto index = static_cast<std::size_t>(*generatorBelow);
    return index < miners.size() ? miners[index].get() : nullptr;
}

void AddonCopyAddonBelow::AssignedToGenerator(Generator& generator) {
    const GeneratorManager* manager = generator.GetManager();
    // With five miners, id 4 gives 5 >= 5: the last miner has no neighbour, so nothing is linked
    // and UnassignedFromGenerator later returns at once.
    if (manager == nullptr || generator.id + 1 >= static_cast<int>(manager->generators().size())) {
        return;
    }
    generatorBelow = generator.id + 1;
    // GeneratorBelow goes through GetGenerator, so the add-on's own miner must be recorded before
    // this hook runs.
    Generator& below = *GeneratorBelow();
    if (below.HasAssignedAddon()) {
        SetupGeneratedBehaviours(below.GetAddon());
    }
    // Tied to this add-on's lifetime as well: a mirror that goes away never hears its neighbour.
    belowAssigned_ = below.OnAddonAssigned.Listen([this](Generator& m, Addon& a) { GeneratorBelowAssignedAddon(m, a); });
    belowUnassigned_ =
        below.OnAddonUnassigned.Listen([this](Generator& m, Addon& a) { GeneratorBelowUnassignedAddon(m, a); });
}

void AddonCopyAddonBelow::SetupGeneratedBehaviours(const Addon& below) {
    DeinitializeBehaviours();
    for (const auto& behaviour : below.GetBehaviours()) {
        // Cloned and not shared, since a behaviour holds a single AssignedGenerator.
        if (behaviour != nullptr) generatedBehaviours.push_back(behaviour->Clone());
    }
}

void AddonCopyAddonBelow::DeinitializeBehaviours() {
    for (const auto& behaviour : generatedBehaviours) {
        behaviour->RemovedFromGenerator();
    }
    generatedBehaviours.clear();
}

void AddonCopyAddonBelow::GeneratorBelowAssignedAddon(Generator& /*miner*/, Addon& below) {
    Generator* own = GetGenerator();
    if (own == nullptr) return;
    SetupGeneratedBehaviours(below);
    for (const auto& behaviour : generatedBehaviours) {
        behaviour->PutOnGenerator(*own);
    }
    CopiesChanged();
}

void AddonCopyAddonBelow::GeneratorBelowUnassignedAddon(Generator& /*miner*/, Addon& /*below*/) {
    DeinitializeBehaviours();
    CopiesChanged();
}

void AddonCopyAddonBelow::CopiesChanged() {
    if (Generator* own = GetGenerator()) OnCopiesChanged.Invoke(*own);
}

void AddonCopyAddonBelow::UnassignedFromGenerator() {
    if (!generatorBelow) return;
    // The removal has already taken every copy off the miner.
    generatedBehaviours.clear();
    belowAssigned_.Reset();
    belowUnassigned_.Reset();
    generatorBelow.reset();
}

std::string AddonCopyAddonBelow::ModifyParsedDescription(const Generator* generator, const std::string& text) const {
    // Without a next miner the text stays as it is. A mirror below passes the call further down in
    // the same way.
    const Generator* below = GeneratorBelow();
    if (below == nullptr) return text;
    return below->GetAddon().ModifyParsedDescription(generator, text);
}
