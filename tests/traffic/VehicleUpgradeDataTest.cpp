/*
 * Checks the lookups for vehicle texts, loot icons, colours and portraits. The static ones take a
 * vehicle id, some with a perk number or the four perk flags. The portrait and the upgrade icon
 * come from a component, so that test needs an engine and a game object. An id or perk out of
 * range gets an empty text, no icons or a fallback value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "support/ScopedPreferenceStore.h"
#include "traffic/VehicleUpgradeData.h"

namespace {

using Flags = VehicleUpgradeData::PerkFlags;

TEST(VehicleUpgradeTexts, NamesAndLinesAsThePlayersKnowThem) {
    // Texts are compared character by character, so a change of wording has to be made here and in
    // the lookup together.
    EXPECT_EQ(VehicleUpgradeData::GetVehicleName(VehicleID::Roadtrain), "Road Train");
    EXPECT_EQ(VehicleUpgradeData::GetVehicleReaction(VehicleID::Roadtrain, 0), "Roadtrain Reaction 1");
    EXPECT_EQ(VehicleUpgradeData::GetVehicleName(VehicleID::Tank, 3), "A.I. Tank");
    EXPECT_EQ(VehicleUpgradeData::GetUpgradeText(VehicleID::Police, 3), "Police Cars chase a getaway car with addional loot");
    EXPECT_EQ(VehicleUpgradeData::GetUpgradeName(VehicleID::Police, 0), "Neighborhood Patrole");
    EXPECT_EQ(VehicleUpgradeData::GetUpgradeName(VehicleID::Icecream, 0), "Love for Icescream");
    EXPECT_EQ(VehicleUpgradeData::GetUpgradeName(VehicleID::Roadtrain, 2), "E-Trucks");
    EXPECT_EQ(VehicleUpgradeData::GetVehicleInfo(VehicleID::Motorbike), "This guy tries to dodge your tap.\nWatch out!");
    // Outside the five, or past four perks: nothing rather than a neighbour's text.
    EXPECT_EQ(VehicleUpgradeData::GetVehicleName(static_cast<VehicleID>(5)), "");
    EXPECT_EQ(VehicleUpgradeData::GetUpgradeName(VehicleID::Tank, 4), "");
    EXPECT_EQ(VehicleUpgradeData::GetUpgradeText(VehicleID::Tank, -1), "");
    // Every perk has all four texts, and each reaction names its own perk number.
    for (int v = 0; v < VehiclePerks::VehicleCount; ++v) {
        for (int perk = 0; perk < VehiclePerks::PerksPerVehicle; ++perk) {
            const auto id = static_cast<VehicleID>(v);
            EXPECT_FALSE(VehicleUpgradeData::GetUpgradeName(id, perk).empty());
            EXPECT_FALSE(VehicleUpgradeData::GetUpgradeText(id, perk).empty());
            EXPECT_FALSE(VehicleUpgradeData::GetVehicleName(id, perk).empty());
            // '1' + perk is the digit one above the perk number: perk 0 ends in 1, as in
            // "Roadtrain Reaction 1", and perk 3 in 4.
            EXPECT_EQ(VehicleUpgradeData::GetVehicleReaction(id, perk).back(), static_cast<char>('1' + perk));
        }
    }
}

TEST(VehicleUpgradeTexts, LootIconsFollowThePerksThatChangeTheLoot) {
    struct Case {
        VehicleID vehicle;
        Flags perks;
        std::vector<VehicleLootIcon> icons;
    };
    const std::vector<Case> cases = {
        {VehicleID::Roadtrain, {false, false, false, false}, {{"CASH", 0}, {"GEMS", 0}}},
        {VehicleID::Roadtrain, {false, true, true, false}, {{"CASH", 1}, {"GEN", 1}, {"GEMS", 1}}},
        {VehicleID::Tank, {false, true, false, false}, {{"CASH", 2}, {"CASH", 3}}},
        {VehicleID::Tank, {true, false, true, true}, {{"CASH", 2}}},
        {VehicleID::Police, {false, false, false, true}, {{"CASH", 1}, {"TAP", 1}, {"GEMS", 1}, {"CASH", 2}}},
        {VehicleID::Police, {false, true, false, true}, {{"CASH", 2}, {"TAP", 2}, {"GEMS", 2}}},
        {VehicleID::Motorbike, {true, false, true, true}, {{"CASH", 1}, {"TAP", 1}, {"GEMS", 1}}},
        {VehicleID::Icecream, {false, false, true, false},
         {{"CASH", 1}, {"TAP", 1}, {"GEMS", 1}, {"CASH", 3}, {"TAP", 3}}},
        {static_cast<VehicleID>(7), {true, true, true, true}, {}},
    };
    // In the table, Tank's perk 1 adds a second CASH icon at level 3, while perks 0, 2 and 3
    // together show CASH 2 alone. Police perk 3 appends CASH 2 after the level 1 icons; with perk
    // 1 as well, the three icons are at level 2 and CASH 2 is listed once. An unknown vehicle gets
    // no icons even with all perks set.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.vehicle));
        EXPECT_EQ(VehicleUpgradeData::GetLootIcons(c.vehicle, c.perks), c.icons);
    }
    RewardLevelSprites levels;
    // The sprite ids carry list and position, so a wrong list or level shows up in the result:
    // {"GEN", 1} must give gen1.
    for (int level = 0; level < 5; ++level) {
        levels.cash.push_back({"cash" + std::to_string(level)});
        levels.gen.push_back({"gen" + std::to_string(level)});
        levels.gems.push_back({"gems" + std::to_string(level)});
        levels.tap.push_back({"tap" + std::to_string(level)});
    }
    EXPECT_EQ(VehicleUpgradeData::GetLootSprites(VehicleID::Roadtrain, {false, true, true, false}, levels),
              (std::vector<engine::ui::Sprite>{{"cash1"}, {"gen1"}, {"gems1"}}));
}

TEST(VehicleUpgradeTexts, ColoursAndThePortraitByTheStoredGender) {
    EXPECT_FLOAT_EQ(VehicleUpgradeData::GetVehicleColor(VehicleID::Icecream).g, 75 / 255.0f);
    EXPECT_FLOAT_EQ(VehicleUpgradeData::GetVehicleColor(VehicleID::Police).r, 31 / 255.0f);
    EXPECT_FLOAT_EQ(VehicleUpgradeData::GetVehicleColor(static_cast<VehicleID>(8)).b, 1.0f);

    engine::Engine engine;
    testing_support::ScopedPreferenceStore store;
    VehicleUpgradeData& data = engine::GameObject::Create("Data").AddComponent<VehicleUpgradeData>();
    for (int v = 0; v < 5; ++v) {
        data.characterImages_m.push_back({"m" + std::to_string(v)});
        data.characterImages_w.push_back({"w" + std::to_string(v)});
    }
    struct Case {
        int gender;
        const char* portrait;
    };
    // Of these values only gender 2 selects the w list; 1, 0 and 7 take the m list. Icecream is
    // vehicle 3, hence w3 and m3.
    for (const Case& c : std::vector<Case>{{2, "w3"}, {1, "m3"}, {0, "m3"}, {7, "m3"}}) {
        platform::PlayerPrefs::SetInt(PlayerPrefKeys::SelectedCharacterGender, c.gender);
        EXPECT_EQ(data.GetCharacterSprite(VehicleID::Icecream).id, c.portrait) << c.gender;
    }
    // The loop left gender 7 stored, so this reads the m list, and an unknown vehicle falls back
    // to its first portrait.
    EXPECT_EQ(data.GetCharacterSprite(static_cast<VehicleID>(12)).id, "m0");
    // No upgrade icons were assigned to the component, and the lookup answers with an empty
    // sprite.
    EXPECT_TRUE(data.GetUpgradeIcon(VehicleID::Tank, 2).Empty());
}

}  // namespace
