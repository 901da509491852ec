#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "backend/Clock.h"
#include "backend/Storage.h"

namespace backend {

struct IssuedTicket {
    std::string ticket;
    TimePoint expiresAt;
};

// Session tickets: 256 random bits handed to the client once and kept only as their SHA-256,
// so a copy of the database opens no session. Every request checks its ticket, so the sessions
// this process issued are also kept in memory (by hash, like the database); others, from an
// earlier run of the service, are looked up in the storage. Safe to use from many threads.
class Sessions {
public:
    Sessions(IStorage& storage, Clock clock, std::chrono::seconds lifetime);

    IssuedTicket Issue(const std::string& playerId);
    // The player the ticket belongs to, while it has not expired.
    std::optional<std::string> Authenticate(const std::string& ticket);

private:
    struct Known {
        std::string playerId;
        TimePoint expiresAt;
    };
    void Remember(const std::string& ticketHash, Known session, TimePoint now);

    IStorage& storage_;
    Clock clock_;
    std::chrono::seconds lifetime_;

    std::shared_mutex mutex_;
    std::unordered_map<std::string, Known> known_;  // by ticket hash
    std::size_t sweepAt_ = 1024;                    // size at which expired entries go
};

}  // namespace backend
