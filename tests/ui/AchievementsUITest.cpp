/*
 * Drives the achievements list, its info panel and the banner for a reached level in the shipped
 * scene. The tests set progress on the AchievementManager singleton, open the list through the UI
 * hub or the banner, and read texts, stars and visibility back by object path. Progress set before
 * the list opens decides which achievement is selected, so the order of those two steps matters.
 * Gems are compared with the player's data before and after a claim.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Scene1.h"
#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/GeneratorNames.h"
#include "core/IntroLogos.h"
#include "core/PlayerData.h"
#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRaycaster.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "support/AudioRecorder.h"
#include "support/EngineFrames.h"
#include "support/LogCapture.h"
#include "support/FinishedTutorial.h"
#include "support/ScopedPreferenceStore.h"
#include "support/UiDriver.h"
#include "ui/AchievementInfo.h"
#include "ui/AchievementUI.h"
#include "ui/AchievementsUI.h"
#include "ui/GameUIManager.h"

namespace {

using engine::GameObject;
using Keys = AchievementKeys;

constexpr const char* kPanel = "Canvas/TabLayer/FameScreen/AchievementsTab/AchievementsPanel/AchievementsList";

// The shipped scene with a started game; the achievements list as the player opens it.
class AchievementsTab : public ::testing::Test {
protected:
    // The tutorial is marked as finished before the scene loads, since it would otherwise cover
    // the list.
    AchievementsTab() {
        IntroLogos::wasShown = true;
        engine::ui::Screen::SetSize(540, 960);
        testing_support::FinishTutorial();
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        testing_support::RunSeconds(world, 1.0);
    }

    GameCore& core() { return *GameCore::instance; }
    GameUIManager& hub() { return *GameUIManager::Of(&core()); }
    AchievementsUI& tab() { return *hub().achUI; }
    AchievementManager& achievements() { return *AchievementManager::instance; }
    GameObject& Object(const std::string& path) {
        GameObject* found = engine::scene::ResolvePath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    std::string TextAt(const std::string& path) { return Object(path).GetComponent<engine::ui::Text>()->GetText(); }
    // Tiles are named after the achievement's id, so "GEN_5" is found as Tile_GEN_5.
    AchievementUI& Tile(const std::string& id) {
        return *Object(std::string(kPanel) + "/AchievementsTab/ScrollView/Content/Tile_" + id).GetComponent<AchievementUI>();
    }
    // Counts the stars whose fill is active along with all of its parents, so a fill inside a
    // hidden star row adds nothing.
    int FilledStars() {
        int filled = 0;
        for (int i = 0; i < 5; ++i) filled += Shown(std::string(kPanel) + "/InfoHolder/Stars/Star" + std::to_string(i) + "/Fill");
        return filled;
    }
    // Opens the list as the hub does for the player and gives it half a second to settle before
    // anything is read.
    void Open() {
        hub().ShowAchievements();
        testing_support::RunSeconds(world, 0.5);
    }
    // Builds paths into the info panel: Info("Title") ends in AchievementsList/InfoHolder/Title.
    std::string Info(const char* part) { return std::string(kPanel) + "/InfoHolder/" + part; }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::UiDriver ui{world};
};

// With no reward to claim, the selection stays on the tap achievement. It then shows progress
// towards the first level and the gem reward in place of the claim button.
TEST_F(AchievementsTab, OpeningWithoutAnOpenRewardKeepsTheTapAchievement) {
    Open();
    EXPECT_TRUE(tab().IsOpen());
    EXPECT_EQ(tab().actId, Keys::TAP);
    EXPECT_EQ(TextAt(Info("Title")), "TAP GOD");
    EXPECT_EQ(TextAt(Info("LevelProgress/ProgressText")), "0 / 10,000");
    EXPECT_FALSE(Shown(Info("ClaimButton")));
    EXPECT_TRUE(Shown(Info("GemReward")));
    EXPECT_EQ(TextAt(Info("GemReward/Amount")), "1");
    EXPECT_EQ(FilledStars(), 0);
    EXPECT_EQ(tab().achievementsUis.size(), Keys::Count) << "one tile per achievement";
}

TEST_F(AchievementsTab, AClaimPaysOnceAndLeavesTheSelectionOnTheClaimedTile) {
    // A progress of 1 completes this achievement's only level, which leaves one reward open before
    // the list is shown.
    achievements().SetAchievementProgress(Keys::BUYER, 1, false);
    Open();
    EXPECT_EQ(tab().actId, Keys::BUYER) << "the first open reward is selected";
    EXPECT_TRUE(Tile(Keys::BUYER).IsNewAchievementImageVisible());
    ASSERT_TRUE(Shown(Info("ClaimButton")));
    EXPECT_EQ(TextAt(Info("ClaimButton/Amount")), "3");
    // Read after opening and before the press, so the difference of 3 can only come from the
    // claim.
    const int gems = core().GetPlayerData()->gems;
    ASSERT_TRUE(ui.Press("ClaimButton"));
    ui.Frames(2);
    EXPECT_EQ(core().GetPlayerData()->gems, gems + 3);
    EXPECT_EQ(TextAt(std::string(kPanel) + "/InfoHolder/GemCounter/Amount"), std::to_string(gems + 3));
    // The selection must not jump to another achievement once the reward is gone, or the player
    // would not see the result of the claim.
    EXPECT_EQ(tab().actId, Keys::BUYER);
    EXPECT_FALSE(Shown(Info("ClaimButton")));
    EXPECT_TRUE(Shown(Info("LevelProgress/Checkmark"))) << "a completed single level shows the checkmark";
    EXPECT_EQ(FilledStars(), 1);
    EXPECT_FALSE(Tile(Keys::BUYER).IsNewAchievementImageVisible());
    // The claim button is hidden by now and cannot be pressed through the UI, so the handler is
    // called directly.
    tab().OnReceiveRewardButtonPressed();
    EXPECT_EQ(core().GetPlayerData()->gems, gems + 3) << "a second press pays nothing";
}

TEST_F(AchievementsTab, ACompletedFiveLevelAchievementShowsFiveStarsAndItsPlainCount) {
    // A million taps reach all five levels at once, but each claim pays a single level, hence the
    // five calls that follow.
    achievements().SetAchievementProgress(Keys::TAP, 1000000, false);
    for (int i = 0; i < 5; ++i) achievements().ReceiveReward(Keys::TAP);
    Open();
    tab().SetAchievementInfo(Keys::TAP, false);
    EXPECT_EQ(FilledStars(), 5);
    // The checkmark belongs to achievements with one level. With five levels the text stays, as
    // the plain count "1 Million" without a target behind it.
    EXPECT_FALSE(Shown(Info("LevelProgress/Checkmark")));
    EXPECT_EQ(TextAt(Info("LevelProgress/ProgressText")), "1 Million");
    EXPECT_TRUE(Shown(Info("LevelProgress/ProgressText")));
    // The bar is filled by scaling its width, so 1 means full.
    EXPECT_FLOAT_EQ(Object(Info("LevelProgress/Fill")).transform().LocalScale().x, 1.0f);
    EXPECT_FALSE(Shown(Info("ClaimButton")));
    EXPECT_FALSE(Shown(Info("GemReward")));
}

TEST_F(AchievementsTab, AMinerNeverOwnedShowsTheQuestionMarkUntilItIsBought) {
    Open();
    // The reference is kept across the purchase, which shows that the same tile changes its
    // picture.
    AchievementUI& tile = Tile("GEN_5");
    EXPECT_TRUE(tile.IsHidingImage());
    EXPECT_EQ(tile.AchievementImage->GetSprite().id, "miner");
    EXPECT_FLOAT_EQ(tile.backgroundImage->GetColor().a, 0.5f);
    tab().SetAchievementInfo("GEN_5", false);
    // The miner's name is masked in the description too, not only on the tile.
    EXPECT_EQ(TextAt(Info("Desc")), "Own 10 ??????????");

    // Sets the flag without buying anything. The tile does not look at it by itself in this test;
    // the refresh on the next line makes it redraw.
    core().genMan->GetGeneratorById(5)->wasOwned = true;
    core().RefreshAchievementProgress(true, "GEN_5", false);
    EXPECT_FALSE(tile.IsHidingImage());
    const GeneratorNames names;
    // The sprite id ends in the icon number from the name table, so the test follows that table
    // and holds no number of its own.
    EXPECT_EQ(tile.AchievementImage->GetSprite().id, "miner_1_" + std::to_string(names.GetName(5).iconID));
}

TEST_F(AchievementsTab, AReachedLevelDropsInTheBannerWhichOpensTheList) {
    // The tenth miner reaches the first level, and the banner is already active when this call
    // returns, before a frame has run.
    achievements().SetAchievementProgress("GEN_0", 10, false);
    const std::string banner = "Canvas/HomeLayer/AchievementBanner";
    ASSERT_TRUE(Shown(banner));
    EXPECT_EQ(TextAt(banner + "/Holder/Title"), achievements().GetAchievement("GEN_0")->title);
    // One star is filled for the level reached. The fifth star is visible but not asked to be
    // filled, as the banner shows all levels there are to reach.
    EXPECT_TRUE(Shown(banner + "/Holder/Stars/Star0/Fill"));
    EXPECT_FALSE(Shown(banner + "/Holder/Stars/Star1/Fill"));
    EXPECT_TRUE(Shown(banner + "/Holder/Stars/Star4"));
    testing_support::RunSeconds(world, 0.5);
    // The press goes straight to the banner's component. It must hide the banner and open the list
    // on the achievement it announced.
    Object(banner).GetComponent<AchievementInfo>()->InfoPressed();
    testing_support::RunSeconds(world, 0.5);
    EXPECT_FALSE(Shown(banner));
    EXPECT_TRUE(tab().IsOpen());
    EXPECT_EQ(tab().actId, "GEN_0");
}

TEST_F(AchievementsTab, TheBannerLeavesAfterItsHoldAndTheCoinTakesTapsAgain) {
    GameObject& coin = Object("Canvas/HomeLayer/Home/TapArea/Coin");
    // Taken while nothing covers the coin, so the same point can be tested again once the banner
    // has left.
    const engine::Vector2 centre = testing_support::UiDriver::CentreOf(coin);
    achievements().SetAchievementProgress(Keys::TAPS_PER_SECOND, 1, false);
    ASSERT_TRUE(Shown("Canvas/HomeLayer/AchievementBanner"));
    // Long enough for the banner to drop in, hold and leave.
    testing_support::RunSeconds(world, 5.0);
    EXPECT_FALSE(Shown("Canvas/HomeLayer/AchievementBanner"));
    // The raycast must find the coin itself, so nothing invisible may stay behind to catch the
    // taps.
    EXPECT_EQ(engine::ui::UiRaycaster::HitObject(centre), &coin);
}

// A level reached while the player plays drops the banner in over the top bar's counters: it
// covers none of the home's buttons, the coin, the quest strip, the message bar or the nav.
TEST_F(AchievementsTab, TheBannerCoversNoneOfTheControlsThePlayerNeeds) {
    const std::string banner = "Canvas/HomeLayer/AchievementBanner";
    achievements().SetAchievementProgress("GEN_0", 10, false);
    testing_support::RunSeconds(world, 0.5);  // grown to its full size
    ASSERT_TRUE(Shown(banner));
    // Measured on the holder and after the growth has ended, as a half-grown banner would cover
    // less than the player gets to see.
    const engine::Rect covered = engine::ui::WorldBounds(engine::ui::RectOf(Object(banner + "/Holder")));
    for (const char* control : {"Canvas/HomeLayer/Home/OptionsButton", "Canvas/HomeLayer/Home/BuyGemsButton",
                                "Canvas/HomeLayer/Home/CharacterButton", "Canvas/HomeLayer/Home/TapArea",
                                "Canvas/HomeLayer/PlayerLevelBar", "Canvas/HomeLayer/Home/QuestProgress",
                                "Canvas/HomeLayer/Home/MessageBar", "Canvas/NavLayer/Nav"}) {
        const engine::Rect both = engine::ui::Intersect(covered, engine::ui::WorldBounds(engine::ui::RectOf(Object(control))));
        // Two areas overlap only if the shared part has both width and height, so controls that
        // merely touch the banner's edge pass.
        EXPECT_FALSE(both.width > 0.0f && both.height > 0.0f) << control;
    }
    // The ad-boost widget beside it is still reachable below the banner.
    const engine::Rect widget = engine::ui::WorldBounds(engine::ui::RectOf(Object("Canvas/HomeLayer/TopBar/CryptoValueHolder")));
    // World y grows upwards: a lower y for the widget means that part of it sticks out beneath the
    // banner.
    EXPECT_LT(widget.y, covered.y);
}

}  // namespace
