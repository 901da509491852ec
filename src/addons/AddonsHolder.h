#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "addons/AddonCatalogue.h"
#include "engine/EngineStatic.h"

class Addon;
class Generator;
class GeneratorManager;

// The player's add-ons in the order they were added, and their save string: entries
// "Id:(miner id + 1)" joined by ";", 0 for an add-on on no miner.
class AddonsHolder {
public:
    using AddonList = std::vector<std::shared_ptr<Addon>>;

    // The inventory checks neither the cap nor the Unique rule: creation does.
    static void AddAddon(std::shared_ptr<Addon> addon);
    static void RemoveAddon(Addon& addon);
    static void RemoveAllAddons();

    static const AddonList& GetAllAddons();
    static AddonList GetAssignableAddons();
    static AddonList GetAssignedAddons();
    static std::shared_ptr<Addon> GetAssignedAddonForGenerator(const Generator& generator);
    template <class T>
    static std::vector<std::shared_ptr<T>> GetAddonsOfType() {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& addon : GetAllAddons()) {
            if (auto typed = std::dynamic_pointer_cast<T>(addon)) found.push_back(std::move(typed));
        }
        return found;
    }
    static bool DoesUniqueAddonAlreadyExist(const Addon& addon);

    static std::string Serialize();
    // Every add-on off its miner and still owned: what a hype reset does to the assignments. A
    // stored text still waiting for the catalogue is changed alike ("id:0"; other entries stay).
    static void UnassignAll();
    // Damaged entries (no Id) are skipped; a miner number that is missing, no number or beyond
    // the miners leaves that add-on unassigned. Each is warned about once.
    static std::vector<SerializedAddon> Deserialize(const std::string& data);
    // Rebuilds the inventory from the factory's catalogue and puts each add-on back on its miner.
    static void InitializeFromSave(const std::string& data);
    static void InitializeFromSave(const std::string& data, const AddonCatalogue& catalogue, GeneratorManager* miners);
    // A save string that arrived before the factory: read it now (the factory calls this).
    static void ReadPendingSave();

    AddonsHolder() = delete;

private:
    static engine::EngineStatic<AddonList> _currentAddons;
    // The stored text of a load that had no catalogue to read it with.
    static engine::EngineStatic<std::optional<std::string>> unreadData_;
};
