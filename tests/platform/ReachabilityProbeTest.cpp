/*
 * Checks that asking for reachability never blocks: IsReachable returns the last known answer
 * while the probe runs in the background, at most once per interval. The first tests replace the
 * probe function, and one of them the clock too, so that time moves only when the test moves it.
 * The later ones cover the real TCP connect against local ports and the splitting of backend
 * addresses into host and port.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ReachabilityProbe.h"
#include "support/BoundPort.h"

namespace {

using platform::ReachabilityProbe;
using platform::ReachabilitySettings;
using namespace std::chrono_literals;

struct FakeSteadyClock {
    std::chrono::steady_clock::time_point now{};
    // The returned function reads now through this, so the clock must outlive the probe, and a
    // test moves time by changing now.
    ReachabilityProbe::SteadyClock Function() {
        return [this] { return now; };
    }
};

// Makes at most 500 tries 5 ms apart, about 2.5 seconds; the condition runs again on each try.
bool WaitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

TEST(ReachabilityProbe, PollsNeverWaitForTheProbeAndProbeOncePerInterval) {
    std::atomic<bool> release{false};
    std::atomic<int> probes{0};
    std::atomic<bool> answer{true};
    FakeSteadyClock clock;
    ReachabilityProbe probe(
        ReachabilitySettings{"backend.test", 443, 100ms, 1000ms, false},
        [&](const std::string& host, int port, std::chrono::milliseconds) {
            EXPECT_EQ(host, "backend.test");
            EXPECT_EQ(port, 443);
            ++probes;
            while (!release) std::this_thread::sleep_for(1ms);
            return answer.load();
        },
        clock.Function());

    EXPECT_FALSE(probe.IsReachable());  // returns while the probe still hangs
    EXPECT_FALSE(probe.IsReachable());
    release = true;
    ASSERT_TRUE(WaitFor([&] { return probe.IsReachable(); }));
    EXPECT_EQ(probes, 1);  // no second probe within the interval

    answer = false;
    // Exactly one interval later the next poll starts the second probe, whose answer may show only
    // in a later poll.
    clock.now += 1000ms;
    probe.IsReachable();
    ASSERT_TRUE(WaitFor([&] { return !probe.IsReachable(); }));
    EXPECT_EQ(probes, 2);
}

TEST(ReachabilityProbe, ForcedOfflineAndMissingHostNeverProbe) {
    int probes = 0;
    const auto counting = [&](const std::string&, int, std::chrono::milliseconds) { return ++probes > 0; };
    // With an interval of 0 ms no poll is held back by the one before, so only the settings can
    // stop the probe.
    ReachabilityProbe forced(ReachabilitySettings{"backend.test", 443, 100ms, 0ms, true}, counting);
    ReachabilityProbe noHost(ReachabilitySettings{"", 443, 100ms, 0ms, false}, counting);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(forced.IsReachable());
        EXPECT_FALSE(noHost.IsReachable());
    }
    EXPECT_EQ(probes, 0);
}

TEST(ReachabilityProbe, TcpConnectTellsListeningFromClosedPorts) {
    testing_support::BoundPort listening;
    ASSERT_TRUE(listening.Listen());
    const testing_support::BoundPort closed;  // bound, never listening: refuses
    ASSERT_NE(closed.Port(), 0);
    EXPECT_TRUE(ReachabilityProbe::TcpConnect("127.0.0.1", listening.Port(), 500ms));
    EXPECT_FALSE(ReachabilityProbe::TcpConnect("127.0.0.1", closed.Port(), 500ms));
    // The .invalid domain is reserved and never resolves, so this covers a failed name lookup.
    EXPECT_FALSE(ReachabilityProbe::TcpConnect("no-such-host.invalid", 443, 200ms));
}

TEST(ReachabilityProbe, HostAndPortOfBackendAddresses) {
    EXPECT_EQ(ReachabilityProbe::HostAndPort("https://api.example.com/path"), std::make_pair(std::string("api.example.com"), 443));
    EXPECT_EQ(ReachabilityProbe::HostAndPort("http://127.0.0.1:8080"), std::make_pair(std::string("127.0.0.1"), 8080));
    EXPECT_EQ(ReachabilityProbe::HostAndPort("http://[::1]:9000/x"), std::make_pair(std::string("::1"), 9000));
    EXPECT_FALSE(ReachabilityProbe::HostAndPort("ftp://example.com").has_value());
    // 99999 is above 65535, the highest port number.
    EXPECT_FALSE(ReachabilityProbe::HostAndPort("http://example.com:99999").has_value());
}

}  // namespace
