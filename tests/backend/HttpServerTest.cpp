#include <fstream>
#include <thread>
#include <vector>

#include "BackendFixture.h"
#include "RawConnection.h"

namespace backend::testing {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr std::size_t kMiB = 1024 * 1024;

// Peak and current resident memory of this process in bytes, from /proc.
std::size_t StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::stoul(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string LoginRequest(const std::string& deviceId, bool close = false) {
    const std::string body = json{{"deviceId", deviceId}, {"createAccount", true}}.dump();
    return "POST /login/device HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
           std::string(close ? "Connection: close\r\n" : "") +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class HttpServerTest : public BackendFixture {
protected:
    void Configure(ServiceOptions& options) override {
        options.settings.maxBodyBytes = kMiB;
        options.settings.requestReceiveTimeout = 1s;
        options.settings.keepAliveTimeout = 500ms;
        options.settings.keepAliveMaxRequests = 3;
    }

    // Streams `total` bytes as a chunked body; the answer, or none when the service cut the
    // connection.
    std::optional<Answer> PostChunked(const std::string& path, std::size_t total,
                                      const std::string& ticket = "") {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(10, 0);
        httplib::Headers headers;
        if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
        const std::string piece(64 * 1024, 'x');
        std::size_t sent = 0;
        auto res = client.Post(
            path.c_str(), headers,
            [&](std::size_t, httplib::DataSink& sink) {
                if (sent >= total) {
                    sink.done();
                    return true;
                }
                const std::size_t n = std::min(piece.size(), total - sent);
                if (!sink.write(piece.data(), n)) return false;
                sent += n;
                return true;
            },
            "application/json");
        if (!res) return std::nullopt;
        return Answer{res->status, json::parse(res->body, nullptr, false)};
    }

    // A fresh client's login; the bound is a liveness check: the answer takes milliseconds,
    // and a request stuck behind busy workers waits for seconds.
    bool FreshClientIsAnswered() {
        httplib::Client client("127.0.0.1", port_);
        client.set_connection_timeout(1, 0);
        client.set_read_timeout(1, 0);
        auto res = client.Post("/login/device",
                               json{{"deviceId", "fresh"}, {"createAccount", true}}.dump(),
                               "application/json");
        return res && res->status == 200;
    }
};

TEST_F(HttpServerTest, BodiesOverTheLimitAreRefusedWhileTheyArriveBeforeAnyTicketCheck) {
    const auto player = LoginDevice("phone-1");
    const struct {
        std::string path;
        std::string ticket;
    } cases[] = {
        {"/data/update", player.ticket},
        {"/data/update", ""},  // no ticket: still the size, not the missing ticket
        {"/login/device", ""},
        {"/no/such/route", ""},
    };
    for (const auto& c : cases) {
        const auto answer = PostChunked(c.path, 2 * kMiB, c.ticket);
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, 413) << c.path;
        EXPECT_EQ(answer->ErrorCode(), 1014) << c.path;
    }
    EXPECT_EQ(PostChunked("/login/device", 100, "")->ErrorCode(), 1000) << "small bodies are read";
    EXPECT_EQ(DataVersion(player), 0u);

    // A declared length over the limit is answered at once, without waiting for the body.
    RawConnection raw(port_);
    ASSERT_TRUE(raw.Send("POST /data/update HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                         std::to_string(300 * kMiB) + "\r\n\r\n"));
    const auto answer = raw.ReadAnswer(5s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 413);
    EXPECT_TRUE(answer->SaysClose());
    EXPECT_TRUE(raw.ClosedWithin(5s));
}

TEST_F(HttpServerTest, AHugeChunkedBodyIsNeverHeldInMemory) {
    // Sent from one buffer through a plain socket, so that only the service allocates.
    std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    RawConnection raw(port_);
    ASSERT_TRUE(raw.Send("POST /data/update HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                         "Transfer-Encoding: chunked\r\n\r\n"));
    const std::size_t before = StatusBytes("VmRSS");
    ResetPeakMemory();
    // The service may cut a client that goes on sending long after its answer; what matters
    // is that the body never piles up.
    for (std::size_t sent = 0; sent < 200 * kMiB && raw.Send(chunk); sent += 0x10000) {
    }
    raw.Send("0\r\n\r\n");
    const std::size_t peak = StatusBytes("VmHWM");
    if (const auto answer = raw.ReadAnswer(5s)) {
        EXPECT_EQ(answer->status, 413);
    }
    EXPECT_LT(peak, before + 100 * kMiB) << "peak " << peak / kMiB << " MiB, before "
                                         << before / kMiB << " MiB";
    EXPECT_EQ(LoginDevice("after").newlyCreated, true);
}

TEST_F(HttpServerTest, ConnectionsThatHoldBackTheirRequestDoNotKeepOthersWaiting) {
    // The fixture runs 8 workers; each kind below would have held all of them.
    const struct {
        const char* kind;
        bool answeredOnce;  // idle keep-alive connections after one answer
    } cases[] = {{"partial heads", false}, {"idle keep-alive", true}};
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int i = 0; i < 100; ++i) {
            slow.push_back(std::make_unique<RawConnection>(port_));
            ASSERT_TRUE(slow.back()->Connected());
            if (c.answeredOnce) {
                ASSERT_TRUE(slow.back()->Send(LoginRequest("idle-" + std::to_string(i))));
                ASSERT_TRUE(slow.back()->ReadAnswer(5s)) << i;
            } else {
                ASSERT_TRUE(slow.back()->Send("POST /data/get HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
            }
        }
        EXPECT_TRUE(FreshClientIsAnswered()) << c.kind;
    }
}

TEST_F(HttpServerTest, ARequestThatTricklesInIsCutAtItsReceiveTimeout) {
    // Header lines or body bytes keep coming, each well within any per-read timeout, but the
    // whole request is not there one second after its first byte.
    const struct {
        const char* kind;
        std::string start;
        std::string trickle;
        int expectedStatus;  // 0: closed without an answer
    } cases[] = {
        {"head", "POST /data/get HTTP/1.1\r\nHost: 127.0.0.1\r\n", "X-Slow: 1\r\n", 0},
        {"body", "POST /login/device HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n",
         "          ", 408},
    };
    for (const auto& c : cases) {
        RawConnection raw(port_);
        ASSERT_TRUE(raw.Send(c.start));
        const auto start = std::chrono::steady_clock::now();
        std::optional<RawConnection::Answer> answer;
        while (std::chrono::steady_clock::now() - start < 10s) {
            if (!raw.Send(c.trickle)) break;
            answer = raw.ReadAnswer(200ms);
            if (answer) break;
        }
        if (c.expectedStatus == 0) {
            EXPECT_FALSE(answer) << c.kind;
        } else {
            ASSERT_TRUE(answer) << c.kind;
            EXPECT_EQ(answer->status, c.expectedStatus) << c.kind;
            EXPECT_EQ(json::parse(answer->body).value("/error/code"_json_pointer, 0), 1017);
        }
        EXPECT_TRUE(raw.ClosedWithin(5s)) << c.kind;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 6s) << c.kind;
    }
}

TEST_F(HttpServerTest, KeepAliveEndsAfterTheLastAllowedAnswerOrWhenIdle) {
    RawConnection busy(port_);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(busy.Send(LoginRequest("busy")));
        const auto answer = busy.ReadAnswer(5s);
        ASSERT_TRUE(answer) << i;
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->SaysClose(), i == 3) << i;
    }
    EXPECT_TRUE(busy.ClosedWithin(5s));

    RawConnection idle(port_);
    ASSERT_TRUE(idle.Send(LoginRequest("idle")));
    ASSERT_TRUE(idle.ReadAnswer(5s));
    EXPECT_TRUE(idle.ClosedWithin(5s)) << "closed after half a second without a request";

    // Two requests sent at once are both answered, in order.
    RawConnection pipelined(port_);
    ASSERT_TRUE(pipelined.Send(LoginRequest("first") + LoginRequest("second", true)));
    const auto first = pipelined.ReadAnswer(5s);
    const auto second = pipelined.ReadAnswer(5s);
    ASSERT_TRUE(first && second);
    EXPECT_NE(json::parse(first->body)["playerId"], json::parse(second->body)["playerId"]);
    EXPECT_TRUE(second->SaysClose());
}

}  // namespace
}  // namespace backend::testing
