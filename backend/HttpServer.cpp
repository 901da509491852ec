#include "backend/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::size_t kReceiveChunk = 16 * 1024;
// A connection whose request head grows past this without ending is closed.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
// Reads per waiting-room round while dropping what a closing client still sends.
constexpr int kLingerReadsPerRound = 16;
// How long a worker keeps a connection after an answer while no other connection waits.
constexpr std::chrono::milliseconds kHoldFor{20};

// httplib hands each accepted socket to a task queue; this one runs the hand-over at once on
// the accept thread, and all it does is move the socket into the waiting room.
class RunAtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

int MillisecondsUntil(Steady::time_point t) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(t - Steady::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// True when the head of an answer tells the client that the connection ends with it.
bool SaysClose(std::string_view written) {
    const auto headEnd = written.find("\r\n\r\n");
    const auto head = written.substr(0, headEnd == std::string_view::npos ? headEnd : headEnd + 2);
    return head.find("\r\nConnection: close\r\n") != std::string_view::npos;
}

}  // namespace

// One client connection with the bytes received from it that httplib has not read yet.
struct HttpConnection {
    explicit HttpConnection(int socket) : fd(socket) {}
    ~HttpConnection() { ::close(fd); }
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    std::size_t Pending() const { return received.size() - readFrom; }

    std::size_t Take(char* out, std::size_t size) {
        const std::size_t n = std::min(size, Pending());
        std::memcpy(out, received.data() + readFrom, n);
        readFrom += n;
        if (readFrom == received.size()) DropPending();
        return n;
    }

    void DropPending() {
        received.clear();
        readFrom = 0;
        scannedTo = 0;
    }

    // Appends what the socket holds without waiting; false at the end of the stream or on an
    // error. Nothing to read is not an error.
    bool ReceiveAvailable() {
        if (readFrom > 0 && readFrom * 2 >= received.size()) {
            received.erase(0, readFrom);
            scannedTo -= std::min(scannedTo, readFrom);
            readFrom = 0;
        }
        const std::size_t old = received.size();
        received.resize(old + kReceiveChunk);
        const ssize_t got = ::recv(fd, received.data() + old, kReceiveChunk, MSG_DONTWAIT);
        received.resize(old + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got > 0) return true;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }

    // The whole head of the next request has arrived.
    bool HeadComplete() {
        const std::string_view pending(received.data() + readFrom, Pending());
        const std::size_t from = scannedTo > readFrom + 3 ? scannedTo - readFrom - 3 : 0;
        const bool found = pending.find("\r\n\r\n", from) != std::string_view::npos;
        // Once found, the head goes to httplib; the next search starts after it.
        scannedTo = found ? 0 : received.size();
        return found;
    }

    Steady::time_point Deadline(const ConnectionLimits& limits) const {
        if (lingerUntil) return *lingerUntil;
        if (firstByte) return *firstByte + limits.receiveTimeout;
        return idleSince + limits.keepAliveTimeout;
    }

    const int fd;
    std::string received;
    std::size_t readFrom = 0;
    std::size_t scannedTo = 0;  // HeadComplete has looked at the bytes before this
    std::size_t answered = 0;
    Steady::time_point idleSince = Steady::now();
    std::optional<Steady::time_point> firstByte;    // of the request being received
    std::optional<Steady::time_point> lingerUntil;  // closing: what arrives is dropped
};

namespace {

// What httplib reads a request from and writes its answer to: the connection's received bytes
// first, then the socket, never past the request's receive deadline.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(HttpConnection& connection, Steady::time_point readDeadline,
                     std::chrono::milliseconds writeTimeout)
        : c_(connection), readDeadline_(readDeadline), writeTimeout_(writeTimeout) {}

    bool is_readable() const override {
        return c_.Pending() > 0 || WaitFor(c_.fd, POLLIN, MillisecondsUntil(readDeadline_));
    }

    bool is_writable() const override {
        return WaitFor(c_.fd, POLLOUT, MillisecondsUntil(WriteDeadline()));
    }

    ssize_t read(char* ptr, size_t size) override {
        while (c_.Pending() == 0) {
            if (!WaitFor(c_.fd, POLLIN, MillisecondsUntil(readDeadline_)) ||
                !c_.ReceiveAvailable()) {
                readFailed_ = true;
                return -1;
            }
        }
        return static_cast<ssize_t>(c_.Take(ptr, size));
    }

    // Writes everything or fails: httplib writes an answer's head in one call and does not
    // look at a short count. The whole answer must be written within the write timeout, so a
    // client that reads slowly cannot hold the worker either.
    ssize_t write(const char* ptr, size_t size) override {
        const std::string_view bytes(ptr, size);
        const bool interim = !headSeen_ && bytes.starts_with("HTTP/1.1 1");  // 100 Continue
        NoteHead(bytes);
        if (!interim && !writeDeadline_) writeDeadline_ = Steady::now() + writeTimeout_;
        const auto deadline = interim ? Steady::now() + writeTimeout_ : *writeDeadline_;
        std::size_t sent = 0;
        while (sent < size) {
            if (!WaitFor(c_.fd, POLLOUT, MillisecondsUntil(deadline))) return -1;
            const ssize_t n = ::send(c_.fd, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
            if (n <= 0) return -1;
            sent += static_cast<std::size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(c_.fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            Describe(address, ip, port);
        }
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(c_.fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            Describe(address, ip, port);
        }
    }

    socket_t socket() const override { return c_.fd; }

    bool ReadFailed() const { return readFailed_; }
    bool AnswerClosesConnection() const { return closes_; }

private:
    Steady::time_point WriteDeadline() const {
        return writeDeadline_.value_or(Steady::now() + writeTimeout_);
    }

    void NoteHead(std::string_view written) {
        if (headSeen_ || written.starts_with("HTTP/1.1 1")) return;
        headSeen_ = true;
        closes_ = SaysClose(written);
    }

    HttpConnection& c_;
    Steady::time_point readDeadline_;
    std::chrono::milliseconds writeTimeout_;
    std::optional<Steady::time_point> writeDeadline_;  // set by the first write
    bool readFailed_ = false;
    bool headSeen_ = false;
    bool closes_ = false;
};

enum class Next { Wait, Serve, Close };

// One waiting-room round for one connection.
Next Step(HttpConnection& c, bool readable, const ConnectionLimits& limits) {
    const auto now = Steady::now();
    if (readable && c.lingerUntil) {
        for (int i = 0; i < kLingerReadsPerRound; ++i) {
            if (!c.ReceiveAvailable()) return Next::Close;
            const bool drained = c.Pending() < kReceiveChunk;
            c.DropPending();
            if (drained) break;
        }
    } else if (readable) {
        if (!c.ReceiveAvailable()) return Next::Close;
        if (!c.firstByte && c.Pending() > 0) c.firstByte = now;
        if (c.HeadComplete()) return Next::Serve;
        if (c.Pending() >= kMaxHeadBytes) return Next::Close;
    }
    return now >= c.Deadline(limits) ? Next::Close : Next::Wait;
}

}  // namespace

HttpServer::HttpServer(ConnectionLimits limits, std::size_t workers)
    : limits_(limits), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), workers_(workers) {
    if (wake_ < 0) throw std::runtime_error("cannot create the waiting room's eventfd");
    new_task_queue = [] { return new RunAtOnce(); };
    // Only the Keep-Alive header of the answers shows these two; the waiting room enforces them.
    set_keep_alive_max_count(limits_.maxRequests);
    set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits_.keepAliveTimeout).count());
    waitingRoom_ = std::thread([this] { WaitingRoom(); });
}

HttpServer::~HttpServer() {
    Shutdown();
    ::close(wake_);
}

void HttpServer::WidenListenBacklog() {
    const socket_t listening = svr_sock_;
    if (listening != INVALID_SOCKET) ::listen(listening, SOMAXCONN);
}

void HttpServer::Shutdown() {
    stopping_ = true;
    Wake();
    if (waitingRoom_.joinable()) waitingRoom_.join();
    {
        std::lock_guard lock(mutex_);
        arriving_.clear();
        // Requests in a worker stop waiting for their client at once.
        for (const int fd : serving_) ::shutdown(fd, SHUT_RDWR);
    }
    if (!workersJoined_) {
        workers_.shutdown();
        workersJoined_ = true;
    }
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    const int on = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    Admit(std::make_shared<HttpConnection>(sock));
    return true;
}

void HttpServer::Admit(Shared connection) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;  // the connection closes as it goes out of scope
        arriving_.push_back(std::move(connection));
    }
    Wake();
}

void HttpServer::Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto ignored = ::write(wake_, &one, sizeof one);
}

void HttpServer::TakeArrivals(std::vector<Shared>& waiting) {
    std::vector<Shared> arrived;
    {
        std::lock_guard lock(mutex_);
        arrived.swap(arriving_);
    }
    for (auto& c : arrived) {
        // A client may have sent its next request together with the last one.
        if (!c->lingerUntil && c->Pending() > 0 && c->HeadComplete()) {
            Dispatch(std::move(c));
        } else {
            waiting.push_back(std::move(c));
        }
    }
}

void HttpServer::WaitingRoom() {
    std::vector<Shared> waiting;
    std::vector<pollfd> polls;
    while (!stopping_) {
        TakeArrivals(waiting);
        polls.assign(1, pollfd{wake_, POLLIN, 0});
        auto nearest = Steady::now() + std::chrono::seconds(60);
        for (const auto& c : waiting) {
            polls.push_back(pollfd{c->fd, POLLIN, 0});
            nearest = std::min(nearest, c->Deadline(limits_));
        }
        if (::poll(polls.data(), polls.size(), MillisecondsUntil(nearest)) < 0 && errno != EINTR) {
            break;
        }
        if (polls[0].revents != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto ignored = ::read(wake_, &count, sizeof count);
        }
        std::vector<Shared> still;
        still.reserve(waiting.size());
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            switch (Step(*waiting[i], polls[i + 1].revents != 0, limits_)) {
                case Next::Wait: still.push_back(std::move(waiting[i])); break;
                case Next::Serve: Dispatch(std::move(waiting[i])); break;
                case Next::Close: break;
            }
        }
        waiting.swap(still);
    }
}

void HttpServer::Dispatch(Shared connection) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        serving_.insert(connection->fd);
    }
    ++queued_;
    workers_.enqueue([this, connection] {
        --queued_;
        Serve(connection);
    });
}

void HttpServer::Serve(const Shared& connection) {
    HttpConnection& c = *connection;
    bool stays = ServeOne(c);
    // A client that asks again at once keeps its worker, but only while nobody else waits
    // for one.
    while (stays && queued_ == 0 && NextHeadArrivesSoon(c)) stays = ServeOne(c);
    {
        std::lock_guard lock(mutex_);
        serving_.erase(c.fd);
    }
    if (stays) Admit(connection);
}

bool HttpServer::ServeOne(HttpConnection& c) {
    const auto firstByte = c.firstByte.value_or(Steady::now());
    ConnectionStream stream(c, firstByte + limits_.receiveTimeout, limits_.writeTimeout);
    const bool last = ++c.answered >= limits_.maxRequests || stopping_;
    bool closeAsked = false;
    const bool written = process_request(stream, last, closeAsked, nullptr);
    if (!written || stopping_) return false;
    const auto now = Steady::now();
    if (last || closeAsked || stream.ReadFailed() || stream.AnswerClosesConnection()) {
        // Send our end's close now, then drop what the client still sends until it closes
        // too: closing with unread bytes would reset the connection and could destroy the
        // answer before the client reads it.
        ::shutdown(c.fd, SHUT_WR);
        c.DropPending();
        c.lingerUntil = now + limits_.lingerTime;
        return true;
    }
    c.idleSince = now;
    c.firstByte.reset();
    if (c.Pending() > 0) c.firstByte = now;
    return true;
}

bool HttpServer::NextHeadArrivesSoon(HttpConnection& c) const {
    if (c.lingerUntil) return false;
    // A client that is busy asking comes back within this; a game client idles for seconds
    // and goes back to the waiting room. Looked at every millisecond, so that a connection
    // that waits for a worker gets one at once.
    const auto until = Steady::now() + kHoldFor;
    while (c.Pending() == 0) {
        if (queued_ > 0 || stopping_ || Steady::now() >= until) return false;
        if (!WaitFor(c.fd, POLLIN, 1)) continue;
        if (!c.ReceiveAvailable() || c.Pending() == 0) return false;
        c.firstByte = Steady::now();
    }
    return c.HeadComplete();
}

}  // namespace backend
