#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/HttpClient.h"
#include "platform/MainThreadQueue.h"

namespace testing_support {

// An HTTP client that answers only when the test says so. Answers go through MainThreadQueue
// like the real client's, so code under test sees them on the next DrainPending.
class FakeHttpClient : public platform::IHttpClient {
public:
    void Send(platform::HttpRequest request, Callback onDone) override {
        sent_.push_back(request);
        waiting_.push_back({std::move(request), std::move(onDone)});
    }

    const std::vector<platform::HttpRequest>& Sent() const { return sent_; }
    std::size_t WaitingCount() const { return waiting_.size(); }
    const platform::HttpRequest& NextWaiting() const { return waiting_.front().request; }

    // Answers the oldest waiting request.
    void Respond(platform::HttpResponse response) {
        if (waiting_.empty()) {
            return;
        }
        Pending pending = std::move(waiting_.front());
        waiting_.pop_front();
        platform::MainThreadQueue::Post(
            [onDone = std::move(pending.onDone), response = std::move(response)] { onDone(response); });
    }
    void RespondOk(std::string body, int status = 200) { Respond(platform::HttpResponse{status, std::move(body), {}}); }
    void RespondNetworkError(std::string why = "Connection") { Respond(platform::HttpResponse::NetworkError(std::move(why))); }

private:
    struct Pending {
        platform::HttpRequest request;
        Callback onDone;
    };
    std::vector<platform::HttpRequest> sent_;
    std::deque<Pending> waiting_;
};

}  // namespace testing_support
