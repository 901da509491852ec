/*
 * Supplies the texts, colours, loot icons and pictures for the special vehicles and their perks.
 * Texts come from fixed tables through one checked lookup, while pictures come from the
 * component's sprite lists through another. Both lookups answer an unknown vehicle or an index out
 * of range with an empty value instead of failing. Loot pictures take two steps: the perk flags
 * give reward kinds with levels, and these are then matched to the sprite lists handed in by the
 * caller.
 */
#include "traffic/VehicleUpgradeData.h"

#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

namespace {

using Table = std::array<VehicleUpgradeValue, 4>;

// The texts as the players know them, spellings included.
const Table upgradeInfoPolice{{
    {"Neighborhood Patrole", "Police Cars appear more often", "SUV", "Police Reaction 1"},
    {"Confiscated Goods", "Police Cars drop better loot", "Sports Car", "Police Reaction 2"},
    {"Need Backup", "Police Cars come in a group of two", "SWAT Car", "Police Reaction 3"},
    {"Crypto Heist", "Police Cars chase a getaway car with addional loot", "Racing Car", "Police Reaction 4"},
}};
// The row number is the perk index, so rows must stay in the order of the tank's keys in
// AllVehiclePerkIds.
const Table upgradeInfoTank{{
    {"Call of Duty", "Tanks appear more often", "Goliath Tank", "Tank Reaction 1"},
    {"Shooting for the Stars", "The first Tank a day drops a 4-Star Cash Boost", "Nerfed Tank", "Tank Reaction 2"},
    {"Tactical Drone", "Tanks are followed by a drone with addtional loot", "Wasteland Tank", "Tank Reaction 3"},
    {"Armored Vehicle", "Tanks have double the health but also double the loot", "A.I. Tank", "Tank Reaction 4"},
}};
// The bike keys start at entry 8 of the key table, so row 2, Road Buddies, describes flag 10.
const Table upgradeInfoMotorbike{{
    {"No Speedlimit", "Motorbikes appear more often", "Easy Rider", "Motorbike Reaction 1"},
    {"Fresh Polish", "Motorbikes drop better loot", "Daredevil", "Motorbike Reaction 2"},
    {"Road Buddies", "Motorbikes come in a group of two", "Spooky Rider", "Motorbike Reaction 3"},
    {"Diamond Rims", "Always drop Gems until the daily gem limit is reached", "Light Cycle", "Motorbike Reaction 4"},
}};
// The third text of a row names the look the perk unlocks, and that look has skin id row + 1:
// Peppermint Truck in row 1 is skin 2.
const Table upgradeInfoIcecream{{
    {"Love for Icescream", "Icecream Trucks appear more often", "Retro Truck", "Icecream Reaction 1"},
    {"Improved Recipe", "Icecream Trucks drop better loot", "Peppermint Truck", "Icecream Reaction 2"},
    {"Cherry on top", "Icecream Trucks have a chance to drop 4-Star Boosts", "Monster Icecream Truck",
     "Icecream Reaction 3"},
    {"Extra Scoop", "Icecream Trucks have more icecream and more loot", "Rainbow Truck", "Icecream Reaction 4"},
}};
// Like the tables above, this one holds std::string values built at program start, so the
// initialisers of globals in other source files must not read it.
const Table upgradeInfoRoadtrain{{
    {"Night Shifts", "Road Trains appear more often", "Cryptimus Prime", "Roadtrain Reaction 1"},
    {"We have the Goods", "Road Trains drop better loot", "Crypto Cola Truck", "Roadtrain Reaction 2"},
    {"E-Trucks", "Road Trains have a chance to drop Production Boosts", "Wasteland Truck", "Roadtrain Reaction 3"},
    {"Heavy Lifting", "Road Trains have two additional trailers to loot", "Hover Truck", "Roadtrain Reaction 4"},
}};

// The one range check behind the perk text getters. Null covers both an unknown vehicle and a perk
// outside 0 to 3.
const VehicleUpgradeValue* Value(VehicleID vehicle, int perk) {
    const Table* table = VehicleUpgradeData::UpgradeInfo(vehicle);
    if (table == nullptr || perk < 0 || perk >= static_cast<int>(table->size())) return nullptr;
    return &(*table)[static_cast<std::size_t>(perk)];
}

// The scene may fill a list with fewer sprites than there are perks or skins, so a missing one
// becomes an empty sprite instead of a read past the end.
engine::ui::Sprite At(const std::vector<engine::ui::Sprite>* list, int index) {
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) return {};
    return (*list)[static_cast<std::size_t>(index)];
}

// The keys must match the kinds GetLootIcons writes. An unmatched kind gives null, which At turns
// into an empty sprite.
const std::vector<engine::ui::Sprite>* LevelsOf(const RewardLevelSprites& levels, const std::string& kind) {
    if (kind == "CASH") return &levels.cash;
    if (kind == "TAP") return &levels.tap;
    if (kind == "GEMS") return &levels.gems;
    if (kind == "GEN") return &levels.gen;
    return nullptr;
}

}  // namespace

// The pointer refers to a table that lives as long as the program; the caller does not own it and
// must test it for null.
const Table* VehicleUpgradeData::UpgradeInfo(VehicleID vehicle) {
    switch (vehicle) {
        case VehicleID::Police: return &upgradeInfoPolice;
        case VehicleID::Tank: return &upgradeInfoTank;
        case VehicleID::Motorbike: return &upgradeInfoMotorbike;
        case VehicleID::Icecream: return &upgradeInfoIcecream;
        case VehicleID::Roadtrain: return &upgradeInfoRoadtrain;
    }
    return nullptr;
}

// Display text, not an identifier: Roadtrain reads "Road Train" with a space here but "Roadtrain"
// in VehicleIdName.
std::string VehicleUpgradeData::GetVehicleName(VehicleID vehicle) {
    switch (vehicle) {
        case VehicleID::Police: return "Police";
        case VehicleID::Tank: return "Tank";
        case VehicleID::Motorbike: return "Motorbike";
        case VehicleID::Icecream: return "Icecream";
        case VehicleID::Roadtrain: return "Road Train";
    }
    return {};
}

// The line breaks are part of the texts, so a changed wording needs its break placed by hand.
std::string VehicleUpgradeData::GetVehicleInfo(VehicleID vehicle) {
    switch (vehicle) {
        case VehicleID::Police: return "Always on duty. Be ready when\nyou hear the siren!";
        case VehicleID::Tank: return "Tough on the outside, lots of cash\non the inside!";
        case VehicleID::Motorbike: return "This guy tries to dodge your tap.\nWatch out!";
        case VehicleID::Icecream: return "Tap multiple times to get your\ndelicious loot!";
        case VehicleID::Roadtrain: return "A trainload of cash. Make sure to\nloot every trailer!";
    }
    return {};
}

std::string VehicleUpgradeData::GetUpgradeName(VehicleID vehicle, int perk) {
    const VehicleUpgradeValue* value = Value(vehicle, perk);
    return value != nullptr ? value->percName : std::string();
}

std::string VehicleUpgradeData::GetUpgradeText(VehicleID vehicle, int perk) {
    const VehicleUpgradeValue* value = Value(vehicle, perk);
    return value != nullptr ? value->percInfo : std::string();
}

// Despite the shared name this overload reads the perk row: Tank with perk 0 gives "Goliath Tank",
// while Tank alone gives "Tank".
std::string VehicleUpgradeData::GetVehicleName(VehicleID vehicle, int perk) {
    const VehicleUpgradeValue* value = Value(vehicle, perk);
    return value != nullptr ? value->vehicleName : std::string();
}

std::string VehicleUpgradeData::GetVehicleReaction(VehicleID vehicle, int perk) {
    const VehicleUpgradeValue* value = Value(vehicle, perk);
    return value != nullptr ? value->vehicleReaction : std::string();
}

// Works from the flags passed in and not from the store, so it can also answer for perks the
// player does not own. Flag 0 is not read, because the first perk of each vehicle changes its
// spawn rate and not its loot. An unknown vehicle gives an empty list.
std::vector<VehicleLootIcon> VehicleUpgradeData::GetLootIcons(VehicleID vehicle, const PerkFlags& perks) {
    const bool p1 = perks[1];
    const bool p2 = perks[2];
    const bool p3 = perks[3];
    // The better loot perk lifts the shared icons of police, motorbike and ice cream truck from
    // level 1 to level 2.
    const int common = p1 ? 2 : 1;
    std::vector<VehicleLootIcon> icons;
    switch (vehicle) {
        case VehicleID::Police:
            icons = {{"CASH", common}, {"TAP", common}, {"GEMS", common}};
            // The heist perk adds cash of level 2. With perk 1 the list already has that icon, so
            // it is added only without perk 1 to avoid showing it twice.
            if (!p1 && p3) icons.push_back({"CASH", 2});
            break;
        case VehicleID::Motorbike:
            icons = {{"CASH", common}, {"TAP", common}, {"GEMS", common}};
            break;
        case VehicleID::Icecream:
            icons = {{"CASH", common}, {"TAP", common}, {"GEMS", common}};
            // The level 3 icons are added to the normal ones. With perks 1 and 2 the list is cash,
            // tap and gems at level 2, then cash and tap at level 3.
            if (p2) {
                icons.push_back({"CASH", 3});
                icons.push_back({"TAP", 3});
            }
            break;
        case VehicleID::Tank:
            icons = {{"CASH", 2}};
            // The level 2 cash stays in the list; the perk adds a second, higher icon.
            if (p1) icons.push_back({"CASH", 3});
            break;
        case VehicleID::Roadtrain: {
            // The road train uses levels 0 and 1, one below the common pair. GEN is pushed before
            // GEMS so that gems stay last: perks 1 and 2 give cash, gen and gems, all at level 1.
            const int level = p1 ? 1 : 0;
            icons = {{"CASH", level}};
            if (p2) icons.push_back({"GEN", level});
            icons.push_back({"GEMS", level});
            break;
        }
    }
    return icons;
}

engine::Color VehicleUpgradeData::GetVehicleColor(VehicleID vehicle) {
    // Dividing by 255.0f keeps the fraction, so 31 becomes about 0.12; an integer division would
    // turn every channel below 255 into 0.
    auto rgb = [](int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
    switch (vehicle) {
        case VehicleID::Police: return rgb(31, 198, 255);
        case VehicleID::Tank: return rgb(155, 255, 0);
        case VehicleID::Motorbike: return rgb(255, 255, 0);
        case VehicleID::Icecream: return rgb(255, 75, 255);
        case VehicleID::Roadtrain: return rgb(255, 0, 0);
    }
    return engine::Color::White();
}

// The result points into this component and is valid only while the component lives. This list is
// indexed by perk.
const VehicleUpgradeData::Sprites* VehicleUpgradeData::Icons(VehicleID vehicle) const {
    switch (vehicle) {
        case VehicleID::Police: return &iconsPolice;
        case VehicleID::Tank: return &iconsTank;
        case VehicleID::Motorbike: return &iconsMotorbike;
        case VehicleID::Icecream: return &iconsIcecream;
        case VehicleID::Roadtrain: return &iconsRoadtrain;
    }
    return nullptr;
}

// Indexed by skin id and not by perk: entry 0 is the base look, and the look of perk k sits at k +
// 1.
const VehicleUpgradeData::Sprites* VehicleUpgradeData::VehicleImages(VehicleID vehicle) const {
    switch (vehicle) {
        case VehicleID::Police: return &vehicleImagesPolice;
        case VehicleID::Tank: return &vehicleImagesTank;
        case VehicleID::Motorbike: return &vehicleImagesMotorbike;
        case VehicleID::Icecream: return &vehicleImagesIcecream;
        case VehicleID::Roadtrain: return &vehicleImagesRoadtrain;
    }
    return nullptr;
}

const VehicleUpgradeData::Sprites* VehicleUpgradeData::AnimImages(VehicleID vehicle) const {
    switch (vehicle) {
        case VehicleID::Police: return &policeAnimImages;
        case VehicleID::Tank: return &tankAnimImages;
        case VehicleID::Motorbike: return &motorbikeAnimImages;
        case VehicleID::Icecream: return &icecreamAnimImages;
        case VehicleID::Roadtrain: return &roadtrainAnimImages;
    }
    return nullptr;
}

engine::ui::Sprite VehicleUpgradeData::GetUpgradeIcon(VehicleID vehicle, int perk) const { return At(Icons(vehicle), perk); }

engine::ui::Sprite VehicleUpgradeData::GetVehicleImage(VehicleID vehicle, int skinId) const {
    return At(VehicleImages(vehicle), skinId);
}

engine::ui::Sprite VehicleUpgradeData::GetVehicleAnimSprite(VehicleID vehicle, int perk) const {
    return At(AnimImages(vehicle), perk);
}

engine::ui::Sprite VehicleUpgradeData::GetCharacterSprite(VehicleID vehicle) const {
    // An unknown vehicle gets the first sprite of the m list, whatever the stored selection is.
    if (!IsKnownVehicleId(static_cast<int>(vehicle))) return At(&characterImages_m, 0);
    const bool female = platform::PlayerPrefs::GetInt(PlayerPrefKeys::SelectedCharacterGender) == 2;
    // The vehicle number is the index, so both character lists must be filled in enum order.
    return At(female ? &characterImages_w : &characterImages_m, static_cast<int>(vehicle));
}

// Keeps the order and length of GetLootIcons; a missing picture leaves an empty sprite in its
// place. A road train without perks gives cash[0] and then gems[0].
std::vector<engine::ui::Sprite> VehicleUpgradeData::GetLootSprites(VehicleID vehicle, const PerkFlags& perks,
                                                                   const RewardLevelSprites& levels) {
    std::vector<engine::ui::Sprite> sprites;
    for (const VehicleLootIcon& icon : GetLootIcons(vehicle, perks)) {
        sprites.push_back(At(LevelsOf(levels, icon.kind), icon.level));
    }
    return sprites;
}
