/*
 * Runs HTTP requests on worker threads and posts their answers to the main thread. Send queues a
 * job and wakes a worker, WorkerLoop takes it, Perform makes the blocking call, and Deliver passes
 * the callback to MainThreadQueue. The queue, the stop flag, the unanswered count and the set of
 * running clients share mutex_, which is not held during the network call. Shutdown answers the
 * queued jobs itself, stops the running clients and then joins the workers.
 */
#include "platform/HttplibHttpClient.h"

#include <httplib.h>

#include <cctype>
#include <optional>
#include <regex>

#include "platform/MainThreadQueue.h"

namespace platform {
namespace {

struct SplitUrl {
    std::string origin;  // scheme://host[:port]
    std::string target;  // path and query
};

// Gives nothing when the scheme is not http or https or when user info stands before the host. A
// fragment is matched but left out of the target.
std::optional<SplitUrl> Split(const std::string& url) {
    static const std::regex pattern(R"(^(https?)://([A-Za-z0-9.\-]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?([/?][^#]*)?(#.*)?$)",
                                    std::regex::icase);
    std::smatch match;
    if (!std::regex_match(url, match, pattern)) {
        return std::nullopt;
    }
    SplitUrl split;
    std::string scheme = match[1].str();
    for (char& c : scheme) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    split.origin = scheme + "://" + match[2].str() + match[3].str();
    // With neither path nor query the target is "/". A host followed straight by ?x=1 gives the
    // target /?x=1, since a request target has to begin with a slash.
    split.target = match[4].matched ? match[4].str() : "/";
    if (split.target.front() == '?') {
        split.target = std::string(1, '/').append(split.target);
    }
    return split;
}

}  // namespace

HttplibHttpClient::HttplibHttpClient(HttpClientSettings settings) : settings_(settings) {
    const int count = settings_.workers > 0 ? settings_.workers : 1;
    for (int i = 0; i < count; ++i) {
        workers_.emplace_back([this] { WorkerLoop(); });
    }
}

HttplibHttpClient::~HttplibHttpClient() { Shutdown(); }

void HttplibHttpClient::Send(HttpRequest request, Callback onDone) {
    {
        const std::lock_guard lock(mutex_);
        if (!stopping_) {
            ++unanswered_;
            jobs_.push_back({std::move(request), std::move(onDone)});
            wake_.notify_one();
            return;
        }
    }
    Deliver(std::move(onDone), HttpResponse::NetworkError("The HTTP client has shut down"));
}

void HttplibHttpClient::Shutdown() {
    std::deque<Job> cancelled;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Taking the jobs out under the lock leaves the queue empty for good, as Send refuses new
        // ones once stopping_ is set; that is what lets the workers leave their loop.
        cancelled.swap(jobs_);
        for (httplib::Client* client : inFlight_) {
            client->stop();
        }
        wake_.notify_all();
    }
    for (Job& job : cancelled) {
        Deliver(std::move(job.onDone), HttpResponse::NetworkError("The HTTP client has shut down"));
        MarkAnswered();
    }
    for (std::thread& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
    // Emptied so that the destructor can run Shutdown again after an explicit call.
    workers_.clear();
}

void HttplibHttpClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Deliver(std::move(job.onDone), Perform(job.request));
        // Counted down after the post, so a zero count means the answers are already in the main
        // thread's queue.
        MarkAnswered();
    }
}

void HttplibHttpClient::MarkAnswered() {
    const std::lock_guard lock(mutex_);
    --unanswered_;
    answered_.notify_all();
}

bool HttplibHttpClient::WaitUntilAnswered(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return answered_.wait_for(lock, timeout, [this] { return unanswered_ == 0; });
}

HttpResponse HttplibHttpClient::Perform(const HttpRequest& request) {
    const std::optional<SplitUrl> url = Split(request.url);
    if (!url) {
        // A query may carry an access key, and error texts end up in logs: report the path only.
        return HttpResponse::NetworkError("Unsupported address: " + request.url.substr(0, request.url.find('?')));
    }
    httplib::Client client(url->origin);
    if (!client.is_valid()) {
        return HttpResponse::NetworkError("Could not set up a client for " + url->origin);
    }
    client.set_connection_timeout(settings_.timeout);
    client.set_read_timeout(settings_.timeout);
    client.set_write_timeout(settings_.timeout);
    client.set_follow_location(true);
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers) {
        headers.emplace(name, value);
    }
    {
        // The check and the insert share one lock: either Shutdown finds this client in the set,
        // or this request sees the stop flag and does not start.
        const std::lock_guard lock(mutex_);
        if (stopping_) {
            return HttpResponse::NetworkError("The HTTP client has shut down");
        }
        inFlight_.insert(&client);
    }
    httplib::Result result = request.method == HttpMethod::Post
                                 ? client.Post(url->target.c_str(), headers, request.body, request.contentType.c_str())
                                 : client.Get(url->target.c_str(), headers);
    {
        // The client is a local variable, so its pointer must leave the set before this method
        // returns.
        const std::lock_guard lock(mutex_);
        inFlight_.erase(&client);
    }
    // No result means no HTTP answer was received; an error status such as 404 counts as a result
    // and is returned with its body.
    if (!result) {
        return HttpResponse::NetworkError(httplib::to_string(result.error()));
    }
    return HttpResponse{result->status, result->body, {}};
}

void HttplibHttpClient::Deliver(Callback onDone, HttpResponse response) {
    if (!onDone) {
        return;
    }
    MainThreadQueue::Post([onDone = std::move(onDone), response = std::move(response)] { onDone(response); });
}

}  // namespace platform
