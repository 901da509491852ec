// The leaderboard screen of the shipped scene against the real service: the friends board merged
// from both platforms, the name edit through the on-screen keyboard, the first social login's gems.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/Scene1.h"
#include "backend/TestIdentityProvider.h"
#include "core/GameCore.h"
#include "core/IntroLogos.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "platform/LocalSocialClient.h"
#include "platform/PlayerPrefs.h"
#include "support/AudioRecorder.h"
#include "support/BackendClientWorld.h"
#include "support/LiveBackend.h"
#include "support/LogCapture.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/FameUI.h"
#include "ui/GameUIManager.h"
#include "ui/LeaderboardItemUI.h"
#include "ui/LeaderboardUI.h"
#include "ui/SubmitNamePopup.h"

namespace {

using engine::scene::ResolvePath;
using platform::PlayerPrefs;

constexpr float kStep = 1.0f / 60.0f;
// Ends in a slash so that child paths can be appended; the fixture cuts the slash off to find the
// board object itself.
const std::string kBoard = "Canvas/TabLayer/FameScreen/LeaderboardTab/LeaderboardUI/";

// Signs with the key the live backend is set up with, for one hour. A kind other than "apple"
// gives a Facebook token.
std::string Mint(const std::string& kind, const platform::SocialIdentity& identity) {
    const backend::TestIdentityProvider provider(testing_support::LiveBackend::kIdentityKey);
    return provider.Mint(kind == "apple" ? backend::IdentityKind::Apple : backend::IdentityKind::Facebook,
                         {identity.subject, identity.name, identity.friends},
                         std::chrono::system_clock::now() + std::chrono::hours(1));
}

// Each test starts with Ann's game running and logged in to the service. Members are built before
// the constructor's body, so the store and the service are ready when the scene loads. Friends are
// then added straight through the service, while Ann acts through the screen.
class LeaderboardScreenTest : public ::testing::Test {
protected:
    LeaderboardScreenTest() {
        VyNetwork::SetReachabilitySource([] { return true; });
        VyNetwork::InternetReachable = true;
        platform::StandInSettings ann;
        // Ann lists her three friends here, and Friend() lists her in return, so the friendship
        // holds from both sides.
        ann.identity = {"fb-ann", "Ann Bee", {"fb-bo", "fb-cy", "fb-dee"}, ""};
        social = std::make_shared<platform::LocalSocialClient>(ann, Mint, platform::StandInRecord(), platform::StandInRecord());
        PlayFabHandler::SetSocialClient(social);
        IntroLogos::wasShown = true;
        engine::ui::Screen::SetSize(540, 960);
        world.RegisterScene("scene1", app::BuildScene1);
        world.LoadScene("scene1");
        // Waits for both the started game and the login, as the tests use both at once. The null
        // checks come first because the condition may be asked before either instance exists.
        Pump([] {
            return GameCore::instance != nullptr && GameCore::instance->gameStarted && PlayFabHandler::instance != nullptr &&
                   PlayFabHandler::instance->isLoggedIn;
        });
        // A null board is left for the tests to assert, since a constructor cannot use the fatal
        // assertions of GoogleTest.
        board = ResolvePath(kBoard.substr(0, kBoard.size() - 1))->GetComponent<LeaderboardUI>();
    }
    // The client is shared static state, so it is taken out here to keep it from reaching the next
    // test.
    ~LeaderboardScreenTest() override { PlayFabHandler::SetSocialClient(nullptr); }

    // For waits on the service, whose answers take no fixed number of frames; Frames() is for a
    // known stretch of game time.
    bool Pump(const std::function<bool()>& done) {
        return testing_support::PumpUntil(done, &world, std::chrono::seconds(20));
    }
    void Frames(int count, engine::RawInput input = {}) {
        for (int i = 0; i < count; ++i) {
            // Only the first frame gets the input, so a text is entered once however many frames
            // follow. Draining the queue after each frame lets work posted to the main thread run.
            world.RunFrame(kStep, i == 0 ? input : engine::RawInput{});
            platform::MainThreadQueue::DrainPending();
        }
    }
    // A friend on one platform's board: a Facebook account with its score.
    void Friend(const std::string& subject, const std::string& name, const char* statistic, int value) {
        // The login creates the friend's account, and its session ticket then authorises the
        // score. Neither request passes through the game's client, so Ann stays logged in.
        const nlohmann::json login = live.Post(
            "/login/facebook", {{"accessToken", Mint("facebook", {subject, name, {"fb-ann"}, ""})}, {"createAccount", true}});
        live.Post("/functions/execute",
                  {{"functionName", "SubmitScoreNew"},
                   {"functionParameter", {{"cash", value}, {"leaderboardID", statistic}}},
                   {"generatePlayStreamEvent", false}},
                  login.value("sessionTicket", ""));
    }
    // As the player opens it: the Fame tab, then its leaderboard sub-tab.
    void OpenBoard() {
        auto* fame = ResolvePath("Canvas/TabLayer/FameScreen")->GetComponent<FameUI>();
        ASSERT_NE(fame, nullptr);
        fame->Show();
        // Must follow Show(), which opens the screen on the achievements.
        fame->ShowLeaderboardsTab();
        ASSERT_TRUE(board->gameObject().ActiveInHierarchy());
    }
    // Rows count from zero, so Row(3) is fourth place. The row must exist in the scene, though it
    // may be inactive.
    LeaderboardItemUI& Row(int i) {
        return *ResolvePath(kBoard + "ListView/Content/Row" + std::to_string(i))->GetComponent<LeaderboardItemUI>();
    }
    // Types into the open keyboard, as the window's text input would, and confirms.
    void Type(const std::string& text) {
        engine::RawInput input;
        // The large count clears the name already in the field, so the typed text replaces it
        // instead of being added to it.
        input.text.erased = 100;
        input.text.typed = text;
        input.text.submitted = true;
        Frames(2, input);
    }

    testing_support::ScopedPreferenceStore store;
    testing_support::LogCapture log;
    testing_support::ScopedAudioRecorder audio;
    engine::Engine world;
    testing_support::LiveBackend live;
    std::shared_ptr<platform::LocalSocialClient> social;
    LeaderboardUI* board = nullptr;
};

TEST_F(LeaderboardScreenTest, TheFriendsBoardMergesBothPlatformsWithMedalsAndTheFirstLoginPaysOnce) {
    ASSERT_NE(board, nullptr);
    // The scores make the platforms alternate: Bo's 2 billion on Android, Cy's 1.5 billion on iOS,
    // then Ann's fresh game, then Dee's 1. Joining the two lists without sorting would give
    // another order.
    Friend("fb-bo", "Bo Friend", "LifetimeEarningAndroid", 2'000'000'000);
    Friend("fb-cy", "Cy Friend", "LifetimeEarning2", 1'500'000'000);
    Friend("fb-dee", "Dee Friend", "LifetimeEarning2", 1);
    OpenBoard();
    const double gemsBefore = GameCore::instance->GetGems();

    board->OnFacebookLoginButtonPressed();
    ASSERT_TRUE(Pump([] { return PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithFacebook) == 1; }));
    // The login flag is awaited first, then half a second of frames gives the reward time to
    // arrive.
    Frames(30);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::HAS_CLAIMED_FB_LOGIN_GEMS), 1);
    EXPECT_EQ(GameCore::instance->GetGems(), gemsBefore + LeaderboardUI::kFirstLoginGems);
    board->OnFacebookLoginButtonPressed();  // a second login pays nothing
    Frames(30);
    EXPECT_EQ(GameCore::instance->GetGems(), gemsBefore + LeaderboardUI::kFirstLoginGems);

    board->OnShowFriendsButtonPressed();
    // Row 3 is the last of the four expected entries, so its showing means the merged list has
    // arrived and not just one platform's part.
    ASSERT_TRUE(Pump([&] { return Row(3).gameObject().ActiveSelf(); })) << "the friends board never showed";
    Frames(5);
    // Android [Bo, Ann] merged with iOS [Cy, Dee]: Bo, Cy, Ann, Dee.
    EXPECT_EQ(Row(0).nameText->GetText(), "Bo Friend");
    EXPECT_EQ(Row(1).nameText->GetText(), "Cy Friend");
    EXPECT_EQ(Row(2).nameText->GetText(), "Ann Bee");
    EXPECT_EQ(Row(3).nameText->GetText(), "Dee Friend");
    EXPECT_TRUE(Row(0).place1->ActiveSelf());
    EXPECT_TRUE(Row(1).place2->ActiveSelf());
    EXPECT_TRUE(Row(2).place3->ActiveSelf());
    EXPECT_EQ(Row(3).placementText->GetText(), "4.");
    EXPECT_FALSE(Row(3).place1->ActiveSelf());
    // The player's colour takes precedence over the alternating row colours; row 3 has an odd
    // index and gets the odd one.
    EXPECT_EQ(Row(2).backgroundImage->GetColor(), LeaderboardItemUI::playerColor);
    EXPECT_EQ(Row(3).backgroundImage->GetColor(), LeaderboardItemUI::oddColor);
    EXPECT_FALSE(Row(4).gameObject().ActiveSelf());
    EXPECT_TRUE(ResolvePath(kBoard + "ListView/Content/InviteButton")->ActiveSelf());
    // Ann's own placement counts the merged list, where her index 2 becomes 3; on the Android
    // board alone she would be second.
    EXPECT_EQ(board->placementText->GetText(), "3.");
}

// Three edits in a row: one refused in the game, one refused by the service, one accepted.
TEST_F(LeaderboardScreenTest, ARudeNameIsRefusedAndAnEmojiOnlyNameIsSentEmpty) {
    ASSERT_NE(board, nullptr);
    OpenBoard();
    Frames(30);
    auto* refusal = ResolvePath("Canvas/PopupLayer/SubmitNamePopup")->GetComponent<SubmitNamePopup>();
    const std::string nameBefore = PlayFabHandler::instance->displayName;

    board->OnEditNameButtonPressed();
    EXPECT_TRUE(engine::Input::TextInputWanted());
    Type("Shit Miner");
    // Checked right after the two frames of Type(), without a Pump, because this refusal does not
    // wait for the service.
    EXPECT_TRUE(refusal->IsOpen());
    EXPECT_EQ(refusal->infoText->GetText(), SubmitNamePopup::ProfaneText(1));
    EXPECT_FALSE(board->keyboardIsOpen);
    // Gives a name sent by mistake half a second to come back and show up in displayName.
    Frames(30);
    EXPECT_EQ(PlayFabHandler::instance->displayName, nameBefore);
    refusal->Hide();

    board->OnEditNameButtonPressed();
    // Two emoji as UTF-8 bytes. Removing them leaves nothing, so the requested name is empty.
    Type("\xF0\x9F\x98\x80\xF0\x9F\x9A\x80");
    EXPECT_EQ(PlayFabHandler::instance->requestedDisplayName, "");
    // The service takes no empty name: the refusal's other state.
    ASSERT_TRUE(Pump([&] { return refusal->IsOpen(); }));
    EXPECT_EQ(refusal->infoText->GetText(), SubmitNamePopup::basicText);

    refusal->Hide();
    board->OnEditNameButtonPressed();
    Type("Gem Queen");
    // displayName is compared rather than requestedDisplayName, which already holds a name that
    // the service may still refuse.
    ASSERT_TRUE(Pump([] { return PlayFabHandler::instance->displayName == "Gem Queen"; }));
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::HAS_CHANGED_USERNAME), 1);
}

}  // namespace
