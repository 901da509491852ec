/*
 * Checks how a vehicle's gift is chosen from its weighted table and how the day's collected gems
 * limit that choice. A test builds a fresh world, sets the table or the player's gem count, then
 * calls the selector's static checks, its draw, or the whole choice through the vehicle. Where a
 * table has several rows to pick from, the draw is scripted, so the expected row follows from the
 * weights alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCoreWorld.h"
#include "rewards/Gifts.h"
#include "support/ScriptedRandom.h"
#include "support/StreetWorld.h"
#include "traffic/VehicleGiftSelector.h"

namespace {

using testing_support::StreetWorld;
using testing_support::TestVehicle;

// A started core (for the day's free gems) and one vehicle template whose table a test sets.
struct GiftTableWorld {
    GiftTableWorld() : vehicle(nullptr) {
        world.StartedCore();
        vehicle = &street.AddTemplate("Truck", 30);
        selector.emplace(engine::Ref<Vehicle>(vehicle.Get()));
    }
    void CollectedToday(int gems) { world.player().dailyGems = gems; }

    // Members are built in this order, and the street needs the engine that this world brings up,
    // so the world has to stay first.
    core_test::GameCoreWorld world;
    StreetWorld street;
    engine::Ref<TestVehicle> vehicle;
    // Optional because it can only be made once the template exists, in the constructor's body.
    std::optional<VehicleGiftSelector> selector;
};

TEST(DailyGemCap, AGemsGiftIsCutToTheCapAndBecomesCashWhenNoLevelFits) {
    struct Case {
        int collected;
        int level;
        const char* key;
        int endLevel;
    };
    // A cap of 25; gems of 1, 3, 5, 25, 50 for levels 0 to 4.
    const std::vector<Case> cases = {
        {22, 3, "GEMS", 1}, {0, 3, "GEMS", 3}, {20, 4, "GEMS", 2}, {25, 2, "CASH", 2}, {25, 0, "CASH", 0},
    };
    // With 22 collected, 3 gems are left: level 3 (25 gems) falls to level 1 (3 gems), an exact
    // fit being allowed. With 20 collected, level 4 falls to level 2 (5 gems). At 25 even one gem
    // is too many, so the gift turns to cash and keeps its level.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.collected) + " collected, level " + std::to_string(c.level));
        GiftTableWorld w;
        w.CollectedToday(c.collected);
        std::shared_ptr<IGift> gift = std::make_shared<GiftGems>();
        gift->SetLevel(c.level);
        VehicleGiftSelector::EnsureGiftDoesntExceedDailyFreeGems(gift);
        EXPECT_EQ(gift->GetRewardType(), c.key);
        EXPECT_EQ(gift->GetLevel(), c.endLevel);
    }
}

TEST(DailyGemCap, GemRowsThatWouldPassTheCapLeaveTheTableInOrder) {
    GiftTableWorld w;
    w.CollectedToday(22);
    std::vector<VehicleGift> table = {
        {GiftType::Cash, 0, 10}, {GiftType::Gems, 3, 5}, {GiftType::Tap, 1, 3}, {GiftType::Gems, 1, 5}};
    VehicleGiftSelector::CheckGemDropsAllowed(table);
    // 22 + 25 passes the cap, so the level 3 row goes, while 22 + 3 just reaches it and stays. At
    // 25 collected that last gem row goes too.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1].giftType, GiftType::Tap);
    EXPECT_EQ(table[2].GiftLevel, 1);
    w.CollectedToday(25);
    VehicleGiftSelector::CheckGemDropsAllowed(table);
    EXPECT_EQ(table.size(), 2u);
}

TEST(GiftDraw, WeightsAtOrBelowZeroCountAsZeroAndAllZeroGivesTheFirstRow) {
    struct Case {
        const char* name;
        std::vector<VehicleGift> table;
        float draw;
        const char* key;
    };
    const std::vector<Case> cases = {
        {"all zero", {{GiftType::Gen, 0, 0}, {GiftType::Cash, 0, 0}}, 0.0f, "GEN"},
        {"negative shadows nothing", {{GiftType::Cash, 0, 5}, {GiftType::Gen, 0, -50}, {GiftType::Gems, 0, 5}}, 6.0f, "GEMS"},
        {"first band", {{GiftType::Cash, 0, 5}, {GiftType::Gems, 0, 5}}, 5.0f, "CASH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiftTableWorld w;
        w.vehicle->DropTable = c.table;
        testing_support::ScopedRandom random;
        // The pushed value is on the scale of the summed weights, not 0 to 1. With weights 5, -50
        // and 5, a draw of 6 is past the first band and lands in the gems band from 5 to 10; a
        // draw of exactly 5 still belongs to the first row.
        random->PushFloats({c.draw});
        std::shared_ptr<IGift> gift = w.selector->SelectGift();
        ASSERT_TRUE(gift);
        EXPECT_EQ(gift->GetRewardType(), c.key);
    }
}

TEST(GiftDraw, InAGroupATapRowPaysCashUnlessThisIsTheLastVehicleCarryingAGift) {
    GiftTableWorld w;
    TestVehicle& drone = w.street.AddTemplate("Drone", 0);
    w.vehicle->escorts = {{&drone, 1, 3.0f, true}};
    w.vehicle->DropTable = {{GiftType::Cash, 0, 10}, {GiftType::Tap, 1, 10}};
    w.vehicle->additionalVehicles = [&] { return std::vector<engine::Ref<Vehicle>>{&drone}; };
    w.street.templates->SetActive(true);

    float total = 0;
    auto rows = w.selector->CreateGiftsWithChances(total);
    EXPECT_EQ(rows[1].gift.giftType, GiftType::Cash);
    EXPECT_FLOAT_EQ(total, 20.0f);

    drone.CarriesGift = false;
    // The total goes in still holding 20 and comes out as 20, so the sum starts afresh on each
    // call.
    rows = w.selector->CreateGiftsWithChances(total);
    EXPECT_EQ(rows[1].gift.giftType, GiftType::Tap);
    EXPECT_FLOAT_EQ(total, 20.0f);  // one escort: the weight times one
    // The template's own row never changes.
    EXPECT_EQ(w.vehicle->DropTable[1].giftType, GiftType::Tap);
}

TEST(GiftDraw, TheFullChoiceMendsEmptyTablesLevelsPastTheTableAndFiestaCounts) {
    GiftTableWorld w;
    w.vehicle->Go();
    w.vehicle->DropTable.clear();
    std::shared_ptr<IGift> fallback = w.vehicle->SelectGift();
    EXPECT_EQ(fallback->GetRewardType(), "CASH");
    EXPECT_EQ(fallback->GetLevel(), 0);
    EXPECT_TRUE(w.world.log.Contains("Scene error"));

    struct Case {
        GiftType type;
        int level;
        int top;
    };
    // One row per table leaves the draw nothing to decide. Levels past the end are cut to the
    // highest one (cash 6 to 4, fiesta 5 to 3), and a level within range is kept.
    for (const Case& c : {Case{GiftType::Cash, 6, 4}, Case{GiftType::Fiesta, 5, 3}, Case{GiftType::Fiesta, 1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        w.vehicle->DropTable = {{c.type, c.level, 10}};
        std::shared_ptr<IGift> gift = w.vehicle->SelectGift();
        EXPECT_EQ(gift->GetLevel(), c.top);
        ASSERT_FALSE(gift->GetValues().empty());
        EXPECT_GT(gift->GetValues()[0], 0);
    }
}

}  // namespace
