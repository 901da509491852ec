/*
 * Answers reachability polls from a remembered flag while a worker thread tries a TCP connection.
 * IsReachable runs at most one worker at a time, and the worker hands its result back through the
 * atomics reachable_ and probing_; settings_, lastStart_ and worker_ stay with the calling thread.
 * TcpConnect, the default probe, tries the resolved addresses in order through ConnectOne until
 * one accepts.
 */
#include "platform/ReachabilityProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <regex>

namespace platform {
namespace {

bool ConnectOne(const addrinfo& address, std::chrono::milliseconds timeout) {
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) {
        return false;
    }
    bool connected = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        // A result of 1 means the attempt has ended, not that it succeeded: a refused connection
        // also wakes the poll, so SO_ERROR decides.
        if (::poll(&waiting, 1, static_cast<int>(timeout.count())) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return connected;
}

}  // namespace

ReachabilityProbe::ReachabilityProbe(ReachabilitySettings settings, Probe probe, SteadyClock clock)
    : settings_(std::move(settings)),
      probe_(probe ? std::move(probe) : Probe(TcpConnect)),
      clock_(clock ? std::move(clock) : SteadyClock([] { return std::chrono::steady_clock::now(); })) {}

ReachabilityProbe::~ReachabilityProbe() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool ReachabilityProbe::IsReachable() {
    if (settings_.forceOffline || settings_.host.empty()) {
        return false;
    }
    const auto now = clock_();
    const bool due = !lastStart_ || now - *lastStart_ >= settings_.interval;
    if (due && !probing_) {
        // Assigning over a joinable std::thread ends the program, even when its function has
        // already returned.
        if (worker_.joinable()) {
            worker_.join();  // finished: probing_ is false
        }
        lastStart_ = now;
        // Set before the thread exists: set afterwards, it could overwrite the worker's false and
        // block every later probe.
        probing_ = true;
        worker_ = std::thread([this, host = settings_.host, port = settings_.port, timeout = settings_.timeout] {
            reachable_ = probe_(host, port, timeout);
            probing_ = false;
        });
    }
    return reachable_;
}

bool ReachabilityProbe::TcpConnect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) {
        return false;
    }
    bool connected = false;
    for (const addrinfo* address = found; address != nullptr && !connected; address = address->ai_next) {
        connected = ConnectOne(*address, timeout);
    }
    ::freeaddrinfo(found);
    return connected;
}

std::optional<std::pair<std::string, int>> ReachabilityProbe::HostAndPort(const std::string& url) {
    static const std::regex pattern(R"(^(https?)://([A-Za-z0-9.\-]+|\[[0-9A-Fa-f:.]+\])(?::([0-9]{1,5}))?([/?#].*)?$)",
                                    std::regex::icase);
    std::smatch match;
    if (!std::regex_match(url, match, pattern)) {
        return std::nullopt;
    }
    std::string host = match[2].str();
    if (host.front() == '[') {
        // getaddrinfo takes IPv6 literals without brackets: "[::1]" has 5 characters, so substr(1,
        // 3) leaves "::1".
        host = host.substr(1, host.size() - 2);
    }
    // Length tells the schemes apart whatever their case: "HTTPS" has 5 letters, "http" has 4.
    const bool secure = match[1].str().size() == 5;
    // The pattern allows at most five digits, so std::stoi cannot overflow; 99999 parses and is
    // refused below.
    const int port = match[3].matched ? std::stoi(match[3].str()) : (secure ? 443 : 80);
    if (port <= 0 || port > 65535) {
        return std::nullopt;
    }
    return std::make_pair(host, port);
}

}  // namespace platform
