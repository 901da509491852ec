/*
 * Runs the HTTP client against a real server inside the test process and checks that each request
 * ends in exactly one callback, run on the main thread. An answer is posted to MainThreadQueue and
 * waits there until the test calls DrainPending, which runs the callbacks made by Record and so
 * fills deliveries_. The tests therefore send, wait until the expected answers are posted, drain,
 * and only then look at deliveries_. LocalServer's /hold route keeps a request open on demand for
 * the timeout, shutdown and waiting tests. The last test covers the queue's scopes alone.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/HttplibHttpClient.h"
#include "platform/MainThreadQueue.h"
#include "support/BoundPort.h"

namespace {

using platform::HttpClientSettings;
using platform::HttplibHttpClient;
using platform::HttpResponse;
using platform::MainThreadQueue;

// A local server on a free port of 127.0.0.1. The /hold route answers only once Release is called.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Test") + "|" + req.body,
                            "text/plain");
        });
        server_.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++holding_;
            held_.notify_all();
            // Waiting gives up mutex_, so Release and further /hold requests can get in. After 10
            // seconds the handler answers even without Release, which keeps a failing test from
            // hanging.
            release_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Held here until the server runs, so that the first request of a test and the stop() in
        // the destructor meet a server that has started.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LocalServer() {
        // Release comes first: a handler still parked in /hold would keep the server thread from
        // finishing, and join() would wait for up to 10 seconds.
        Release();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void WaitUntilHolding() {
        std::unique_lock lock(mutex_);
        // holding_ only grows, so a request that arrived before this call satisfies the predicate
        // at once and its notification cannot be missed.
        held_.wait_for(lock, std::chrono::seconds(10), [this] { return holding_ > 0; });
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        release_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable held_;
    std::condition_variable release_;
    int holding_ = 0;
    bool released_ = false;
};

// Polls up to 1000 times, 10 ms apart, so it gives up after about 10 seconds. It only counts: the
// tasks stay queued until DrainPending runs them.
bool WaitForPending(std::size_t count) {
    for (int i = 0; i < 1000; ++i) {
        if (MainThreadQueue::PendingCount() >= count) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

struct Delivery {
    HttpResponse response;
    std::thread::id thread;
    int calls = 0;
};

class HttplibHttpClientTest : public ::testing::Test {
protected:
    // The callback writes to deliveries_ without a lock, which works only because DrainPending
    // runs it on the test's own thread. An entry appears with the first call, so a name missing
    // from the map means its callback has not run.
    platform::IHttpClient::Callback Record(const std::string& name) {
        return [this, name](const HttpResponse& response) {
            Delivery& delivery = deliveries_[name];
            delivery.response = response;
            delivery.thread = std::this_thread::get_id();
            ++delivery.calls;
        };
    }

    const MainThreadQueue::Scope queue_;
    std::map<std::string, Delivery> deliveries_;
};

TEST_F(HttplibHttpClientTest, SuccessHttpErrorAndRefusalArriveOnceOnTheMainThread) {
    LocalServer server;
    HttplibHttpClient client(HttpClientSettings{std::chrono::milliseconds(5000), 2});
    client.Get(server.Url("/ok"), Record("ok"));
    client.Get(server.Url("/fail"), Record("fail"));
    const testing_support::BoundPort refusing;  // bound, never listening
    ASSERT_NE(refusing.Port(), 0);
    client.Get("http://127.0.0.1:" + std::to_string(refusing.Port()) + "/ok", Record("refused"));

    ASSERT_TRUE(WaitForPending(3));
    EXPECT_TRUE(deliveries_.empty()) << "answers must wait for the main thread";
    EXPECT_EQ(MainThreadQueue::DrainPending(), 3);
    EXPECT_EQ(MainThreadQueue::DrainPending(), 0);

    ASSERT_EQ(deliveries_.size(), 3u);
    for (const auto& [name, delivery] : deliveries_) {
        EXPECT_EQ(delivery.calls, 1) << name;
        EXPECT_EQ(delivery.thread, std::this_thread::get_id()) << name;
    }
    EXPECT_TRUE(deliveries_["ok"].response.IsSuccess());
    EXPECT_EQ(deliveries_["ok"].response.body, "hello");
    EXPECT_TRUE(deliveries_["fail"].response.IsHttpError());
    EXPECT_EQ(deliveries_["fail"].response.status, 500);
    EXPECT_EQ(deliveries_["fail"].response.body, "boom");
    EXPECT_TRUE(deliveries_["refused"].response.IsNetworkError());
    EXPECT_FALSE(deliveries_["refused"].response.error.empty());
}

TEST_F(HttplibHttpClientTest, PostsJsonWithHeaders) {
    LocalServer server;
    HttplibHttpClient client;
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Post;
    request.url = server.Url("/echo");
    request.body = R"({"playerID":"abc"})";
    request.headers = {{"X-Test", "yes"}};
    client.Send(request, Record("echo"));
    ASSERT_TRUE(WaitForPending(1));
    MainThreadQueue::DrainPending();
    // The server joins Content-Type, X-Test and body with bars. The request sets only X-Test, so
    // application/json has to come from the client itself.
    EXPECT_EQ(deliveries_["echo"].response.body, R"(application/json|yes|{"playerID":"abc"})");
}

TEST_F(HttplibHttpClientTest, BadAddressesEndInOneNetworkError) {
    HttplibHttpClient client;
    for (const char* url : {"ftp://example.com/x", "not a url", "http://exa mple.com/", "file:///etc/passwd"}) {
        client.Get(url, Record(url));
    }
    ASSERT_TRUE(WaitForPending(4));
    MainThreadQueue::DrainPending();
    ASSERT_EQ(deliveries_.size(), 4u);
    for (const auto& [url, delivery] : deliveries_) {
        EXPECT_EQ(delivery.calls, 1) << url;
        EXPECT_TRUE(delivery.response.IsNetworkError()) << url;
    }
}

TEST_F(HttplibHttpClientTest, AnErrorTextNeverCarriesTheQuery) {
    HttplibHttpClient client;
    client.Get("ftp://example.com/check?access_key=s3cret&output=json", Record("ftp"));
    ASSERT_TRUE(WaitForPending(1));
    MainThreadQueue::DrainPending();
    const std::string& error = deliveries_["ftp"].response.error;
    // The scheme is refused, and the message must still name the address up to its path, while the
    // key behind the question mark must not appear.
    EXPECT_NE(error.find("ftp://example.com/check"), std::string::npos) << error;
    EXPECT_EQ(error.find("s3cret"), std::string::npos) << error;
}

TEST_F(HttplibHttpClientTest, StalledRequestTimesOut) {
    LocalServer server;
    // 200 ms is far below the 10 seconds /hold waits, so the network error can only come from the
    // client's own timeout.
    HttplibHttpClient client(HttpClientSettings{std::chrono::milliseconds(200), 1});
    client.Get(server.Url("/hold"), Record("hold"));
    ASSERT_TRUE(WaitForPending(1));
    MainThreadQueue::DrainPending();
    EXPECT_TRUE(deliveries_["hold"].response.IsNetworkError());
    server.Release();
}

TEST_F(HttplibHttpClientTest, ShutdownWithARequestInFlightEndsEveryRequestOnce) {
    LocalServer server;
    {
        // The timeout outlasts the server's hold, so a shutdown that waited for the request would
        // see the server's late answer instead of the network error checked below.
        HttplibHttpClient client(HttpClientSettings{std::chrono::hours(1), 1});
        client.Get(server.Url("/hold"), Record("in flight"));
        // Without this wait the shutdown could come before the first request reached the server,
        // and the test would not cover a request in flight.
        server.WaitUntilHolding();
        client.Get(server.Url("/ok"), Record("queued"));
        client.Shutdown();
        client.Get(server.Url("/ok"), Record("after"));
    }
    server.Release();
    // No WaitForPending here: by the time the client is destroyed, all three answers must already
    // be in the queue, the one for the request made after Shutdown included.
    MainThreadQueue::DrainPending();
    ASSERT_EQ(deliveries_.size(), 3u);
    for (const auto& [name, delivery] : deliveries_) {
        EXPECT_EQ(delivery.calls, 1) << name;
        EXPECT_TRUE(delivery.response.IsNetworkError()) << name;
    }
}

// A run without a window waits on this before each frame: it must not return before every
// answer is posted, and must give up on one that does not come.
TEST_F(HttplibHttpClientTest, WaitUntilAnsweredReturnsOnceEveryAnswerIsPosted) {
    LocalServer server;
    HttplibHttpClient client(HttpClientSettings{std::chrono::milliseconds(5000), 2});
    EXPECT_TRUE(client.WaitUntilAnswered(std::chrono::milliseconds(0)));
    client.Get(server.Url("/hold"), Record("held"));
    client.Get(server.Url("/ok"), Record("ok"));
    server.WaitUntilHolding();
    // /ok may be answered by now, but /hold is not, and one open request is enough to make the
    // wait run out and return false.
    EXPECT_FALSE(client.WaitUntilAnswered(std::chrono::milliseconds(50)));
    server.Release();
    ASSERT_TRUE(client.WaitUntilAnswered(std::chrono::seconds(10)));
    // Answered means posted, not delivered: both callbacks still wait for the drain.
    EXPECT_EQ(MainThreadQueue::PendingCount(), 2u);
    MainThreadQueue::DrainPending();
    EXPECT_EQ(deliveries_["held"].response.body, "late");
    EXPECT_EQ(deliveries_["ok"].response.body, "hello");
}

// What a test leaves waiting must neither run in the next test's frames nor cost the tasks that
// were waiting before it.
TEST_F(HttplibHttpClientTest, AQueueScopeDropsItsOwnTasksAndGivesTheOuterOnesBack) {
    std::vector<std::string> ran;
    MainThreadQueue::Post([&] { ran.push_back("outer"); });
    {
        const MainThreadQueue::Scope inner;
        EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
        MainThreadQueue::Post([&] { ran.push_back("inner"); });
    }
    // The inner task went with its scope, so just the outer one is counted and run.
    EXPECT_EQ(MainThreadQueue::DrainPending(), 1);
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
}

}  // namespace
