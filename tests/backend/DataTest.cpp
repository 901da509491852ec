/*
 * Checks the player data map over HTTP: version counting, reads by key, size limits and which keys
 * a player may write, then the time and geolocation routes. Each test starts with one logged-in
 * player, and Update and Read send that player's ticket. Where HTTP can't produce a state, the
 * tests go round the service to the same database file, through storage_, a second SQLite
 * connection or RunAdmin, and then observe the effect through the service.
 */
#include "BackendFixture.h"

#include "backend/Admin.h"

namespace backend::testing {
namespace {

using nlohmann::json;

class DataTest : public BackendFixture {
protected:
    // The base SetUp must come first, since the login needs a running service.
    void SetUp() override {
        BackendFixture::SetUp();
        player_ = LoginDevice("phone-1");
    }
    Answer Update(const json& data) { return Post("/data/update", {{"data", data}}, player_.ticket); }
    Answer Read(const json& body = json::object()) { return Post("/data/get", body, player_.ticket); }

    Login player_;
};

TEST_F(DataTest, TheVersionRisesByOnePerUpdateAndAnUpdateKeepsOtherKeys) {
    EXPECT_EQ(Read().body["dataVersion"], 0);
    const auto first = Update({{"data", "CASH§1#"}, {"LAST_TIME_SAVED", "03/05/2024 07:08:09"},
                               {"DeviceId", "dev"}});
    const auto second = Update({{"data", "CASH§2#"}});
    // A null value deletes its key, and the deletion counts as an update, so the version still
    // goes from 2 to 3.
    const auto third = Update({{"DeviceId", nullptr}});

    EXPECT_EQ(first.body["dataVersion"], 1);
    EXPECT_EQ(second.body["dataVersion"], 2);
    EXPECT_EQ(third.body["dataVersion"], 3);

    const auto all = Read();
    EXPECT_EQ(all.body["dataVersion"], 3);
    EXPECT_EQ(all.body["data"]["data"]["value"], "CASH§2#");
    EXPECT_EQ(all.body["data"]["LAST_TIME_SAVED"]["value"], "03/05/2024 07:08:09");
    EXPECT_FALSE(all.body["data"].contains("DeviceId")) << "null removes the key";
    // The manual clock starts at 1,700,000,000 Unix seconds, which is exactly this UTC time.
    EXPECT_EQ(all.body["data"]["data"]["lastUpdated"], "2023-11-14T22:13:20.000Z");
}

TEST_F(DataTest, ReadingChosenKeys) {
    Update({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    const auto some = Read({{"keys", {"a", "c", "missing"}}});
    // Three keys were asked for and two exist: the missing one is left out of the answer instead
    // of failing the read.
    EXPECT_EQ(some.body["data"].size(), 2u);
    EXPECT_EQ(some.body["data"]["c"]["value"], "3");
    EXPECT_EQ(some.body["dataVersion"], 1);
}

TEST_F(DataTest, TheVersionStopsBelowTwoToTheThirtyFirst) {
    // Walk the stored version to its last value directly: 2^31 updates would take too long.
    storage_->UpdatePlayerData(player_.playerId, {{"k", "v"}}, clock_.AsClock()(), 1024);
    sqlite::Database db(DbPath());
    // This is 2^31 - 2, so the next update reaches 2^31 - 1 and the one after it is refused. The
    // statement has no WHERE clause, which is fine while the test has a single player.
    db.Execute("UPDATE players SET data_version = 2147483646");

    EXPECT_EQ(Update({{"k", "last"}}).body["dataVersion"], 2147483647u);
    const auto refused = Update({{"k", "beyond"}});
    EXPECT_EQ(refused.ErrorCode(), 1009);
    EXPECT_EQ(Read().body["data"]["k"]["value"], "last");
}

TEST_F(DataTest, OnlyTheOperatorGrantsRewardsButThePlayerDeletesThem) {
    const auto forged = Update({{"GrabEvent_Purchases", R"({"gems":100000})"}});
    EXPECT_EQ(forged.status, 403);
    EXPECT_EQ(forged.ErrorCode(), 1005);
    EXPECT_EQ(Read().body["dataVersion"], 0) << "the refused update wrote nothing";

    std::ostringstream out, err;
    // The admin command opens the same database file while the service is running, so the grant
    // must show up in the next read without a restart.
    ASSERT_EQ(RunAdmin({"--db", DbPath().string(), "grant", player_.playerId,
                        R"({"gems":50,"purchaseList":["RemoveAds"]})"},
                       "", out, err),
              0)
        << err.str();
    const auto fetched = Read({{"keys", {"GrabEvent_Purchases"}}});
    // The value is JSON text inside a string. Parsing both sides compares content, not spacing or
    // key order.
    EXPECT_EQ(json::parse(fetched.body["data"]["GrabEvent_Purchases"]["value"].get<std::string>()),
              json::parse(R"({"gems":50,"purchaseList":["RemoveAds"]})"));

    const auto deleted = Update({{"GrabEvent_Purchases", nullptr}});
    EXPECT_EQ(deleted.status, 200);
    // Compared with the version read after the grant, so the test doesn't depend on whether a
    // grant itself raises the version.
    EXPECT_EQ(deleted.body["dataVersion"], fetched.body["dataVersion"].get<int>() + 1);
    EXPECT_FALSE(Read().body["data"].contains("GrabEvent_Purchases"));
}

TEST_F(DataTest, BanAndTitleDataAreTheOperatorsOnly) {
    // A "Ban" key in the player's own map is just data: the ban mark lives in read-only data,
    // which has no write route.
    ASSERT_EQ(Update({{"Ban", "no"}}).status, 200);
    EXPECT_TRUE(Post("/readonly-data/get", json::object(), player_.ticket).body["data"].empty());
    EXPECT_EQ(Post("/readonly-data/update", {{"data", {{"Ban", nullptr}}}}, player_.ticket).status,
              404);
    EXPECT_EQ(Post("/title-data/update", {{"data", {{"RequiredVersion", "0.1"}}}}, player_.ticket)
                  .status,
              404);

    std::ostringstream out, err;
    ASSERT_EQ(RunAdmin({"--db", DbPath().string(), "set-title", "RequiredVersion", "1.7.4"}, "",
                       out, err),
              0);
    ASSERT_EQ(RunAdmin({"--db", DbPath().string(), "ban", player_.playerId}, "", out, err), 0);

    const auto title = Post("/title-data/get", json::object(), player_.ticket);
    EXPECT_EQ(title.body["data"]["RequiredVersion"], "1.7.4");
    // The ticket from before the ban still reads the mark, so a banned player's client can see it.
    const auto ban = Post("/readonly-data/get", {{"keys", {"Ban"}}}, player_.ticket);
    EXPECT_TRUE(ban.body["data"].contains("Ban"));

    ASSERT_EQ(RunAdmin({"--db", DbPath().string(), "unban", player_.playerId}, "", out, err), 0);
    EXPECT_TRUE(Post("/readonly-data/get", json::object(), player_.ticket).body["data"].empty());
    // LoginDevice itself expects status 200, so this also shows that login works after the unban,
    // and with the same account.
    EXPECT_EQ(LoginDevice("phone-1").playerId, player_.playerId);
}

class DataLimitTest : public DataTest {
protected:
    // Runs inside the base SetUp, before the service is constructed and the player logs in.
    void Configure(ServiceOptions& options) override {
        options.settings.maxDataEntryBytes = 1000;
        options.settings.maxPlayerDataBytes = 3000;
    }
};

TEST_F(DataLimitTest, AnEntryOrAMapOverItsLimitIsRefusedAndChangesNothing) {
    const std::string big(900, 'v');  // key "kN" + 900 bytes: 902 per entry
    // The cases run in order on one map, each starting from what the last accepted one left. Three
    // entries take 3 x 902 = 2706 of 3000 bytes; a fourth would make 3608. Growing k1 to 1202
    // gives 3006, and is over the entry limit of 1000 as well. The k9 entry is 2 + 999 = 1001
    // bytes. The last case deletes and adds 902 bytes in a single update, so the total stays at
    // 2706.
    const struct {
        const char* what;
        json data;
        int code;
    } cases[] = {
        {"three entries fit", {{"k1", big}, {"k2", big}, {"k3", big}}, 0},
        {"a fourth would pass the total", {{"k4", big}}, 1016},
        {"growing one would pass it too", {{"k1", big + big.substr(0, 300)}}, 1016},
        {"one entry over its own limit", {{"k9", std::string(999, 'v')}}, 1016},
        {"replacing with the same size fits", {{"k1", std::string(900, 'w')}}, 0},
        {"deleting makes room", {{"k3", nullptr}, {"k4", big}}, 0},
    };
    // Counts accepted updates only, so comparing it with the stored version after each case shows
    // that a refusal leaves the version alone.
    std::uint32_t version = 0;
    for (const auto& c : cases) {
        const auto a = Update(c.data);
        EXPECT_EQ(a.ErrorCode(), c.code) << c.what;
        if (c.code == 0) {
            ++version;
        } else {
            EXPECT_EQ(a.status, 413) << c.what;
        }
        EXPECT_EQ(DataVersion(player_), version) << c.what;
    }
    const auto all = Read().body["data"];
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(all["k1"]["value"], std::string(900, 'w'));
    EXPECT_FALSE(all.contains("k9"));
}

TEST_F(DataLimitTest, AMapStoredOverTheLimitMayOnlyShrink) {
    // Written before the limit existed (or under a larger one): 4 x 904 bytes.
    const std::string big(900, 'o');
    // Calls storage directly with its own limit of 1,000,000 bytes, because the service would
    // refuse these 3616 bytes under its limit of 3000.
    storage_->UpdatePlayerData(player_.playerId,
                               {{"old1", big}, {"old2", big}, {"old3", big}, {"old4", big}},
                               clock_.AsClock()(), 1'000'000);
    EXPECT_EQ(Update({{"more", "x"}}).ErrorCode(), 1016);
    EXPECT_EQ(Update({{"old1", "small"}}).status, 200) << "smaller, though still over";
    // Restoring the 900 bytes would bring the map back to 3616, so having once held that much
    // gives no right to it again.
    EXPECT_EQ(Update({{"old1", big}}).ErrorCode(), 1016) << "growing back over";
    // One update may remove and add: it frees 904 bytes and needs 8.
    EXPECT_EQ(Update({{"old2", nullptr}, {"data", "CASH"}}).status, 200);
    EXPECT_EQ(Read().body["data"]["data"]["value"], "CASH");
}

TEST_F(DataTest, ServerTimeIsUtcFromTheServicesClock) {
    clock_.Advance(std::chrono::seconds(9));
    // Nine seconds after the starting 22:13:20, which also shows that Advance reaches a service
    // already running.
    EXPECT_EQ(Post("/time", json::object(), player_.ticket).body["time"],
              "2023-11-14T22:13:29.000Z");
}

TEST_F(DataTest, GeolocationCheckAnswersWithTheConfiguredZone) {
    const std::string query = "/check?access_key=" + kGeoKey +
                              "&output=json&fields=time_zone.gmt_offset,location.is_eu";
    const auto a = Get(query);
    EXPECT_EQ(a.status, 200);
    // Each dotted name in the fields parameter comes back as a nested object, with the offset and
    // EU flag set in StartService.
    EXPECT_EQ(a.body, json::parse(R"({"time_zone":{"gmt_offset":3600},"location":{"is_eu":true}})"));

    EXPECT_EQ(Get("/check?access_key=" + kGeoKey + "&output=json&fields=location.is_eu").body,
              json::parse(R"({"location":{"is_eu":true}})"));
    const auto wrongKey = Get("/check?access_key=ffffffffffffffffffffffffffffffff&output=json");
    EXPECT_EQ(wrongKey.status, 401);
    EXPECT_EQ(wrongKey.ErrorCode(), 1015);
    EXPECT_EQ(Get("/check?output=json").status, 401);
}

}  // namespace
}  // namespace backend::testing
