/*
 * Drives the shared LeaderboardManager against an in-process games service and checks sign-in, id
 * selection and score submission. Each test installs its service through Use before calling Init,
 * because Init is where sign-in is decided. The outcome is read from three places: the sign-in
 * counter on the service, the captured log, and the exceptions thrown by SubmitScore.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "norvane/CurrentPlatform.h"
#include "norvane/LeaderboardManager.h"
#include "norvane/MissingValueInConfigurationException.h"
#include "platform/DeviceInfo.h"
#include "support/LogCapture.h"

namespace {

using Norvane::Leaderboards::IGamesService;
using Norvane::Leaderboards::LeaderboardManager;
using Norvane::Leaderboards::LocalGamesService;

class CountingGamesService : public LocalGamesService {
public:
    using LocalGamesService::LocalGamesService;
    // The count goes up before the call is forwarded, so an attempt is recorded whether the base
    // service succeeds, fails or never answers.
    void Authenticate(std::function<void(bool)> done) override {
        ++signIns;
        LocalGamesService::Authenticate(std::move(done));
    }
    int signIns = 0;
};

class PlatformGames : public ::testing::Test {
protected:
    // The manager and the test share ownership of the service, so a test can read signIns after
    // the manager has used it.
    std::shared_ptr<CountingGamesService> Use(LocalGamesService::SignIn signIn) {
        auto service = std::make_shared<CountingGamesService>(signIn);
        LeaderboardManager::instance->UseService(service);
        return service;
    }
    // Both rows carry the same name but different ids, which lets a test see which row was kept as
    // well as the duplicate warning.
    Norvane::Leaderboards::LeaderboardConfiguration Boards() const {
        return {{{"earnings", "apple.earnings", "google.earnings", ""}, {"earnings", "x", "y", "z"}}};
    }

    // Members are built in this order and destroyed in reverse, so the device scope outlives the
    // engine.
    const platform::DeviceInfo::Scope device;
    engine::Engine world;
    testing_support::LogCapture log;
};

TEST_F(PlatformGames, SignsInOnceAndWarnsWhenTheServiceRefuses) {
    const auto service = Use(LocalGamesService::SignIn::Fail);
    LeaderboardManager::instance->Init(Boards(), false);
    EXPECT_EQ(service->signIns, 1);
    EXPECT_TRUE(log.Contains("Failed to authenticate"));
    EXPECT_TRUE(log.Contains("\"earnings\" is configured twice"));
    // The first row wins: had the duplicate replaced it, the id here would be "y".
    EXPECT_EQ(LeaderboardManager::instance->leaderboardIDs.at("earnings"), "google.earnings");
}

TEST_F(PlatformGames, NoSignInWithTheAchievementSwitchOrOnFireOs) {
    const auto service = Use(LocalGamesService::SignIn::Succeed);
    LeaderboardManager::instance->Init(Boards(), true);
    EXPECT_EQ(service->signIns, 0);
    // The switch goes back to false for the second Init, so only the platform can hold sign-in
    // back. The counter is never reset, so its final zero covers both calls.
    Norvane::CurrentPlatform::instance->SetPlatformToAmazon();
    LeaderboardManager::instance->Init(Boards(), false);
    EXPECT_EQ(service->signIns, 0);
}

TEST_F(PlatformGames, AServiceThatNeverAnswersLeavesThePlayerSignedOutQuietly) {
    Use(LocalGamesService::SignIn::Never);
    LeaderboardManager::instance->Init(Boards(), false);
    EXPECT_FALSE(log.Contains("Failed to authenticate"));
}

TEST_F(PlatformGames, ScoreSubmissionChecksItsArguments) {
    Use(LocalGamesService::SignIn::Succeed);
    Norvane::CurrentPlatform::instance->SetPlatformToAmazon();
    LeaderboardManager::instance->Init(Boards(), false);
    auto& boards = LeaderboardManager::instance.Get();
    // FAIL leaves the test if nothing is thrown. The name is looked up among the configured ones,
    // so "other" is rejected even with a valid score of 5.
    try {
        boards.SubmitScore("other", 5);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "leaderboardID \"other\" not found. Check LeaderboardConfiguration.");
    }
    EXPECT_TRUE(log.Contains("leaderboardIDs: False"));
    EXPECT_THROW(boards.SubmitScore("earnings", -1), std::invalid_argument);
    // The name is known and 5 is an acceptable score, so this call gets as far as the id for the
    // current platform. That gap has its own exception type, distinct from a bad argument.
    try {
        boards.SubmitScore("earnings", 5);
        FAIL() << "no exception";
    } catch (const Norvane::MissingValueInConfigurationException& error) {
        EXPECT_STREQ(error.what(), "leaderboardID \"earnings\" for platform \"FireOS\" not found in LeaderboardConfiguration");
    }
}

TEST_F(PlatformGames, InTheEditorEveryOperationOnlyLogs) {
    // The platform must change before Init. In the editor the first id of the row is used, hence
    // apple.earnings in the log, and no sign-in is tried although this service would accept it.
    platform::DeviceInfo::SetPlatform("Editor");
    const auto service = Use(LocalGamesService::SignIn::Succeed);
    LeaderboardManager::instance->Init(Boards(), false);
    auto& boards = LeaderboardManager::instance.Get();
    boards.SubmitScore("earnings", 12);
    boards.ShowLeaderboard("earnings");
    boards.ShowLeaderboards();
    EXPECT_EQ(service->signIns, 0);
    EXPECT_TRUE(log.Contains("SubmitScore 12 to leaderboard: apple.earnings"));
    EXPECT_TRUE(log.Contains("ShowLeaderboard apple.earnings (Leaderboard UI not available in editor)"));
    EXPECT_TRUE(log.Contains("Leaderboard UI not available in editor"));
}

}  // namespace
