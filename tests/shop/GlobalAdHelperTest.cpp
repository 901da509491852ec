/*
 * Follows a rewarded video from the request to its outcome for the screen that asked. Init
 * registers a finished and an aborted handler, ShowVideoAd starts the video and shows the loader,
 * and the local ad service then reports reward and close in a chosen order as the tests step time
 * by hand. A close with no reward so far starts a grace wait in the helper, which ends in payment
 * or abort. The running flag is static, while the loader and the wait belong to the helper in the
 * scene. The last test checks the events and counters kept per placement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "norvane/AdManager.h"
#include "norvane/FirebaseEventCreator.h"
#include "norvane/LocalAdService.h"
#include "platform/PlayerPrefs.h"
#include "shop/AdPlacement.h"
#include "shop/GlobalAdHelper.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"

namespace {

using Norvane::Ads::AdManager;
using Norvane::Ads::LocalAdService;
using Outcome = LocalAdService::Outcome;

constexpr float kStep = 0.1f;

// The scene's ad helper with its loader over the local ad service, the networks started; a
// placement's finished and aborted handlers count their calls.
class VideoFlow : public ::testing::Test {
protected:
    // The service is put in place before the ids and the networks are set up, and the helper is
    // created last. The reward delay is a setting of the service, while the watchdog limit is
    // handed to the manager.
    void Start(Outcome outcome, float rewardDelay = 2.0f, float watchdog = 120.0f) {
        LocalAdService::Settings settings;
        settings.outcome = outcome;
        settings.videoSeconds = 1.0f;
        settings.closeAfterSeconds = 0.5f;
        settings.rewardDelaySeconds = rewardDelay;
        service = std::make_shared<LocalAdService>(settings);
        ads().UseService(service, watchdog);
        ads().Init({{"is-ios", "is-android", "is-fire"}, {"rv-ios", "rv-android", "rv-fire"}});
        ads().InitAdNetworks();
        MakeHelper();
    }
    void MakeHelper() {
        engine::GameObject& object = engine::GameObject::Create("GlobalAdHelper");
        helper = object.AddComponent<GlobalAdHelper>();
        helper->loader = engine::GameObject::Create("Loader", &object);
        helper->loader->SetActive(false);
        world.RunFrame(kStep);
    }
    void Register() {
        GlobalAdHelper::Init([this] { ++finished; }, [this] { ++aborted; });
    }
    static AdManager& ads() { return AdManager::instance.Get(); }
    // Frames of a tenth of a second, the ad service's time passing with them.
    void Pass(float seconds) {
        // Repeatedly adding 0.1f can land just below the target, which without the slack would run
        // one frame too many.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kStep) {
            ads().Update(kStep);
            world.RunFrame(kStep);
        }
    }
    // Runs until the video has closed (the helper waits for the reward or has paid).
    void UntilClosed() {
        // At most 200 steps, 20 simulated seconds, so a video that stays open fails the checks
        // instead of hanging the run.
        for (int i = 0; i < 200 && GlobalAdHelper::IsAdRunning; ++i) Pass(kStep);
    }
    bool LoaderShown() const { return helper->loader->ActiveSelf(); }

    engine::Engine world;
    testing_support::LogCapture log;
    testing_support::EconomyWorld economy;
    std::shared_ptr<LocalAdService> service;
    engine::Ref<GlobalAdHelper> helper;
    int finished = 0;
    int aborted = 0;
};

TEST_F(VideoFlow, ARewardBeforeTheClosePaysAtTheCloseWithoutAGraceWait) {
    Start(Outcome::RewardThenClose);
    Register();
    ASSERT_TRUE(GlobalAdHelper::ShowVideoAd());
    EXPECT_TRUE(GlobalAdHelper::IsAdRunning);
    EXPECT_TRUE(LoaderShown());
    UntilClosed();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(helper->IsWaitingForReward());
    EXPECT_FALSE(LoaderShown());
    // Longer than the five-second grace wait, so an abort left pending would show up here.
    Pass(6.0f);
    EXPECT_EQ(aborted, 0);
    EXPECT_EQ(finished, 1);
}

// A reward that comes after the close pays until the grace wait runs out; none means aborted,
// five seconds after the close.
TEST_F(VideoFlow, TheGraceWaitPaysALateRewardAndAbortsWhenNoneComes) {
    struct Case {
        Outcome outcome;
        float rewardDelay;
        float paidAfter;  // seconds after the close by which the outcome is known
        int finished;
        int aborted;
        const char* line;
    };
    // With a reward due 2.0 seconds after the close, nothing has happened at 2.2 − 0.4 = 1.8 and
    // it has paid by 2.3. Without a reward, 4.7 seconds is still inside the wait and 5.2 is past
    // it.
    for (const Case c : {Case{Outcome::CloseThenReward, 2.0f, 2.2f, 1, 0, "GLOBAL: AD FINISHED"},
                         Case{Outcome::CloseWithoutReward, 0.0f, 5.1f, 0, 1, "GLOBAL: AD ABORTED"}}) {
        SCOPED_TRACE(c.line);
        // Both cases share one fixture, so the counters are cleared here and the helper is
        // destroyed at the end of each pass. The log is kept, which works because the two expected
        // lines differ.
        finished = aborted = 0;
        Start(c.outcome, c.rewardDelay);
        Register();
        GlobalAdHelper::ShowVideoAd();
        UntilClosed();
        EXPECT_TRUE(helper->IsWaitingForReward());
        EXPECT_TRUE(LoaderShown());
        Pass(c.paidAfter - 0.4f);
        EXPECT_EQ(finished + aborted, 0) << "not before its time";
        Pass(0.5f);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(aborted, c.aborted);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_FALSE(LoaderShown());
        Pass(6.0f);
        EXPECT_EQ(finished + aborted, 1) << "one outcome only";
        engine::GameObject::DestroyImmediate(helper->gameObject());
        world.RunFrame(kStep);
    }
}

TEST_F(VideoFlow, ARewardInTheFrameTheWaitRunsOutPaysAndDoesNotAlsoAbort) {
    Start(Outcome::CloseWithoutReward);
    Register();
    GlobalAdHelper::ShowVideoAd();
    UntilClosed();
    while (helper->timeCounter + kStep < GlobalAdHelper::GraceSeconds - 1e-4f) world.RunFrame(kStep);
    // Only scene frames ran above, leaving the wait one step short of its end. The reward is
    // delivered by hand, and the next frame is the one that would run the wait out.
    helper->OnUnskippableVideoAdRewarded();
    world.RunFrame(kStep);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(aborted, 0);
}

// The handler is the one registered when the video started: a screen that registers its own
// while the video runs is not paid for it.
TEST_F(VideoFlow, TheVideoPaysTheScreenThatStartedIt) {
    Start(Outcome::CloseThenReward, 1.0f);
    Register();
    GlobalAdHelper::ShowVideoAd();
    int other = 0;
    // Replaces the registered handlers while the first video is still running; its reward comes a
    // second after the close.
    GlobalAdHelper::Init([&other] { ++other; }, {});
    UntilClosed();
    Pass(1.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(VideoFlow, AMissingVideoIdEndsAsAbortedWithTheLoaderGone) {
    service = std::make_shared<LocalAdService>(LocalAdService::Settings{});
    ads().UseService(service, 120.0f);
    ads().Init({{"a", "b", "c"}, {"", "", ""}});
    MakeHelper();
    Register();
    EXPECT_NO_THROW(GlobalAdHelper::ShowVideoAd());
    // No frame runs after the request, so the abort has to come from within ShowVideoAd itself.
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(GlobalAdHelper::IsAdRunning);
    EXPECT_FALSE(LoaderShown());
}

TEST_F(VideoFlow, AVideoThatNeverClosesIsEndedByTheWatchdogAndTheLoaderHides) {
    Start(Outcome::NeverCloses, 0.0f, 10.0f);
    Register();
    GlobalAdHelper::ShowVideoAd();
    Pass(9.0f);
    EXPECT_TRUE(GlobalAdHelper::IsAdRunning);
    // Together with the 9 seconds above this makes 15.5, enough for the ten-second watchdog and a
    // full grace wait of five after it.
    Pass(1.5f + GlobalAdHelper::GraceSeconds);
    EXPECT_FALSE(GlobalAdHelper::IsAdRunning);
    EXPECT_EQ(aborted, 1);
    EXPECT_FALSE(LoaderShown());
}

TEST_F(VideoFlow, AdRemovalPaysAtOnceWithoutAVideo) {
    Start(Outcome::CloseWithoutReward);
    economy.player().permaRemoveAds = 1;
    Register();
    GlobalAdHelper::ShowVideoAd();
    // Paid inside the call: no frame has run since, and the service was set to an outcome that
    // gives no reward.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(GlobalAdHelper::IsAdRunning);
    EXPECT_FALSE(service->IsShowing());
    EXPECT_FALSE(LoaderShown());
}

TEST(VideoFlowWithoutHelper, AskingWithoutAHelperInTheSceneCallsNeitherHandler) {
    engine::Engine world;
    testing_support::LogCapture log;
    testing_support::EconomyWorld economy;
    int called = 0;
    GlobalAdHelper::Init([&called] { ++called; }, [&called] { ++called; });
    // With no helper to run the video, the return value is what tells the caller, as neither
    // handler fires.
    EXPECT_FALSE(GlobalAdHelper::ShowVideoAd());
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(GlobalAdHelper::IsAdRunning);
}

// The first video of a day sends the any-placement events once; each placement sends its own
// daily events once a day and counts every video.
TEST(AdPlacementBookkeeping, TheFirstVideoOfTheDayFromAnyPlacementIsCountedOnce) {
    engine::Engine world;
    testing_support::EconomyWorld economy;
    std::vector<std::string> events;
    FirebaseEventCreator::SetSink([&events](const std::string& name, const auto& parameters) {
        events.push_back(name + ":" + std::get<std::string>(parameters.at(0).value));
    });
    AdPlacementBookkeeping::VideoPaidOut(AdPlacement::DoubleWheel);
    EXPECT_EQ(events, (std::vector<std::string>{"ads_watched:double_wheel", "ads_watched_daily_engagement:any_placement",
                                                "ads_watched_daily_engagement:double_wheel"}));
    events.clear();
    AdPlacementBookkeeping::VideoPaidOut(AdPlacement::AdBoost);
    AdPlacementBookkeeping::VideoPaidOut(AdPlacement::AdBoost);
    // The wheel's video has used up the any_placement event, so the first ad boost video adds only
    // its own daily event and the second sends nothing but the per-video one.
    EXPECT_EQ(events, (std::vector<std::string>{"ads_watched:ad_boost", "ads_watched_daily_engagement:ad_boost",
                                                "ads_watched:ad_boost"}));
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::VIDEOS_WATCHED), 3);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::DAILY_ENGAGEMENT_DOUBLE_WHEEL_TRACKED), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::DAILY_ENGAGEMENT_ADBOOST_TRACKED), 1);
}

}  // namespace
