/*
 * Pins down how perk flags in the preferences turn into counts, query answers and unlocked skins.
 * The keys are laid out by vehicle, four each, so key 4 * vehicle + perk belongs to a given perk,
 * and some tests set flags through that layout directly. A flag counts when it reads as exactly 1.
 * Skins build on the same flags: active perks decide the unlocked list, and the chosen skin is
 * kept as a position in that list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "traffic/VehiclePerks.h"

namespace {

using platform::PlayerPrefs;

// The tests below rely on this order: Police starts at 0, Tank at 4 and Roadtrain at 16, so its
// perk 3 is key 19. Two equal keys would make two perks share one flag.
TEST(VehiclePerks, TwentyDistinctKeysFourPerVehicleInVehicleOrder) {
    const auto& ids = VehiclePerks::AllVehiclePerkIds();
    EXPECT_EQ(VehiclePerks::AllPerksCount(), 20);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 20u);
    EXPECT_EQ(std::string(ids[0]), "VEHICLE_PERK_POLICE_NEIGHBORHOOD_PATROLE");
    EXPECT_EQ(std::string(ids[4]), "VEHICLE_PERK_TANK_CALL_OF_DUTY");
    EXPECT_EQ(std::string(ids[19]), "VEHICLE_PERK_ROAD_TRAIN_HEAVY_LIFTING");
}

TEST(VehiclePerks, OnlyFlagsThatHoldOneCount) {
    testing_support::ScopedPreferenceStore store;
    const auto& ids = VehiclePerks::AllVehiclePerkIds();
    EXPECT_EQ(VehiclePerks::ActivePerksCount(), 0);
    PlayerPrefs::SetInt(ids[0], 1);
    PlayerPrefs::SetInt(ids[7], 1);
    PlayerPrefs::SetInt(ids[8], 2);   // damaged, not a set flag
    PlayerPrefs::SetString(ids[9], "1");   // another kind reads through its text
    PlayerPrefs::SetString(ids[10], "on");  // and reads 0 when that is no number
    // Keys 0, 7 and 9 count: the text "1" reads as 1, while the 2 and the text "on" do not.
    EXPECT_EQ(VehiclePerks::ActivePerksCount(), 3);
}

TEST(VehiclePerks, AVehicleIsFullyPerkedWithAllFourOfItsOwnFlags) {
    testing_support::ScopedPreferenceStore store;
    const auto& ids = VehiclePerks::AllVehiclePerkIds();
    // Keys 8 to 11 are Motorbike's, as 2 * 4 = 8. Three of the four are not enough.
    for (int i = 8; i < 11; ++i) PlayerPrefs::SetInt(ids[static_cast<std::size_t>(i)], 1);
    EXPECT_FALSE(VehiclePerks::IsVehicleFullyPerked(VehicleID::Motorbike));
    PlayerPrefs::SetInt(ids[11], 1);
    EXPECT_TRUE(VehiclePerks::IsVehicleFullyPerked(VehicleID::Motorbike));
    EXPECT_FALSE(VehiclePerks::IsVehicleFullyPerked(VehicleID::Tank));
    EXPECT_FALSE(VehiclePerks::IsVehicleFullyPerked(static_cast<VehicleID>(7)));
}


// Adds perks and leaves the other flags alone. The vehicle must be known and the perks 0 to 3: an
// unknown vehicle has an empty key list, and the index is not checked.
void SetPerks(VehicleID vehicle, std::initializer_list<int> perks) {
    const std::vector<std::string> keys = VehiclePerks::GetVehiclePerks(vehicle);
    for (int perk : perks) PlayerPrefs::SetInt(keys[static_cast<std::size_t>(perk)], 1);
}

// The answers are doubles so that multipliers, amounts and yes-or-no queries fit one table: perk 0
// lifts a spawn rate multiplier from 1 to 3, Police perk 2 lifts the amount from 1 to 2, and the
// rest answer 1 or 0.
TEST(VehiclePerkQueries, EachQueryReadsItsOwnKeyAndAnswersWithAndWithout) {
    struct Case {
        VehicleID vehicle;
        int perk;
        std::function<double()> query;
        double with;
        double without;
    };
    const std::vector<Case> cases = {
        {VehicleID::Police, 0, [] { return VehiclePerks::PoliceCarSpawnRateMultiplier(); }, 3, 1},
        {VehicleID::Police, 1, [] { return VehiclePerks::IsPoliceCarConfiscatedGoodsPerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Police, 2, [] { return VehiclePerks::PoliceCarSpawnAmount(); }, 2, 1},
        {VehicleID::Police, 3, [] { return VehiclePerks::IsPoliceCarHeistPerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Tank, 0, [] { return VehiclePerks::TankSpawnRateMultiplier(); }, 3, 1},
        {VehicleID::Tank, 1, [] { return VehiclePerks::IsFirstTankOfDayPerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Tank, 2, [] { return VehiclePerks::IsTankTacticalDronePerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Tank, 3, [] { return VehiclePerks::IsTankArmoredVehiclePerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Motorbike, 0, [] { return VehiclePerks::BikeSpawnRateMultiplier(); }, 3, 1},
        {VehicleID::Motorbike, 1, [] { return VehiclePerks::IsBikeFreshPolishPerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Motorbike, 2, [] { return VehiclePerks::IsBikeRoadBuddiesPerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Motorbike, 3, [] { return VehiclePerks::IsBikeDiamondRimsPerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Icecream, 0, [] { return VehiclePerks::IceCreamTruckSpawnRateMultiplier(); }, 3, 1},
        {VehicleID::Icecream, 1, [] { return VehiclePerks::IsIceCreamTruckImprovedRecipePerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Icecream, 2, [] { return VehiclePerks::IsIceCreamTruckCherryOnTopPerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Icecream, 3, [] { return VehiclePerks::IsIceCreamTruckExtraScoopPerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Roadtrain, 0, [] { return VehiclePerks::RoadTrainSpawnRateMultiplier(); }, 3, 1},
        {VehicleID::Roadtrain, 1, [] { return VehiclePerks::IsRoadTrainWeHaveTheGoodsPerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Roadtrain, 2, [] { return VehiclePerks::IsRoadTrainETruckPerkActive() ? 1 : 0; }, 1, 0},
        {VehicleID::Roadtrain, 3, [] { return VehiclePerks::IsRoadTrainHeavyLiftingPerkActive() ? 1 : 0; }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VehicleIdName(c.vehicle)) + " perk " + std::to_string(c.perk));
        testing_support::ScopedPreferenceStore store;
        // Every other perk on: a query that read a neighbour's key would answer "with".
        for (const char* key : VehiclePerks::AllVehiclePerkIds()) PlayerPrefs::SetInt(key, 1);
        const std::string own = VehiclePerks::GetVehiclePerks(c.vehicle)[static_cast<std::size_t>(c.perk)];
        PlayerPrefs::SetInt(own, 0);
        EXPECT_EQ(c.query(), c.without);
        PlayerPrefs::SetInt(own, 1);
        EXPECT_EQ(c.query(), c.with);
        // A stored 2 is not a set flag, so the query must answer as if the perk were missing; a
        // query that tested for non-zero would fail here.
        PlayerPrefs::SetInt(own, 2);
        EXPECT_EQ(c.query(), c.without);
    }
}

TEST(VehiclePerkQueries, PolicePerksOneAndThreeGiveTheirListsAndSkins) {
    testing_support::ScopedPreferenceStore store;
    SetPerks(VehicleID::Police, {1, 3});
    // Three views of the same flags have to agree: active [1, 3], disabled [0, 2], and a bool list
    // that is true at positions 1 and 3.
    EXPECT_EQ(VehiclePerks::GetActivePerksForVehicle(VehicleID::Police), (std::vector<int>{1, 3}));
    EXPECT_EQ(VehiclePerks::GetDisabledPerks(VehicleID::Police), (std::vector<int>{0, 2}));
    EXPECT_EQ(VehiclePerks::GetVehiclePerksActive(VehicleID::Police), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(VehiclePerks::GetActivePerkCountForVehicle(VehicleID::Police), 2);
    // Skin 0 is there without a perk and perk n adds skin n + 1, so perks 1 and 3 give 0, 2 and 4.
    EXPECT_EQ(VehicleSkinPlayerPref::GetUnlockedSkinIds(VehicleID::Police), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(VehicleSkinPlayerPref::GetUnlockedSkinIds(VehicleID::Tank), (std::vector<int>{0}));
    EXPECT_TRUE(VehiclePerks::GetVehiclePerks(static_cast<VehicleID>(9)).empty());
    EXPECT_EQ(VehiclePerks::ActivePerksCount(), 2);
    VehiclePerks::ResetAllPerks();
    EXPECT_EQ(VehiclePerks::ActivePerksCount(), 0);
}

TEST(VehicleSkins, ChosenSkinByPositionAndTheRepairOfPositionsOutsideTheList) {
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    SetPerks(VehicleID::Police, {1, 3});
    VehicleSkinPlayerPref::SetSkin(VehicleID::Police, 4);
    // The choice is stored as a position: skin 4 is third in [0, 2, 4], so the index is 2.
    EXPECT_EQ(VehicleSkinPlayerPref::GetIndex(VehicleID::Police), 2);
    EXPECT_EQ(VehicleSkinPlayerPref::GetSkin(VehicleID::Police), 4);
    EXPECT_FALSE(log.HasError());

    // A locked skin is refused and the choice stays.
    VehicleSkinPlayerPref::SetSkin(VehicleID::Police, 1);
    EXPECT_TRUE(log.Contains("The skin ID 1 is not an unlocked skin for Vehicle Police"));
    EXPECT_EQ(VehicleSkinPlayerPref::GetIndex(VehicleID::Police), 2);

    // Tank has no perks here, so its list is [0] and position 0 is the only valid one; 1 is just
    // past the end. GetSkin repairs the stored position itself, not just its answer, and logs the
    // old value.
    for (int stale : {3, 1, -1, -40}) {
        SCOPED_TRACE(stale);
        log.Clear();
        PlayerPrefs::SetInt(PlayerPrefKeys::VEHICLE_TANK_SKIN, stale);
        EXPECT_EQ(VehicleSkinPlayerPref::GetSkin(VehicleID::Tank), 0);
        EXPECT_TRUE(log.Contains("Skin Index was reset to 0 from " + std::to_string(stale)));
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::VEHICLE_TANK_SKIN), 0);
    }
}

}  // namespace
