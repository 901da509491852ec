/*
 * Drives the geolocation lookup and the UTC offset it leaves behind. The fixture hands the static
 * API a base address, a key and a fake client that records URLs and answers before Send returns,
 * so a lookup is over when the call comes back. A good reply is stored as an offset text in the
 * preferences, and the converter later uses that offset to turn UTC into local time. The last test
 * swaps the fake for a real HTTP client and a backend on this machine, where the answer has to be
 * waited for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/Service.h"
#include "core/PlayerPrefKeys.h"
#include "persistence/IpStackAPI.h"
#include "persistence/IpStackUTCConverter.h"
#include "persistence/PersistenceWorld.h"
#include "platform/HttplibHttpClient.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlayerPrefs.h"
#include "support/ScopedPreferenceStore.h"
#include "support/TempDir.h"

namespace persistence_test {
namespace {

using platform::HttpResponse;
using platform::PlayerPrefs;

// Shared by the request and the log checks: the tests look for this exact text in the URL, where
// it belongs, and in the log, where it must not appear.
const std::string kKey = "0123456789abcdef0123456789abcdef";

// Answers every request at once with the response the test set.
class FakeHttpClient : public platform::IHttpClient {
public:
    // Calls back before returning, so response has to be set before the lookup starts. Of the
    // request only the URL is kept.
    void Send(platform::HttpRequest request, Callback onDone) override {
        urls.push_back(request.url);
        onDone(response);
    }
    HttpResponse response{200, "{}", ""};
    std::vector<std::string> urls;
};

class IpStackTest : public ::testing::Test {
protected:
    // The API's settings are static and outlive a test, so configuring here replaces whatever the
    // previous test left. The http member is already built when the constructor body runs.
    IpStackTest() { IpStack::IpStackAPI::Configure({"https://geo.test/", kKey}, http); }

    // Relies on a client that answers during the call: the callback captures locals by reference,
    // so an answer after the return would write to dead variables. That is why the real HTTP test
    // does its own waiting.
    std::optional<IpStack::IpStackResponse> Lookup() {
        std::optional<IpStack::IpStackResponse> answer;
        int calls = 0;
        IpStack::IpStackAPI::GetIpStackInfoAsync([&](const IpStack::IpStackResponse& response) {
            answer = response;
            ++calls;
        });
        // Exactly one callback is required on the error paths too, including those where no
        // request goes out.
        EXPECT_EQ(calls, 1);
        return answer;
    }
    std::string StoredOffset() { return PlayerPrefs::GetString(PlayerPrefKeys::UTC_OFFSET); }
    bool KeyWasLogged() const { return world.log.Contains(kKey); }

    testing_support::ScopedPreferenceStore store;
    TrustedTimeWorld world;
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(IpStackTest, AsksTheCheckRouteWithTheKeyAndTheTwoFields) {
    Lookup();
    ASSERT_EQ(http->urls.size(), 1u);
    EXPECT_EQ(http->urls[0],
              "https://geo.test/check?access_key=" + kKey + "&output=json&fields=time_zone.gmt_offset,location.is_eu");
    EXPECT_FALSE(KeyWasLogged());
}

struct ReplyCase {
    const char* name;
    int status;
    const char* body;
    // With isError set, storedOffset is null in the table below, and isEu is then not looked at.
    bool isError;
    const char* storedOffset;  // nullptr: nothing stored
    bool isEu;
};

class IpStackReplyTest : public IpStackTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(IpStackReplyTest, AnswersAndStoresTheOffset) {
    const ReplyCase& c = GetParam();
    // Status 0 plays a request that never got an HTTP answer; it is the one case with an error
    // text.
    http->response = HttpResponse{c.status, c.body, c.status == 0 ? "refused" : ""};

    const std::optional<IpStack::IpStackResponse> answer = Lookup();

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->IsError, c.isError);
    // A failed reply must leave no trace: no stored offset, no first server time and no location.
    // A stored "00:00:00" would look like a real answer of UTC.
    if (c.storedOffset == nullptr) {
        EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrefKeys::UTC_OFFSET));
        EXPECT_FALSE(IpStack::IpStackUTCConverter::DidGetFirstServerTime());
        EXPECT_FALSE(answer->location);
    } else {
        EXPECT_EQ(StoredOffset(), c.storedOffset);
        EXPECT_TRUE(IpStack::IpStackUTCConverter::DidGetFirstServerTime());
        // A reply without a location counts as outside the EU, so the wrong-type case passes with
        // false.
        EXPECT_EQ(answer->location && answer->location->is_eu, c.isEu);
    }
    // The body is logged for failures as well; with an empty body this only checks the prefix.
    EXPECT_TRUE(world.log.Contains(std::string("IP Stack: ") + c.body));
}

// Offsets are seconds: 3600 gives "01:00:00" and -18000 / 3600 = -5 gives "-05:00:00". A missing
// offset, or one sent as a string, still counts as an answer and is stored as zero, whereas a 500
// is an error even though its body is well formed.
INSTANTIATE_TEST_SUITE_P(
    Replies, IpStackReplyTest,
    ::testing::Values(
        ReplyCase{"OneHourInTheEu", 200, R"({"time_zone":{"gmt_offset":3600},"location":{"is_eu":true}})", false,
                  "01:00:00", true},
        ReplyCase{"MinusFiveHours", 200, R"({"time_zone":{"gmt_offset":-18000},"location":{"is_eu":false}})", false,
                  "-05:00:00", false},
        ReplyCase{"NoTimeZone", 200, R"({"location":{"is_eu":true}})", false, "00:00:00", true},
        ReplyCase{"OffsetOfTheWrongType", 200, R"({"time_zone":{"gmt_offset":"3600"}})", false, "00:00:00", false},
        ReplyCase{"ServerError", 500, R"({"time_zone":{"gmt_offset":3600}})", true, nullptr, false},
        ReplyCase{"NotFound", 404, "", true, nullptr, false},
        ReplyCase{"InvalidJson", 200, "{\"time_zone\":", true, nullptr, false},
        ReplyCase{"NotAnObject", 200, "[1,2]", true, nullptr, false},
        ReplyCase{"EmptyBody", 200, "", true, nullptr, false},
        ReplyCase{"NetworkError", 0, "", true, nullptr, false}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST_F(IpStackTest, TheKeyIsNeverSentWithoutTlsToAnotherMachine) {
    // Plain http to a host other than this machine is refused before the client is used, so the
    // caller gets an error and no URL is recorded.
    IpStack::IpStackAPI::Configure({"http://geo.test", kKey}, http);
    const std::optional<IpStack::IpStackResponse> answer = Lookup();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsError);
    EXPECT_TRUE(http->urls.empty());
    EXPECT_FALSE(KeyWasLogged());
}

TEST_F(IpStackTest, WithoutSettingsEveryLookupIsAnError) {
    // Two ways to be unconfigured: an address with an empty key, then default settings with no
    // client at all. Both must still answer the callback.
    IpStack::IpStackAPI::Configure({"https://geo.test", ""}, http);
    EXPECT_TRUE(Lookup()->IsError);
    IpStack::IpStackAPI::Configure({}, nullptr);
    EXPECT_TRUE(Lookup()->IsError);
    EXPECT_TRUE(http->urls.empty());
}

TEST_F(IpStackTest, ServerTimeNeedsACurrentTimeInTheReply) {
    http->response = HttpResponse{200, R"({"time_zone":{"gmt_offset":3600}})", ""};
    std::optional<ServerTimeResponse> answer;
    IpStack::IpStackAPI::GetServerTimeAsync([&](const ServerTimeResponse& response) { answer = response; });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->WasSuccess) << "a reply without a time is no time of year one";

    http->response = HttpResponse{200, R"({"time_zone":{"gmt_offset":3600,"current_time":"2024-03-05T07:08:09"}})", ""};
    IpStack::IpStackAPI::GetServerTimeAsync([&](const ServerTimeResponse& response) { answer = response; });
    // The time is taken as written: 07:08:09 stays 07:08:09 and the 3600-second offset in the same
    // reply is not added.
    EXPECT_TRUE(answer->WasSuccess);
    EXPECT_EQ(answer->DateTime, DateTime(2024, 3, 5, 7, 8, 9));
}

TEST_F(IpStackTest, UtcToLocalUsesTheStoredOffset) {
    // With the offset set beforehand the conversion needs no lookup, so it answers at once: 12:00
    // minus 5 hours is 07:00, and no URL is recorded.
    IpStack::IpStackUTCConverter::SetUtcOffset(TimeSpan::FromHours(-5));
    std::optional<ServerTimeResponse> answer;
    IpStack::IpStackUTCConverter::UtcToLocalAsync(DateTime(2024, 3, 5, 12, 0, 0),
                                                  [&](const ServerTimeResponse& response) { answer = response; });
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->WasSuccess);
    EXPECT_EQ(answer->DateTime, DateTime(2024, 3, 5, 7, 0, 0));
    EXPECT_TRUE(http->urls.empty());
}

// Against our own backend's geolocation route over real HTTP.
TEST_F(IpStackTest, TheLocalBackendAnswersTheLookup) {
    // Declared before the service, so it is destroyed after it; the service keeps its database
    // file in here.
    testing_support::TempDir dir;
    backend::ServiceOptions options;
    options.settings.geoAccessKey = kKey;
    options.settings.geoGmtOffsetSeconds = 7200;
    options.settings.geoIsEu = true;
    options.logSink = [](std::string_view) {};
    backend::Service service(std::move(options));
    // Port 0 lets the system choose a free port, and the returned number goes into the address
    // below.
    const int port = service.Start("127.0.0.1", 0, dir / "backend.db");
    ASSERT_GT(port, 0);
    auto client = std::make_shared<platform::HttplibHttpClient>();
    // Plain http is accepted here because the address is the loopback one.
    IpStack::IpStackAPI::Configure({"http://127.0.0.1:" + std::to_string(port), kKey}, client);

    std::optional<IpStack::IpStackResponse> answer;
    IpStack::IpStackAPI::GetIpStackInfoAsync([&](const IpStack::IpStackResponse& response) { answer = response; });
    // The reply comes back through the main-thread queue, so nothing arrives unless this loop
    // drains it. 1000 rounds of 5 ms bound the wait to roughly five seconds, after which the
    // assertion below fails instead of the test hanging.
    for (int i = 0; i < 1000 && !answer; ++i) {
        platform::MainThreadQueue::DrainPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->IsError);
    // 7200 seconds from the backend's settings are two hours.
    EXPECT_EQ(StoredOffset(), "02:00:00");
    ASSERT_TRUE(answer->location);
    EXPECT_TRUE(answer->location->is_eu);
    EXPECT_FALSE(KeyWasLogged());
    client->Shutdown();
    service.Stop();
}

}  // namespace
}  // namespace persistence_test
