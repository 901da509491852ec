#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "addons/Addon.h"

namespace engine {
class IRandomSource;
}
class GeneratorManager;

// One parsed entry of the save string.
struct SerializedAddon {
    SerializedAddon(std::string addonId, int generatorId) : AddonId(std::move(addonId)), GeneratorId(generatorId) {}
    std::string AddonId;
    int GeneratorId;  // the miner's id + 1, 0 for unassigned
};

// The designer's add-on templates and the four first-add-on templates, and the creation of
// owned copies from them. Plain data: the factory component holds one for the scene.
class AddonCatalogue {
public:
    // Reads {"addons": [...], "firstAddonReplacements": [four ids]}; faults are logged and the
    // faulty template left out, never thrown.
    static AddonCatalogue FromJson(const nlohmann::json& data);

    // Logs null behaviours and shared Ids; changes nothing.
    void CheckCatalogue() const;
    void ThrowErrorOnDuplicateId(const Addon& addon) const;

    // A new add-on of that rarity, on no miner and not yet owned; none (with a logged error)
    // when no template of that rarity is left under the Unique rule.
    std::shared_ptr<Addon> CreateRandomAddonWithRarity(AddonRarity rarity, engine::IRandomSource& random) const;
    // A copy of the template with that Id put on its stored miner; none when no template has it.
    std::shared_ptr<Addon> CreateAddonFromSerializedData(const SerializedAddon& entry, GeneratorManager* miners) const;
    const Addon* FindTemplate(const std::string& id) const;

    std::vector<std::shared_ptr<Addon>> AvailableAddons;
    std::vector<std::shared_ptr<Addon>> FirstAddonReplacements;
};
