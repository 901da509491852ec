/*
 * Keeps players, their identities, sessions, data maps, statistics and friend lists in SQLite
 * tables. Each public method takes the mutex and then runs cached statements on the one
 * connection; the private helpers take no lock and rely on their caller for it. Work that needs
 * several writing statements, or a check followed by a write, runs in a transaction opened after
 * the lock, so an early return or an exception undoes it. Times are stored as Unix seconds, and
 * the small inner blocks end a query's scope so its statement is reset before the next step.
 */
#include "backend/SqliteStorage.h"

#include <algorithm>
#include <cctype>

#include "backend/Crypto.h"

namespace backend {
namespace {

// The reverse of IdentityKindName. A name that matches none of the three reads as IosDevice, so a
// new kind has to be added in both functions.
IdentityKind KindFromName(std::string_view name) {
    if (name == "android_device") return IdentityKind::AndroidDevice;
    if (name == "facebook") return IdentityKind::Facebook;
    if (name == "apple") return IdentityKind::Apple;
    return IdentityKind::IosDevice;
}

// Eight random bytes become 16 upper-case hex digits. There is no search for an existing id: a
// duplicate would break the primary key of players, and the insert would throw. The lambda takes
// unsigned char because toupper is undefined for negative values.
std::string NewPlayerId() {
    std::string id = crypto::RandomHex(8);
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

// Expects the columns in the order player id, value, display name, avatar address, so both board
// queries must select them that way. The position stays 0 here; BoardPage fills it in afterwards.
BoardEntry ReadBoardRow(const sqlite::Query& q) {
    return BoardEntry{q->Text(0), 0, q->Int(1), q->Text(2), q->Text(3)};
}

// IF NOT EXISTS lets this run at every start, but it also means that a changed column here does
// not reach a table that already exists. UNIQUE (player_id, kind) limits a player to one identity
// of each kind, which LinkIdentity checks beforehand and FriendsOf relies on. The index
// statistics_ranked has the same order as the boards, so a page can be read without sorting.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY,
    display_name TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '',
    created_at INTEGER NOT NULL,
    data_version INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS identities (
    kind TEXT NOT NULL,
    identifier TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES players(id),
    profile_name TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (kind, identifier),
    UNIQUE (player_id, kind)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS sessions (
    ticket_hash TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players(id),
    expires_at INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions(expires_at);
CREATE TABLE IF NOT EXISTS player_data (
    player_id TEXT NOT NULL REFERENCES players(id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (player_id, key)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS readonly_data (
    player_id TEXT NOT NULL REFERENCES players(id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (player_id, key)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS title_data (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS statistics (
    name TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES players(id),
    value INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (name, player_id)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS statistics_ranked ON statistics(name, value DESC, player_id);
CREATE TABLE IF NOT EXISTS social_friends (
    player_id TEXT NOT NULL REFERENCES players(id),
    facebook_id TEXT NOT NULL,
    PRIMARY KEY (player_id, facebook_id)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS social_friends_by_friend ON social_friends(facebook_id);
)sql";

}  // namespace

// These names are stored in identities.kind, and FriendsOf spells 'facebook' out in its SQL.
// Renaming one would leave the rows already written unreachable.
std::string_view IdentityKindName(IdentityKind kind) {
    switch (kind) {
        case IdentityKind::IosDevice: return "ios_device";
        case IdentityKind::AndroidDevice: return "android_device";
        case IdentityKind::Facebook: return "facebook";
        case IdentityKind::Apple: return "apple";
    }
    // Reached only by a value outside the enumerators; it gives the function a result on every
    // path.
    return "ios_device";
}

SqliteStorage::SqliteStorage(const std::filesystem::path& file) : db_(file) {
    db_.Execute("PRAGMA journal_mode=WAL");
    // With WAL, NORMAL still survives a crash of the service; only a power cut may lose the
    // newest commits.
    db_.Execute("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, not in the file, so it must be set at each open
    // for the REFERENCES clauses to be enforced. It has no effect inside a transaction, so it has
    // to stay outside one.
    db_.Execute("PRAGMA foreign_keys=ON");
    CreateSchema();
}

void SqliteStorage::CreateSchema() { db_.Execute(kSchema); }

std::optional<std::string> SqliteStorage::FindPlayerByIdentity(IdentityKind kind,
                                                               const std::string& identifier) {
    std::lock_guard lock(mutex_);
    // The primary key (kind, identifier) allows at most one row, so a single step is enough.
    auto q = db_.Prepare("SELECT player_id FROM identities WHERE kind = ?1 AND identifier = ?2");
    q->Bind(1, IdentityKindName(kind)).Bind(2, identifier);
    if (!q->Step()) return std::nullopt;
    return q->Text(0);
}

FoundOrCreated SqliteStorage::CreatePlayerWithIdentity(const Identity& identity, TimePoint now) {
    std::lock_guard lock(mutex_);
    sqlite::Transaction tx(db_);
    {
        // Looks again inside the write transaction, because another login may have created the
        // player since the caller's own lookup. Of two first logins with the same identity, the
        // second finds the row of the first and returns its id with false, so no second player
        // appears.
        auto q = db_.Prepare("SELECT player_id FROM identities WHERE kind = ?1 AND identifier = ?2");
        q->Bind(1, IdentityKindName(identity.kind)).Bind(2, identity.identifier);
        if (q->Step()) return FoundOrCreated{q->Text(0), false};
    }
    const std::string playerId = NewPlayerId();
    {
        // The player row must come first, since the identity row refers to it and foreign keys are
        // enforced.
        auto q = db_.Prepare("INSERT INTO players (id, created_at) VALUES (?1, ?2)");
        q->Bind(1, playerId).Bind(2, ToUnixSeconds(now)).Run();
    }
    {
        auto q = db_.Prepare(
            "INSERT INTO identities (kind, identifier, player_id, profile_name) "
            "VALUES (?1, ?2, ?3, ?4)");
        q->Bind(1, IdentityKindName(identity.kind))
            .Bind(2, identity.identifier)
            .Bind(3, playerId)
            .Bind(4, identity.profileName)
            .Run();
    }
    tx.Commit();
    return FoundOrCreated{playerId, true};
}

// The order of the checks decides the answer. Say player A holds facebook id f1 and wants f2,
// which belongs to B: the answer is AccountHasOther, even with force. Once A has unlinked f1 it is
// ClaimedByOther without force; with force f2 moves to A, and B keeps its account but loses that
// login.
LinkOutcome SqliteStorage::LinkIdentity(const std::string& playerId, const Identity& identity,
                                        bool force) {
    std::lock_guard lock(mutex_);
    const std::string kind(IdentityKindName(identity.kind));
    sqlite::Transaction tx(db_);
    std::optional<std::string> owner;
    {
        auto q = db_.Prepare("SELECT player_id FROM identities WHERE kind = ?1 AND identifier = ?2");
        q->Bind(1, kind).Bind(2, identity.identifier);
        if (q->Step()) owner = q->Text(0);
    }
    // An empty owner never equals a player id, so this matches only an identity the player already
    // holds. The stored profile name is left as it was.
    if (owner == playerId) return LinkOutcome::Linked;
    {
        auto q = db_.Prepare("SELECT 1 FROM identities WHERE player_id = ?1 AND kind = ?2");
        q->Bind(1, playerId).Bind(2, kind);
        if (q->Step()) return LinkOutcome::AccountHasOther;
    }
    if (owner && !force) return LinkOutcome::ClaimedByOther;
    if (owner) {
        // The old row has to go before the insert, or the primary key would refuse the new one.
        // Both happen in one transaction, so a failed insert gives the identity back to its former
        // owner.
        auto q = db_.Prepare("DELETE FROM identities WHERE kind = ?1 AND identifier = ?2");
        q->Bind(1, kind).Bind(2, identity.identifier).Run();
    }
    {
        auto q = db_.Prepare(
            "INSERT INTO identities (kind, identifier, player_id, profile_name) "
            "VALUES (?1, ?2, ?3, ?4)");
        q->Bind(1, kind).Bind(2, identity.identifier).Bind(3, playerId).Bind(4, identity.profileName);
        q->Run();
    }
    tx.Commit();
    return LinkOutcome::Linked;
}

bool SqliteStorage::UnlinkIdentity(const std::string& playerId, IdentityKind kind) {
    std::lock_guard lock(mutex_);
    auto q = db_.Prepare("DELETE FROM identities WHERE player_id = ?1 AND kind = ?2");
    q->Bind(1, playerId).Bind(2, IdentityKindName(kind)).Run();
    // sqlite3_changes reports the latest write on the connection, so it must be read while the
    // lock is still held and before another statement writes.
    return sqlite3_changes(db_.Handle()) > 0;
}

std::vector<Identity> SqliteStorage::IdentitiesOf(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    // Sorts by the stored text, not by the enum: android_device, apple, facebook, ios_device.
    auto q = db_.Prepare(
        "SELECT kind, identifier, profile_name FROM identities WHERE player_id = ?1 ORDER BY kind");
    q->Bind(1, playerId);
    std::vector<Identity> out;
    while (q->Step()) out.push_back(Identity{KindFromName(q->Text(0)), q->Text(1), q->Text(2)});
    return out;
}

// An identity that is not stored matches no row, and the call then changes nothing and reports
// nothing.
void SqliteStorage::UpdateProfileName(IdentityKind kind, const std::string& identifier,
                                      const std::string& profileName) {
    std::lock_guard lock(mutex_);
    auto q = db_.Prepare(
        "UPDATE identities SET profile_name = ?3 WHERE kind = ?1 AND identifier = ?2");
    q->Bind(1, IdentityKindName(kind)).Bind(2, identifier).Bind(3, profileName).Run();
}

std::optional<PlayerProfile> SqliteStorage::FindPlayer(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    auto q = db_.Prepare(
        "SELECT id, display_name, avatar_url, created_at FROM players WHERE id = ?1");
    q->Bind(1, playerId);
    if (!q->Step()) return std::nullopt;
    return PlayerProfile{q->Text(0), q->Text(1), q->Text(2), q->Int(3)};
}

std::vector<PlayerProfile> SqliteStorage::ListPlayers() {
    std::lock_guard lock(mutex_);
    // The id settles ties between players created in the same second, which keeps the listing
    // order stable.
    auto q = db_.Prepare(
        "SELECT id, display_name, avatar_url, created_at FROM players ORDER BY created_at, id");
    std::vector<PlayerProfile> out;
    while (q->Step()) out.push_back(PlayerProfile{q->Text(0), q->Text(1), q->Text(2), q->Int(3)});
    return out;
}

void SqliteStorage::SetDisplayName(const std::string& playerId, const std::string& name) {
    std::lock_guard lock(mutex_);
    auto q = db_.Prepare("UPDATE players SET display_name = ?2 WHERE id = ?1");
    q->Bind(1, playerId).Bind(2, name).Run();
}

void SqliteStorage::SetAvatarUrl(const std::string& playerId, const std::string& url) {
    std::lock_guard lock(mutex_);
    auto q = db_.Prepare("UPDATE players SET avatar_url = ?2 WHERE id = ?1");
    q->Bind(1, playerId).Bind(2, url).Run();
}

void SqliteStorage::StoreSession(const std::string& ticketHash, const std::string& playerId,
                                 TimePoint expiresAt) {
    std::lock_guard lock(mutex_);
    // A plain insert: a repeated hash or an unknown player breaks a constraint and throws.
    auto q = db_.Prepare(
        "INSERT INTO sessions (ticket_hash, player_id, expires_at) VALUES (?1, ?2, ?3)");
    q->Bind(1, ticketHash).Bind(2, playerId).Bind(3, ToUnixSeconds(expiresAt)).Run();
}

std::optional<std::string> SqliteStorage::FindSession(const std::string& ticketHash,
                                                      TimePoint now) {
    std::lock_guard lock(mutex_);
    // The exact complement of the condition in DeleteExpiredSessions. A session stored with expiry
    // 100 is found at second 99 but not at second 100, whether or not it has been swept yet.
    auto q = db_.Prepare(
        "SELECT player_id FROM sessions WHERE ticket_hash = ?1 AND expires_at > ?2");
    q->Bind(1, ticketHash).Bind(2, ToUnixSeconds(now));
    if (!q->Step()) return std::nullopt;
    return q->Text(0);
}

void SqliteStorage::DeleteExpiredSessions(TimePoint now) {
    std::lock_guard lock(mutex_);
    auto q = db_.Prepare("DELETE FROM sessions WHERE expires_at <= ?1");
    q->Bind(1, ToUnixSeconds(now)).Run();
}

// An empty key list means every record of the player; otherwise keys without a record are simply
// missing from the result. SQL parameters cannot stand for a table name, so it is joined into the
// text. It must therefore be one of the fixed names the callers here pass, never a value from a
// request.
std::map<std::string, DataRecord> SqliteStorage::ReadRecords(const std::string& table,
                                                             const std::string& playerId,
                                                             const std::vector<std::string>& keys) {
    std::map<std::string, DataRecord> out;
    if (keys.empty()) {
        auto q = db_.Prepare("SELECT key, value, updated_at FROM " + table +
                             " WHERE player_id = ?1");
        q->Bind(1, playerId);
        while (q->Step()) out.emplace(q->Text(0), DataRecord{q->Text(1), q->Int(2)});
        return out;
    }
    auto q = db_.Prepare("SELECT value, updated_at FROM " + table +
                         " WHERE player_id = ?1 AND key = ?2");
    for (const auto& key : keys) {
        // A statement that has been stepped must be reset before it accepts new bindings, so each
        // round starts with this. A key listed twice is read twice, but emplace keeps the first
        // record.
        q->Reset();
        q->Bind(1, playerId).Bind(2, key);
        if (q->Step()) out.emplace(key, DataRecord{q->Text(0), q->Int(1)});
    }
    return out;
}

// Applies the changes one by one, so the caller must hold the lock and an open transaction;
// otherwise a failure halfway would leave the earlier keys written. The table name follows the
// same rule as in ReadRecords.
void SqliteStorage::WriteRecords(const std::string& table, const std::string& playerId,
                                 const DataChanges& changes, TimePoint now) {
    auto upsert = db_.Prepare("INSERT INTO " + table +
                              " (player_id, key, value, updated_at) VALUES (?1, ?2, ?3, ?4) "
                              "ON CONFLICT (player_id, key) DO UPDATE SET "
                              "value = excluded.value, updated_at = excluded.updated_at");
    auto remove = db_.Prepare("DELETE FROM " + table + " WHERE player_id = ?1 AND key = ?2");
    for (const auto& [key, value] : changes) {
        // Tests whether a value is present, not whether it has content: an empty string is stored,
        // and only a missing value deletes the key. Deleting a key that does not exist is not an
        // error.
        if (value) {
            upsert->Reset();
            upsert->Bind(1, playerId).Bind(2, key).Bind(3, *value).Bind(4, ToUnixSeconds(now));
            upsert->Run();
        } else {
            remove->Reset();
            remove->Bind(1, playerId).Bind(2, key).Run();
        }
    }
}

// Records and version are read under one lock, so no update made through this object can fall
// between them. For an unknown player the records are empty and the version keeps its initial
// value.
PlayerData SqliteStorage::ReadPlayerData(const std::string& playerId,
                                         const std::vector<std::string>& keys) {
    std::lock_guard lock(mutex_);
    PlayerData out;
    out.records = ReadRecords("player_data", playerId, keys);
    auto q = db_.Prepare("SELECT data_version FROM players WHERE id = ?1");
    q->Bind(1, playerId);
    if (q->Step()) out.version = static_cast<std::uint32_t>(q->Int(0));
    return out;
}

long long SqliteStorage::PlayerDataBytes(const std::string& playerId) {
    // length() of a TEXT counts characters, so the casts to BLOB make it count bytes: "é" has
    // length 1 as text and 2 as a UTF-8 blob. SUM over no rows is NULL, which COALESCE turns into
    // 0.
    auto q = db_.Prepare(
        "SELECT COALESCE(SUM(length(CAST(key AS BLOB)) + length(CAST(value AS BLOB))), 0) "
        "FROM player_data WHERE player_id = ?1");
    q->Bind(1, playerId);
    return q->Step() ? q->Int(0) : 0;
}

// Checks, writes and counts up the version in one transaction; every outcome other than Updated
// leaves the stored data untouched.
DataUpdate SqliteStorage::UpdatePlayerData(const std::string& playerId, const DataChanges& changes,
                                           TimePoint now, std::size_t maxTotalBytes) {
    using Outcome = DataUpdate::Outcome;
    std::lock_guard lock(mutex_);
    sqlite::Transaction tx(db_);
    long long version = 0;
    {
        auto q = db_.Prepare("SELECT data_version FROM players WHERE id = ?1");
        q->Bind(1, playerId);
        if (!q->Step()) return DataUpdate{Outcome::NoSuchPlayer, 0};
        version = q->Int(0);
    }
    // Checked before the write, so this method never raises a version past kMaxDataVersion.
    if (version >= kMaxDataVersion) return DataUpdate{Outcome::VersionExhausted, 0};
    // Measuring before and after the write, both inside the transaction, lets SQLite account for
    // overwritten and deleted keys instead of predicting their effect.
    const long long before = PlayerDataBytes(playerId);
    WriteRecords("player_data", playerId, changes, now);
    const long long after = PlayerDataBytes(playerId);
    // Only growth past the limit is refused. With a limit of 1000 bytes, going from 900 to 1100
    // fails, while going from 1200 to 1100 is accepted, so a player already above the limit can
    // still shrink their data.
    if (after > before && static_cast<unsigned long long>(after) > maxTotalBytes) {
        return DataUpdate{Outcome::OverLimit, 0};  // the transaction rolls back
    }
    {
        // Goes up by exactly one for each accepted call, however many keys it changed and even
        // when it changed none.
        auto q = db_.Prepare("UPDATE players SET data_version = ?2 WHERE id = ?1");
        q->Bind(1, playerId).Bind(2, version + 1).Run();
    }
    tx.Commit();
    return DataUpdate{Outcome::Updated, static_cast<std::uint32_t>(version + 1)};
}

std::map<std::string, DataRecord> SqliteStorage::ReadReadOnlyData(
    const std::string& playerId, const std::vector<std::string>& keys) {
    std::lock_guard lock(mutex_);
    return ReadRecords("readonly_data", playerId, keys);
}

// Unlike UpdatePlayerData, this has no size limit and does not touch data_version. Writing a key
// for an unknown player breaks the foreign key and throws, which rolls back the whole batch.
void SqliteStorage::UpdateReadOnlyData(const std::string& playerId, const DataChanges& changes,
                                       TimePoint now) {
    std::lock_guard lock(mutex_);
    sqlite::Transaction tx(db_);
    WriteRecords("readonly_data", playerId, changes, now);
    tx.Commit();
}

std::map<std::string, std::string> SqliteStorage::ReadTitleData(
    const std::vector<std::string>& keys) {
    std::lock_guard lock(mutex_);
    std::map<std::string, std::string> out;
    // As in ReadRecords, no keys means everything, and unknown keys are left out of the result.
    if (keys.empty()) {
        auto q = db_.Prepare("SELECT key, value FROM title_data");
        while (q->Step()) out.emplace(q->Text(0), q->Text(1));
        return out;
    }
    auto q = db_.Prepare("SELECT value FROM title_data WHERE key = ?1");
    for (const auto& key : keys) {
        q->Reset();
        q->Bind(1, key);
        if (q->Step()) out.emplace(key, q->Text(0));
    }
    return out;
}

void SqliteStorage::SetTitleData(const std::string& key, const std::optional<std::string>& value) {
    std::lock_guard lock(mutex_);
    // No value removes the key, while an empty string is kept as a value.
    if (!value) {
        auto q = db_.Prepare("DELETE FROM title_data WHERE key = ?1");
        q->Bind(1, key).Run();
        return;
    }
    auto q = db_.Prepare(
        "INSERT INTO title_data (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    q->Bind(1, key).Bind(2, *value).Run();
}

// The newest value wins even when it is lower than the stored one; no best score is kept here.
void SqliteStorage::SetStatistic(const std::string& playerId, const std::string& name,
                                 long long value, TimePoint now) {
    std::lock_guard lock(mutex_);
    auto q = db_.Prepare(
        "INSERT INTO statistics (name, player_id, value, updated_at) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (name, player_id) DO UPDATE SET "
        "value = excluded.value, updated_at = excluded.updated_at");
    q->Bind(1, name).Bind(2, playerId).Bind(3, value).Bind(4, ToUnixSeconds(now)).Run();
}

std::map<std::string, long long> SqliteStorage::StatisticsOf(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    auto q = db_.Prepare("SELECT name, value FROM statistics WHERE player_id = ?1");
    q->Bind(1, playerId);
    std::map<std::string, long long> out;
    while (q->Step()) out.emplace(q->Text(0), q->Int(1));
    return out;
}

std::vector<BoardEntry> SqliteStorage::BoardPage(const std::string& name, int start, int count) {
    std::lock_guard lock(mutex_);
    // The player id breaks ties between equal values, so pages do not overlap or skip players
    // while the scores stand still. BoardPosition must use the same order.
    auto q = db_.Prepare(
        "SELECT s.player_id, s.value, p.display_name, p.avatar_url FROM statistics s "
        "JOIN players p ON p.id = s.player_id WHERE s.name = ?1 "
        "ORDER BY s.value DESC, s.player_id ASC LIMIT ?2 OFFSET ?3");
    q->Bind(1, name).Bind(2, count).Bind(3, start);
    std::vector<BoardEntry> out;
    while (q->Step()) {
        out.push_back(ReadBoardRow(q));
        // Positions count from 0. With start 20, the third row is placed when out holds 3 entries:
        // 20 + 3 - 1 = 22.
        out.back().position = start + static_cast<int>(out.size()) - 1;
    }
    return out;
}

int SqliteStorage::BoardSize(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto q = db_.Prepare("SELECT COUNT(*) FROM statistics WHERE name = ?1");
    q->Bind(1, name);
    return q->Step() ? static_cast<int>(q->Int(0)) : 0;
}

// The position is the number of rows that rank ahead, or nothing if the player has no value on
// this board. With C at 70 and A and B both at 50, C gets 0, A gets 1, and B gets 2: C has a
// higher value, and A has an equal value with a smaller id.
std::optional<int> SqliteStorage::BoardPosition(const std::string& name,
                                                const std::string& playerId) {
    std::lock_guard lock(mutex_);
    long long value = 0;
    {
        auto q = db_.Prepare("SELECT value FROM statistics WHERE name = ?1 AND player_id = ?2");
        q->Bind(1, name).Bind(2, playerId);
        if (!q->Step()) return std::nullopt;
        value = q->Int(0);
    }
    auto q = db_.Prepare(
        "SELECT COUNT(*) FROM statistics WHERE name = ?1 AND "
        "(value > ?2 OR (value = ?2 AND player_id < ?3))");
    q->Bind(1, name).Bind(2, value).Bind(3, playerId);
    return q->Step() ? static_cast<int>(q->Int(0)) : 0;
}

// The result follows the order of playerIds, not the ranking, and the positions stay 0, so ranking
// these entries is left to the caller. Players without a value are skipped, and an id given twice
// appears twice.
std::vector<BoardEntry> SqliteStorage::BoardValuesOf(const std::string& name,
                                                     const std::vector<std::string>& playerIds) {
    std::lock_guard lock(mutex_);
    auto q = db_.Prepare(
        "SELECT s.player_id, s.value, p.display_name, p.avatar_url FROM statistics s "
        "JOIN players p ON p.id = s.player_id WHERE s.name = ?1 AND s.player_id = ?2");
    std::vector<BoardEntry> out;
    for (const auto& id : playerIds) {
        q->Reset();
        q->Bind(1, name).Bind(2, id);
        if (q->Step()) out.push_back(ReadBoardRow(q));
    }
    return out;
}

// Replaces the whole list; an empty one clears it. The delete and the inserts share a transaction,
// so a failure keeps the old list. The facebook ids need not belong to any player yet: FriendsOf
// picks them up once someone links that identity.
void SqliteStorage::SetSocialFriends(const std::string& playerId,
                                     const std::vector<std::string>& facebookIds) {
    std::lock_guard lock(mutex_);
    sqlite::Transaction tx(db_);
    {
        auto q = db_.Prepare("DELETE FROM social_friends WHERE player_id = ?1");
        q->Bind(1, playerId).Run();
    }
    // OR IGNORE skips an id that occurs twice in the list instead of failing on the primary key.
    auto q = db_.Prepare(
        "INSERT OR IGNORE INTO social_friends (player_id, facebook_id) VALUES (?1, ?2)");
    for (const auto& id : facebookIds) {
        q->Reset();
        q->Bind(1, playerId).Bind(2, id).Run();
    }
    tx.Commit();
}

std::vector<Friend> SqliteStorage::FriendsOf(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    // Friendship counts from either side. If A's list names B's facebook id, A sees B through the
    // first IN; if only B's list names A's, A still sees B through the second. The second finds
    // nothing when A has no facebook identity. A friend matched by both appears once, because a
    // player has at most one facebook row, and the <> test drops players whose list names
    // themselves.
    auto q = db_.Prepare(
        "SELECT p.id, p.display_name, p.avatar_url, i.identifier, i.profile_name "
        "FROM identities i JOIN players p ON p.id = i.player_id "
        "WHERE i.kind = 'facebook' AND p.id <> ?1 AND ("
        "  i.identifier IN (SELECT facebook_id FROM social_friends WHERE player_id = ?1)"
        "  OR i.player_id IN (SELECT f.player_id FROM social_friends f"
        "    JOIN identities mine ON mine.kind = 'facebook' AND mine.player_id = ?1"
        "    AND f.facebook_id = mine.identifier)) "
        "ORDER BY p.id");
    q->Bind(1, playerId);
    std::vector<Friend> out;
    while (q->Step()) {
        out.push_back(Friend{q->Text(0), q->Text(1), q->Text(2), q->Text(3), q->Text(4)});
    }
    return out;
}

}  // namespace backend
