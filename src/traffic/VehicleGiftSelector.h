#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "rewards/GiftType.h"
#include "rewards/IGift.h"

class Vehicle;

// One row of a vehicle's gift table.
struct VehicleGift {
    GiftType giftType = GiftType::Cash;
    int GiftLevel = 0;
    float SpawnChance = 10;

    // A gems row makes cash once today's free gems are used up.
    std::shared_ptr<IGift> CreateGift() const;
};

// Draws a vehicle's gift from its table and keeps gems gifts within the day's free-gem cap.
class VehicleGiftSelector {
public:
    struct VehicleWithChance {
        VehicleGift gift;
        float Chance = 0;
    };

    explicit VehicleGiftSelector(engine::Ref<Vehicle> vehicle) : _vehicle(std::move(vehicle)) {}

    // None for an empty table.
    std::shared_ptr<IGift> SelectGift() const;
    std::vector<VehicleWithChance> CreateGiftsWithChances(float& total) const;
    // No other live vehicle of the group still carries its gift.
    bool IsLastVehicle() const;

    static void EnsureGiftDoesntExceedDailyFreeGems(std::shared_ptr<IGift>& gift);
    static bool WouldGemsExceedDailyFree(int dropAmount);
    static void CheckGemDropsAllowed(std::vector<VehicleGift>& table);
    // The highest level the reward table pays for this key.
    static int TopLevel(const std::string& key);

private:
    engine::Ref<Vehicle> _vehicle;
};
