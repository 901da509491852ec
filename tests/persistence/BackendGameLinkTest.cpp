// The game's own wiring of the backend side, not a recording stand-in: every hook that still
// reaches nothing shows here as a skipped gap by name, so a test over a recording link cannot
// hide it. A later change that wires a hook gives its case a check, which turns it green.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "addons/AddonsHolder.h"
#include "addons/GenericAddon.h"
#include "core/GameCore.h"
#include "core/GeneratorNames.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "norvane/FirebaseInitializer.h"
#include "persistence/BackendGameLink.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/SaveGameManager.h"
#include "platform/AnalyticsSink.h"
#include "platform/PlayerPrefs.h"
#include "rewards/AchievementKeys.h"
#include "shop/PurchaseCompletePopup.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/GameUIManager.h"
#include "ui/TopUIManager.h"

namespace {

struct Hook {
    const char* name;
    // What the hook must reach in the game, while it reaches nothing.
    const char* gap;
    // Checks the wired hook against the running game; empty while it is a gap.
    std::function<void(BackendGameLink&)> check;
};

class BackendGameLinkDefaultsTest : public ::testing::TestWithParam<Hook> {
protected:
    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
};

TEST_P(BackendGameLinkDefaultsTest, ReachesTheGame) {
    BackendGameLink link = BackendGameLink::Defaults();
    if (!GetParam().check) GTEST_SKIP() << "gap: " << GetParam().gap;
    GetParam().check(link);
}

// Products wait on the backend while no running game can pay and save them.
TEST(BackendGameLinkDefaults, CannotPayProductsWithoutARunningGame) {
    EXPECT_FALSE(BackendGameLink::Defaults().canRewardItem("RemoveAds"));
}

// The running table when the game has started, else the stored one; either way all of it in
// the table's order, so the cloud copy never loses an achievement.
void CheckAchievements(BackendGameLink& link) {
    SaveGameManager::SaveAchievements({{"GEN_3", SavedAchievement{12, 1, 2}}});
    const std::vector<CloudAchievementRecord> stored = link.achievements();
    ASSERT_EQ(stored.size(), AchievementKeys::Count);
    EXPECT_EQ(stored.front().id, "GEN_0");
    EXPECT_EQ(stored.back().id, AchievementKeys::UNBOX_LEGENDARY_ADDON);
    EXPECT_EQ(stored[3].id, "GEN_3");
    EXPECT_EQ(stored[3].progress, 12);
    EXPECT_EQ(stored[3].lastUnrewardedLevel, 1);
    EXPECT_EQ(stored[3].highestUnlockedRewardLevel, 2);

    testing_support::EconomyWorld world;
    world.achievements().AddToAchievementProgress(AchievementKeys::TAP, 77);
    const std::vector<CloudAchievementRecord> running = link.achievements();
    ASSERT_EQ(running.size(), AchievementKeys::Count);
    EXPECT_EQ(running[GeneratorNames::Count].id, AchievementKeys::TAP);
    EXPECT_EQ(running[GeneratorNames::Count].progress, 77);
}

// A catalogue product is paid through the shop's grant; a perma bundle in a server grant pays
// no gems of its own, because the grant pays its gem total itself.
void ChecksProductGrant(BackendGameLink& link) {
    testing_support::EconomyWorld world;
    EXPECT_FALSE(link.canRewardItem("RemoveAds"));
    world.core.gameStarted = true;
    EXPECT_TRUE(link.canRewardItem("RemoveAds"));
    EXPECT_FALSE(link.canRewardItem("Gems9"));
    link.rewardItem("RemoveAds");
    EXPECT_EQ(world.player().permaRemoveAds, 1);
    link.setIgnoreGemsInPacks(true);
    link.rewardItem("PermaBundle1");
    link.setIgnoreGemsInPacks(false);
    EXPECT_EQ(world.player().gems, 10);
    EXPECT_EQ(world.player().permaBoostOfflineLevel, 1);
}

// The purchase confirmation of a scene: one popup with a set for "RemoveAds" and for gems.
struct ConfirmationScene {
    ConfirmationScene() {
        engine::GameObject& object = engine::GameObject::Create("PurchaseCompletePopup");
        object.SetActive(false);
        popup = &object.AddComponent<PurchaseCompletePopup>();
        popup->titleText = &engine::GameObject::Create("title", &object).AddComponent<engine::ui::Text>();
        popup->shopItemSets = {{"RemoveAds", "NO ADS", {}}, {"OnlyGems", "GEMS", {}}};
    }
    engine::Engine world;
    PurchaseCompletePopup* popup = nullptr;
};

void ChecksPurchaseQueue(BackendGameLink& link) {
    ConfirmationScene scene;
    link.addToPurchaseQueue("RemoveAds");
    link.addToPurchaseQueue("NotInTheScene");
    ASSERT_EQ(scene.popup->rewardQueue.size(), 1u);
    EXPECT_EQ(scene.popup->rewardQueue.front().itemName, "NO ADS");
}

void ChecksGemReward(BackendGameLink& link) {
    ConfirmationScene scene;
    link.setPurchaseGemReward(120);
    EXPECT_EQ(scene.popup->gemReward, 120);
}

// The queue shows under "ITEM UNLOCKED", its gem entry with the grant's total.
void ChecksGrantQueue(BackendGameLink& link) {
    ConfirmationScene scene;
    link.addToPurchaseQueue("OnlyGems");
    link.setPurchaseGemReward(120);
    link.showGrantQueue();
    EXPECT_TRUE(scene.popup->IsOpen());
    EXPECT_EQ(scene.popup->titleText->GetText(), "ITEM UNLOCKED");
    EXPECT_EQ(scene.popup->itemText, "120 GEMS");
}

// The board around the player moves the top bar's badge: a stale place goes, the new one shows.
void CheckLeaderboardPlacement(BackendGameLink& link) {
    engine::Engine world;
    testing_support::EconomyWorld economy;
    economy.player().level = 4;
    auto& hub = engine::GameObject::Create("GameUI").AddComponent<GameUIManager>();
    auto& top = engine::GameObject::Create("TopUI").AddComponent<TopUIManager>();
    top.place1Circle = &engine::GameObject::Create("place1Circle");
    top.place2Circle = &engine::GameObject::Create("place2Circle");
    top.place2Number = &engine::GameObject::Create("place2Number");
    hub.topUI = &top;
    economy.core.gameUI = hub.WeakSelf<GameUIManager>();
    // Held, not started: only its place is read.
    engine::GameObject& backend = engine::GameObject::Create("PlayFabHandler");
    backend.SetActive(false);
    PlayFabHandler::instance = &backend.AddComponent<PlayFabHandler>();
    PlayFabHandler::instance->lifetimeEarningLeaderboardPosition = 2;

    link.updateLeaderboardPlacement();
    EXPECT_FALSE(top.place1Circle->ActiveSelf());
    EXPECT_TRUE(top.place2Circle->ActiveSelf());
    EXPECT_TRUE(top.place2Number->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    GameWiring, BackendGameLinkDefaultsTest,
    ::testing::Values(
        Hook{"ProductGrant", "GlobalStoreHelper::RewardItem and ignoreGemsInPacks of the shop", ChecksProductGrant},
        Hook{"PurchaseQueue", "PurchaseCompletePopup::AddToQueue of the shop screen", ChecksPurchaseQueue},
        Hook{"GemReward", "PurchaseCompletePopup::gemReward of the shop screen", ChecksGemReward},
        Hook{"GrantQueue", "PurchaseCompletePopup::SetGrabHandlerTitle and ShowQueue", ChecksGrantQueue},
        Hook{"AddonRemoval", "AddonsHolder::RemoveAllAddons",
             [](BackendGameLink& link) {
                 engine::Engine world;
                 auto addon = std::make_shared<GenericAddon>();
                 addon->Id = "taken-over";
                 AddonsHolder::AddAddon(addon);
                 link.removeAllAddons();
                 EXPECT_TRUE(AddonsHolder::GetAllAddons().empty());
             }},
        Hook{"Achievements", "the achievement table of AchievementManager, in its order", CheckAchievements},
        Hook{"LeaderboardPlacement", "GameUIManager::UpdateLeaderboardPlacement through the screens",
             CheckLeaderboardPlacement},
        Hook{"CrashReporterId", "CrashlyticsLogCreator::SetUserId",
             [](BackendGameLink& link) {
                 // Held until the app analytics are ready, then handed over with the id stored then.
                 engine::Engine world;
                 auto sink = std::make_shared<platform::RecordingAnalyticsSink>();
                 const platform::AnalyticsSink::Scope recording{sink};
                 platform::PlayerPrefs::SetString(PlayerPrefKeys::UserPlayFabID, "P-7");
                 link.setCrashReporterUserId();
                 EXPECT_TRUE(sink->EventsOf(platform::AnalyticsSink::CrashReports).empty());
                 FirebaseInitializer::isInitialized = true;
                 FirebaseInitializer::OnInitialized.Invoke();
                 const auto reports = sink->EventsOf(platform::AnalyticsSink::CrashReports);
                 ASSERT_EQ(reports.size(), 1u);
                 EXPECT_EQ(reports[0].parameters["userId"], "P-7");
             }}),
    [](const ::testing::TestParamInfo<Hook>& info) { return std::string(info.param.name); });

}  // namespace
