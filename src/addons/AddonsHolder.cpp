/*
 * Keeps the player's add-ons in one static list and converts that list to and from the save
 * string. Loading splits the text with Deserialize, looks each entry up in the catalogue and hands
 * the result to AddAddon. If the factory does not exist yet, the raw text waits in unreadData_
 * until ReadPendingSave; meanwhile Serialize returns it as long as the list is empty. The miner of
 * an add-on is asked of the add-on itself, so the assigned and assignable lists are built anew on
 * each call.
 */
#include "addons/AddonsHolder.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

#include "addons/Addon.h"
#include "addons/AddonAchievements.h"
#include "addons/AddonFactory.h"
#include "addons/AddonGlobals.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "platform/Log.h"

engine::EngineStatic<AddonsHolder::AddonList> AddonsHolder::_currentAddons;
engine::EngineStatic<std::optional<std::string>> AddonsHolder::unreadData_;

namespace {

// Keeps empty pieces and returns at least one part, so callers may read parts[0] unchecked: "a:"
// gives "a" and "", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The stored miner number, or 0 (unassigned) for anything that cannot name a miner.
int ReadMinerNumber(const std::vector<std::string>& parts, const std::string& entry) {
    int number = 0;
    const std::string& text = parts.size() >= 2 ? parts[1] : std::string();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text, so "2x" is refused like an empty one. GeneratorCount
    // itself is allowed because the stored number is the miner id plus 1.
    if (parts.size() < 2 || error != std::errc() || end != text.data() + text.size() || number < 0 ||
        number > GeneratorManager::GeneratorCount) {
        platform::Log::Warning("ADDONS_DATA: the entry \"" + entry + "\" names no miner; the add-on stays unassigned.");
        return 0;
    }
    return number;
}

}  // namespace

void AddonsHolder::AddAddon(std::shared_ptr<Addon> addon) {
    if (addon == nullptr) return;
    _currentAddons->push_back(std::move(addon));
    // Runs after the push, so the new add-on is already in the list when the check starts.
    AddonAchievements::CheckDifferentAddonsOwnedAchievement();
}

void AddonsHolder::RemoveAddon(Addon& addon) {
    // The list may hold the last reference.
    const std::shared_ptr<Addon> keepAlive = addon.shared_from_this();
    addon.RemoveFromGenerator();
    // An add-on waiting for its miner that leaves the inventory (recycled, say) must not land
    // on a miner afterwards, where nothing would save it.
    if (AddonGlobals::CurrentAssignAddon.Get().get() == &addon) {
        AddonGlobals::CurrentAssignAddon.Get().reset();
    }
    std::erase_if(_currentAddons.Get(), [&addon](const auto& owned) { return owned.get() == &addon; });
}

void AddonsHolder::RemoveAllAddons() {
    // RemoveAddon erases from _currentAddons, which would invalidate the iterators of a loop over
    // that list, so the loop walks a copy.
    const AddonList snapshot = _currentAddons;
    for (const auto& addon : snapshot) {
        RemoveAddon(*addon);
    }
}

const AddonsHolder::AddonList& AddonsHolder::GetAllAddons() { return _currentAddons; }

AddonsHolder::AddonList AddonsHolder::GetAssignableAddons() {
    AddonList found;
    std::copy_if(_currentAddons->begin(), _currentAddons->end(), std::back_inserter(found),
                 [](const auto& addon) { return addon->GetGenerator() == nullptr; });
    return found;
}

AddonsHolder::AddonList AddonsHolder::GetAssignedAddons() {
    AddonList found;
    std::copy_if(_currentAddons->begin(), _currentAddons->end(), std::back_inserter(found),
                 [](const auto& addon) { return addon->GetGenerator() != nullptr; });
    return found;
}

std::shared_ptr<Addon> AddonsHolder::GetAssignedAddonForGenerator(const Generator& generator) {
    for (const auto& addon : GetAllAddons()) {
        if (addon->GetGenerator() == &generator) return addon;
    }
    return nullptr;
}

bool AddonsHolder::DoesUniqueAddonAlreadyExist(const Addon& addon) {
    // An add-on that is not Unique gives false even when owned. The search compares Ids rather
    // than addresses, so a catalogue template can be tested against the owned copies.
    if (!addon.Unique) return false;
    return std::any_of(_currentAddons->begin(), _currentAddons->end(),
                       [&addon](const auto& owned) { return owned->Id == addon.Id; });
}

std::string AddonsHolder::Serialize() {
    // Here the list is empty because the stored text could not be read yet; saving an empty string
    // would lose the player's add-ons.
    if (unreadData_.Get().has_value() && GetAllAddons().empty()) return *unreadData_.Get();
    std::string data;
    for (const auto& addon : GetAllAddons()) {
        if (!data.empty()) data += ";";
        data += addon->Serialize();
    }
    return data;
}

std::vector<SerializedAddon> AddonsHolder::Deserialize(const std::string& data) {
    std::vector<SerializedAddon> entries;
    if (data.empty()) return entries;
    // "7:3;9" gives Id 7 with number 3 and Id 9 with number 0. The empty piece after a trailing
    // ";" is skipped with a warning.
    for (const std::string& entry : Split(data, ';')) {
        const std::vector<std::string> parts = Split(entry, ':');
        if (parts[0].empty()) {
            platform::Log::Warning("ADDONS_DATA: the entry \"" + entry + "\" has no Id and is skipped.");
            continue;
        }
        entries.emplace_back(parts[0], ReadMinerNumber(parts, entry));
    }
    return entries;
}

void AddonsHolder::InitializeFromSave(const std::string& data) {
    AddonFactory* factory = AddonFactory::Instance.Get().Get();
    if (factory == nullptr) {
        // Without the catalogue nothing can be made yet: keep the stored text, so a save cannot
        // lose it, until the factory wakes.
        _currentAddons = AddonList{};
        unreadData_ = data;
        return;
    }
    GameCore* core = GameCore::instance.Get();
    InitializeFromSave(data, factory->Catalogue(), core != nullptr ? core->GetGeneratorManager() : nullptr);
}

void AddonsHolder::InitializeFromSave(const std::string& data, const AddonCatalogue& catalogue,
                                      GeneratorManager* miners) {
    _currentAddons = AddonList{};
    // Dropped before reading, so that Serialize does not return the old text if no entry yields an
    // add-on.
    unreadData_ = std::nullopt;
    for (const SerializedAddon& entry : Deserialize(data)) {
        const Addon* found = catalogue.FindTemplate(entry.AddonId);
        // AddAddon does not enforce the Unique rule, so a repeated entry is dropped here and the
        // first one wins. An Id without a template still goes to the catalogue; AddAddon ignores a
        // null result.
        if (found != nullptr && DoesUniqueAddonAlreadyExist(*found)) continue;
        AddAddon(catalogue.CreateAddonFromSerializedData(entry, miners));
    }
}

void AddonsHolder::ReadPendingSave() {
    if (!unreadData_.Get().has_value()) return;
    // A copy is needed: InitializeFromSave takes the text by reference and clears unreadData_
    // before parsing it. If there is still no factory, the same text is stored again.
    const std::string data = *unreadData_.Get();
    InitializeFromSave(data);
}

void AddonsHolder::UnassignAll() {
    for (const auto& addon : GetAssignedAddons()) addon->RemoveFromGenerator();
    if (!unreadData_.Get().has_value()) return;
    std::string result;
    std::istringstream entries(*unreadData_.Get());
    bool first = true;
    for (std::string entry; std::getline(entries, entry, ';');) {
        const std::size_t colon = entry.rfind(':');
        // "7:3;9" becomes "7:0;9": an entry without a colon already reads as unassigned.
        if (colon != std::string::npos) entry = entry.substr(0, colon) + ":0";
        result += (first ? "" : ";") + entry;
        first = false;
    }
    unreadData_ = result;
}
