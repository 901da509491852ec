/*
 * Runs the admin commands in-process through RunAdmin, on the database file that the fixture's
 * service also uses, and separately checks how server options are parsed. Accounts are made
 * through the service and then inspected or changed by a command, or a command's effect is
 * observed through a later login. Exit status, standard output and error output are checked as a
 * shell user would see them.
 */
#include "BackendFixture.h"

#include <sstream>

#include "backend/Admin.h"
#include "backend/HandlerContext.h"
#include "backend/ServerCommandLine.h"

namespace backend::testing {
namespace {

using nlohmann::json;

class AdminTest : public BackendFixture {
protected:
    int Run(std::vector<std::string> args, const std::string& key = "") {
        // Both streams are emptied first, so that a check sees only the latest command's output.
        // Without this the JSON parse of a second command's report would also meet the first one's
        // text.
        out_.str("");
        err_.str("");
        return RunAdmin(args, key, out_, err_);
    }
    std::vector<std::string> Db(std::vector<std::string> rest) {
        // The option goes in front of the command word. Db({}) therefore gives a command line with
        // a database but no command.
        rest.insert(rest.begin(), {"--db", DbPath().string()});
        return rest;
    }
    std::ostringstream out_, err_;
};

TEST_F(AdminTest, PlayersAndGetShowTheAccounts) {
    const auto login = LoginDevice("phone-1");
    Post("/data/update", {{"data", {{"data", "GEMS§3#"}}}}, login.ticket);

    ASSERT_EQ(Run(Db({"players"})), 0) << err_.str();
    EXPECT_NE(out_.str().find(login.playerId + "\t"), std::string::npos);
    EXPECT_NE(out_.str().find("ios_device"), std::string::npos);

    ASSERT_EQ(Run(Db({"get", login.playerId})), 0) << err_.str();
    const auto report = json::parse(out_.str());
    EXPECT_EQ(report["dataVersion"], 1);
    EXPECT_EQ(report["data"]["data"], "GEMS§3#");
    EXPECT_EQ(report["identities"][0]["identifier"], "phone-1");
}

TEST_F(AdminTest, BadCommandsAreRefusedWithoutTouchingTheDatabase) {
    const auto login = LoginDevice("phone-1");
    // Status 2 stands for a command line that is wrong in itself, such as a grant whose gems are
    // text. Status 1 is for a well-formed command whose target does not exist, such as an unknown
    // player or a missing database.
    const struct {
        const char* what;
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {"no command", Db({}), 2},
        {"unknown command", Db({"drop", login.playerId}), 2},
        {"unknown player", Db({"ban", "NOBODY"}), 1},
        {"grant not JSON", Db({"grant", login.playerId, "{gems:5"}), 2},
        {"grant not an object", Db({"grant", login.playerId, "[5]"}), 2},
        {"grant with text gems", Db({"grant", login.playerId, R"({"gems":"5"})"}), 2},
        {"grant with bad list", Db({"grant", login.playerId, R"({"purchaseList":[1]})"}), 2},
        {"no --db", {"players"}, 2},
        {"missing database", {"--db", (dir_ / "typo.db").string(), "players"}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.status) << c.what;
        EXPECT_FALSE(err_.str().empty()) << c.what;
    }
    EXPECT_EQ(DataVersion(login), 0u);
    EXPECT_FALSE(IsBanned(*storage_, login.playerId));
    // A mistyped path must give an error, not a new empty database, which SQLite creates by
    // default when it opens a missing file.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "typo.db"));
}

TEST_F(AdminTest, BanTakesEffectOnTheNextLogin) {
    const auto login = LoginDevice("phone-1");
    // The service keeps running while the command writes the ban, so the login has to look it up
    // afresh.
    ASSERT_EQ(Run(Db({"ban", login.playerId})), 0);
    EXPECT_EQ(Post("/login/device", {{"deviceId", "phone-1"}, {"createAccount", true}}).ErrorCode(),
              1002);
}

TEST_F(AdminTest, MintedTokensLogInThroughTheService) {
    // An unusable key gives status 1, while an unsupported provider gives 2 even with a good key.
    EXPECT_EQ(Run({"mint-token", "facebook", "fb-7"}, "short"), 1) << "no usable key";
    EXPECT_EQ(Run({"mint-token", "google", "x"}, kIdpKey), 2);

    ASSERT_EQ(Run({"mint-token", "facebook", "fb-7", "--name", "Ann Bee", "--friend", "fb-8"},
                  kIdpKey),
              0);
    std::string token = out_.str();
    // Strips the newline that ends the printed line. If the output held nothing but newlines, npos
    // + 1 would wrap to 0 and the token would become empty.
    token.erase(token.find_last_not_of('\n') + 1);
    // The command mints against the wall clock; the fixture's clock lies in 2023, before it.
    const auto a = Post("/login/facebook", {{"accessToken", token}, {"createAccount", true}});
    ASSERT_EQ(a.status, 200) << a.body.dump();
    EXPECT_TRUE(a.body["newlyCreated"].get<bool>());
}

TEST(ServerCommandLineTest, ReadsOptionsAndRefusesBadOnes) {
    std::ostringstream err;
    // "-18000" starts with a dash but is read as the value of --geo-offset, five hours west in
    // seconds. --geo-eu takes no value, so the word after it is again an option.
    const auto cl = ParseServerCommandLine(
        {"--port", "0", "--db", "x.db", "--geo-offset", "-18000", "--geo-eu", "--session-hours", "2"},
        err);
    ASSERT_TRUE(cl);
    EXPECT_EQ(cl->host, "127.0.0.1") << "loopback unless told otherwise";
    EXPECT_EQ(cl->port, 0);
    EXPECT_EQ(cl->db, "x.db");
    EXPECT_EQ(cl->settings.geoGmtOffsetSeconds, -18000);
    EXPECT_TRUE(cl->settings.geoIsEu);
    EXPECT_EQ(cl->settings.sessionLifetime, std::chrono::hours(2));

    // In order: a missing value, a port above 65535, a letter o among the digits, an unknown
    // option and a word that belongs to no option.
    const std::vector<std::vector<std::string>> bad = {
        {"--port"}, {"--port", "70000"}, {"--port", "8o"}, {"--frobnicate", "1"}, {"stray"}};
    for (const auto& args : bad) {
        EXPECT_FALSE(ParseServerCommandLine(args, err)) << args[0];
    }
}

}  // namespace
}  // namespace backend::testing
