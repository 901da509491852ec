/*
 * Offers the player a few vehicle perks not yet owned, and keeps that offer and the price of a new
 * one in the player preferences. CurrentOffer reuses the stored offer while it parses to at least
 * one valid perk, and otherwise draws one with GetPerks and saves it through ToJson. Pick unlocks
 * the chosen perk and switches the vehicle to the matching skin.
 */
#include "traffic/VehiclePerkOffer.h"

#include <nlohmann/json.hpp>

#include "core/PlayerPrefKeys.h"
#include "engine/Random.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

using platform::PlayerPrefs;

// A vehicle with the perks it still lacks. The list is never empty while the entry is among the
// candidates, so a perk can always be drawn from it.
struct Candidate {
    VehicleID vehicle;
    std::vector<int> perks;
};

// The size must be at least 1, or there is no index to return.
int RandomIndex(std::size_t size) { return engine::Random::Range(0, static_cast<int>(size)); }

}  // namespace

std::vector<VehicleWithPerk> VehiclePerkOffer::GetPerks(int upToAmount) {
    std::vector<Candidate> candidates;
    for (VehicleID vehicle : {VehicleID::Icecream, VehicleID::Motorbike, VehicleID::Police, VehicleID::Roadtrain,
                              VehicleID::Tank}) {
        std::vector<int> missing = VehiclePerks::GetDisabledPerks(vehicle);
        if (!missing.empty()) candidates.push_back({vehicle, std::move(missing)});
    }
    std::vector<VehicleWithPerk> offer;
    // Draws the vehicle first and then one of its perks, so a vehicle lacking one perk is as
    // likely as one lacking three. The offer comes out shorter when the perks run out.
    for (int i = 0; i < upToAmount && !candidates.empty(); ++i) {
        const int pairIndex = RandomIndex(candidates.size());
        Candidate& pair = candidates[static_cast<std::size_t>(pairIndex)];
        const int perkIndex = RandomIndex(pair.perks.size());
        offer.push_back({pair.vehicle, pair.perks[static_cast<std::size_t>(perkIndex)]});
        // Taking the perk out prevents the same pair from being offered twice, though a vehicle
        // may return with another perk.
        pair.perks.erase(pair.perks.begin() + perkIndex);
        if (pair.perks.empty()) candidates.erase(candidates.begin() + pairIndex);
    }
    return offer;
}

std::string VehiclePerkOffer::ToJson(const std::vector<VehicleWithPerk>& offer) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const VehicleWithPerk& entry : offer) {
        nlohmann::ordered_json item;
        // The kind is stored as its number, so renumbering VehicleID would change the meaning of
        // offers already saved. Parse reads the same two keys.
        item["VehicleID"] = static_cast<int>(entry.vehicleId);
        item["Perk"] = entry.Perk;
        list.push_back(std::move(item));
    }
    return list.dump();
}

// None means the text is no JSON array. A readable array with bad entries still gives an offer,
// made of the entries that are left.
std::optional<std::vector<VehicleWithPerk>> VehiclePerkOffer::Parse(const std::string& stored) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value.
    const nlohmann::json list = nlohmann::json::parse(stored, nullptr, false);
    if (list.is_discarded() || !list.is_array()) return std::nullopt;
    std::vector<VehicleWithPerk> offer;
    bool dropped = false;
    for (const nlohmann::json& item : list) {
        const nlohmann::json* vehicle = item.is_object() && item.contains("VehicleID") ? &item["VehicleID"] : nullptr;
        const nlohmann::json* perk = item.is_object() && item.contains("Perk") ? &item["Perk"] : nullptr;
        // The order matters: presence and type are checked before get<int>() reads the numbers.
        if (vehicle == nullptr || perk == nullptr || !vehicle->is_number_integer() || !perk->is_number_integer() ||
            !IsKnownVehicleId(vehicle->get<int>()) || perk->get<int>() < 0 ||
            perk->get<int>() >= VehiclePerks::PerksPerVehicle) {
            dropped = true;
            continue;
        }
        offer.push_back({static_cast<VehicleID>(vehicle->get<int>()), perk->get<int>()});
    }
    if (dropped) {
        platform::Log::Warning(std::string(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN) +
                               ": an offered perk outside the vehicles' perks was left out");
    }
    return offer;
}

std::vector<VehicleWithPerk> VehiclePerkOffer::CurrentOffer() {
    const std::string stored = PlayerPrefs::GetString(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN);
    if (!stored.empty()) {
        std::optional<std::vector<VehicleWithPerk>> offer = Parse(stored);
        // A list with no usable entry counts as no offer, so a new one is drawn.
        if (offer && !offer->empty()) return *offer;
        if (!offer) {
            platform::Log::Warning(std::string(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN) +
                                   ": the stored perk offer does not parse; a new one is drawn");
        }
    }
    std::vector<VehicleWithPerk> offer = GetPerks(OfferSize);
    // Saved right after the draw, so asking again shows the same perks instead of rolling new
    // ones.
    PlayerPrefs::SetString(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN, offer.empty() ? std::string() : ToJson(offer));
    return offer;
}

void VehiclePerkOffer::Pick(const VehicleWithPerk& pick) {
    const std::vector<std::string> keys = VehiclePerks::GetVehiclePerks(pick.vehicleId);
    // An index outside the vehicle's perks changes nothing, neither the perk nor the skin.
    if (pick.Perk < 0 || pick.Perk >= static_cast<int>(keys.size())) return;
    PlayerPrefs::SetInt(keys[static_cast<std::size_t>(pick.Perk)], 1);
    PlayerPrefs::SetString(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN, "");
    // Perk indexes start at 0 and the skins they unlock at 1, so picking perk 2 shows skin 3.
    VehicleSkinPlayerPref::SetSkin(pick.vehicleId, pick.Perk + 1);
}

int VehiclePerkOffer::CurrentCost() {
    const int stored = PlayerPrefs::GetInt(PlayerPrefKeys::VEHICLE_RESKILL_COST);
    // The price lives on this device only, but a damaged value must not make it free or negative.
    if (stored < initialCost) {
        // Zero means no price has been stored yet, which is normal and gets no warning.
        if (stored != 0) {
            platform::Log::Warning(std::string(PlayerPrefKeys::VEHICLE_RESKILL_COST) +
                                   " holds a price below the first one; the first price is asked");
        }
        return initialCost;
    }
    return stored;
}

// Builds on the checked price, so the first increase stores initialCost + costIncrease, and a
// damaged value is replaced too.
void VehiclePerkOffer::IncreaseCost() { PlayerPrefs::SetInt(PlayerPrefKeys::VEHICLE_RESKILL_COST, CurrentCost() + costIncrease); }
