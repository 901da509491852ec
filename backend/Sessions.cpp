#include "backend/Sessions.h"

#include "backend/Crypto.h"

namespace backend {

Sessions::Sessions(IStorage& storage, Clock clock, std::chrono::seconds lifetime)
    : storage_(storage), clock_(std::move(clock)), lifetime_(lifetime) {}

IssuedTicket Sessions::Issue(const std::string& playerId) {
    const TimePoint now = clock_();
    // Logins are rare next to other requests, so they sweep the expired sessions.
    storage_.DeleteExpiredSessions(now);
    IssuedTicket issued{crypto::RandomHex(32), now + lifetime_};
    storage_.StoreSession(crypto::Sha256Hex(issued.ticket), playerId, issued.expiresAt);
    return issued;
}

std::optional<std::string> Sessions::Authenticate(const std::string& ticket) {
    if (ticket.empty()) return std::nullopt;
    return storage_.FindSession(crypto::Sha256Hex(ticket), clock_());
}

}  // namespace backend
