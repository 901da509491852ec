/*
 * Checks the perk offer from the draw to the pick, and then the reskill price. Scripted random
 * numbers go in as pairs, a vehicle position and then a position among that vehicle's missing
 * perks, so the expected cards can be worked out by hand. CurrentOffer draws from the same script,
 * keeps the result in the preferences and reads it back until Pick clears it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "platform/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScriptedRandom.h"
#include "traffic/VehiclePerkOffer.h"

namespace {

using platform::PlayerPrefs;

// Turns on every flag first and then clears the listed ones, so a second call in one test forgets
// what the first left missing.
void SetAllPerksBut(const std::vector<VehicleWithPerk>& missing) {
    for (const char* key : VehiclePerks::AllVehiclePerkIds()) PlayerPrefs::SetInt(key, 1);
    for (const VehicleWithPerk& m : missing) {
        PlayerPrefs::SetInt(VehiclePerks::GetVehiclePerks(m.vehicleId)[static_cast<std::size_t>(m.Perk)], 0);
    }
}

std::string Stored() { return PlayerPrefs::GetString(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN); }

struct OfferWorld {
    engine::Engine engine;
    testing_support::ScopedPreferenceStore store;
    testing_support::ScopedRandom random;
};

TEST(VehiclePerkDraw, VehiclesAreDrawnEquallyAndNoPerkComesTwice) {
    OfferWorld w;
    // Fresh player: candidates Icecream, Motorbike, Police, Roadtrain, Tank. Draw pair 2 (Police)
    // perk 3, then pair 2 again (Police, now [0, 1, 2]) perk 0, then pair 4 (Tank) perk 1.
    w.random->PushInts({2, 3, 2, 0, 4, 1});
    const std::vector<VehicleWithPerk> offer = VehiclePerkOffer::GetPerks(3);
    EXPECT_EQ(offer, (std::vector<VehicleWithPerk>{{VehicleID::Police, 3}, {VehicleID::Police, 0}, {VehicleID::Tank, 1}}));
    // Five vehicles each time: the vehicle is drawn first, whatever its number of missing perks.
    EXPECT_EQ(w.random->IntCalls()[0].maxExclusive, 5);
    // Calls alternate between vehicle and perk: call 1 chooses among Police's four missing perks,
    // call 3 among the three left after perk 3 was taken.
    EXPECT_EQ(w.random->IntCalls()[1].maxExclusive, 4);
    EXPECT_EQ(w.random->IntCalls()[3].maxExclusive, 3);
}

TEST(VehiclePerkDraw, FewMissingPerksGiveFewCards) {
    OfferWorld w;
    SetAllPerksBut({{VehicleID::Tank, 2}});
    EXPECT_EQ(VehiclePerkOffer::GetPerks(3), (std::vector<VehicleWithPerk>{{VehicleID::Tank, 2}}));

    SetAllPerksBut({{VehicleID::Tank, 0}, {VehicleID::Police, 1}, {VehicleID::Icecream, 3}});
    // Candidates are Icecream, Police, Tank. Position 1 is Police, which drops out once its one
    // missing perk is drawn; position 1 is then Tank, and position 0 is Icecream.
    w.random->PushInts({1, 0, 1, 0, 0, 0});  // Police, then Tank, then Icecream
    EXPECT_EQ(VehiclePerkOffer::GetPerks(3), (std::vector<VehicleWithPerk>{
                                                 {VehicleID::Police, 1}, {VehicleID::Tank, 0}, {VehicleID::Icecream, 3}}));
    SetAllPerksBut({});
    EXPECT_TRUE(VehiclePerkOffer::GetPerks(3).empty());
}

TEST(VehiclePerkOfferStore, TheDrawnOfferIsStoredAndComesBackUntilAPick) {
    OfferWorld w;
    // Position 0 is Icecream with perk 1; its missing perks are then [0, 2, 3], giving 0, and [2,
    // 3], giving 2.
    w.random->PushInts({0, 1, 0, 0, 0, 0});
    const std::vector<VehicleWithPerk> first = VehiclePerkOffer::CurrentOffer();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(Stored(), R"([{"VehicleID":3,"Perk":1},{"VehicleID":3,"Perk":0},{"VehicleID":3,"Perk":2}])");
    // A fresh draw with these numbers would give Tank perks 3, 2 and 1, so an equal offer shows
    // that the stored one was read.
    w.random->PushInts({4, 3, 4, 2, 4, 1});
    EXPECT_EQ(VehiclePerkOffer::CurrentOffer(), first);

    VehiclePerkOffer::Pick(first[0]);
    EXPECT_TRUE(VehiclePerks::IsIceCreamTruckImprovedRecipePerkActive());
    EXPECT_EQ(Stored(), "");
    // Pick also puts on the skin that the perk unlocks: perk 1 goes with skin 2, as skin 0 needs
    // no perk.
    EXPECT_EQ(VehicleSkinPlayerPref::GetSkin(VehicleID::Icecream), 2);
    EXPECT_NE(VehiclePerkOffer::CurrentOffer(), first);
}

TEST(VehiclePerkOfferStore, AnEmptyOrDamagedStoredOfferIsDrawnAnew) {
    struct Case {
        const char* stored;
        std::vector<VehicleWithPerk> offer;
        bool warned;
    };
    // The draw answers Tank perk 3 once, then the lowest values.
    const std::vector<Case> cases = {
        {"[]", {{VehicleID::Tank, 3}, {VehicleID::Icecream, 0}, {VehicleID::Icecream, 1}}, false},
        {"{not json", {{VehicleID::Tank, 3}, {VehicleID::Icecream, 0}, {VehicleID::Icecream, 1}}, true},
        {R"([{"VehicleID":9,"Perk":1},{"VehicleID":2,"Perk":4},{"VehicleID":"2","Perk":1},{"VehicleID":1,"Perk":0}])",
         {{VehicleID::Tank, 0}}, true},
        {R"([{"VehicleID":-1,"Perk":0}])", {{VehicleID::Tank, 3}, {VehicleID::Icecream, 0}, {VehicleID::Icecream, 1}},
         true},
    };
    // In the third text the unknown vehicle 9, the perk 4 and the quoted "2" are dropped, and the
    // one valid entry stands without a draw to fill up the offer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        OfferWorld w;
        testing_support::LogCapture log;
        w.random->PushInts({4, 3});
        PlayerPrefs::SetString(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN, c.stored);
        EXPECT_EQ(VehiclePerkOffer::CurrentOffer(), c.offer);
        EXPECT_EQ(log.Contains(PlayerPrefKeys::VEHICLE_PRE_APPCLOSE_CHOSEN), c.warned);
    }
}

TEST(VehiclePerkOfferStore, NothingLeftToOfferStoresNothing) {
    OfferWorld w;
    SetAllPerksBut({});
    EXPECT_TRUE(VehiclePerkOffer::CurrentOffer().empty());
    EXPECT_EQ(Stored(), "");
    // After a reskill the next opening has perks to offer again.
    VehiclePerks::ResetAllPerks();
    EXPECT_EQ(VehiclePerkOffer::CurrentOffer().size(), 3u);
}

TEST(VehicleReskillPrice, FiftyThenFiftyMoreForEachReskill) {
    OfferWorld w;
    testing_support::LogCapture log;
    EXPECT_EQ(VehiclePerkOffer::CurrentCost(), 50);
    VehiclePerkOffer::IncreaseCost();
    EXPECT_EQ(VehiclePerkOffer::CurrentCost(), 100);
    VehiclePerkOffer::IncreaseCost();
    EXPECT_EQ(VehiclePerkOffer::CurrentCost(), 150);
    // Checked before the damaged price below, because the capture keeps collecting and that read
    // does log the key.
    EXPECT_FALSE(log.Contains(PlayerPrefKeys::VEHICLE_RESKILL_COST));
    // A damaged price never makes the reskill cheaper than the first one.
    PlayerPrefs::SetInt(PlayerPrefKeys::VEHICLE_RESKILL_COST, -200);
    EXPECT_EQ(VehiclePerkOffer::CurrentCost(), 50);
    EXPECT_TRUE(log.Contains(PlayerPrefKeys::VEHICLE_RESKILL_COST));
}

}  // namespace
