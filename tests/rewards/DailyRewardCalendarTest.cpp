/*
 * Tests a thirty-tile reward calendar in which a stored day index picks the tile that can be
 * claimed. Collect() pays that tile through the host's callbacks, stores the index plus one,
 * saves, and closes the calendar until EnableDailyReward() opens it again, which is how the tests
 * move to the next day. Current() derives the title and tile states from the stored index and from
 * whether a reward is open. CalendarWorld records payments as text, so one comparison covers
 * channel, amount, level and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "rewards/DailyRewardCalendar.h"
#include "rewards/RewardManager.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"

namespace {

using Keys = PlayerPrefKeys;
using platform::PlayerPrefs;
using State = DailyRewardCalendar::TileState;
using B = DailyRewardBoostType;

// Thirty tiles of 5 gems with a few prize kinds placed where the tests look.
std::vector<DailyRewardTile> Tiles() {
    // The vector index equals the stored day, so tiles[29] is day 30. Tiles with 0 gems must leave
    // no "gems" entry in the payment list, while tile 3 pays both gems and a boost.
    std::vector<DailyRewardTile> tiles(30, DailyRewardTile{5, B::noBoost, false});
    tiles[1] = {0, B::boostProd4, false};
    tiles[2] = {0, B::box1, false};
    tiles[3] = {10, B::boostGift4, true};
    tiles[4] = {0, B::boostTap4, false};
    tiles[29] = {0, B::boostProd5, false};
    return tiles;
}

// Every payment the calendar makes, in order, as text.
struct CalendarWorld {
    // The callbacks capture this, so the world must stay where it was built. The boost callbacks
    // read with at(), so a reward list with fewer than two values throws instead of reading past
    // its end. Enabling the reward last means a test starts with a tile to claim.
    CalendarWorld() {
        host.addGems = [this](int n) { paid.push_back("gems " + std::to_string(n)); };
        host.startGiftFiesta = [this](int n, int level) {
            paid.push_back("fiesta " + std::to_string(n) + " L" + std::to_string(level));
        };
        host.productionBoost = [this](const std::vector<int>& v, int level) {
            paid.push_back("gen " + std::to_string(v.at(0)) + "x" + std::to_string(v.at(1)) + " L" + std::to_string(level));
        };
        host.tapBoost = [this](const std::vector<int>& v, int level) {
            paid.push_back("tap " + std::to_string(v.at(0)) + "x" + std::to_string(v.at(1)) + " L" + std::to_string(level));
        };
        host.addLootbox = [this](Lootboxes::LootboxType t) { paid.push_back("box " + std::to_string(static_cast<int>(t))); };
        // What a save would write must already be in the store: the payout is not left for later.
        host.save = [this] { savedDay.push_back(PlayerPrefs::GetInt(Keys::dailyRewardCurrentDay)); };
        SaveGameManager::EnableDailyReward();
    }
    // Builds the expected text from the same reward table the calendar pays from, so the tests
    // check the channel and level and do not break when amounts are retuned.
    static std::string Gen(int level) {
        const auto v = RewardManager::CalcReward("GEN", level);
        return "gen " + std::to_string(v.at(0)) + "x" + std::to_string(v.at(1)) + " L" + std::to_string(level);
    }

    engine::Engine engine;
    testing_support::ScopedPreferenceStore store;
    DailyRewardHost host;
    std::vector<std::string> paid;
    std::vector<int> savedDay;
};

TEST(DailyRewardCalendarTest, FirstCollectionStoresOneAndShowsTileZeroClaimed) {
    CalendarWorld world;
    DailyRewardCalendar calendar(Tiles(), world.host);
    const auto before = calendar.Current();
    EXPECT_EQ(before.Title(), "DAY 1");
    EXPECT_EQ(before.tiles[0], State::Claimable);
    EXPECT_EQ(before.tiles[1], State::Future);

    const auto collected = calendar.Collect();
    ASSERT_TRUE(collected.has_value());
    EXPECT_EQ(collected->rewardDay, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::dailyRewardCurrentDay), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::dailyRewardDaysTotal), 1);
    EXPECT_EQ(world.paid, std::vector<std::string>{"gems 5"});
    EXPECT_EQ(world.savedDay, std::vector<int>{1}) << "paid and saved in the press itself";

    // The stored day is now 1, but with the reward closed the view goes by the tile just
    // collected, 1 - 1 = 0. Without that step back the title would jump to "DAY 2" at once.
    const auto after = calendar.Current();
    EXPECT_FALSE(after.rewardOpen);
    EXPECT_EQ(after.Title(), "DAY 1");
    EXPECT_EQ(after.tiles[0], State::Claimed);
    EXPECT_EQ(after.tiles[1], State::Future);
    EXPECT_FALSE(calendar.Collect().has_value()) << "one tile a day";
    EXPECT_EQ(world.paid.size(), 1u);
}

TEST(DailyRewardCalendarTest, AfterDayThirtyTheCalendarStartsAgain) {
    CalendarWorld world;
    PlayerPrefs::SetInt(Keys::dailyRewardCurrentDay, 29);
    PlayerPrefs::SetInt(Keys::dailyRewardDaysTotal, 29);
    DailyRewardCalendar calendar(Tiles(), world.host);
    EXPECT_EQ(calendar.Current().Title(), "DAY 30");
    ASSERT_TRUE(calendar.Collect().has_value());
    // The index is left at 30 instead of wrapping to 0 here. With the reward closed, 30 means
    // every tile is claimed, whereas 0 would show an almost empty calendar on the same evening.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::dailyRewardCurrentDay), 30);
    EXPECT_EQ(world.paid, (std::vector<std::string>{CalendarWorld::Gen(4), CalendarWorld::Gen(4)}))
        << "day 30 pays its own prize and the extra boost";

    const auto sameDay = calendar.Current();
    EXPECT_EQ(sameDay.Title(), "DAY 30");
    for (const State s : sameDay.tiles) EXPECT_EQ(s, State::Claimed);

    // Once a reward is open, the stored 30 is read as tile 0 and the next collection writes 1. The
    // total of days does not wrap: it goes 29, 30, 31.
    SaveGameManager::EnableDailyReward();  // the next day
    const auto nextDay = calendar.Current();
    EXPECT_EQ(nextDay.Title(), "DAY 1");
    EXPECT_EQ(nextDay.tiles[0], State::Claimable);
    EXPECT_EQ(nextDay.tiles[1], State::Future);
    ASSERT_EQ(calendar.Collect()->rewardDay, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::dailyRewardCurrentDay), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::dailyRewardDaysTotal), 31);
}

// The day is a stored index, so case 1 claims tiles[1]. The level is one below the number in the
// kind's name: boostProd4 pays at level 3, as boostProd5 pays at level 4 on day 30. The lootbox
// comes back in the result only for the box tile.
TEST(DailyRewardCalendarTest, EachPrizeKindPaysThroughItsOwnChannel) {
    struct Case {
        int day;
        std::vector<std::string> paid;
        bool box;
    };
    const auto fiesta = RewardManager::CalcReward("FIESTA", 3);
    const auto tap = RewardManager::CalcReward("TAP", 3);
    const Case cases[] = {
        {1, {CalendarWorld::Gen(3)}, false},
        {2, {"box 1"}, true},
        {3, {"gems 10", "fiesta " + std::to_string(fiesta.at(0)) + " L3"}, false},
        {4, {"tap " + std::to_string(tap.at(0)) + "x" + std::to_string(tap.at(1)) + " L3"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        CalendarWorld world;
        PlayerPrefs::SetInt(Keys::dailyRewardCurrentDay, c.day);
        DailyRewardCalendar calendar(Tiles(), world.host);
        const auto collected = calendar.Collect();
        ASSERT_TRUE(collected.has_value());
        EXPECT_EQ(world.paid, c.paid);
        EXPECT_EQ(collected->lootbox.has_value(), c.box);
    }
}

// Bad values restart at tile 0 instead of moving to the nearest end: 31 becomes 0, not 29. 30 is
// missing from the cases because it is the valid state after the last tile. The log names the key
// only when the value was changed, so 12 stays quiet.
TEST(DailyRewardCalendarTest, AStoredDayOutsideTheCalendarIsClamped) {
    struct Case {
        int stored;
        int claimable;
    };
    for (const Case c : {Case{-3, 0}, Case{31, 0}, Case{999, 0}, Case{12, 12}}) {
        SCOPED_TRACE(c.stored);
        CalendarWorld world;
        testing_support::LogCapture log;
        PlayerPrefs::SetInt(Keys::dailyRewardCurrentDay, c.stored);
        DailyRewardCalendar calendar(Tiles(), world.host);
        const auto view = calendar.Current();
        EXPECT_EQ(view.tiles[static_cast<std::size_t>(c.claimable)], State::Claimable);
        EXPECT_EQ(log.Contains("dailyRewardCurrentDay"), c.stored != c.claimable);
        ASSERT_TRUE(calendar.Collect().has_value());
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::dailyRewardCurrentDay), c.claimable + 1);
    }
}

// A closed reward normally shows the stored index minus one. With the index at 0 that would be -1,
// so the view has to stay on tile 0.
TEST(DailyRewardCalendarTest, ACollectedDayAtIndexZeroShowsTileZeroClaimed) {
    CalendarWorld world;
    SaveGameManager::DisableDailyReward();
    DailyRewardCalendar calendar(Tiles(), world.host);
    const auto view = calendar.Current();
    EXPECT_EQ(view.tiles[0], State::Claimed);
    EXPECT_EQ(view.Title(), "DAY 1");
}

}  // namespace
