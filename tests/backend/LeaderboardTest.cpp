/*
 * Checks score submission and the leaderboard reads: top, around the player, friends and
 * friends-around. Scores go in through the /functions/execute route and come back as entries with
 * a 0-based position, value, name and avatar. FiftyPlayersTest fills a board whose ranking follows
 * from the player index, so expected places and values can be computed. The tests on
 * LeaderboardTest itself start with an empty board and cover refusals, whose score is credited,
 * and players without one.
 */
#include "BackendFixture.h"

#include <algorithm>

namespace backend::testing {
namespace {

using nlohmann::json;

constexpr const char* kBoard = "LifetimeEarningAndroid";

class LeaderboardTest : public BackendFixture {
protected:
    // Cash is raw JSON so that a test can send a negative number, an oversized one or text. The
    // playerID sent here matches the ticket; the test with a different one builds its request by
    // hand.
    Answer Submit(const Login& who, const json& cash, const std::string& board = kBoard,
                  const std::string& function = "SubmitScoreNew") {
        return Post("/functions/execute",
                    {{"functionName", function},
                     {"functionParameter",
                      {{"playerID", who.playerId}, {"cash", cash}, {"gems", 10.0},
                       {"leaderboardID", board}}},
                     {"generatePlayStreamEvent", false}},
                    who.ticket);
    }

    // Takes extra by value, so adding the statistic name leaves the caller's object alone. Routes
    // that need another statistic must call Post directly.
    Answer Read(const char* route, const Login& who, json extra = json::object()) {
        extra["statisticName"] = kBoard;
        return Post(route, extra, who.ticket);
    }

    static std::vector<int> Values(const Answer& a) {
        std::vector<int> out;
        for (const auto& e : a.body["leaderboard"]) out.push_back(e["value"].get<int>());
        return out;
    }

    // Positions must rise by one from entry to entry but may start anywhere, so pages and windows
    // pass too. The ASSERT on the status leaves only this helper, and the calling test goes on.
    static void ExpectWellFormed(const Answer& a) {
        ASSERT_EQ(a.status, 200) << a.body.dump();
        int previous = -1;
        for (const auto& e : a.body["leaderboard"]) {
            const int position = e["position"].get<int>();
            if (previous >= 0) {
                EXPECT_EQ(position, previous + 1);
            }
            previous = position;
            EXPECT_TRUE(e["playerId"].is_string());
            EXPECT_TRUE(e["displayName"].is_string());
            EXPECT_TRUE(e["avatarUrl"].is_string());
        }
    }
};

// 50 players; player i scores 1000 + 10 * i, names itself "Player i" and wears avatar "1<i%9+1>".
class FiftyPlayersTest : public LeaderboardTest {
protected:
    // Players are created from lowest to highest score, so a board in creation order would fail
    // the ranking tests. Avatars cycle through nine values: player 8 gets "19" and player 9 gets
    // "11" again.
    void SetUp() override {
        LeaderboardTest::SetUp();
        for (int i = 0; i < 50; ++i) {
            auto login = LoginDevice("phone-" + std::to_string(i));
            Post("/profile/display-name", {{"displayName", "Player " + std::to_string(i)}},
                 login.ticket);
            Post("/profile/avatar", {{"avatarUrl", "1" + std::to_string(i % 9 + 1)}}, login.ticket);
            ASSERT_EQ(Submit(login, 1000 + 10 * i).status, 200);
            players_.push_back(login);
        }
    }
    // Player i's 0-based place: the highest score is first.
    static int PlaceOf(int i) { return 49 - i; }

    // Index i is player i, which PlaceOf and the score formula rely on.
    std::vector<Login> players_;
};

TEST_F(FiftyPlayersTest, TopRanksEveryoneByValue) {
    const auto top = Read("/leaderboard/top", players_[0]);
    ExpectWellFormed(top);
    ASSERT_EQ(top.body["leaderboard"].size(), 50u);
    for (int i = 0; i < 50; ++i) {
        // Looks the entry up by its expected place: player 49 with 1490 at index 0, player 0 with
        // 1000 at index 49.
        const auto& e = top.body["leaderboard"][PlaceOf(i)];
        EXPECT_EQ(e["playerId"], players_[i].playerId);
        EXPECT_EQ(e["position"], PlaceOf(i));
        EXPECT_EQ(e["value"], 1000 + 10 * i);
        EXPECT_EQ(e["displayName"], "Player " + std::to_string(i));
        EXPECT_EQ(e["avatarUrl"], "1" + std::to_string(i % 9 + 1));
    }

    const auto page = Read("/leaderboard/top", players_[0],
                           {{"startPosition", 10}, {"maxResultsCount", 5}});
    ExpectWellFormed(page);
    // Place 10 belongs to player 49 - 10 = 39, whose score is 1000 + 390 = 1390; the page ends
    // with player 35 at place 14.
    EXPECT_EQ(Values(page), (std::vector<int>{1390, 1380, 1370, 1360, 1350}));
    EXPECT_EQ(page.body["leaderboard"][0]["position"], 10);
}

TEST_F(FiftyPlayersTest, AroundThePlayerCentresOnTheirPlace) {
    // Player 25 stands at place 24, so ten entries cover places 19 to 28. At either end the window
    // slides instead of shrinking: the leader gets 0 to 9, and the last player, at place 49, gets
    // 40 to 49. Only a count above the board's size gives fewer entries than asked for.
    const struct {
        int player;
        int count;
        int firstPlace;
    } cases[] = {
        {25, 10, PlaceOf(25) - 5},  // middle: centred
        {49, 10, 0},                // the leader: the window starts at the top
        {0, 10, 40},                // the last: the window ends at the bottom
        {25, 100, 0},               // more than the board holds: the whole board
    };
    for (const auto& c : cases) {
        const auto a = Read("/leaderboard/around", players_[c.player],
                            {{"maxResultsCount", c.count}});
        ExpectWellFormed(a);
        const auto& entries = a.body["leaderboard"];
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(std::min(c.count, 50))) << c.player;
        EXPECT_EQ(entries[0]["position"], c.firstPlace) << c.player;
        const auto self = std::find_if(entries.begin(), entries.end(), [&](const json& e) {
            return e["playerId"] == players_[c.player].playerId;
        });
        // Must be an ASSERT, because the next line dereferences the iterator.
        ASSERT_NE(self, entries.end()) << c.player;
        EXPECT_EQ((*self)["position"], PlaceOf(c.player));
    }
}

TEST_F(FiftyPlayersTest, FriendsBoardsRankTheSocialCircle) {
    // Three of the fifty log in with Facebook on their own accounts; the middle one is
    // friends with the other two.
    auto linkFacebook = [&](int i, std::vector<std::string> friends) {
        const auto token = Token(IdentityKind::Facebook, "fb-" + std::to_string(i),
                                 std::move(friends), "Face " + std::to_string(i));
        // The ASSERT returns from the lambda only, so a failed link is reported but the test
        // carries on.
        ASSERT_EQ(Post("/link/facebook", {{"accessToken", token}}, players_[i].ticket).status, 200);
    };
    linkFacebook(10, {});
    linkFacebook(40, {});
    // Players 10 and 40 are already linked when this token names them; "fb-unknown" belongs to no
    // account and must simply have no effect.
    linkFacebook(20, {"fb-10", "fb-40", "fb-unknown"});

    const auto friends = Read("/leaderboard/friends", players_[20]);
    ExpectWellFormed(friends);
    // The scores of players 40, 20 and 10: the circle includes the player as well as the friends.
    EXPECT_EQ(Values(friends), (std::vector<int>{1400, 1200, 1100}));
    EXPECT_EQ(friends.body["leaderboard"][1]["playerId"], players_[20].playerId);
    // Positions count within the circle: player 40 is 0 here, but at place 9 on the full board.
    EXPECT_EQ(friends.body["leaderboard"][0]["position"], 0);

    // Friendship goes both ways, although only player 20's token named it.
    const auto ofTen = Read("/leaderboard/friends", players_[10]);
    // Player 40 is missing, because a friend of a friend isn't part of the circle.
    EXPECT_EQ(Values(ofTen), (std::vector<int>{1200, 1100}));

    const auto around = Read("/leaderboard/friends-around", players_[20], {{"maxResultsCount", 2}});
    ExpectWellFormed(around);
    // Player 20 is second of three, so a window of two centred there starts one place higher and
    // leaves out player 10.
    EXPECT_EQ(Values(around), (std::vector<int>{1400, 1200}));

    const auto list = Post("/friends", json::object(), players_[20].ticket);
    ASSERT_EQ(list.body["friends"].size(), 2u);
    std::vector<std::string> names;
    for (const auto& f : list.body["friends"]) names.push_back(f["facebookName"]);
    // Sorted first, so the test doesn't depend on the order in which friends are listed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Face 10", "Face 40"}));

    const auto loner = Read("/leaderboard/friends-around", players_[0]);
    EXPECT_EQ(Values(loner), (std::vector<int>{1000})) << "the player alone";
}

TEST_F(LeaderboardTest, ScoresGoToTheTicketsPlayerWhateverPlayerIdClaims) {
    const auto cheat = LoginDevice("phone-cheat");
    const auto victim = LoginDevice("phone-victim");
    // Sends the cheat's ticket with the victim's id. The score must land on the ticket's player,
    // and the victim must end up with no statistics at all.
    const auto a = Post("/functions/execute",
                        {{"functionName", "SubmitScore"},
                         {"functionParameter",
                          {{"playerID", victim.playerId}, {"cash", 5}, {"gems", 0},
                           {"leaderboardID", "LifetimeEarning2"}}}},
                        cheat.ticket);
    ASSERT_EQ(a.status, 200) << a.body.dump();
    EXPECT_EQ(a.body["functionResult"]["playerId"], cheat.playerId);
    EXPECT_EQ(storage_->StatisticsOf(cheat.playerId).at("LifetimeEarning2"), 5);
    EXPECT_TRUE(storage_->StatisticsOf(victim.playerId).empty());
}

TEST_F(LeaderboardTest, ScoreSubmissionsAreChecked) {
    const auto player = LoginDevice("phone-1");
    ASSERT_EQ(Submit(player, 100).status, 200);

    // Each case changes one thing in an otherwise valid submission, so its code can be put down to
    // that change. The large number is 2^32, one more than 32 unsigned bits can hold.
    const struct {
        const char* what;
        json cash;
        std::string board;
        std::string function;
        int code;
    } cases[] = {
        {"unknown statistic", 5, "Gems", "SubmitScoreNew", 1013},
        {"unknown function", 5, kBoard, "GrantGems", 1006},
        {"negative cash", -1, kBoard, "SubmitScoreNew", 1000},
        {"cash beyond 32 bits", 4294967296LL, kBoard, "SubmitScoreNew", 1000},
        {"cash as text", "5", kBoard, "SubmitScoreNew", 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Submit(player, c.cash, c.board, c.function).ErrorCode(), c.code) << c.what;
    }
    // Writes the ban mark straight into read-only data, after the login, so the refusal meets a
    // ticket that worked a moment ago.
    storage_->UpdateReadOnlyData(player.playerId, {{"Ban", "x"}}, clock_.AsClock()());
    EXPECT_EQ(Submit(player, 999).ErrorCode(), 1002);
    // Still the first score: neither the refused cases nor the banned player's 999 changed it.
    EXPECT_EQ(storage_->StatisticsOf(player.playerId).at(kBoard), 100);

    EXPECT_EQ(Post("/leaderboard/top", {{"statisticName", "Gems"}}, player.ticket).ErrorCode(),
              1013);
    // One over the largest count allowed; the around test above gets an answer for 100.
    EXPECT_EQ(Read("/leaderboard/top", player, {{"maxResultsCount", 101}}).ErrorCode(), 1000);
}

TEST_F(LeaderboardTest, APlayerWithoutAScoreStandsBelowTheBoard) {
    const auto scored = LoginDevice("phone-1");
    const auto fresh = LoginDevice("phone-2");
    Submit(scored, 50);
    const auto a = Read("/leaderboard/around", fresh);
    ExpectWellFormed(a);
    ASSERT_EQ(a.body["leaderboard"].size(), 2u);
    // The around route adds the player after the last scored entry with value 0, while the top
    // route below lists only the one who has scored.
    EXPECT_EQ(a.body["leaderboard"][1]["playerId"], fresh.playerId);
    EXPECT_EQ(a.body["leaderboard"][1]["value"], 0);
    EXPECT_EQ(Read("/leaderboard/top", fresh).body["leaderboard"].size(), 1u);
}

}  // namespace
}  // namespace backend::testing
