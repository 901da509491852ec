/*
 * Loads add-on templates from JSON and makes owned copies of them, either drawn by rarity or
 * restored from a save entry. Loading reads the templates first, then resolves the first-add-on
 * ids against them, and last runs the checks, which only log. Both creation functions return a
 * CopyTemplate result, so the catalogue's own objects stay off the miners. The random draw also
 * depends on state outside the catalogue: the flag in AddonGlobals and the add-ons known to
 * AddonsHolder.
 */
#include "addons/AddonCatalogue.h"

#include "addons/AddonBehaviourJson.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonKinds.h"
#include "addons/AddonsHolder.h"
#include "addons/GenericAddon.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "engine/Random.h"
#include "platform/Log.h"

namespace {

using nlohmann::json;

// A missing member, a value of another type and an empty string all give the same empty result;
// ReadTemplate uses this to refuse all three as an Id.
std::string StringMember(const json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A designer list fills a generic add-on; for a fixed kind it only sets the values of the
// behaviours the kind carries.
void ReadBehaviours(Addon& addon, const json& behaviours) {
    if (auto* generic = dynamic_cast<GenericAddon*>(&addon)) {
        generic->jsonSerializedBehaviours = behaviours.dump();
        generic->OnAfterDeserialize();
        return;
    }
    // An add-on of neither class keeps the behaviours it was created with, and its list is
    // ignored.
    if (auto* fixed = dynamic_cast<FixedBehavioursAddon*>(&addon)) {
        fixed->ApplyDesignerBehaviours(AddonBehaviourJson::Read(behaviours, addon.Id));
    }
}

std::shared_ptr<Addon> ReadTemplate(const json& entry) {
    if (!entry.is_object() || StringMember(entry, "Id").empty()) {
        platform::Log::Error("An add-on template without an Id is left out of the catalogue.");
        return nullptr;
    }
    const std::string kind = StringMember(entry, "Kind");
    std::shared_ptr<Addon> addon = AddonKinds::Create(kind);
    if (addon == nullptr) {
        platform::Log::Error("The Addon " + StringMember(entry, "Id") + " names the unknown kind \"" + kind +
                             "\"; it is left out of the catalogue.");
        return nullptr;
    }
    addon->Id = StringMember(entry, "Id");
    addon->Name = StringMember(entry, "Name");
    addon->Description = StringMember(entry, "Description");
    addon->Icon = StringMember(entry, "Icon");
    const auto rarity = entry.find("Rarity");
    // The type is tested before get and the range before the cast. There is no fallback to Common:
    // a missing rarity, 4 or 1.0 drops the template.
    if (rarity == entry.end() || !rarity->is_number_integer() || rarity->get<int>() < 0 || rarity->get<int>() > 3) {
        platform::Log::Error("The Addon " + addon->Id + " has no Rarity of 0 to 3; it is left out of the catalogue.");
        return nullptr;
    }
    addon->Rarity = static_cast<AddonRarity>(rarity->get<int>());
    const auto unique = entry.find("Unique");
    addon->Unique = unique != entry.end() && unique->is_boolean() && unique->get<bool>();
    // Comes after the Id is set, because the warnings raised while reading behaviours name it.
    if (const auto behaviours = entry.find("Behaviours"); behaviours != entry.end()) {
        ReadBehaviours(*addon, *behaviours);
    }
    return addon;
}

}  // namespace

AddonCatalogue AddonCatalogue::FromJson(const json& data) {
    AddonCatalogue catalogue;
    const auto addons = data.is_object() ? data.find("addons") : data.end();
    if (addons == data.end() || !addons->is_array()) {
        platform::Log::Error("The add-on catalogue has no \"addons\" list.");
        return catalogue;
    }
    for (const json& entry : *addons) {
        if (auto addon = ReadTemplate(entry)) {
            catalogue.AvailableAddons.push_back(std::move(addon));
        }
    }
    if (const auto first = data.find("firstAddonReplacements"); first != data.end() && first->is_array()) {
        for (const json& id : *first) {
            // Looks among the templates accepted above, so this loop has to follow theirs. An id
            // that is not found leaves no gap: four ids with one unknown give three entries, and
            // CreateRandomAddonWithRarity then passes the list over.
            const Addon* found = id.is_string() ? catalogue.FindTemplate(id.get<std::string>()) : nullptr;
            if (found == nullptr) {
                platform::Log::Error("A first add-on names no template of the catalogue.");
                continue;
            }
            catalogue.FirstAddonReplacements.push_back(found->CopyTemplate());
        }
    }
    catalogue.CheckCatalogue();
    return catalogue;
}

void AddonCatalogue::CheckCatalogue() const {
    for (const auto& addon : AvailableAddons) {
        for (const auto& behaviour : addon->GetBehaviours()) {
            if (behaviour == nullptr) {
                platform::Log::Error("A behaviour of the Addon " + addon->Name +
                                     " is null. Its record type may lack its entry in the behaviour table.");
            }
        }
        ThrowErrorOnDuplicateId(*addon);
    }
}

void AddonCatalogue::ThrowErrorOnDuplicateId(const Addon& addon) const {
    for (const auto& other : AvailableAddons) {
        // Only the add-on itself is excluded, by address, so a full check logs a clashing pair
        // twice, once from each side.
        if (other.get() != &addon && other->Id == addon.Id) {
            platform::Log::Error("The Addon " + other->Name + " and " + addon.Name + " use the same Id (" + addon.Id + ")");
        }
    }
}

std::shared_ptr<Addon> AddonCatalogue::CreateRandomAddonWithRarity(AddonRarity rarity,
                                                                   engine::IRandomSource& random) const {
    const auto number = static_cast<std::size_t>(rarity);
    // Fewer than four first templates cannot serve every rarity: such a catalogue draws as usual.
    if (!AddonGlobals::HasUserEverCreatedAddon() && FirstAddonReplacements.size() >= 4) {
        // Set before returning, so later calls go on to the random draw. The rarity's number picks
        // the entry, for example 2 for Epic; the template's own Rarity and the Unique rule are not
        // consulted here.
        AddonGlobals::SetHasUserEverCreatedAddon(true);
        return FirstAddonReplacements[number]->CopyTemplate();
    }
    std::vector<const Addon*> candidates;
    for (const auto& addon : AvailableAddons) {
        if (addon->Rarity == rarity && !AddonsHolder::DoesUniqueAddonAlreadyExist(*addon)) {
            candidates.push_back(addon.get());
        }
    }
    if (candidates.empty()) {
        platform::Log::Error("No Addon of the rarity " + std::to_string(number) + " can be created: none is left.");
        return nullptr;
    }
    // The result is used directly as an index, so with three candidates it must lie in 0 to 2. The
    // empty case has already returned.
    const int pick = random.Range(0, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(pick)]->CopyTemplate();
}

std::shared_ptr<Addon> AddonCatalogue::CreateAddonFromSerializedData(const SerializedAddon& entry,
                                                                     GeneratorManager* miners) const {
    const Addon* found = FindTemplate(entry.AddonId);
    if (found == nullptr) {
        platform::Log::Error("The passed Addon ID \"" + entry.AddonId +
                             "\" can not be found in the available addons. Check the AddonsFactory SceneObject.");
        return nullptr;
    }
    std::shared_ptr<Addon> copy = found->CopyTemplate();
    if (entry.GeneratorId == 0 || miners == nullptr) {
        return copy;
    }
    const auto& generators = miners->generators();
    // Stored ids are one higher than list positions: 3 means generators[2]. A negative id, or one
    // past the end of the list, leaves the copy on no miner, but it is still returned.
    const auto index = static_cast<std::size_t>(entry.GeneratorId - 1);
    if (entry.GeneratorId > 0 && index < generators.size()) {
        // This takes off whatever the miner held, so when two entries name the same miner the
        // later one keeps it.
        copy->SetGenerator(*generators[index]);
    }
    return copy;
}

const Addon* AddonCatalogue::FindTemplate(const std::string& id) const {
    // With a shared Id the earlier template wins.
    for (const auto& addon : AvailableAddons) {
        if (addon->Id == id) return addon.get();
    }
    return nullptr;
}
