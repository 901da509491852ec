#pragma once

#include <memory>
#include <string>

#include "addons/AddonCatalogue.h"
#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Ref.h"

// The scene's add-on factory: it holds the designer catalogue (scene data) and makes the
// add-ons of lootboxes, crafting and the save string from it. A save string loaded before the
// factory woke is read when it wakes.
class AddonFactory : public engine::ComponentOf<AddonFactory> {
public:
    static engine::EngineStatic<engine::Ref<AddonFactory>> Instance;

    // A new add-on of that rarity drawn with the engine's random numbers; none when no
    // template is left (logged), so callers must spend nothing then.
    std::shared_ptr<Addon> CreateRandomAddonWithRarity(AddonRarity rarity) const;
    std::shared_ptr<Addon> CreateAddonFromSerializedData(const SerializedAddon& entry) const;
    void ThrowErrorOnDuplicateId(const Addon& addon) const { catalogue_.ThrowErrorOnDuplicateId(addon); }

    const AddonCatalogue& Catalogue() const { return catalogue_; }
    void UseCatalogue(AddonCatalogue catalogue) { catalogue_ = std::move(catalogue); }

protected:
    void Awake() override;

private:
    AddonCatalogue catalogue_;
};
