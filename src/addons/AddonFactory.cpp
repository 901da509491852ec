/*
 * Connects the catalogue to the running game by supplying what it takes as parameters: the
 * engine's random source and the current core's generator manager, or null while there is no core.
 */
#include "addons/AddonFactory.h"

#include "core/GameCore.h"
#include "engine/Random.h"
#include "addons/AddonsHolder.h"

engine::EngineStatic<engine::Ref<AddonFactory>> AddonFactory::Instance;

void AddonFactory::Awake() {
    // Set first, so Instance already refers to this factory while the pending save is read.
    Instance = this;
    AddonsHolder::ReadPendingSave();
}

std::shared_ptr<Addon> AddonFactory::CreateRandomAddonWithRarity(AddonRarity rarity) const {
    return catalogue_.CreateRandomAddonWithRarity(rarity, engine::Random::Source());
}

std::shared_ptr<Addon> AddonFactory::CreateAddonFromSerializedData(const SerializedAddon& entry) const {
    GameCore* core = GameCore::instance.Get();
    return catalogue_.CreateAddonFromSerializedData(entry, core != nullptr ? core->GetGeneratorManager() : nullptr);
}
