/*
 * Posts JSON to the account routes and checks the answer together with the stored player behind
 * it: device and social logins, linking and unlinking, bans, display names and avatars. A test
 * usually logs a device in first, because the ticket from that login is what the link and profile
 * posts carry. Refusals are told apart by their numeric error code, not by their message text.
 * Several tests then read storage_ directly, so that a request that answers with an error but
 * still creates a player or moves an identity is caught.
 */
#include "BackendFixture.h"

namespace backend::testing {
namespace {

using nlohmann::json;

class AccountsTest : public BackendFixture {};

TEST_F(AccountsTest, DeviceLoginCreatesAnAccountOnceAndFindsItAgain) {
    const auto first = LoginDevice("phone-1");
    const auto again = LoginDevice("phone-1");
    const auto other = LoginDevice("phone-2");

    EXPECT_TRUE(first.newlyCreated);
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(first.playerId, again.playerId);
    EXPECT_NE(first.playerId, other.playerId);
    EXPECT_NE(first.ticket, again.ticket) << "every login issues a fresh ticket";
    EXPECT_EQ(first.ticket.size(), 64u) << "256 random bits as hex";
}

TEST_F(AccountsTest, LoginAnswerCarriesTheAccountInfoAndEntityKey) {
    // The profile is filled in before the second login so that its answer has something to carry.
    // The avatar is stored as the short text "25", so the field need not hold a real URL.
    const auto login = LoginDevice("phone-1");
    Post("/profile/display-name", {{"displayName", "Happy Coin"}}, login.ticket);
    Post("/profile/avatar", {{"avatarUrl", "25"}}, login.ticket);

    // createAccount is set although phone-1 already has an account; the entity key below must
    // still name the first login's player.
    const auto a = Post("/login/device", {{"deviceId", "phone-1"}, {"createAccount", true},
                                          {"deviceModel", "Pixel"}});
    EXPECT_EQ(a.body["accountInfo"]["displayName"], "Happy Coin");
    EXPECT_EQ(a.body["accountInfo"]["avatarUrl"], "25");
    EXPECT_EQ(a.body["entityKey"]["id"], login.playerId);
    EXPECT_EQ(a.body["entityKey"]["type"], "player");
}

TEST_F(AccountsTest, UnknownDeviceWithoutCreateAccountIsRefused) {
    // Leaving createAccount out counts as not asking for an account. The empty player list shows
    // that the failed lookup left nothing behind.
    const auto a = Post("/login/device", {{"deviceId", "phone-9"}});
    EXPECT_EQ(a.status, 404);
    EXPECT_EQ(a.ErrorCode(), 1001);
    EXPECT_TRUE(storage_->ListPlayers().empty());
}

TEST_F(AccountsTest, BannedPlayerCannotLogIn) {
    const auto login = LoginDevice("phone-1");
    // A ban is simply a "Ban" entry in the player's read-only data. AsClock() returns a callable,
    // so the second pair of parentheses reads the fixture's current time.
    storage_->UpdateReadOnlyData(login.playerId, {{"Ban", "cheating"}}, clock_.AsClock()());

    const auto a = Post("/login/device", {{"deviceId", "phone-1"}, {"createAccount", true}});
    EXPECT_EQ(a.status, 403);
    EXPECT_EQ(a.ErrorCode(), 1002);
    // A ticket is all that later requests need, so a refused login must not hand one out.
    EXPECT_FALSE(a.body.contains("sessionTicket"));
    EXPECT_FALSE(a.body["error"]["message"].get<std::string>().empty());
}

TEST_F(AccountsTest, DeviceLinkMovesAClaimedIdOnlyWithForceLink) {
    const auto a = LoginDevice("phone-a");
    const auto b = LoginDevice("phone-b");
    // Two conflicts meet here: phone-b belongs to B, and A already holds an iOS id from its own
    // login. The answer is 1011 and not 1184, so the account's own occupied slot is reported ahead
    // of the claimed id.
    const json link = {{"deviceKind", "ios"}, {"deviceId", "phone-b"}};

    const auto refused = Post("/link/device", link, a.ticket);
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.ErrorCode(), 1011) << "A already carries an iOS device id";

    // An Android device identity is a kind of its own, so A may take one.
    json android = {{"deviceKind", "android"}, {"deviceId", "droid-1"}};
    // B takes droid-1 first, so that A's identical request finds it claimed while A's Android slot
    // is still empty.
    ASSERT_EQ(Post("/link/device", android, b.ticket).status, 200);
    const auto claimed = Post("/link/device", android, a.ticket);
    EXPECT_EQ(claimed.ErrorCode(), 1184) << "the id belongs to B and no force was asked";
    EXPECT_EQ(storage_->FindPlayerByIdentity(IdentityKind::AndroidDevice, "droid-1"), b.playerId);

    // Only this flag differs from the refused request. With it droid-1 leaves B and goes to A,
    // which the storage lookup and the login below both confirm.
    android["forceLink"] = true;
    ASSERT_EQ(Post("/link/device", android, a.ticket).status, 200);
    EXPECT_EQ(storage_->FindPlayerByIdentity(IdentityKind::AndroidDevice, "droid-1"), a.playerId);
    // Without createAccount this login can succeed only by finding the moved link.
    const auto byAndroid = Post("/login/device", {{"deviceKind", "android"}, {"deviceId", "droid-1"}});
    EXPECT_EQ(byAndroid.body["playerId"], a.playerId);

    // A's Android slot is occupied by now, yet the answer is 200 and not 1011, because the id in
    // it is the very one being linked.
    EXPECT_EQ(Post("/link/device", android, a.ticket).status, 200) << "linking twice is harmless";
}

TEST_F(AccountsTest, FacebookLoginCreatesAndFindsTheSocialAccount) {
    const auto token = Token(IdentityKind::Facebook, "fb-100", {}, "Ann Bee");
    // Both logins send the same token, so a token is not used up by its first login. On the second
    // one createAccount finds the account and makes no new one.
    const auto first = Post("/login/facebook", {{"accessToken", token}, {"createAccount", true}});
    const auto again = Post("/login/facebook", {{"accessToken", token}, {"createAccount", true}});
    ASSERT_EQ(first.status, 200) << first.body.dump();
    EXPECT_TRUE(first.body["newlyCreated"].get<bool>());
    EXPECT_FALSE(again.body["newlyCreated"].get<bool>());
    EXPECT_EQ(first.body["playerId"], again.body["playerId"]);
}

TEST_F(AccountsTest, SocialTokensThatTheProviderDidNotIssueAreRefused) {
    const auto good = Token(IdentityKind::Facebook, "fb-1");
    const TestIdentityProvider stranger("another-key-that-is-long-enough-000000");
    // The expiry lies an hour ahead, so this token can be refused for its key but not for its age.
    const auto foreign = stranger.Mint(IdentityKind::Facebook, {"fb-1", "", {}},
                                       clock_.AsClock()() + std::chrono::hours(1));
    std::string tampered = good;
    // Choosing B when the character is already A guarantees that the edited token differs from the
    // good one.
    tampered[3] = tampered[3] == 'A' ? 'B' : 'A';

    const struct {
        const char* what;
        std::string route;
        std::string field;
        std::string token;
    } cases[] = {
        {"signed with another key", "/login/facebook", "accessToken", foreign},
        {"claims edited", "/login/facebook", "accessToken", tampered},
        {"no signature", "/login/facebook", "accessToken", good.substr(0, good.find('.'))},
        {"Facebook token used as Apple token", "/login/apple", "identityToken", good},
        {"garbage", "/login/apple", "identityToken", "not-a-token"},
    };
    for (const auto& c : cases) {
        // createAccount is set in each request so that a wrongly accepted token would leave a
        // player, which the check at the end of the test would find. The two routes expect the
        // token under different field names, hence c.field.
        const auto a = Post(c.route, {{c.field, c.token}, {"createAccount", true}});
        EXPECT_EQ(a.ErrorCode(), 1004) << c.what;
    }
    // The good token is unchanged and would have been accepted earlier; only the clock has moved.
    clock_.Advance(std::chrono::hours(2));
    EXPECT_EQ(Post("/login/facebook", {{"accessToken", good}, {"createAccount", true}}).ErrorCode(),
              1004)
        << "expired";
    EXPECT_TRUE(storage_->ListPlayers().empty());
}

TEST_F(AccountsTest, FacebookLinkConflictsGiveTheCodesTheGameMovesOn) {
    const auto device = LoginDevice("phone-1");
    const auto owner = Post("/login/facebook",
                            {{"accessToken", Token(IdentityKind::Facebook, "fb-owned")},
                             {"createAccount", true}});

    const auto claimed =
        Post("/link/facebook", {{"accessToken", Token(IdentityKind::Facebook, "fb-owned")}},
             device.ticket);
    // 1012 means the Facebook identity belongs to another account, whereas 1011 below means this
    // account already holds a different one.
    EXPECT_EQ(claimed.ErrorCode(), 1012);

    // Fills the device account's Facebook slot. The next link asks for fb-other, which nobody
    // owns, so its 1011 can come only from this occupied slot.
    ASSERT_EQ(Post("/link/facebook", {{"accessToken", Token(IdentityKind::Facebook, "fb-mine")}},
                   device.ticket)
                  .status,
              200);
    const auto second =
        Post("/link/facebook", {{"accessToken", Token(IdentityKind::Facebook, "fb-other")}},
             device.ticket);
    EXPECT_EQ(second.ErrorCode(), 1011);

    // The game answers 1011 by unlinking and linking again.
    ASSERT_EQ(Post("/unlink/facebook", json::object(), device.ticket).status, 200);
    // Unlinking is not repeatable: the second call finds no Facebook identity and answers 1008.
    EXPECT_EQ(Post("/unlink/facebook", json::object(), device.ticket).ErrorCode(), 1008);
    EXPECT_EQ(Post("/link/facebook", {{"accessToken", Token(IdentityKind::Facebook, "fb-other")}},
                   device.ticket)
                  .status,
              200);
    // The refused claim and the later unlinking must leave the owner's identity where it was.
    EXPECT_EQ(storage_->FindPlayerByIdentity(IdentityKind::Facebook, "fb-owned"),
              owner.body["playerId"].get<std::string>());
}

TEST_F(AccountsTest, AppleLinkAndLogin) {
    const auto device = LoginDevice("phone-1");
    const auto token = Token(IdentityKind::Apple, "apple-sub-1");
    ASSERT_EQ(Post("/link/apple", {{"identityToken", token}}, device.ticket).status, 200);

    // No createAccount here, so the login has to reach the device account through the link just
    // made.
    const auto login = Post("/login/apple", {{"identityToken", token}});
    EXPECT_EQ(login.body["playerId"], device.playerId);

    const auto other = LoginDevice("phone-2");
    EXPECT_EQ(Post("/link/apple", {{"identityToken", token}}, other.ticket).ErrorCode(), 1012);
}

TEST_F(AccountsTest, DisplayNamesAreCheckedOnTheServer) {
    const auto login = LoginDevice("phone-1");
    // A code of 0 marks a name that is accepted. The rows run in order on one account, so the
    // order matters for the final check.
    const struct {
        std::string name;
        int code;
    } cases[] = {
        {"Shiny McHodl", 0},
        {"Gr\u00fc\u00dfe \u00e9t\u00e9", 0},    // letters beyond ASCII stay allowed
        {"  Padded  ", 0},
        {"", 1007},
        {"   ", 1007},
        {std::string(26, 'x'), 1007},
        {"Big Fuck", 1007},
        {"SHIT happens", 1007},
        {"line\nbreak", 1007},
        {"next\u0085line", 1007},                // C1 control NEL
        {"csi\u009b31m", 1007},                  // C1 control CSI
        {"\u202eevil", 1007},                    // right-to-left override (format)
        {"zero\u200bwidth", 1007},               // zero-width space (format)
        {"tag\U000E0041", 1007},                 // tag character (format)
    };
    for (const auto& c : cases) {
        const auto a = Post("/profile/display-name", {{"displayName", c.name}}, login.ticket);
        EXPECT_EQ(a.ErrorCode(), c.code) << '"' << c.name << '"';
    }
    // "  Padded  " is the last accepted row, so its trimmed form must remain. A later refused name
    // that was stored anyway would show up here.
    EXPECT_EQ(storage_->FindPlayer(login.playerId)->displayName, "Padded");
}

TEST_F(AccountsTest, AvatarUrlsRefuseControlAndFormatCharacters) {
    const auto login = LoginDevice("phone-1");
    // The unwanted character stands at the end, at the start and at the end again, so looking at
    // one position is not enough. Avatars answer with the general code 1000, not with the 1007 of
    // display names.
    for (const std::string url : {"2\u0085", "\u009b25", "25\u2066"}) {
        EXPECT_EQ(Post("/profile/avatar", {{"avatarUrl", url}}, login.ticket).ErrorCode(), 1000)
            << url;
    }
    EXPECT_EQ(Post("/profile/avatar", {{"avatarUrl", "25"}}, login.ticket).status, 200);
    EXPECT_EQ(storage_->FindPlayer(login.playerId)->avatarUrl, "25");
}

}  // namespace
}  // namespace backend::testing
