#pragma once

#include <optional>
#include <string>
#include <vector>

#include "traffic/VehiclePerks.h"

// One offered perk.
struct VehicleWithPerk {
    VehicleID vehicleId = VehicleID::Police;
    int Perk = 0;
    bool operator==(const VehicleWithPerk&) const = default;
};

// The perk offer of one prestige reset: up to three perks the player lacks, drawn once and
// kept in the store (it is synced with the cloud copy) until one is picked.
class VehiclePerkOffer {
public:
    static constexpr int OfferSize = 3;

    // Every vehicle still missing a perk is equally likely on each draw, whatever the number of
    // its missing perks; no perk comes twice.
    static std::vector<VehicleWithPerk> GetPerks(int upToAmount);

    // The stored offer, or a fresh draw that is stored at once. An empty stored list counts as
    // no offer (it would otherwise outlive a reskill with nothing to pick); entries outside the
    // five vehicles or four perks are dropped with a warning, and a text that does not parse is
    // drawn anew.
    static std::vector<VehicleWithPerk> CurrentOffer();
    static std::optional<std::vector<VehicleWithPerk>> Parse(const std::string& stored);
    static std::string ToJson(const std::vector<VehicleWithPerk>& offer);

    // Sets the flag, clears the stored offer and makes the unlocked look the chosen one.
    static void Pick(const VehicleWithPerk& pick);

    // The price of a reskill: 50 gems, 50 more for each one bought on this device.
    static constexpr int initialCost = 50;
    static constexpr int costIncrease = 50;
    static int CurrentCost();
    static void IncreaseCost();

    VehiclePerkOffer() = delete;
};
