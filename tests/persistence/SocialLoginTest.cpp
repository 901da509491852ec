// The Facebook and Sign in with Apple flows of the backend handler against the real service,
// with the desktop stand-ins of both platforms minting tokens the service trusts.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "BackendHandlerWorld.h"
#include "backend/TestIdentityProvider.h"
#include "core/PlayerPrefKeys.h"
#include "core/PlayerPrefKeysNotSync.h"
#include "persistence/AppleSignInHandler.h"
#include "platform/DeviceInfo.h"
#include "platform/LocalSocialClient.h"
#include "platform/PlayerPrefs.h"

namespace backend_handler_test {
namespace {

using platform::PlayerPrefs;
using platform::StandInOutcome;

std::string Mint(const std::string& kind, const platform::SocialIdentity& identity) {
    const backend::TestIdentityProvider provider(testing_support::LiveBackend::kIdentityKey);
    return provider.Mint(kind == "apple" ? backend::IdentityKind::Apple : backend::IdentityKind::Facebook,
                         {identity.subject, identity.name, identity.friends},
                         std::chrono::system_clock::now() + std::chrono::hours(1));
}

// The outcome is the scripted end of the platform's dialogue, success unless a test names another.
// Name and e-mail are the same for every subject, and the tests compare against them: "Ann Bee"
// comes back as facebookName and the address as the stored USER_EMAIL.
platform::StandInSettings As(const char* subject, StandInOutcome outcome = StandInOutcome::Success) {
    platform::StandInSettings settings;
    settings.outcome = outcome;
    settings.identity = {subject, "Ann Bee", {}, "ann@example.org"};
    return settings;
}

// The HTTP status is 409 for every refusal, so the code in the body is what separates the cases:
// 1011 leads to an unlink and a second try, 1000 ends the login.
platform::HttpResponse Refusal(int code, const char* name) {
    return {409, nlohmann::json{{"error", {{"code", code}, {"name", name}, {"message", name}}}}.dump(), ""};
}

// The length test must come first: the sizes are unsigned, so a tail longer than the text would
// wrap the subtraction around to a huge offset. The leading slash in the tails the tests pass
// matters too, since "/unlink/facebook" does not end with "/link/facebook" but would end with
// "link/facebook".
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The social client is static state of the handler, so the constructor installs a fresh one and
// the destructor takes it out again before the next test. The fixture keeps its own pointer to
// that client because tests rescript its outcome through SetSettings, before the step that is to
// see it.
class SocialLoginTest : public BackendHandlerTest {
protected:
    SocialLoginTest() {
        social = std::make_shared<platform::LocalSocialClient>(As("fb-ann"), Mint, platform::StandInRecord(),
                                                               platform::StandInRecord());
        PlayFabHandler::SetSocialClient(social);
    }
    ~SocialLoginTest() override { PlayFabHandler::SetSocialClient(nullptr); }

    // Runs a login of the handler's; answers its completion's result, none when it never came.
    std::optional<bool> Finish(const std::function<void(PlayFabHandler::LoginCallback)>& start) {
        // The result lives on the heap and the callback holds a share of it, so a completion
        // arriving after this function has returned still writes to valid memory.
        auto result = std::make_shared<std::optional<bool>>();
        start([result](bool ok) { *result = ok; });
        // The outcome of the wait is not looked at here. A login that never completes leaves the
        // optional empty, which equals neither true nor false, so both kinds of expectation in the
        // tests fail on it.
        Pump([&] { return result->has_value(); });
        Settle();
        return *result;
    }
    // Asks the service directly, past the handler, which account a Facebook identity opens.
    // Because it creates an account for an unknown subject, it serves in two ways: called before a
    // login it sets up a rival owner, called afterwards it reveals where the identity was linked.
    // A reply without a player id gives an empty string.
    std::string PlayerOfFacebook(const std::string& subject) {
        return live.Post("/login/facebook", {{"accessToken", Mint("facebook", {subject, "", {}, ""})}, {"createAccount", true}})
            .value("playerId", "");
    }

    std::shared_ptr<platform::LocalSocialClient> social;
};

TEST_F(SocialLoginTest, AFacebookLoginOnADeviceAccountLinksItAndForcesTheNextConflictQuestion) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    // Taken before the social login, because that login may replace the handler's id; equality
    // afterwards is what shows a link and not a move.
    const std::string deviceAccount = handler->playFabID;

    EXPECT_EQ(Finish([&](auto done) { handler->LoginWithFacebook(done, false); }), true);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithFacebook), 1);
    EXPECT_EQ(handler->playFabID, deviceAccount);
    EXPECT_EQ(PlayerOfFacebook("fb-ann"), deviceAccount);  // the identity now opens this account
    EXPECT_EQ(handler->facebookName, "Ann Bee");
    EXPECT_TRUE(handler->hasFriendsPermission);
}

// The identity gets its own account before the handler starts. The device login then opens a
// different one, which the ASSERT_NE confirms, as otherwise the final comparison would hold
// without any move.
TEST_F(SocialLoginTest, AnIdentityOfAnotherAccountMovesThePlayerToThatAccount) {
    const std::string owner = PlayerOfFacebook("fb-ann");
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    ASSERT_NE(handler->playFabID, owner);

    EXPECT_EQ(Finish([&](auto done) { handler->LoginWithFacebook(done, false); }), true);
    EXPECT_EQ(handler->playFabID, owner);
    EXPECT_TRUE(handler->isLoggedIn);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithFacebook), 1);
}

TEST_F(SocialLoginTest, AnAccountThatStaysLinkedElsewhereIsRelinkedOnceThenFails) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    // Installed only after the device login, so just the Facebook flow meets it. The sequence is
    // link refused with 1011, unlink answered with 200, link refused again, then false: two link
    // requests and one unlink. A handler that kept retrying would raise both counts.
    routing->answerWhen = [](const platform::HttpRequest& request) -> std::optional<platform::HttpResponse> {
        if (EndsWith(request.url, "/link/facebook")) return Refusal(1011, "AccountAlreadyLinked");
        if (EndsWith(request.url, "/unlink/facebook")) return platform::HttpResponse{200, "{}", ""};
        return std::nullopt;
    };
    EXPECT_EQ(Finish([&](auto done) { handler->LoginWithFacebook(done, false); }), false);
    EXPECT_EQ(routing->CountTo("/link/facebook"), 2);
    EXPECT_EQ(routing->CountTo("/unlink/facebook"), 1);
}

TEST_F(SocialLoginTest, AnyOtherLinkErrorCompletesWithFalse) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    routing->answerWhen = [](const platform::HttpRequest& request) -> std::optional<platform::HttpResponse> {
        if (EndsWith(request.url, "/link/facebook")) return Refusal(1000, "InvalidRequest");
        return std::nullopt;
    };
    EXPECT_EQ(Finish([&](auto done) { handler->LoginWithFacebook(done, false); }), false);
}

TEST_F(SocialLoginTest, AMissingFriendsPermissionAsksTheDialogueWithBoth) {
    social->SetSettings(As("fb-ann", StandInOutcome::NoFriendsPermission));
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    // The lesser permission is no failure: the login completes with true, and only the flag and
    // the token's permission list tell the difference.
    EXPECT_EQ(Finish([&](auto done) { handler->LoginWithFacebook(done, true); }), true);
    EXPECT_FALSE(handler->hasFriendsPermission);
    ASSERT_TRUE(social->CurrentToken().has_value());
    EXPECT_EQ(social->CurrentToken()->permissions, std::vector<std::string>{"public_profile"});
}

// A player tied to Facebook whose social login cannot go on at start: the game starts anyway.
class AbandonedAutoLoginTest : public SocialLoginTest, public ::testing::WithParamInterface<StandInOutcome> {};

TEST_P(AbandonedAutoLoginTest, TakesTheSkipLoginPath) {
    // Both the outcome and the stored flag have to be in place before Start, since the social
    // login under test is the one the handler begins by itself.
    social->SetSettings(As("fb-ann", GetParam()));
    PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithFacebook, 1);
    Start(true);
    ASSERT_TRUE(Pump([&] { return world.calls.preStart > 0; })) << "the game never started";
    EXPECT_FALSE(handler->isLoggingIn);
    EXPECT_FALSE(handler->tryingToLoginWithFacebook);
}

// The name function knows two outcomes and calls everything except Cancel "InitFailed". A third
// value needs its own name, because GoogleTest requires the names within a suite to be unique.
INSTANTIATE_TEST_SUITE_P(Outcomes, AbandonedAutoLoginTest,
                         ::testing::Values(StandInOutcome::Cancel, StandInOutcome::InitFailure),
                         [](const auto& info) { return info.param == StandInOutcome::Cancel ? "Cancelled" : "InitFailed"; });

// Sign in with Apple on an iOS device.
class AppleLoginTest : public SocialLoginTest {
protected:
    // The base fixture is already built here, so the Facebook client is installed as well.
    // Platform name and Apple client are set before the component is created, so it finds both
    // from its first moment.
    AppleLoginTest() {
        platform::DeviceInfo::SetPlatform("iOS");
        apple = std::make_shared<platform::LocalAppleSignInClient>(As("apple-ann"), Mint, platform::StandInRecord());
        AppleSignInHandler::SetPlatformClient(apple);
        engine::GameObject::Create("AppleSignIn").AddComponent<AppleSignInHandler>();
    }
    // Platform name and client are static and would leak into later tests. This runs before the
    // base destructor, which then removes the Facebook client.
    ~AppleLoginTest() override {
        AppleSignInHandler::SetPlatformClient(nullptr);
        platform::DeviceInfo::SetPlatform("Android");
    }
    std::shared_ptr<platform::LocalAppleSignInClient> apple;
};

TEST_F(AppleLoginTest, ALoggedOutPlayerSignsInAndASecondLoginAsksThePlatformNoMore) {
    PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithDeviceID, -1);  // opted out: no device login
    Start(true);
    Settle();
    ASSERT_NE(AppleSignInHandler::instance, nullptr);
    EXPECT_EQ(Finish([&](auto done) { handler->LoginApple(done); }), true);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPrefKeys::LoggedInWithApple), 1);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeysNotSync::APPLE_SIGN_IN_USER_ID), "apple-ann");
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeysNotSync::USER_EMAIL), "ann@example.org");
    // The token is a credential: in the keychain, never in the store.
    EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefKeysNotSync::APPLE_SIGN_ID_TOKEN));
    EXPECT_FALSE(AppleSignInHandler::IdentityToken().empty());
    const std::string account = handler->playFabID;

    // Clearing the login flag and the client's credentials forces a real second login, for which
    // only the stored identity token is left. If the handler turned to the platform instead, no
    // completion would come and Finish would return an empty result.
    apple->SetSettings(As("apple-ann", StandInOutcome::Never));  // a second ask would hang
    handler->isLoggedIn = false;
    live.Client().ForgetAllCredentials();
    EXPECT_EQ(Finish([&](auto done) { handler->LoginApple(done); }), true);
    EXPECT_EQ(handler->playFabID, account);
}

TEST_F(AppleLoginTest, ARefusedStoredTokenIsForgottenAndThePlatformAskedAgain) {
    PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithDeviceID, -1);
    PlayerPrefs::SetString(PlayerPrefKeysNotSync::APPLE_SIGN_IN_USER_ID, "apple-ann");
    // An older build's token, expired: it moves to the keychain when read and is refused.
    PlayerPrefs::SetString(PlayerPrefKeysNotSync::APPLE_SIGN_ID_TOKEN, "stale.token");
    Start(true);
    Settle();
    EXPECT_EQ(Finish([&](auto done) { handler->LoginApple(done); }), true);
    EXPECT_TRUE(handler->isLoggedIn);
    EXPECT_NE(AppleSignInHandler::IdentityToken(), "stale.token");
}

TEST_F(AppleLoginTest, AnotherKindOfCredentialEndsTheFlowWithFalse) {
    PlayerPrefs::SetInt(PlayerPrefKeys::LoggedInWithDeviceID, -1);
    apple->SetSettings(As("apple-ann", StandInOutcome::OtherCredential));
    Start(true);
    Settle();
    EXPECT_EQ(Finish([&](auto done) { handler->LoginApple(done); }), false);
    EXPECT_TRUE(PlayerPrefs::GetString(PlayerPrefKeysNotSync::APPLE_SIGN_IN_USER_ID).empty());
}

// The reverse of the move to another account: here the identity apple-ann belongs to nobody, but
// the player's account is taken by apple-other. The link is made with a ticket for the same
// device, so it lands on the account the handler is logged into. The failure must cost the player
// neither that account nor the login.
TEST_F(AppleLoginTest, AnAccountLinkedToAnotherAppleIdStaysAndReportsFailure) {
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    const std::string account = handler->playFabID;
    // This account already carries another Apple identity.
    live.Post("/link/apple", {{"identityToken", Mint("apple", {"apple-other", "", {}, ""})}, {"forceLink", false}},
              live.LoginTicket(kDevice));
    EXPECT_EQ(Finish([&](auto done) { handler->LoginApple(done); }), false);
    EXPECT_EQ(handler->playFabID, account);
    EXPECT_TRUE(handler->isLoggedIn);
    EXPECT_FALSE(handler->willPotentiallyLinkIdentity);
}

TEST_F(AppleLoginTest, AnAppleIdOfAnotherAccountMovesThePlayerThere) {
    // Created first, so that apple-ann already has an owner when the device account tries to take
    // it.
    const std::string owner =
        live.Post("/login/apple", {{"identityToken", Mint("apple", {"apple-ann", "", {}, ""})}, {"createAccount", true}})
            .value("playerId", "");
    Start(true);
    ASSERT_TRUE(LoggedInAndDecided());
    EXPECT_EQ(Finish([&](auto done) { handler->LoginApple(done); }), true);
    EXPECT_EQ(handler->playFabID, owner);
}

}  // namespace
}  // namespace backend_handler_test
