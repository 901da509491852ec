#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "backend/Clock.h"
#include "backend/Storage.h"

namespace backend {

struct IssuedTicket {
    std::string ticket;
    TimePoint expiresAt;
};

// Session tickets: 256 random bits handed to the client once and kept only as their SHA-256,
// so a copy of the database opens no session.
class Sessions {
public:
    Sessions(IStorage& storage, Clock clock, std::chrono::seconds lifetime);

    IssuedTicket Issue(const std::string& playerId);
    // The player the ticket belongs to, while it has not expired.
    std::optional<std::string> Authenticate(const std::string& ticket);

private:
    IStorage& storage_;
    Clock clock_;
    std::chrono::seconds lifetime_;
};

}  // namespace backend
