#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Sprite.h"
#include "traffic/VehiclePerks.h"

// One perk's texts: its name, its description, the name of the look it unlocks and a reaction
// label no screen shows.
struct VehicleUpgradeValue {
    VehicleUpgradeValue(std::string name, std::string info, std::string skinName, std::string reaction)
        : percName(std::move(name)), percInfo(std::move(info)), vehicleName(std::move(skinName)),
          vehicleReaction(std::move(reaction)) {}
    std::string percName;
    std::string percInfo;
    std::string vehicleName;
    std::string vehicleReaction;
};

// A reward icon a vehicle can drop, by reward key and level.
struct VehicleLootIcon {
    std::string kind;  // "CASH", "TAP", "GEMS", "GEN"
    int level = 0;
    bool operator==(const VehicleLootIcon&) const = default;
};

// The screen hub's reward pictures by level, handed in so this component needs no screen.
struct RewardLevelSprites {
    std::vector<engine::ui::Sprite> cash, tap, gems, gen;
};

// Every text and picture the vehicle screens show about a special vehicle and its perks. The
// texts are one shared table; the pictures are lists set by the scene.
class VehicleUpgradeData : public engine::ComponentOf<VehicleUpgradeData> {
public:
    using Sprites = std::vector<engine::ui::Sprite>;
    using PerkFlags = std::array<bool, VehiclePerks::PerksPerVehicle>;

    Sprites iconsPolice, iconsTank, iconsMotorbike, iconsIcecream, iconsRoadtrain;
    engine::ui::Sprite iconEmpty;
    Sprites vehicleImagesPolice, vehicleImagesTank, vehicleImagesMotorbike, vehicleImagesIcecream,
        vehicleImagesRoadtrain;
    Sprites policeAnimImages, tankAnimImages, motorbikeAnimImages, icecreamAnimImages, roadtrainAnimImages;
    Sprites characterImages_m, characterImages_w;

    static const std::array<VehicleUpgradeValue, 4>* UpgradeInfo(VehicleID vehicle);

    static std::string GetVehicleName(VehicleID vehicle);
    static std::string GetVehicleInfo(VehicleID vehicle);
    static std::string GetUpgradeName(VehicleID vehicle, int perk);
    static std::string GetUpgradeText(VehicleID vehicle, int perk);
    // The name of the look the perk unlocks.
    static std::string GetVehicleName(VehicleID vehicle, int perk);
    static std::string GetVehicleReaction(VehicleID vehicle, int perk);
    static std::vector<VehicleLootIcon> GetLootIcons(VehicleID vehicle, const PerkFlags& perks);
    static engine::Color GetVehicleColor(VehicleID vehicle);

    engine::ui::Sprite GetUpgradeIcon(VehicleID vehicle, int perk) const;
    engine::ui::Sprite GetVehicleImage(VehicleID vehicle, int skinId) const;
    engine::ui::Sprite GetVehicleAnimSprite(VehicleID vehicle, int perk) const;
    engine::ui::Sprite GetCharacterSprite(VehicleID vehicle) const;
    static std::vector<engine::ui::Sprite> GetLootSprites(VehicleID vehicle, const PerkFlags& perks,
                                                          const RewardLevelSprites& levels);

private:
    const Sprites* Icons(VehicleID vehicle) const;
    const Sprites* VehicleImages(VehicleID vehicle) const;
    const Sprites* AnimImages(VehicleID vehicle) const;
};
