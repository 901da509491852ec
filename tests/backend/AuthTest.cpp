/*
 * Checks that the session ticket decides who may do what: which routes demand one, how long it
 * lasts, how it is stored and whose data it opens. It also covers malformed bodies and unknown
 * routes. Refusals are paired with a look at the stored data version, which goes up with an
 * accepted update and so reveals a write that should not have happened.
 */
#include <sqlite3.h>

#include "BackendFixture.h"

namespace backend::testing {
namespace {

using nlohmann::json;

class AuthTest : public BackendFixture {};

TEST_F(AuthTest, EveryRouteButLoginNeedsAValidTicket) {
    const auto login = LoginDevice("phone-1");
    const json update = {{"data", {{"data", "CASH§5#"}}}};
    std::string forged = login.ticket;
    // One changed character, still a hex digit and at the same length, so the ticket is refused
    // because it is unknown and not because of its form.
    forged[0] = forged[0] == 'a' ? 'b' : 'a';

    const struct {
        const char* what;
        std::string ticket;
    } cases[] = {{"none", ""}, {"forged", forged}, {"not hex", "hello"}};
    const char* routes[] = {"/data/get", "/data/update", "/readonly-data/get", "/title-data/get",
                            "/time", "/leaderboard/top", "/friends", "/functions/execute",
                            "/link/device", "/profile/display-name"};
    // Three tickets against ten routes. The body suits only some of these routes, yet each answers
    // 401, so the ticket is judged before the body.
    for (const auto& c : cases) {
        for (const char* route : routes) {
            const auto a = Post(route, update, c.ticket);
            EXPECT_EQ(a.status, 401) << c.what << " " << route;
            EXPECT_EQ(a.ErrorCode(), 1003) << c.what << " " << route;
        }
    }
    EXPECT_EQ(DataVersion(login), 0u) << "no refused update changed anything";
}

TEST_F(AuthTest, TicketsExpire) {
    const auto login = LoginDevice("phone-1");
    clock_.Advance(std::chrono::minutes(59));
    EXPECT_EQ(Post("/time", json::object(), login.ticket).status, 200);
    // The ticket worked at 59 minutes and is refused at exactly 60, so the last moment is
    // excluded. Its use a minute earlier did not extend it.
    clock_.Advance(std::chrono::minutes(1));
    const auto a = Post("/data/update", {{"data", {{"k", "v"}}}}, login.ticket);
    EXPECT_EQ(a.ErrorCode(), 1003);
    EXPECT_EQ(storage_->ReadPlayerData(login.playerId, {}).version, 0u);

    const auto fresh = LoginDevice("phone-1");
    EXPECT_EQ(Post("/time", json::object(), fresh.ticket).status, 200);
}

TEST_F(AuthTest, TicketsOutliveARestartOfTheServiceUntilTheyExpire) {
    const auto login = LoginDevice("phone-1");
    // The old service is destroyed before the new one starts, while the database file and the
    // clock carry on. The restart does not renew the ticket either: it still ends an hour after
    // the login.
    service_.reset();
    StartService();  // a new process knows the ticket only from the database
    EXPECT_EQ(Post("/time", json::object(), login.ticket).status, 200);
    clock_.Advance(std::chrono::hours(1));
    EXPECT_EQ(Post("/time", json::object(), login.ticket).ErrorCode(), 1003);
}

TEST_F(AuthTest, TheDatabaseHoldsOnlyTheHashOfATicket) {
    const auto login = LoginDevice("phone-1");
    sqlite3* db = nullptr;
    // Reads the file through a connection of its own to see the column exactly as stored.
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT ticket_hash FROM sessions", -1, &stmt, nullptr);
    std::vector<std::string> stored;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // SQLite's text pointer is valid only until the next step or finalize, so each value is
        // copied into a string at once.
        stored.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    // The statement has to go first, since sqlite3_close refuses to close a connection that still
    // has one open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);

    // One login must have left one row; the assertion also protects the stored[0] reads below.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored[0], login.ticket);
    EXPECT_EQ(stored[0], crypto::Sha256Hex(login.ticket));
}

TEST_F(AuthTest, APlayerReachesOnlyTheirOwnData) {
    const auto a = LoginDevice("phone-a");
    const auto b = LoginDevice("phone-b");
    ASSERT_EQ(Post("/data/update", {{"data", {{"data", "B's save"}}}}, b.ticket).status, 200);

    // Naming B anywhere in A's request changes nothing: the ticket alone picks the player.
    const json asB = {{"playerId", b.playerId},
                      {"PlayFabId", b.playerId},
                      {"data", {{"data", "written by A"}}}};
    ASSERT_EQ(Post("/data/update", asB, a.ticket).status, 200);
    // The request names B, but the answer is A's own record.
    const auto readByA = Post("/data/get", {{"playerId", b.playerId}}, a.ticket);

    EXPECT_EQ(readByA.body["data"]["data"]["value"], "written by A");
    EXPECT_EQ(storage_->ReadPlayerData(b.playerId, {}).records.at("data").value, "B's save");
    // B's version is still 1 from B's own save, so A's update did not touch it even briefly.
    EXPECT_EQ(storage_->ReadPlayerData(b.playerId, {}).version, 1u);
}

TEST_F(AuthTest, MalformedAndOversizedBodiesAreRefusedAndChangeNothing) {
    const auto login = LoginDevice("phone-1");
    // Sets a known state of "v1" at version 1. A refused body that was written anyway would change
    // one or the other.
    ASSERT_EQ(Post("/data/update", {{"data", {{"k", "v1"}}}}, login.ticket).status, 200);

    const struct {
        const char* what;
        std::string body;
        int status;
        int code;
    } cases[] = {
        {"not JSON", "{\"data\":", 400, 1000},
        {"not an object", "[1,2]", 400, 1000},
        {"data not an object", R"({"data":"k"})", 400, 1000},
        {"value not a string", R"({"data":{"k":5}})", 400, 1000},
        {"no keys", R"({"data":{}})", 400, 1000},
        {"invalid UTF-8", "{\"data\":{\"k\":\"\xff\"}}", 400, 1000},
        {"too large", R"({"data":{"k":")" + std::string(65 * 1024, 'x') + "\"}}", 413, 1014},
    };
    // The bodies go out as raw text because some of them are not valid JSON and could not be built
    // as a json value. The last row's value alone is 65 * 1024 = 66560 characters and gets 413,
    // while the others get 400.
    for (const auto& c : cases) {
        const auto a = PostRaw("/data/update", c.body, login.ticket);
        EXPECT_EQ(a.status, c.status) << c.what;
        EXPECT_EQ(a.ErrorCode(), c.code) << c.what;
        EXPECT_TRUE(a.body["error"]["message"].is_string()) << c.what;
    }
    const auto data = storage_->ReadPlayerData(login.playerId, {});
    EXPECT_EQ(data.version, 1u);
    EXPECT_EQ(data.records.at("k").value, "v1");
}

TEST_F(AuthTest, UnknownRoutesAnswerInTheErrorForm) {
    // No ticket is sent, yet the answer is 404 and not 401, so the route is looked up before the
    // ticket is checked. Players have no route for writing read-only data, where bans are kept.
    const auto a = Post("/readonly-data/update", {{"data", {{"Ban", "x"}}}});
    EXPECT_EQ(a.status, 404);
    EXPECT_EQ(a.ErrorCode(), 1006);
}

}  // namespace
}  // namespace backend::testing
