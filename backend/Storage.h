#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/Clock.h"

namespace backend {

// The kinds of identity an account can carry; at most one of each kind per account.
enum class IdentityKind { IosDevice, AndroidDevice, Facebook, Apple };

std::string_view IdentityKindName(IdentityKind kind);

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    long long createdAt = 0;  // unix seconds
};

struct Identity {
    IdentityKind kind;
    std::string identifier;
    std::string profileName;  // the social profile's name, when the identity provider gave one
};

struct DataRecord {
    std::string value;
    long long updatedAt = 0;  // unix seconds
};

struct PlayerData {
    std::map<std::string, DataRecord> records;
    std::uint32_t version = 0;
};

// One change to a data map: a value to write, or none to remove the key.
using DataChanges = std::map<std::string, std::optional<std::string>>;

// What an update of a player's data map did.
struct DataUpdate {
    enum class Outcome {
        Updated,           // every change applied; `version` is the new data version
        NoSuchPlayer,
        VersionExhausted,  // the version would reach 2^31
        OverLimit,         // the map would grow past its byte limit
    };
    Outcome outcome = Outcome::Updated;
    std::uint32_t version = 0;
};

struct BoardEntry {
    std::string playerId;
    int position = 0;  // 0-based place on the board
    long long value = 0;
    std::string displayName;
    std::string avatarUrl;
};

struct Friend {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    std::string facebookId;
    std::string facebookName;
};

struct FoundOrCreated {
    std::string playerId;
    bool created = false;
};

enum class LinkOutcome {
    Linked,             // the identity now belongs to the account
    AccountHasOther,    // the account already carries another identity of this kind
    ClaimedByOther,     // the identity belongs to another account and no force was asked
};

// The data version is kept below 2^31 so that every client can hold it as a signed 32-bit number.
constexpr std::uint32_t kMaxDataVersion = 0x7fffffffu;

// What the request handlers need of a database. SQLite serves it today; a server database can
// take its place without the handlers noticing. Every method is safe to call from many threads.
class IStorage {
public:
    virtual ~IStorage() = default;

    // Accounts and identities.
    virtual std::optional<std::string> FindPlayerByIdentity(IdentityKind kind,
                                                            const std::string& identifier) = 0;
    // Creates an account holding the identity, or returns the account that took it first.
    virtual FoundOrCreated CreatePlayerWithIdentity(const Identity& identity, TimePoint now) = 0;
    virtual LinkOutcome LinkIdentity(const std::string& playerId, const Identity& identity,
                                     bool force) = 0;
    // False when the account carried no identity of the kind.
    virtual bool UnlinkIdentity(const std::string& playerId, IdentityKind kind) = 0;
    virtual std::vector<Identity> IdentitiesOf(const std::string& playerId) = 0;
    virtual void UpdateProfileName(IdentityKind kind, const std::string& identifier,
                                   const std::string& profileName) = 0;

    virtual std::optional<PlayerProfile> FindPlayer(const std::string& playerId) = 0;
    virtual std::vector<PlayerProfile> ListPlayers() = 0;
    virtual void SetDisplayName(const std::string& playerId, const std::string& name) = 0;
    virtual void SetAvatarUrl(const std::string& playerId, const std::string& url) = 0;

    // Sessions are kept only as the hash of their ticket.
    virtual void StoreSession(const std::string& ticketHash, const std::string& playerId,
                              TimePoint expiresAt) = 0;
    virtual std::optional<std::string> FindSession(const std::string& ticketHash,
                                                   TimePoint now) = 0;
    virtual void DeleteExpiredSessions(TimePoint now) = 0;

    // The player's own data map with its one version. An empty key list reads every key.
    virtual PlayerData ReadPlayerData(const std::string& playerId,
                                      const std::vector<std::string>& keys) = 0;
    // Applies every change at once and raises the version by one, or changes nothing. The map's
    // size (key and value bytes of every entry) may not grow past `maxTotalBytes`; an update
    // that shrinks it is taken even above the limit, so an account stored before the limit can
    // always clear its data.
    virtual DataUpdate UpdatePlayerData(const std::string& playerId, const DataChanges& changes,
                                        TimePoint now, std::size_t maxTotalBytes) = 0;

    // Data the player may read but only the operator writes (the ban mark lives here).
    virtual std::map<std::string, DataRecord> ReadReadOnlyData(
        const std::string& playerId, const std::vector<std::string>& keys) = 0;
    virtual void UpdateReadOnlyData(const std::string& playerId, const DataChanges& changes,
                                    TimePoint now) = 0;

    virtual std::map<std::string, std::string> ReadTitleData(
        const std::vector<std::string>& keys) = 0;
    virtual void SetTitleData(const std::string& key, const std::optional<std::string>& value) = 0;

    // Statistics and the boards ranked by them: value descending, then player id.
    virtual void SetStatistic(const std::string& playerId, const std::string& name,
                              long long value, TimePoint now) = 0;
    virtual std::map<std::string, long long> StatisticsOf(const std::string& playerId) = 0;
    virtual std::vector<BoardEntry> BoardPage(const std::string& name, int start, int count) = 0;
    virtual int BoardSize(const std::string& name) = 0;
    // The player's 0-based place on the board; none when the player has no value there.
    virtual std::optional<int> BoardPosition(const std::string& name,
                                             const std::string& playerId) = 0;
    // The values of the given players that have one, unranked (positions are 0).
    virtual std::vector<BoardEntry> BoardValuesOf(const std::string& name,
                                                  const std::vector<std::string>& playerIds) = 0;

    // Friendship comes from the social network: the friend list its token carried at the
    // latest social login or link.
    virtual void SetSocialFriends(const std::string& playerId,
                                  const std::vector<std::string>& facebookIds) = 0;
    // Accounts tied to the player by a social friendship in either direction.
    virtual std::vector<Friend> FriendsOf(const std::string& playerId) = 0;
};

}  // namespace backend
