/*
 * Issues random session tickets and resolves them back to player ids. Issue writes the ticket's
 * hash to the storage first and then to the in-memory map, while Authenticate asks the map first
 * and the storage only for hashes the map lacks. The map has its own lock, held shared for lookups
 * and exclusively for inserts.
 */
#include "backend/Sessions.h"

#include <algorithm>
#include <mutex>

#include "backend/Crypto.h"

namespace backend {

Sessions::Sessions(IStorage& storage, Clock clock, std::chrono::seconds lifetime)
    : storage_(storage), clock_(std::move(clock)), lifetime_(lifetime) {}

IssuedTicket Sessions::Issue(const std::string& playerId) {
    const TimePoint now = clock_();
    // Logins are rare next to other requests, so they sweep the expired sessions.
    storage_.DeleteExpiredSessions(now);
    IssuedTicket issued{crypto::RandomHex(32), now + lifetime_};
    const std::string hash = crypto::Sha256Hex(issued.ticket);
    storage_.StoreSession(hash, playerId, issued.expiresAt);
    Remember(hash, Known{playerId, issued.expiresAt}, now);
    return issued;
}

void Sessions::Remember(const std::string& ticketHash, Known session, TimePoint now) {
    std::unique_lock lock(mutex_);
    // The threshold doubles with what survives, so sweeps stay rare: 3000 live sessions left over
    // put the next sweep at 6000 entries.
    if (known_.size() >= sweepAt_) {
        std::erase_if(known_, [now](const auto& entry) { return entry.second.expiresAt <= now; });
        sweepAt_ = std::max<std::size_t>(1024, 2 * known_.size());
    }
    known_.insert_or_assign(ticketHash, std::move(session));
}

std::optional<std::string> Sessions::Authenticate(const std::string& ticket) {
    if (ticket.empty()) return std::nullopt;
    const std::string hash = crypto::Sha256Hex(ticket);
    const TimePoint now = clock_();
    {
        std::shared_lock lock(mutex_);
        const auto it = known_.find(hash);
        if (it != known_.end()) {
            // A known but expired session is refused without asking the storage.
            if (it->second.expiresAt <= now) return std::nullopt;
            return it->second.playerId;
        }
    }
    return storage_.FindSession(hash, now);
}

}  // namespace backend
