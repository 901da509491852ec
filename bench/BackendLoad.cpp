// Load of the backend service on loopback. Each row runs for a fixed time at 1, 10, 50 and 200
// concurrent clients (one account each, keep-alive connections) and prints requests per second
// with p50, p99 and the slowest answer:
//   read   data reads of a cloud copy the size of the game's
//   mixed  70 % data reads, 20 % data updates, 10 % score submissions
//   login  device logins;  update  data updates
//   bench_BackendLoad [--seconds S] [--rows read,mixed,login,update]   (defaults 10, read,mixed)
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/Service.h"

namespace {

using nlohmann::json;
using Steady = std::chrono::steady_clock;

// Also the number of accounts set up in main, so that even the largest row gives each client its
// own.
constexpr int kMostClients = 200;

struct Account {
    std::string deviceId;
    // Empty until main stores the session ticket of the account's login; Auth sends it as the
    // bearer token.
    std::string ticket;
};

// Result of one row at one client count. The done count includes the failed requests, and the
// latencies cover both.
struct Row {
    std::size_t done = 0;
    std::size_t failed = 0;
    double seconds = 0;
    double p50ms = 0;
    double p99ms = 0;
    double maxms = 0;
};

// One client's n-th request; true when the service answered 200.
using Operation = std::function<bool(httplib::Client&, const Account&, std::size_t n)>;

// Needs values in ascending order. It takes the nearest rank without interpolating: for 10
// samples, p50 is 0.5 * 9 + 0.5 = 5, so index 5, and p99 is 0.99 * 9 + 0.5 = 9.41, so index 9. An
// empty list gives 0.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

// Runs a closed loop: each client thread sends its next request only after the last one was
// answered, so the load follows the service's speed. The accounts must not be empty, since the
// client number is taken modulo their count.
Row RunRow(int port, const std::vector<Account>& accounts, int clients,
           std::chrono::seconds limit, const Operation& op) {
    std::atomic<std::size_t> failed{0};
    // Sized in full before the first thread starts, so no slot moves while threads hold
    // references; each thread appends only to its own slot, which needs no lock.
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    const auto start = Steady::now();
    const auto deadline = start + limit;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        // The client number is captured by value because the loop goes on changing it; the rest is
        // captured by reference, which holds because all threads are joined before this function
        // returns.
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            const Account& account = accounts[static_cast<std::size_t>(c) % accounts.size()];
            auto& mine = latencies[static_cast<std::size_t>(c)];
            // The deadline is checked only between requests. One that began just before it still
            // runs to its end and is counted.
            for (std::size_t n = 0; Steady::now() < deadline; ++n) {
                const auto t0 = Steady::now();
                if (!op(client, account, n)) ++failed;
                // Failed requests are timed too, so the sample count equals the number of requests
                // sent.
                mine.push_back(std::chrono::duration<double, std::milli>(Steady::now() - t0).count());
            }
        });
    }
    for (auto& t : threads) t.join();
    Row row;
    // Measured after the joins, so it can exceed the limit by the last requests; dividing by it
    // rather than by the limit keeps the rate honest.
    row.seconds = std::chrono::duration<double>(Steady::now() - start).count();
    std::vector<double> all;
    for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    row.done = all.size();
    row.failed = failed;
    row.p50ms = Percentile(all, 0.50);
    row.p99ms = Percentile(all, 0.99);
    row.maxms = all.empty() ? 0 : all.back();
    return row;
}

// A result without a response tests false and carries only a transport error, so it is reported
// apart from an answer with another status. Messages go to stderr, which leaves the table on
// stdout intact.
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
    // The JSON library reads a list of pairs that each begin with a string as an object, so these
    // nested braces become objects, not arrays.
    return json{{"data",
                 {{"data", blob},
                  {"LAST_TIME_SAVED", "03/05/2024 07:08:09"},
                  {"DeviceId", "bench-device"}}}}
        .dump();
}

// The cash follows the request number and wraps at 100000, so a client's submissions differ:
// request 9 sends 9, request 19 sends 19, and request 100009 sends 9 again.
std::string ScoreSubmission(std::size_t n) {
    return json{{"functionName", "SubmitScoreNew"},
                {"functionParameter",
                 {{"cash", static_cast<long long>(n % 100000)},
                  {"gems", 40.0},
                  {"leaderboardID", "LifetimeEarningAndroid"}}},
                {"generatePlayStreamEvent", false}}
        .dump();
}

// Empty items are dropped, so "read,,mixed," gives read and mixed.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    long seconds = 10;
    std::vector<std::string> rows = {"read", "mixed"};
    // Arguments are taken in pairs of flag and value. A last flag without a value is ignored, and
    // an unknown flag is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seconds") seconds = std::stol(argv[i + 1]);
        else if (flag == "--rows") rows = SplitList(argv[i + 1]);
    }

    // The process id keeps runs going on at the same time out of each other's database.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("gf-backend-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    int status = 0;
    {
        // The service lives in its own block, so it is stopped and destroyed before the directory
        // is removed below.
        backend::ServiceOptions options;
        // Discards the service's log lines, so that writing them does not weigh on the figures.
        options.logSink = [](std::string_view) {};
        backend::Service service(std::move(options));
        // With port 0 no fixed port is claimed; the returned one is what every client connects to.
        const int port = service.Start("127.0.0.1", 0, dir / "backend.db");

        std::vector<Account> accounts;
        httplib::Client setup("127.0.0.1", port);
        setup.set_tcp_nodelay(true);
        // Logins run one after another on one connection, before any timing starts. The login row
        // later sends these same device ids again.
        for (int i = 0; i < kMostClients; ++i) {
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
        // Gives the accounts a full-size copy before the first row, so that reads have something
        // to fetch even when no update row runs.
        for (const auto& a : accounts) setup.Post("/data/update", Auth(a), update, "application/json");

        auto read = [](httplib::Client& c, const Account& a) {
            return Ok(c.Post("/data/get", Auth(a), "{}", "application/json"));
        };
        // Holds the body by reference, so the 200 clients share one string; it outlives every row
        // because it is declared in the same block.
        auto write = [&update](httplib::Client& c, const Account& a) {
            return Ok(c.Post("/data/update", Auth(a), update, "application/json"));
        };
        // One operation object is called by all threads of a row at once, so the lambdas must keep
        // no changing state; what varies comes in through the arguments.
        const std::map<std::string, Operation> operations = {
            {"login",
             [](httplib::Client& c, const Account& a, std::size_t) {
                 return Ok(c.Post("/login/device",
                                  json{{"deviceId", a.deviceId}, {"createAccount", true}}.dump(),
                                  "application/json"));
             }},
            {"read", [read](httplib::Client& c, const Account& a, std::size_t) { return read(c, a); }},
            {"update",
             [write](httplib::Client& c, const Account& a, std::size_t) { return write(c, a); }},
            {"mixed",
             [read, write](httplib::Client& c, const Account& a, std::size_t n) {
                 // Each client counts its own requests: of every ten, 0 to 6 read, 7 and 8 update,
                 // and 9 submits a score. The 70/20/10 split therefore holds over full tens, and
                 // every client starts with reads.
                 const std::size_t slot = n % 10;
                 if (slot < 7) return read(c, a);
                 if (slot < 9) return write(c, a);
                 return Ok(c.Post("/functions/execute", Auth(a), ScoreSubmission(n),
                                  "application/json"));
             }},
        };

        std::printf("%-8s %8s %9s %7s %11s %9s %9s %9s\n", "row", "clients", "done", "failed",
                    "per second", "p50 ms", "p99 ms", "max ms");
        // Names are looked up as their turn comes, so an unknown one ends the run with code 2
        // after the earlier rows were printed.
        for (const auto& name : rows) {
            const auto op = operations.find(name);
            if (op == operations.end()) {
                std::fprintf(stderr, "unknown row %s\n", name.c_str());
                return 2;
            }
            for (const int clients : {1, 10, 50, kMostClients}) {
                const Row row = RunRow(port, accounts, clients, std::chrono::seconds(seconds),
                                       op->second);
                std::printf("%-8s %8d %9zu %7zu %11.0f %9.2f %9.2f %9.2f\n", name.c_str(), clients,
                            row.done, row.failed, static_cast<double>(row.done) / row.seconds,
                            row.p50ms, row.p99ms, row.maxms);
                // Shows each line as soon as it is measured, even when stdout is a pipe or a file.
                std::fflush(stdout);
                // One failed request makes the exit code 1, but the remaining rows still run.
                if (row.failed > 0) status = 1;
            }
        }
        service.Stop();
    }
    std::filesystem::remove_all(dir);
    return status;
}
