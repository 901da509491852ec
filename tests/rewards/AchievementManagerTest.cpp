/*
 * Follows achievements from progress to reached levels, from there to gem claims and banners, and
 * through saving and loading. A level is reached when progress meets its goal, and reached levels
 * are kept even if progress falls later. Claims pay the reached levels in order, and the first
 * unpaid level is remembered as an index, with -1 once everything is paid. The manager reads
 * stored values when it is built, so a test that needs saved data has to write it before the first
 * call that touches the manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneratorNames.h"
#include "core/PlayerPrefKeys.h"
#include "persistence/SaveGameManager.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "rewards/AchievementValues.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"
#include "support/RecordingScreens.h"

namespace {

using platform::PlayerPrefs;
using Keys = AchievementKeys;

// Writes one achievement through the save code, so the manager loads it as it would a real save.
// lastUnrewarded is the zero-based index of the first unpaid level, or -1 for all paid; highest is
// a count of levels, so 2 means that levels 0 and 1 were reached.
void Store(const std::string& id, double progress, int lastUnrewarded, int highest) {
    SaveGameManager::SaveAchievements({{id, SavedAchievement{progress, lastUnrewarded, highest}}});
}

// The economy with its boost manager (gems are paid through it), screens that record the
// banners, and the achievements built from whatever the test stored first.
class Achievements : public ::testing::Test {
protected:
    Achievements() {
        world.core.gameUI = screens;
        world.boosts();
    }
    // Stored values must be in place before a test first comes through here, directly or by way of
    // Get or ClaimAll.
    AchievementManager& manager() { return world.achievements(); }
    // The id must be in the table: GetAchievement returns null for an unknown one, and this would
    // dereference it.
    Achievement& Get(const char* id) { return *manager().GetAchievement(id); }
    int Gems() { return world.player().gems; }
    // Claims until nothing more is paid; the gems of each claim in order.
    std::vector<int> ClaimAll(const char* id) {
        std::vector<int> paid;
        // Eight tries are more than the five levels the longest achievements here have. A claim
        // that kept paying would show up as extra entries instead of looping forever.
        for (int i = 0; i < 8; ++i) {
            const int before = Gems();
            manager().ReceiveReward(id);
            if (Gems() == before) break;
            paid.push_back(Gems() - before);
        }
        return paid;
    }

    testing_support::EconomyWorld world;
    std::shared_ptr<testing_support::RecordingScreens> screens = std::make_shared<testing_support::RecordingScreens>();
};

TEST_F(Achievements, TheTableHoldsSeventySixInItsOrderWithTheMinersFirst) {
    const std::vector<Achievement>& table = manager().GetAchievementDict();
    ASSERT_EQ(table.size(), Keys::Count);
    const GeneratorNames names;
    for (int miner = 0; miner < GeneratorNames::Count; ++miner) {
        const Achievement& achievement = table[static_cast<std::size_t>(miner)];
        EXPECT_EQ(achievement.id, Keys::ForGenerator(miner));
        EXPECT_EQ(achievement.title, names.GetName(miner).achievmentName);
        EXPECT_EQ(achievement.desc2, names.GetName(miner).achievmentUnit);
        EXPECT_EQ(achievement.maxLevel, 5);
    }
    const std::vector<std::string> rest{
        Keys::TAP, Keys::TAP_UPGRADE, Keys::UNBOX_GIFTS, Keys::UNBOX_OFFERS, Keys::UNBOX_EVENTS, Keys::REACH_LVL,
        Keys::DOUBLE_OFFLINE, Keys::OWN_DOLLAR, Keys::COMPLETE_QUESTS, Keys::COLLECT_GEMS, Keys::OFFLINE_LEVEL,
        Keys::OFFLINE_PERCENTAGE, Keys::BUY_PRESTIGE_ITEMS, Keys::BUY_PRESTIGE_RESET, Keys::BUYER,
        Keys::CHANGE_CHARACTER, Keys::DESTROY_TANKS, Keys::TAP_BIKES, Keys::TAP_ICECREAM, Keys::TAP_POLICE,
        Keys::TAP_BIGTRUCK, Keys::LUCKY_SPIN, Keys::AD_BOOST, Keys::DAILY_BOOST, Keys::LIMITED_GAMEPLAY_MINER,
        Keys::LIMITED_GAMEPLAY_TAP, Keys::GEM_WIN_EVENT, Keys::TAPS_PER_SECOND, Keys::LEADERBOARD_VISITS,
        Keys::UNBOX_ADDONS, Keys::CRAFT_ADDONS, Keys::ADDON_BOOST_VALUE, Keys::OWN_ADDONS,
        Keys::UNBOX_LEGENDARY_ADDON};
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const Achievement& achievement = table[GeneratorNames::Count + i];
        EXPECT_EQ(achievement.id, rest[i]);
        // Each level needs its own goal; a shorter list would leave a level without one.
        EXPECT_EQ(achievement.achievementGoals.size(), static_cast<std::size_t>(achievement.maxLevel)) << achievement.id;
    }
}

TEST_F(Achievements, GoalsAndLevelCountsFollowTheTable) {
    struct Case {
        const char* id;
        int maxLevel;
        std::vector<double> goals;
    };
    for (const Case& c : {Case{Keys::TAP, 5, {10000, 50000, 100000, 500000, 1000000}},
                          Case{"GEN_17", 5, {10, 50, 100, 250, 500}},
                          Case{Keys::OWN_DOLLAR, 5, {1e6, 1e15, 1e24, 1e45, 1e57}},
                          Case{Keys::TAP_BIGTRUCK, 3, {30, 300, 1500}}, Case{Keys::AD_BOOST, 1, {10}},
                          Case{Keys::BUYER, 1, {1}}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Get(c.id).maxLevel, c.maxLevel);
        EXPECT_EQ(Get(c.id).achievementGoals, c.goals);
    }
    // An unknown id gets the same goals as a miner, but the manager has no achievement for it.
    EXPECT_EQ(AchievementValues::GetAchievementGoals("NOT_AN_ID"), (std::vector<double>{10, 50, 100, 250, 500}));
    EXPECT_EQ(manager().GetAchievement("NOT_AN_ID"), nullptr);
    manager().AddToAchievementProgress("NOT_AN_ID", 5);  // ignored, and no crash
}

TEST(AchievementTitles, TheLuckySpinTitleFollowsTheStoredGender) {
    for (const auto& [gender, title] : {std::pair{2, "LUCKY GIRL"}, std::pair{1, "LUCKY BOY"}, std::pair{0, "LUCKY BOY"}}) {
        // A fresh world for each gender, with the gender stored before the achievements are built,
        // because the title is expected to follow the stored value.
        testing_support::EconomyWorld world;
        PlayerPrefs::SetInt(PlayerPrefKeys::SelectedCharacterGender, gender);
        EXPECT_EQ(world.achievements().GetAchievement(Keys::LUCKY_SPIN)->title, title);
    }
}

TEST_F(Achievements, AGoalIsReachedAtItsValueNotJustBelow) {
    struct Case {
        double progress;
        int level;
    };
    // The goals are 10, 50, 100, 250 and 500, and the level is the number of goals met: 49 meets
    // one, 50 meets two. Progress past the last goal stays at level 5.
    for (const Case& c : {Case{0, 0}, Case{9.999, 0}, Case{10, 1}, Case{49, 1}, Case{50, 2}, Case{500, 5},
                          Case{1e9, 5}}) {
        SCOPED_TRACE(c.progress);
        Achievement fresh("GEN_3", 5, "t", "Own", "units");
        fresh.progress = c.progress;
        EXPECT_EQ(fresh.GetCurrentLevel(), c.level);
    }
    Achievement dollars(Keys::OWN_DOLLAR, 5, "BIG STASH", "Own", "Dollars");
    dollars.progress = 1e57;
    EXPECT_EQ(dollars.GetCurrentLevel(), 5);
    dollars.progress = 9.99e56;
    // Reached levels are kept, so the mark is cleared before lower progress is tried; the 5 from
    // above could otherwise remain. 9.99e56 misses the last goal of 1e57 but meets the fourth,
    // 1e45.
    dollars.highestUnlockedRewardLevel = -1;
    EXPECT_EQ(dollars.GetCurrentLevel(), 4);
}

TEST_F(Achievements, ClaimsPayOneToFourGemsByLevelAndNothingOnceAllArePaid) {
    struct Case {
        const char* id;
        double progress;
        std::vector<int> gems;
    };
    // The gems depend on how many levels an achievement has: five pay 1, 1, 2, 2, 4, three pay 1,
    // 2, 4, and a single level pays 3.
    for (const Case& c : {Case{Keys::TAP, 1e7, {1, 1, 2, 2, 4}}, Case{Keys::DAILY_BOOST, 12, {1, 2, 4}},
                          Case{Keys::BUYER, 1, {3}}, Case{Keys::AD_BOOST, 10, {3}}}) {
        SCOPED_TRACE(c.id);
        manager().SetAchievementProgress(c.id, c.progress, false);
        EXPECT_EQ(ClaimAll(c.id), c.gems);
        EXPECT_FALSE(Get(c.id).HasOpenRewards());
        EXPECT_EQ(Get(c.id).GetLastUnRewardedLevel(), -1);
    }
}

TEST_F(Achievements, ARepeatedClaimNeverPaysALevelNotReached) {
    // 50 meets the goals 10 and 50. The third claim finds level 2 with its goal of 100 not
    // reached, pays nothing and leaves the index there, so the description asks for 100.
    manager().SetAchievementProgress("GEN_2", 50, false);  // levels 0 and 1
    EXPECT_EQ(ClaimAll("GEN_2"), (std::vector<int>{1, 1}));
    EXPECT_EQ(Get("GEN_2").GetLastUnRewardedLevel(), 2);
    EXPECT_EQ(Get("GEN_2").GetDesc(), "Own 100 " + Get("GEN_2").desc2);

    const int before = Gems();
    manager().ReceiveReward(Keys::CHANGE_CHARACTER);  // nothing reached
    manager().ReceiveReward("NOT_AN_ID");
    EXPECT_EQ(Gems(), before);
}

TEST_F(Achievements, AMinerCountFallingToZeroKeepsItsStarsAndOpenRewards) {
    // 120 meets the goals 10, 50 and 100. Dropping to 0 must not take those three levels back, and
    // they can still be claimed for 1, 1 and 2 gems.
    manager().SetAchievementProgress("GEN_0", 120, false);
    manager().SetAchievementProgress("GEN_0", 0, false);
    EXPECT_EQ(Get("GEN_0").GetCurrentLevel(), 3);
    EXPECT_TRUE(Get("GEN_0").HasOpenRewards());
    EXPECT_EQ(ClaimAll("GEN_0"), (std::vector<int>{1, 1, 2}));
}

TEST_F(Achievements, DescriptionsNameTheNextGoalOrReadAsASentence) {
    EXPECT_EQ(Get(Keys::BUYER).GetDesc(), "Buy 100 Miners at once ");
    manager().SetAchievementProgress(Keys::BUYER, 1, false);
    ClaimAll(Keys::BUYER);
    EXPECT_EQ(Get(Keys::BUYER).GetDesc(), "Buy 100 Miners at once ");
    Get(Keys::BUYER).UpdateGemReward();
    EXPECT_EQ(Get(Keys::BUYER).gemReward, 3) << "a single level always offers 3";
    EXPECT_EQ(Get(Keys::AD_BOOST).GetDesc(), "Have an active Ad Boost of at least 10 hours");
    // The mask replaces just the closing part of the text. For this achievement that includes its
    // 10, which belongs to the wording, while the miner below still shows its goal and hides the
    // unit.
    EXPECT_EQ(Get(Keys::AD_BOOST).GetHiddenDesc(), "Have an active Ad Boost of at least ??????????");
    EXPECT_EQ(Get("GEN_5").GetHiddenDesc(), "Own 10 ??????????");
    manager().SetAchievementProgress(Keys::UNBOX_OFFERS, 500, false);
    ClaimAll(Keys::UNBOX_OFFERS);
    EXPECT_EQ(Get(Keys::UNBOX_OFFERS).GetDesc(), "Reply to 100 Messages") << "all paid: the last goal";
}

class SavedAchievements : public Achievements {};

TEST_F(SavedAchievements, TheSavedFirstUnpaidLevelMarksTheLevelsBeforeItPaid) {
    struct Case {
        int saved;
        std::vector<bool> paid;
    };
    // Progress 600 meets all five goals in each row, so the saved index alone makes the
    // difference: -1 marks every level paid, 2 marks levels 0 and 1, and 0 marks none. Claiming
    // GEN_2 then pays the remaining 2, 2 and 4.
    Store("GEN_1", 600, -1, 5);
    Store("GEN_2", 600, 2, 5);
    Store("GEN_3", 600, 0, 5);
    EXPECT_EQ(Get("GEN_1").rewardPaidforLevel, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(Get("GEN_2").rewardPaidforLevel, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(Get("GEN_3").rewardPaidforLevel, (std::vector<bool>(5, false)));
    EXPECT_FALSE(Get("GEN_1").HasOpenRewards());
    EXPECT_EQ(ClaimAll("GEN_2"), (std::vector<int>{2, 2, 4}));
    EXPECT_EQ(Get("GEN_4").highestUnlockedRewardLevel, 0) << "never saved reads as no star";
}

TEST_F(SavedAchievements, DamagedLevelsAreClampedAndABrokenProgressReadsZero) {
    // Has to exist before the first Get, since the messages about damaged values come while the
    // manager loads them.
    testing_support::LogCapture log;
    // Both numbers are past the five levels: the index 9 becomes -1, so nothing can be claimed,
    // and the count 40 is cut to 5.
    Store("GEN_1", 5, 9, 40);
    Store("GEN_2", 5, -7, -3);
    // Written as raw text under the progress key, which puts another kind of value where a number
    // is expected.
    PlayerPrefs::SetString("ACHIEVEMENT_GEN_3_PROGRESS", "NaN");
    // Infinite progress reads as 0, yet the count of 3 is clamped to this achievement's one level
    // and not dropped with the progress.
    Store(Keys::BUYER, std::numeric_limits<double>::infinity(), 3, 3);
    EXPECT_EQ(Get("GEN_1").GetLastUnRewardedLevel(), -1) << "9 is past the last level: all paid";
    EXPECT_EQ(Get("GEN_1").highestUnlockedRewardLevel, 5);
    EXPECT_EQ(Get("GEN_2").GetLastUnRewardedLevel(), -1);
    EXPECT_EQ(Get("GEN_2").highestUnlockedRewardLevel, 0) << "-3 clamps to -1, and the progress check raises it to none reached";
    EXPECT_EQ(Get("GEN_3").progress, 0);
    EXPECT_EQ(Get(Keys::BUYER).progress, 0);
    EXPECT_EQ(Get(Keys::BUYER).highestUnlockedRewardLevel, 1);
    EXPECT_TRUE(log.Contains("ACHIEVEMENT_GEN_1_HIGHEST_UNLOCKED"));
    EXPECT_TRUE(log.Contains("ACHIEVEMENT_GEN_3_PROGRESS"));
    EXPECT_EQ(ClaimAll(Keys::BUYER), std::vector<int>{}) << "a clamped single level is paid already";
}

TEST_F(SavedAchievements, ASavedTableLoadsBackAsItWas) {
    manager().SetAchievementProgress(Keys::TAP, 60000, false);
    ClaimAll(Keys::TAP);
    // One claim more than there are reached levels: 60000 meets two goals, and the index must stay
    // at 2 through the save.
    manager().ReceiveReward(Keys::TAP);
    std::map<std::string, SavedAchievement> table;
    for (const Achievement& a : manager().GetAchievementDict()) {
        table[a.id] = SavedAchievement{a.progress, a.GetLastUnRewardedLevel(), a.highestUnlockedRewardLevel};
    }
    SaveGameManager::SaveAchievements(table);
    // A second manager, built from the stored values alone and independent of the one in the
    // world.
    AchievementManager reloaded;
    const Achievement& tap = *reloaded.GetAchievement(Keys::TAP);
    EXPECT_EQ(tap.progress, 60000);
    EXPECT_EQ(tap.GetLastUnRewardedLevel(), 2);
    EXPECT_EQ(tap.highestUnlockedRewardLevel, 2);
}

TEST_F(Achievements, EachLevelShowsOneBannerPerRunAndNoneForLevelsOpenAtLoad) {
    // 60 meets the goals 10 and 50, so both levels are reached already and progress of 61 opens
    // nothing new.
    Store("GEN_9", 60, 0, 2);  // two levels open when the game loads
    manager();
    manager().AddToAchievementProgress("GEN_9", 1);
    EXPECT_TRUE(screens->achievementBanners.empty());

    // 100 meets the third goal and shows a banner. 120 and 121 are still within level 3, so
    // neither they nor the older unclaimed levels add another.
    manager().SetAchievementProgress("GEN_9", 100, false);  // level 3 while 1 and 2 are unclaimed
    manager().SetAchievementProgress("GEN_9", 120, false);
    manager().AddToAchievementProgress("GEN_9", 1);
    ASSERT_EQ(screens->achievementBanners.size(), 1u);
    EXPECT_EQ(screens->achievementBanners[0].title, Get("GEN_9").title);
    EXPECT_EQ(screens->achievementBanners[0].level, 3);
    EXPECT_EQ(screens->achievementBanners[0].maxLevel, 5);
    EXPECT_EQ(screens->achievementBanners[0].id, "GEN_9");
    EXPECT_EQ(screens->achievementBadgeUpdates, 1);

    ClaimAll("GEN_9");
    // The level stays at 3 while progress is 0, so the climb back to 250 announces level 4 alone,
    // and setting 250 again announces nothing.
    manager().SetAchievementProgress("GEN_9", 0, false);
    manager().SetAchievementProgress("GEN_9", 250, false);
    manager().SetAchievementProgress("GEN_9", 250, false);
    ASSERT_EQ(screens->achievementBanners.size(), 2u);
    EXPECT_EQ(screens->achievementBanners[1].level, 4);
}

TEST_F(Achievements, SavesHandOverAllAchievementsOnceAndThenOnlyWhatChanged) {
    // The first call hands over the whole table, changed or not, and clears the marks, so a second
    // call straight after it is empty.
    EXPECT_EQ(manager().TakeChangedForSave().size(), Keys::Count);
    EXPECT_TRUE(manager().TakeChangedForSave().empty());
    manager().AddToAchievementProgress(Keys::TAP, 3);
    manager().SetAchievementProgress(Keys::BUYER, 1, false);
    // The claim changes the paid state of an achievement already marked by its progress; it still
    // appears once in the map.
    manager().ReceiveReward(Keys::BUYER);
    const std::map<std::string, SavedAchievement> changed = manager().TakeChangedForSave();
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed.at(Keys::TAP).progress, 3);
    EXPECT_EQ(changed.at(Keys::BUYER).lastUnrewardedLevel, -1);
    EXPECT_EQ(changed.at(Keys::BUYER).highestUnlockedRewardLevel, 1);
    manager().SetAchievementProgress(Keys::TAP, 3, false);  // the same value again
    EXPECT_TRUE(manager().TakeChangedForSave().empty());
}

TEST_F(Achievements, StarsCountEveryReachedLevel) {
    manager().SetAchievementProgress(Keys::TAP, 50000, false);
    manager().SetAchievementProgress(Keys::BUYER, 1, false);
    manager().SetAchievementProgress("GEN_0", 10, false);
    // Two levels for 50000 taps, one for the single-level achievement and one for 10 miners make
    // 4, with nothing claimed.
    EXPECT_EQ(manager().CountStars(), 4);
}

}  // namespace
