#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace backend {

struct HttpConnection;

struct ConnectionLimits {
    // From the first byte of a request to the end of its body.
    std::chrono::milliseconds receiveTimeout{5000};
    // An idle keep-alive connection is closed after this.
    std::chrono::milliseconds keepAliveTimeout{5000};
    // Answers per connection; the last one says "Connection: close".
    std::size_t maxRequests = 1000;
    // Writing one answer, from its first byte to its last.
    std::chrono::milliseconds writeTimeout{5000};
    // After an answer that closes the connection early (an oversized or late body), what the
    // client still sends is read and dropped for this long, so that it gets to read the answer
    // instead of a reset.
    std::chrono::milliseconds lingerTime{2000};
};

// httplib's server with its own connection handling. httplib gives each connection a worker
// for as long as it lives, so a few slow or idle clients hold every worker and nobody else is
// served. Here a connection holds a worker only while one request is read, answered and
// written: until the head of a request has arrived, and between keep-alive requests, it waits
// in a waiting room (one thread polling every such connection) under its deadlines.
class HttpServer final : public httplib::Server {
public:
    HttpServer(ConnectionLimits limits, std::size_t workers);
    ~HttpServer() override;

    // Lets the kernel queue more connections than httplib's small listen backlog, so a burst
    // of new clients is not dropped into the client's one-second SYN retry. Call after binding.
    void WidenListenBacklog();
    // Closes every connection and waits for the threads; call once stop() has returned.
    // Safe to call twice.
    void Shutdown();

private:
    using Shared = std::shared_ptr<HttpConnection>;

    // Called by httplib's accept loop for each new connection.
    bool process_and_close_socket(socket_t sock) override;

    void Admit(Shared connection);  // into the waiting room
    void Wake();
    void WaitingRoom();
    void TakeArrivals(std::vector<Shared>& waiting);
    void Dispatch(Shared connection);
    void Serve(const Shared& connection);
    // One request on a connection whose head has arrived; true when the connection stays.
    bool ServeOne(HttpConnection& c);
    bool NextHeadArrivesSoon(HttpConnection& c) const;

    ConnectionLimits limits_;
    std::atomic<bool> stopping_{false};
    int wake_ = -1;  // eventfd that breaks the waiting room's poll

    std::mutex mutex_;
    std::vector<Shared> arriving_;  // admitted, not yet taken by the waiting room
    std::set<int> serving_;         // sockets in a worker, shut down at Shutdown()
    std::atomic<int> queued_{0};    // connections waiting for a free worker

    httplib::ThreadPool workers_;
    bool workersJoined_ = false;
    std::thread waitingRoom_;
};

}  // namespace backend
