#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace platform {

struct ReachabilitySettings {
    std::string host;  // the backend's host; empty means nothing to reach (always offline)
    int port = 443;
    std::chrono::milliseconds timeout{1500};
    std::chrono::milliseconds interval{1000};  // at most one probe per interval
    bool forceOffline = false;                 // tests and the --offline option
};

// Whether the configured backend can be reached, for a game that polls once a second. A poll
// never blocks: it answers the last known outcome and, when one is due, starts a cheap TCP
// connect off the main thread whose result the next polls see.
class ReachabilityProbe {
public:
    using Probe = std::function<bool(const std::string& host, int port, std::chrono::milliseconds timeout)>;
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

    explicit ReachabilityProbe(ReachabilitySettings settings, Probe probe = TcpConnect, SteadyClock clock = {});
    ~ReachabilityProbe();  // waits for a probe in flight (bounded by its timeout)
    ReachabilityProbe(const ReachabilityProbe&) = delete;
    ReachabilityProbe& operator=(const ReachabilityProbe&) = delete;

    // Main thread. False until the first probe has answered.
    bool IsReachable();
    void SetForceOffline(bool offline) { settings_.forceOffline = offline; }
    // The outcome of a real request counts like a probe's.
    void ReportOutcome(bool reachable) { reachable_ = reachable; }

    static bool TcpConnect(const std::string& host, int port, std::chrono::milliseconds timeout);
    // The host and port of an http(s) address (port 80 or 443 unless given).
    static std::optional<std::pair<std::string, int>> HostAndPort(const std::string& url);

private:
    ReachabilitySettings settings_;
    Probe probe_;
    SteadyClock clock_;
    std::atomic<bool> reachable_{false};
    std::atomic<bool> probing_{false};
    std::optional<std::chrono::steady_clock::time_point> lastStart_;
    std::thread worker_;
};

}  // namespace platform
