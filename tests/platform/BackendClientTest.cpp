/*
 * Exercises BackendClient from request to callback, partly against a LiveBackend and partly
 * against a FakeHttpClient whose answers the test writes itself. A request only starts the work:
 * its callbacks run later, while PumpUntil drains them, so each test sends, pumps until the
 * Outcome is done and then looks at the value or the error. Data routes need a session, which a
 * login opens first. The fake client serves the cases that need a chosen answer, such as a network
 * failure, a body that is not JSON or a known ticket.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/BackendClient.h"
#include "support/FakeHttpClient.h"
#include "support/LiveBackend.h"
#include "support/LogCapture.h"

namespace {

using platform::BackendClient;
using platform::BackendError;
using platform::BackendLoginResult;
using platform::BackendUserData;
using testing_support::LiveBackend;
using testing_support::PumpUntil;

// Counts every callback of one request, so a second one (or none) shows.
template <typename T>
struct Outcome {
    // Zero means that no callback has run yet, one is the expected end, and more would show a
    // request answered twice.
    int calls = 0;
    std::optional<T> value;
    std::optional<BackendError> error;

    // The returned callback holds a pointer to this Outcome, so the object has to stay alive at
    // the same address until the request has been answered. OnError is bound by the same rule.
    auto OnSuccess() {
        return [this](const T& v) {
            ++calls;
            value = v;
        };
    }
    auto OnError() {
        return [this](const BackendError& e) {
            ++calls;
            error = e;
        };
    }
    // True after success and failure alike, so waiting on it also ends for a refused request; the
    // test then checks which of value and error was filled.
    bool Done() const { return calls > 0; }
};

// Logs in and waits for the answer, leaving the client with an open session for the calls that
// follow. It uses EXPECT because the fatal ASSERT macros only work in functions returning void; on
// failure the caller gets a default result instead.
BackendLoginResult LoginDevice(BackendClient& client, const std::string& id) {
    Outcome<BackendLoginResult> login;
    client.LoginWithDevice(id, "ios", "Test Phone", true, login.OnSuccess(), login.OnError());
    EXPECT_TRUE(PumpUntil([&] { return login.Done(); }));
    EXPECT_TRUE(login.value.has_value()) << (login.error ? login.error->Report() : "");
    return login.value.value_or(BackendLoginResult{});
}

TEST(BackendClientTest, DeviceLoginOpensASessionForTheDataRoutes) {
    LiveBackend live;
    BackendClient& client = live.Client();
    const BackendLoginResult first = LoginDevice(client, "device-a");
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_FALSE(first.playerId.empty());
    EXPECT_TRUE(client.IsClientLoggedIn());
    EXPECT_EQ(client.EntityId(), first.playerId);

    Outcome<std::uint32_t> update;
    // The literal is split before the 5 because a hex escape takes every hex digit that follows
    // it: unsplit, \xA75 would be read as one escape that does not fit a char.
    client.UpdateUserData({{"data", std::string("GEMS\xC2\xA7" "5#")}, {"LAST_TIME_SAVED", std::string("x")}},
                          update.OnSuccess(), update.OnError());
    ASSERT_TRUE(PumpUntil([&] { return update.Done(); }));
    ASSERT_TRUE(update.value);
    // The first write to a new account moves its data version to 1, and the read below must report
    // the same version.
    EXPECT_EQ(*update.value, 1u);

    Outcome<BackendUserData> read;
    client.GetUserData({}, read.OnSuccess(), read.OnError());
    ASSERT_TRUE(PumpUntil([&] { return read.Done(); }));
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->dataVersion, 1u);
    // The two bytes outside ASCII must come back unchanged after the trip through JSON and
    // storage.
    EXPECT_EQ(read.value->data.at("data"), "GEMS\xC2\xA7" "5#");
    EXPECT_FALSE(read.value->lastUpdated.at("data").empty());

    // The same device logs into the same account.
    EXPECT_EQ(LoginDevice(client, "device-a").playerId, first.playerId);
}

TEST(BackendClientTest, WithoutASessionTheErrorArrivesInALaterDrain) {
    LiveBackend live;
    Outcome<BackendUserData> read;
    live.Client().GetUserData({}, read.OnSuccess(), read.OnError());
    EXPECT_EQ(read.calls, 0);  // never inside the call itself
    ASSERT_TRUE(PumpUntil([&] { return read.Done(); }));
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->code, BackendError::NotLoggedIn);
}

TEST(BackendClientTest, ServiceErrorsCarryTheirCodeAndReport) {
    LiveBackend live;
    BackendClient& client = live.Client();
    LoginDevice(client, "device-b");

    Outcome<std::uint32_t> forbidden;
    client.UpdateUserData({{"GrabEvent_Purchases", std::string("{}")}}, forbidden.OnSuccess(), forbidden.OnError());
    ASSERT_TRUE(PumpUntil([&] { return forbidden.Done(); }));
    ASSERT_TRUE(forbidden.error);
    // The session is valid here, so the refusal concerns the key being written, not the login.
    EXPECT_EQ(forbidden.error->code, 1005);
    EXPECT_NE(forbidden.error->Report().find("1005 Forbidden"), std::string::npos);
    EXPECT_EQ(forbidden.calls, 1);

    Outcome<std::string> badName;
    client.UpdateDisplayName("", badName.OnSuccess(), badName.OnError());
    ASSERT_TRUE(PumpUntil([&] { return badName.Done(); }));
    ASSERT_TRUE(badName.error);
    EXPECT_EQ(badName.error->code, 1007);
}

TEST(BackendClientTest, ABannedDeviceLoginIsRefusedWith1002) {
    LiveBackend live;
    const std::string playerId = LoginDevice(live.Client(), "device-banned").playerId;
    live.Admin({"ban", playerId});
    // Drops the session opened by the first login. Otherwise the closing IsClientLoggedIn check
    // could be answered by that older session rather than by the refused login.
    live.Client().ForgetAllCredentials();
    Outcome<BackendLoginResult> login;
    live.Client().LoginWithDevice("device-banned", "ios", "", true, login.OnSuccess(), login.OnError());
    ASSERT_TRUE(PumpUntil([&] { return login.Done(); }));
    ASSERT_TRUE(login.error);
    EXPECT_EQ(login.error->code, 1002);
    EXPECT_FALSE(live.Client().IsClientLoggedIn());
}

TEST(BackendClientTest, NetworkFailuresAndUnreadableAnswersAreErrorsOfTheirOwn) {
    auto http = std::make_shared<testing_support::FakeHttpClient>();
    // The base address ends in a slash here, and the URL checked below must still have a single
    // slash before "login".
    BackendClient client(http, "http://backend.invalid/");
    Outcome<BackendLoginResult> refused;
    client.LoginWithDevice("d", "ios", "", true, refused.OnSuccess(), refused.OnError());
    // The request goes out within the call itself; only the callback waits for the pump.
    ASSERT_EQ(http->Sent().size(), 1u);
    EXPECT_EQ(http->Sent()[0].url, "http://backend.invalid/login/device");
    http->RespondNetworkError("refused");
    ASSERT_TRUE(PumpUntil([&] { return refused.Done(); }));
    EXPECT_EQ(refused.error->code, BackendError::NetworkFailure);

    Outcome<BackendLoginResult> garbled;
    client.LoginWithDevice("d", "ios", "", true, garbled.OnSuccess(), garbled.OnError());
    // The transport succeeds but the body is not JSON. That must be told apart from a network
    // failure and must not open a session.
    http->RespondOk("<html>");
    ASSERT_TRUE(PumpUntil([&] { return garbled.Done(); }));
    EXPECT_EQ(garbled.error->code, BackendError::MalformedAnswer);
    EXPECT_FALSE(client.IsClientLoggedIn());
}

TEST(BackendClientTest, TheTicketTravelsOnlyInTheAuthorizationHeaderAndNeverInTheLog) {
    // Set up before the client exists, so that log lines from the whole exchange are captured.
    testing_support::LogCapture log;
    auto http = std::make_shared<testing_support::FakeHttpClient>();
    BackendClient client(http, "http://backend.invalid");
    Outcome<BackendLoginResult> login;
    // Sixty-four equal letters form a text that would not turn up by chance, so finding it in the
    // body or the log means the ticket itself was put there.
    const std::string ticket(64, 'f');
    client.LoginWithDevice("d", "ios", "", true, login.OnSuccess(), login.OnError());
    http->RespondOk(R"({"playerId":"P1","newlyCreated":false,"sessionTicket":")" + ticket +
                    R"(","entityKey":{"id":"P1","type":"player"},"accountInfo":{"displayName":"Ann","avatarUrl":"25"}})");
    ASSERT_TRUE(PumpUntil([&] { return login.Done(); }));
    EXPECT_EQ(login.value->displayName, "Ann");
    EXPECT_EQ(login.value->avatarUrl, "25");

    Outcome<platform::DateTime> time;
    client.GetTime(time.OnSuccess(), time.OnError());
    const platform::HttpRequest& sent = http->Sent().back();
    // Exactly one header is expected, so the ticket cannot travel in a second one either.
    ASSERT_EQ(sent.headers.size(), 1u);
    EXPECT_EQ(sent.headers[0].second, "Bearer " + ticket);
    EXPECT_EQ(sent.body.find(ticket), std::string::npos);
    http->RespondOk(R"({"time":"2024-03-05T07:08:09.123Z"})");
    ASSERT_TRUE(PumpUntil([&] { return time.Done(); }));
    ASSERT_TRUE(time.value);
    EXPECT_EQ(time.value->Hour(), 7);
    EXPECT_FALSE(log.Contains(ticket));
}

}  // namespace
