/*
 * Runs the backend handler through login, the comparison of local and cloud saves, uploads,
 * refocusing, leaderboards and placeholder names. A test prepares the preferences and the cloud
 * copy first, starts the handler online or offline, and pumps until a condition holds. It then
 * checks the stored values, the requests counted by the routing and the calls that reached the
 * game. One order runs through it all: login, read of the cloud copy, decision which copy wins,
 * and only then uploads. The game's start gate must open on the failing and offline paths as well.
 */
#include <gtest/gtest.h>

#include "core/PlayerPrefKeys.h"
#include "engine/SceneManager.h"
#include "platform/DeviceInfo.h"
#include "persistence/BackendHandlerWorld.h"
#include "persistence/PlayFabUserData.h"
#include "platform/PlayerPrefs.h"

namespace backend_handler_test {
namespace {

using platform::PlayerPrefs;

TEST_F(BackendHandlerTest, FirstStartOnlineCreatesTheAccountAndOpensTheGateOnce) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    ASSERT_TRUE(Pump([&] { return world.calls.preStart > 0; }));
    // Waiting on after the first call gives a second opening of the gate time to show, so the
    // count of one below means something.
    Settle();
    EXPECT_EQ(world.calls.preStart, 1);
    EXPECT_TRUE(handler->dataReady);
    EXPECT_TRUE(handler->timeReady);
    // The preference has three states in these tests: 1 after a login with the device id, -1 when
    // the player opted out, and unset before either.
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithDeviceID), 1);
    EXPECT_EQ(PlayFabUserData::PlayFabId(), handler->playFabID);
    EXPECT_FALSE(handler->playFabID.empty());
    // A fresh account gets a made-up display name and the avatar of the stored character.
    ASSERT_TRUE(Pump([&] { return !handler->displayName.empty(); }));
    // A made-up name joins two parts with a space, so the space tells it from an empty or one-word
    // name.
    EXPECT_NE(handler->displayName.find(' '), std::string::npos);
    // The device id is a credential: the log carries only its fingerprint.
    EXPECT_FALSE(world.log.Contains(kDevice));
    EXPECT_TRUE(world.log.Contains("DeviceID: #" + PlayFabHandler::DeviceIdFingerprint(kDevice)));
}

TEST_F(BackendHandlerTest, FirstStartOfflineSkipsLoginAndLogsInWhenTheNetworkReturns) {
    Start(false);
    // No pumping is needed: without a network the gate opens during the start itself, and no
    // request is tried.
    EXPECT_EQ(world.calls.preStart, 1);
    EXPECT_TRUE(world.log.Contains("PlayFab Skip (Initialization)"));
    EXPECT_FALSE(handler->isLoggedIn);
    EXPECT_EQ(routing->sent.size(), 0u);

    // Flipping reachability is all that happens here. The handler has to notice it while frames
    // are pumped and log in without being asked.
    VyNetwork::InternetReachable = true;
    ASSERT_TRUE(LoggedInAndDecided());
    EXPECT_FALSE(handler->waitForInternetConnection);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithDeviceID), 1);
}

TEST_F(BackendHandlerTest, ACloudCopyFoundAfterAnOfflineStartArrivesOnlyWithAReload) {
    // A blob is a row of entries, each written as key, section mark, value and a closing '#'. The
    // first argument is the version the cloud copy will have.
    WriteCloud(3, "03/05/2024 11:00:00", "GEMS" + kSection + "777#");
    Start(false);
    ASSERT_EQ(world.calls.preStart, 1);  // the game read the local store
    PlayerPrefs::SetInt(PlayerPrefKeys::GEMS, 10);
    VyNetwork::InternetReachable = true;
    ASSERT_TRUE(LoggedInAndDecided());
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::GEMS), 777);
    // The game has already read the old values into memory, so writing 777 over the 10 is not
    // enough: the scene has to load again to pick it up.
    EXPECT_EQ(world.calls.reloads, 1);
    EXPECT_EQ(world.calls.sceneLoads, 1);
}

TEST_F(BackendHandlerTest, APlayerWhoOptedOutIsNotLoggedIn) {
    PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithDeviceID, -1);
    Start(true);
    Settle();
    EXPECT_TRUE(world.log.Contains("PlayFab Skip (AutoLogin)"));
    // Opting out skips the login, not the game: the gate still opens once.
    EXPECT_EQ(world.calls.preStart, 1);
    EXPECT_EQ(routing->CountTo("/login/device"), 0);
}

TEST_F(BackendHandlerTest, ABannedAccountIsMarkedAndPlaysFromLocalData) {
    // The account is created directly at the backend, so that it exists and can be banned before
    // the handler logs in for the first time.
    const std::string playerId = live.Post("/login/device", {{"deviceId", kDevice}, {"createAccount", true}})["playerId"];
    live.Admin({"ban", playerId});
    Start(true);
    // Waits for the gate and not for a login, since a banned account never gets one.
    ASSERT_TRUE(Pump([&] { return world.calls.preStart > 0; }));
    EXPECT_TRUE(PlayFabUserData::IsBanned());
    EXPECT_FALSE(handler->isLoggedIn);
    EXPECT_TRUE(world.log.Contains("PlayFab Skip (OnLoginFailure)"));
}

// Local copy at version 4 saved at 12:00:00; the cloud copy at version 7 from another device.
struct ConflictCase {
    const char* name;
    const char* cloudSaved;
    // 1 when the last upload of the local copy was confirmed, -1 when it was not.
    int uploadConfirmed;
    // With asks and loadsCloud both false, the local copy is kept without a question.
    bool asks;
    bool loadsCloud;
};

class ConflictRuleTest : public BackendHandlerTest, public ::testing::WithParamInterface<ConflictCase> {};

TEST_P(ConflictRuleTest, FollowsTheDecisionTable) {
    const ConflictCase& c = GetParam();
    WriteCloud(7, c.cloudSaved, "GEMS" + kSection + "777#PLAYER_LEVEL" + kSection + "8#");
    PlayerPrefs::SetInt(PlayerPrefKeys::LocalSaveFileID, 4);
    PlayerPrefs::SetInt(PlayerPrefKeys::FIRSTSTART, 1);
    PlayerPrefs::SetInt(PlayerPrefKeys::GEMS, 40);
    PlayerPrefs::SetString(PlayerPrefKeys::LAST_TIME_SAVED, "03/05/2024 12:00:00");
    PlayerPrefs::SetInt(PlayerPrefKeys::LocalDataSuccessfullyUploaded, c.uploadConfirmed);
    Start(true);
    // From here on the table decides. Both copies differ in gems, 40 against 777, and in version,
    // 4 against 7, so either value shows which copy won.
    ASSERT_TRUE(LoggedInAndDecided());
    EXPECT_EQ(world.calls.conflicts.size(), c.asks ? 1u : 0u);
    EXPECT_EQ(handler->hasConflictToResolve, c.asks);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::GEMS), c.loadsCloud ? 777 : 40);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::LocalSaveFileID), c.loadsCloud ? 7 : 4);
    // While the question is open the data does not count as ready, which keeps the game from
    // starting on a copy the player may still reject.
    EXPECT_EQ(handler->dataReady, !c.asks);
    if (c.asks) {
        // The stored level counts from 0 and the dialog from 1, so the stored 8 is shown as "9".
        EXPECT_EQ(world.calls.conflicts[0].cloudLevel, "9");
        EXPECT_EQ(world.calls.conflicts[0].localGems, "40");
        // Keeping the local copy makes it count as the cloud's version and opens the gate.
        handler->ResolveConlictUseLocalSave();
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::LocalSaveFileID), 7);
        EXPECT_TRUE(handler->dataReady);
        EXPECT_EQ(world.calls.autosaves, 1);
    }
}

// The local copy was saved at 12:00:00. A cloud copy 31 seconds older makes the handler ask, while
// one exactly 30 seconds older is still accepted without a question. At equal times the upload
// flag decides: unconfirmed keeps the local copy, as the cloud may lack it; confirmed means the
// higher cloud version came later, so it is loaded.
INSTANTIATE_TEST_SUITE_P(
    LocalFourCloudSeven, ConflictRuleTest,
    ::testing::Values(ConflictCase{"CloudSavedThirtyOneSecondsEarlier", "03/05/2024 11:59:29", -1, true, false},
                      ConflictCase{"CloudSavedThirtySecondsEarlier", "03/05/2024 11:59:30", -1, false, true},
                      ConflictCase{"SameTimeUploadUnconfirmed", "03/05/2024 12:00:00", -1, false, false},
                      ConflictCase{"SameTimeUploadConfirmed", "03/05/2024 12:00:00", 1, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendHandlerTest, UploadsTheWholeCopyOnlyAfterTheReadWasDecided) {
    PlayerPrefs::SetInt(PlayerPrefKeys::GEMS, 25);
    PlayerPrefs::SetString(PlayerPrefKeys::QUEST_TYPE, "has#hash");
    PlayerPrefs::SetString(PlayerPrefKeys::LAST_TIME_SAVED, "03/05/2024 12:00:00");
    Start(true);
    // Waits for the login alone, not for the decision, to hit the moment when the player is logged
    // in but the cloud copy has not been read.
    ASSERT_TRUE(Pump([&] { return handler->isLoggedIn; }));
    handler->SaveDataToCloud();  // the read is still out: nothing goes up yet
    ASSERT_TRUE(LoggedInAndDecided());
    // The early save was dropped, not queued: even after the decision nothing has gone up until it
    // is asked for again.
    EXPECT_EQ(routing->CountTo("/data/update"), 0);

    handler->SaveDataToCloud();
    ASSERT_TRUE(Pump([&] { return PlayerPrefs::GetInt(PlayerPrefKeys::LocalDataSuccessfullyUploaded) == 1; }));
    // The first upload of a new account makes version 1, and the local copy takes over that number
    // for later comparisons.
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::LocalSaveFileID), 1);
    const nlohmann::json cloud = ReadCloud();
    const std::string blob = cloud["data"]["data"]["value"];
    // The blob carries the full table, including entries this test never set, so a copy loaded
    // elsewhere leaves no key out.
    EXPECT_EQ(CloudDataTable::ParseBlob(blob).size(), CloudDataTable::EntryCount);
    EXPECT_NE(blob.find("GEMS" + kSection + "25#"), std::string::npos);
    EXPECT_EQ(cloud["data"]["LAST_TIME_SAVED"]["value"], "03/05/2024 12:00:00");
    EXPECT_EQ(cloud["data"]["DeviceId"]["value"], platform::DeviceInfo::UniqueIdentifier());
    EXPECT_NE(std::string(cloud["data"]["DeviceList"]["value"]).find("deviceIDs"), std::string::npos);

    // A copy read back into a fresh store restores the text with its separator intact.
    PlayerPrefs::DeleteAll();
    // The store was emptied first, so the text can only come from the blob. An unescaped '#' would
    // end the entry early and cut the value to "has".
    CloudDataTable::LoadBlob(blob);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::QUEST_TYPE), "has#hash");
}

TEST_F(BackendHandlerTest, AFailedReadStartsTheGameFromLocalDataWithoutUploadingIt) {
    WriteCloud(3, "03/05/2024 11:00:00", "GEMS" + kSection + "777#");
    // Fails just the read; login and other requests still reach the backend.
    routing->failWhen = [](const platform::HttpRequest& r) { return r.url.ends_with("/data/get"); };
    Start(true);
    ASSERT_TRUE(Pump([&] { return world.calls.preStart > 0; }));
    EXPECT_TRUE(handler->isLoggedIn);
    EXPECT_FALSE(handler->isGettingUserData);
    // The local copy was never compared with the cloud's: it must not replace it.
    handler->SaveDataToCloud();
    Settle();
    EXPECT_EQ(routing->CountTo("/data/update"), 0);
    // The cloud copy still has its version 3, so no other route replaced it either.
    EXPECT_EQ(ReadCloud()["dataVersion"], 3);
}

TEST_F(BackendHandlerTest, AProgressResetKeepsTheFreshLocalStateAndMergesNoDevice) {
    WriteCloud(3, "03/05/2024 11:00:00", "GEMS" + kSection + "777#");
    PlayerPrefs::SetInt("DeleteAllAtStart", 1);
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    // The flag works once. Left at 1, it would wipe the player's new progress at the next start.
    EXPECT_EQ(PlayerPrefs::GetInt("DeleteAllAtStart"), 0);
    // 0 is the fresh default; 777 would mean the cloud copy had undone the reset.
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::GEMS), 0);
    EXPECT_TRUE(handler->dataReady);
    // No device list may be taken over from the cloud: the holder must have no value at all, which
    // is different from an empty list.
    EXPECT_FALSE(PlayFabHandler::deviceIDLoginList.Get().has_value());
}

TEST_F(BackendHandlerTest, TheSplashCoversTheLoginUntilTheGameHidesIt) {
    Start(false);
    // Both are weak references, so they are locked here and checked before use.
    auto cover = handler->splash.lock();
    auto spinner = handler->splashSpinner.lock();
    ASSERT_TRUE(cover && spinner);
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_FALSE(spinner->ActiveSelf());
    EXPECT_TRUE(PlayFabHandler::splashActive);
    handler->HideSplash();
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_TRUE(spinner->ActiveSelf());  // ready for the next time
    // Hiding switches objects off and on but also has to clear this static flag, which other code
    // can read without a handler.
    EXPECT_FALSE(PlayFabHandler::splashActive);
}

TEST_F(BackendHandlerTest, NoUploadWhileAConflictWaits) {
    WriteCloud(7, "03/05/2024 11:00:00", "GEMS" + kSection + "777#");
    PlayerPrefs::SetInt(PlayerPrefKeys::LocalSaveFileID, 4);
    PlayerPrefs::SetInt(PlayerPrefKeys::FIRSTSTART, 1);
    PlayerPrefs::SetString(PlayerPrefKeys::LAST_TIME_SAVED, "03/05/2024 12:00:00");
    Start(true);
    // The cloud copy is an hour older than the local one and has a higher version, which is the
    // case where the player is asked.
    ASSERT_TRUE(LoggedInAndDecided());
    ASSERT_TRUE(handler->hasConflictToResolve);
    handler->SaveDataToCloud();
    Settle();
    // The save request during the open question is dropped. Uploading here would overwrite the
    // copy the player might choose.
    EXPECT_EQ(routing->CountTo("/data/update"), 0);

    // Taking the cloud copy writes it, uploads it as this device's and reloads.
    handler->ResolveConlictUseCloudSave();
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::GEMS), 777);
    EXPECT_EQ(world.calls.sceneLoads, 1);
    EXPECT_EQ(world.calls.removeAddons, 1);
    // Loading the cloud copy gives version 7 and uploading it again makes it 8. Exactly one upload
    // is expected, so the refused one did not come back later.
    ASSERT_TRUE(Pump([&] { return routing->CountTo("/data/update") == 1 && PlayerPrefs::GetInt(PlayerPrefKeys::LocalSaveFileID) == 8; }));
}

TEST_F(BackendHandlerTest, RefocusWithinTwelveHoursRereadsAndALaterCopyOverwritesWithAReload) {
    PlayerPrefs::SetString(PlayerPrefKeys::LAST_TIME_SAVED, "03/05/2024 12:00:00");
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    // Marks the game as up and running, because a reread on refocus is meant for a game that has
    // already started.
    world.calls.started = true;
    world.calls.initialized = true;
    handler->SaveDataToCloud();
    // The confirmed upload matters for what follows: with equal save times, it is what lets the
    // newer cloud copy win without a question.
    ASSERT_TRUE(Pump([&] { return PlayerPrefs::GetInt(PlayerPrefKeys::LocalSaveFileID) == 1; }));

    // Meanwhile another device plays on, saving at the same moment.
    WriteCloud(2, "03/05/2024 12:00:00", "GEMS" + kSection + "999#");
    engine.DeliverApplicationFocus(false);
    // One second short of the limit: 12 * 3,600 = 43,200. The next test uses the full number and
    // gets the other behaviour.
    world.clock->AdvanceSeconds(43'199);
    engine.RunFrame(1.0f / 60.0f);
    engine.DeliverApplicationFocus(true);
    EXPECT_TRUE(world.log.Contains("PlayFab GetUserData (doReload)"));
    ASSERT_TRUE(Pump([&] { return world.calls.sceneLoads == 1 && !handler->isGettingUserData; }));
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::GEMS), 999);
    ASSERT_TRUE(Pump([&] { return PlayerPrefs::GetInt(PlayerPrefKeys::LocalSaveFileID) == 4; }));
    // The other device's copy was loaded and then uploaded again, so the cloud names this device
    // as its source.
    EXPECT_EQ(ReadCloud()["data"]["DeviceId"]["value"], platform::DeviceInfo::UniqueIdentifier());
}

TEST_F(BackendHandlerTest, RefocusAfterTwelveHoursLogsInAgain) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    engine.DeliverApplicationFocus(false);
    // Exactly twelve hours already count as too long, so the handler logs in anew instead of
    // rereading with the old login.
    world.clock->AdvanceSeconds(43'200);
    engine.RunFrame(1.0f / 60.0f);
    engine.DeliverApplicationFocus(true);
    ASSERT_TRUE(Pump([&] { return routing->CountTo("/login/device") == 2; }));
    EXPECT_FALSE(world.log.Contains("PlayFab GetUserData (doReload)"));
}

TEST_F(BackendHandlerTest, ASecondHandlerInAReloadedSceneRemovesItself) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    // Copies what a reloaded scene does: it brings another handler object while the first one is
    // still alive.
    engine::GameObject& copy = engine::GameObject::Create("PlayFabHandler");
    copy.AddComponent<PlayFabHandler>();
    Settle(3);
    // The first handler keeps the static instance, and with it the login state. The copy must go
    // before it sends a login of its own, so the count stays at 1.
    EXPECT_EQ(PlayFabHandler::instance, handler);
    EXPECT_EQ(routing->CountTo("/login/device"), 1);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<PlayFabHandler>().size(), 1u);
}

TEST_F(BackendHandlerTest, ScoreSubmissionAndBoardReads) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    int finished = 0;
    handler->UpdateLeaderboard(PlayFabHandler::LifetimeEarningMain, 1234, [&] { ++finished; });
    // Sent while the first submission is still out. Adding 10 instead of 1 makes the total tell
    // who was called: 1 the first, 10 the second, 11 both.
    handler->UpdateLeaderboard(PlayFabHandler::LifetimeEarningMain, 1234, [&] { finished += 10; });
    ASSERT_TRUE(Pump([&] { return finished > 0; }));
    EXPECT_EQ(finished, 10);  // the later call only replaced the callback
    EXPECT_EQ(routing->CountTo("/functions/execute", "\"SubmitScoreNew\""), 1);  // this build is 1.7.4

    PlayFabHandler::Board top;
    handler->GetLeaderboard(PlayFabHandler::LifetimeEarningMain, [&](const auto& board) { top = board; }, nullptr);
    bool around = false;
    handler->GetLeaderboardAroundPlayer(PlayFabHandler::LifetimeEarningMain, [&](const auto&) { around = true; }, nullptr);
    // The two reads are separate requests and may finish in either order, so both have to be
    // waited for.
    ASSERT_TRUE(Pump([&] { return !top.empty() && around; }));
    EXPECT_EQ(top[0].value, 1234);
    // This place counts from 1, so the leader has 1 and 0 is never a first place.
    EXPECT_EQ(handler->lifetimeEarningLeaderboardPosition, 1);
    EXPECT_FALSE(handler->isWaitingForResponseGetLeaderboard);
}

// The friends tab reads the Android board, then the iOS one; a reload of the tab can ask for
// Android again while the iOS read is still on the wire. Whatever is in flight, the callbacks
// only ever hear the board of the statistic they asked for.
TEST_F(BackendHandlerTest, AFriendsBoardReachesOnlyTheCallbacksOfItsOwnStatistic) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    int submitted = 0;
    // The submissions run one after the other on purpose: a second call during a pending one would
    // replace its callback, and submitted would never reach 2.
    handler->UpdateLeaderboard(PlayFabHandler::LifetimeEarningAndroid, 900, [&] { ++submitted; });
    ASSERT_TRUE(Pump([&] { return submitted == 1; }));
    handler->UpdateLeaderboard(PlayFabHandler::LifetimeEarningiOS, 700, [&] { ++submitted; });
    ASSERT_TRUE(Pump([&] { return submitted == 2; }));

    std::vector<std::string> heard;
    // Builds a callback that notes which statistic was asked for and which value came. The name is
    // captured by copy, because the argument is gone by the time the answer arrives.
    auto listen = [&](const std::string& statistic) {
        return [&heard, statistic](const PlayFabHandler::Board& board) {
            heard.push_back(statistic + "=" + (board.empty() ? std::string("empty") : std::to_string(board[0].value)));
        };
    };
    handler->GetLeaderboardFriends(PlayFabHandler::LifetimeEarningAndroid, listen("android"), nullptr);
    handler->GetLeaderboardFriends(PlayFabHandler::LifetimeEarningiOS, listen("ios"), nullptr);
    ASSERT_TRUE(Pump([&] { return !heard.empty(); }));
    // Gives a late Android answer time to show up; without this the check could pass too early.
    Settle();
    EXPECT_EQ(heard, std::vector<std::string>{"ios=700"});
    EXPECT_EQ(routing->CountTo("/leaderboard/friends"), 2);  // the Android answer was dropped, iOS read after it
    EXPECT_FALSE(handler->isWaitingForResponseGetFriendLeaderboard);

    // Asked again for the same statistic, the read in flight still serves the newest callbacks.
    heard.clear();
    handler->GetLeaderboardFriends(PlayFabHandler::LifetimeEarningAndroid, listen("first"), nullptr);
    handler->GetLeaderboardFriends(PlayFabHandler::LifetimeEarningAndroid, listen("second"), nullptr);
    ASSERT_TRUE(Pump([&] { return !heard.empty(); }));
    Settle();
    // The first callback is dropped without a word, and both calls share one request: the count
    // goes from 2 to 3, not 4.
    EXPECT_EQ(heard, std::vector<std::string>{"second=900"});
    EXPECT_EQ(routing->CountTo("/leaderboard/friends"), 3);
}

TEST_F(BackendHandlerTest, AFailedAvatarUpdateDoesNotAnswerAPendingSubmission) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    // Fails the avatar route alone, so the score submission next to it can succeed.
    routing->failWhen = [](const platform::HttpRequest& r) { return r.url.ends_with("/profile/avatar"); };
    int finished = 0;
    handler->UpdateLeaderboard(PlayFabHandler::LifetimeEarningMain, 5, [&] { ++finished; });
    handler->UpdateProfileImage(2, 5);
    ASSERT_TRUE(Pump([&] { return finished > 0 && routing->CountTo("/profile/avatar") > 0; }));
    Settle();
    // The avatar error goes to a shared handler. A count of 2 would mean that it had also run the
    // callback of the submission.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(world.log.Contains("PlayFab OnErrorShared:"));
}

TEST_F(BackendHandlerTest, ABannedPlayersScoreIsNotSentButFinishes) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    // Banned after the login, so the handler is still logged in and has to consult the ban state,
    // which is fetched again on the next line.
    live.Admin({"ban", handler->playFabID});
    PlayFabUserData::GetBanStateFromPlayfab();
    ASSERT_TRUE(Pump([&] { return PlayFabUserData::IsBanned(); }));
    int finished = 0;
    handler->UpdateLeaderboard(PlayFabHandler::LifetimeEarningMain, 5, [&] { ++finished; });
    // The callback runs within the call, without pumping, so a caller waiting for it is not stuck.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(routing->CountTo("/functions/execute"), 0);
    EXPECT_FALSE(handler->isWaitingForResponseUpdateLeaderboard);
}

TEST_F(BackendHandlerTest, OldVersionsUseTheOldScoreFunction) {
    struct Case {
        const char* version;
        bool old;
    };
    // The limit is 1.7.4: anything below it is old, and 1.8 is not, although it has fewer parts.
    // Text that is no plain version, such as an empty one or one with a trailing space, counts as
    // new.
    for (const Case& c : {Case{"1.7.3", true}, Case{"0.9", true}, Case{"1.7.4", false}, Case{"1.8", false},
                          Case{"", false}, Case{"1.7.3 ", false}}) {
        EXPECT_EQ(PlayFabHandler::IsOldVersion(c.version), c.old) << c.version;
    }
}

TEST_F(BackendHandlerTest, PlaceholderNamesComeFromTheIdsFirstTwoCharacters) {
    Start(false);
    // The avatar's first digit picks the list, here 2 for the female one. The id's first character
    // '7' is the index into it. The second, 'A', is no digit and falls back to index 0 of the
    // second part.
    EXPECT_EQ(handler->GetPlaceholderName("7A55BB96", "25"),
              handler->randomDisplayNamePart1Female[7] + " " + handler->randomDisplayNamePart2[0]);
    // Without an avatar the female list is used, so the name matches the one for "25".
    EXPECT_EQ(handler->GetPlaceholderName("7A55BB96", ""), handler->GetPlaceholderName("7A55BB96", "25"));
    // Here the avatar starts with 1, so '3' indexes the male list and '9' the second part.
    EXPECT_EQ(handler->GetPlaceholderName("39", "15"),
              handler->randomDisplayNamePart1Male[3] + " " + handler->randomDisplayNamePart2[9]);
    // One digit reaches index 9 at most, so all three lists are long enough for any id. Names are
    // found by index, so reordering entries would rename players who have no name of their own.
    EXPECT_EQ(handler->randomDisplayNamePart1Male.size(), 23u);
    EXPECT_EQ(handler->randomDisplayNamePart1Female.size(), 17u);
    EXPECT_EQ(handler->randomDisplayNamePart2.size(), 43u);
}

TEST_F(BackendHandlerTest, RequestsWithoutALoginAnswerTheirErrorAtOnce) {
    Start(false);
    int errors = 0;
    handler->GetLeaderboard("LifetimeEarningAndroid", [](const auto&) {}, [&](const auto&) { ++errors; });
    handler->LoadFriendsList([](const auto&) {}, [&](const auto&) { ++errors; });
    handler->UpdateDisplayName("Ann", nullptr, [&](const auto&) { ++errors; });
    int finished = 0;
    handler->UpdateLeaderboard("LifetimeEarningAndroid", 1, [&] { ++finished; });
    // No frames are pumped: the three errors have to arrive inside the calls, or a screen would
    // wait for an answer that is not coming.
    EXPECT_EQ(errors, 3);
    // A score without a login is not reported as finished, unlike the score of a banned player,
    // whose callback does run.
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace backend_handler_test
