#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/HttpClient.h"

namespace httplib {
class Client;
}

namespace platform {

struct HttpClientSettings {
    // Applies to connecting and to each read or write; a request that stalls longer fails.
    std::chrono::milliseconds timeout{10'000};
    int workers = 2;
};

// The HTTP(S) client over cpp-httplib: requests run on a few worker threads, certificates are
// verified against the system's store, and answers are handed to the main thread.
class HttplibHttpClient : public IHttpClient {
public:
    explicit HttplibHttpClient(HttpClientSettings settings = {});
    ~HttplibHttpClient() override;
    HttplibHttpClient(const HttplibHttpClient&) = delete;
    HttplibHttpClient& operator=(const HttplibHttpClient&) = delete;

    void Send(HttpRequest request, Callback onDone) override;

    // Blocks until every request sent so far has its answer posted to the main thread, or the
    // timeout has passed (then false). A run without a window uses it so that game time, which
    // races ahead of the clock there, does not outrun the answers.
    bool WaitUntilAnswered(std::chrono::milliseconds timeout);

    // Waiting requests end with a network error, requests in flight are cut off, and the
    // workers are joined. Later requests end with a network error at once. Also run on
    // destruction.
    void Shutdown();

private:
    struct Job {
        HttpRequest request;
        Callback onDone;
    };

    void WorkerLoop();
    HttpResponse Perform(const HttpRequest& request);
    static void Deliver(Callback onDone, HttpResponse response);
    void MarkAnswered();

    HttpClientSettings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable answered_;
    std::size_t unanswered_ = 0;  // sent, and the answer not yet posted
    std::deque<Job> jobs_;
    std::set<httplib::Client*> inFlight_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace platform
