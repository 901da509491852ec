// Load of the backend service on loopback: logins, data reads and data updates per second with
// p50 and p99 latency at 1, 10 and 50 concurrent clients. Bounded in operations and in time:
//   bench_BackendLoad [--ops N] [--seconds S]   (defaults 5000 operations, 5 s per row)
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "backend/Service.h"

namespace {

using nlohmann::json;
using Steady = std::chrono::steady_clock;

struct Account {
    std::string deviceId;
    std::string ticket;
};

struct Row {
    std::size_t done = 0;
    std::size_t failed = 0;
    double seconds = 0;
    double p50ms = 0;
    double p99ms = 0;
};

// One client's request; true when the service answered 200.
using Operation = std::function<bool(httplib::Client&, const Account&)>;

double Percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

Row RunRow(int port, const std::vector<Account>& accounts, int clients, std::size_t ops,
           std::chrono::seconds limit, const Operation& op) {
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> failed{0};
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    const auto start = Steady::now();
    const auto deadline = start + limit;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            const Account& account = accounts[static_cast<std::size_t>(c) % accounts.size()];
            auto& mine = latencies[static_cast<std::size_t>(c)];
            while (next.fetch_add(1) < ops && Steady::now() < deadline) {
                const auto t0 = Steady::now();
                if (!op(client, account)) ++failed;
                mine.push_back(std::chrono::duration<double, std::milli>(Steady::now() - t0).count());
            }
        });
    }
    for (auto& t : threads) t.join();
    Row row;
    row.seconds = std::chrono::duration<double>(Steady::now() - start).count();
    std::vector<double> all;
    for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    row.done = all.size();
    row.failed = failed;
    row.p50ms = Percentile(all, 0.50);
    row.p99ms = Percentile(all, 0.99);
    return row;
}

bool Ok(const httplib::Result& res) {
    if (res && res->status == 200) return true;
    if (res) std::fprintf(stderr, "HTTP %d: %s\n", res->status, res->body.c_str());
    else std::fprintf(stderr, "request failed: %s\n", httplib::to_string(res.error()).c_str());
    return false;
}

httplib::Headers Auth(const Account& a) { return {{"Authorization", "Bearer " + a.ticket}}; }

std::string CloudCopy() {
    // About the size of the game's cloud copy: 152 entries in one blob plus three side keys.
    std::string blob;
    for (int i = 0; i < 152; ++i) blob += "KEY_NUMBER_" + std::to_string(i) + "§1234567890#";
    return json{{"data",
                 {{"data", blob},
                  {"LAST_TIME_SAVED", "03/05/2024 07:08:09"},
                  {"DeviceId", "bench-device"}}}}
        .dump();
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t ops = 5000;
    long seconds = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--ops") ops = std::stoul(argv[i + 1]);
        else if (flag == "--seconds") seconds = std::stol(argv[i + 1]);
    }

    const auto dir = std::filesystem::temp_directory_path() /
                     ("gf-backend-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    int status = 0;
    {
        backend::ServiceOptions options;
        options.logSink = [](std::string_view) {};
        backend::Service service(std::move(options));
        const int port = service.Start("127.0.0.1", 0, dir / "backend.db");

        std::vector<Account> accounts;
        httplib::Client setup("127.0.0.1", port);
        setup.set_tcp_nodelay(true);
        for (int i = 0; i < 50; ++i) {
            Account a{"bench-device-" + std::to_string(i), {}};
            const auto res = setup.Post("/login/device",
                                        json{{"deviceId", a.deviceId}, {"createAccount", true}}.dump(),
                                        "application/json");
            if (!Ok(res)) {
                std::fprintf(stderr, "setup login failed\n");
                return 1;
            }
            a.ticket = json::parse(res->body)["sessionTicket"];
            accounts.push_back(a);
        }
        const std::string update = CloudCopy();
        for (const auto& a : accounts) setup.Post("/data/update", Auth(a), update, "application/json");

        const std::vector<std::pair<const char*, Operation>> operations = {
            {"login",
             [](httplib::Client& c, const Account& a) {
                 return Ok(c.Post("/login/device",
                                  json{{"deviceId", a.deviceId}, {"createAccount", true}}.dump(),
                                  "application/json"));
             }},
            {"data read",
             [](httplib::Client& c, const Account& a) {
                 return Ok(c.Post("/data/get", Auth(a), "{}", "application/json"));
             }},
            {"data update",
             [&update](httplib::Client& c, const Account& a) {
                 return Ok(c.Post("/data/update", Auth(a), update, "application/json"));
             }},
        };

        std::printf("%-12s %8s %8s %8s %12s %10s %10s\n", "operation", "clients", "done", "failed",
                    "per second", "p50 ms", "p99 ms");
        for (const auto& [name, op] : operations) {
            for (const int clients : {1, 10, 50}) {
                const Row row = RunRow(port, accounts, clients, ops, std::chrono::seconds(seconds), op);
                std::printf("%-12s %8d %8zu %8zu %12.0f %10.2f %10.2f\n", name, clients, row.done,
                            row.failed, static_cast<double>(row.done) / row.seconds, row.p50ms,
                            row.p99ms);
                if (row.failed > 0) status = 1;
            }
        }
        service.Stop();
    }
    std::filesystem::remove_all(dir);
    return status;
}
