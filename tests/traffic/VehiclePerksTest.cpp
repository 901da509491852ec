#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/PlayerPrefs.h"
#include "support/ScopedPreferenceStore.h"
#include "traffic/VehiclePerks.h"

namespace {

using platform::PlayerPrefs;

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
    EXPECT_EQ(VehiclePerks::ActivePerksCount(), 3);
}

TEST(VehiclePerks, AVehicleIsFullyPerkedWithAllFourOfItsOwnFlags) {
    testing_support::ScopedPreferenceStore store;
    const auto& ids = VehiclePerks::AllVehiclePerkIds();
    for (int i = 8; i < 11; ++i) PlayerPrefs::SetInt(ids[static_cast<std::size_t>(i)], 1);
    EXPECT_FALSE(VehiclePerks::IsVehicleFullyPerked(VehicleID::Motorbike));
    PlayerPrefs::SetInt(ids[11], 1);
    EXPECT_TRUE(VehiclePerks::IsVehicleFullyPerked(VehicleID::Motorbike));
    EXPECT_FALSE(VehiclePerks::IsVehicleFullyPerked(VehicleID::Tank));
    EXPECT_FALSE(VehiclePerks::IsVehicleFullyPerked(static_cast<VehicleID>(7)));
}

}  // namespace
