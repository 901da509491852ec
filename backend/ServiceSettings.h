#pragma once

#include <chrono>
#include <cstddef>
#include <set>
#include <string>

namespace backend {

// Everything an operator may tune. Secrets (the test identity provider key, the geolocation
// access key) arrive here from the environment or the embedding game, never from the code.
struct ServiceSettings {
    std::chrono::seconds sessionLifetime{std::chrono::hours(24)};
    std::size_t maxBodyBytes = 1024 * 1024;
    std::size_t workerThreads = 64;

    // What one player may keep in their data map: each entry (key and value bytes) and all of
    // them together. The game's cloud copy is a few kilobytes.
    std::size_t maxDataEntryBytes = 256 * 1024;
    std::size_t maxPlayerDataBytes = 1024 * 1024;

    // Connections. A request's head and body must arrive within `requestReceiveTimeout` of its
    // first byte; an idle keep-alive connection is closed after `keepAliveTimeout`, and any
    // connection after `keepAliveMaxRequests` answers (the client connects again).
    std::chrono::milliseconds requestReceiveTimeout{5000};
    std::chrono::milliseconds keepAliveTimeout{5000};
    std::size_t keepAliveMaxRequests = 1000;

    // Signs the tokens of the local test identity provider; empty turns social logins off.
    std::string testIdentityProviderKey;

    // The local answer of the geolocation route; an empty key refuses every lookup.
    std::string geoAccessKey;
    int geoGmtOffsetSeconds = 0;
    bool geoIsEu = false;

    // The statistics the score functions may write and the boards may read.
    std::set<std::string> statisticNames{"LifetimeEarningAndroid", "LifetimeEarning2"};
    int maxBoardEntries = 100;
};

}  // namespace backend
