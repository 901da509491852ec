/*
 * Declares the IStorage implementation that turns each storage call into SQL on a single database
 * file. The public methods lock the mutex for their whole duration, and the private ones expect it
 * to be held already or, for the schema, run during construction. Results are returned as copies,
 * so nothing handed out depends on the lock or on a statement afterwards.
 */
#pragma once

#include <filesystem>
#include <mutex>

#include "backend/Sqlite.h"
#include "backend/Storage.h"

namespace backend {

// The storage on one SQLite file in WAL mode. One connection serves every thread in turn:
// the service is a local stand-in, and one writer at a time is what SQLite allows anyway.
class SqliteStorage final : public IStorage {
public:
    // Creates the file and the tables if needed, and throws sqlite::Error when the database cannot
    // be opened or set up.
    explicit SqliteStorage(const std::filesystem::path& file);

    std::optional<std::string> FindPlayerByIdentity(IdentityKind kind,
                                                    const std::string& identifier) override;
    FoundOrCreated CreatePlayerWithIdentity(const Identity& identity, TimePoint now) override;
    // force only takes the identity away from another player; it does not replace one of the same
    // kind that this player already has.
    LinkOutcome LinkIdentity(const std::string& playerId, const Identity& identity,
                             bool force) override;
    // False when the player had no identity of that kind.
    bool UnlinkIdentity(const std::string& playerId, IdentityKind kind) override;
    std::vector<Identity> IdentitiesOf(const std::string& playerId) override;
    void UpdateProfileName(IdentityKind kind, const std::string& identifier,
                           const std::string& profileName) override;

    std::optional<PlayerProfile> FindPlayer(const std::string& playerId) override;
    std::vector<PlayerProfile> ListPlayers() override;
    void SetDisplayName(const std::string& playerId, const std::string& name) override;
    void SetAvatarUrl(const std::string& playerId, const std::string& url) override;

    void StoreSession(const std::string& ticketHash, const std::string& playerId,
                      TimePoint expiresAt) override;
    std::optional<std::string> FindSession(const std::string& ticketHash, TimePoint now) override;
    void DeleteExpiredSessions(TimePoint now) override;

    PlayerData ReadPlayerData(const std::string& playerId,
                              const std::vector<std::string>& keys) override;
    // maxTotalBytes covers the keys and values of the player's whole map after the change, not
    // just the changes themselves.
    DataUpdate UpdatePlayerData(const std::string& playerId, const DataChanges& changes,
                                TimePoint now, std::size_t maxTotalBytes) override;

    std::map<std::string, DataRecord> ReadReadOnlyData(
        const std::string& playerId, const std::vector<std::string>& keys) override;
    void UpdateReadOnlyData(const std::string& playerId, const DataChanges& changes,
                            TimePoint now) override;

    std::map<std::string, std::string> ReadTitleData(const std::vector<std::string>& keys) override;
    void SetTitleData(const std::string& key, const std::optional<std::string>& value) override;

    void SetStatistic(const std::string& playerId, const std::string& name, long long value,
                      TimePoint now) override;
    std::map<std::string, long long> StatisticsOf(const std::string& playerId) override;
    std::vector<BoardEntry> BoardPage(const std::string& name, int start, int count) override;
    int BoardSize(const std::string& name) override;
    // Counted from 0, in the order BoardPage uses.
    std::optional<int> BoardPosition(const std::string& name, const std::string& playerId) override;
    std::vector<BoardEntry> BoardValuesOf(const std::string& name,
                                          const std::vector<std::string>& playerIds) override;

    void SetSocialFriends(const std::string& playerId,
                          const std::vector<std::string>& facebookIds) override;
    std::vector<Friend> FriendsOf(const std::string& playerId) override;

private:
    void CreateSchema();
    // Shared by the player data and the read-only data, whose tables have the same columns.
    std::map<std::string, DataRecord> ReadRecords(const std::string& table,
                                                  const std::string& playerId,
                                                  const std::vector<std::string>& keys);
    // Called twice within one update, so it must not lock.
    long long PlayerDataBytes(const std::string& playerId);
    void WriteRecords(const std::string& table, const std::string& playerId,
                      const DataChanges& changes, TimePoint now);

    // Not recursive: a public method that called another one would deadlock, which is why shared
    // work sits in the private helpers.
    std::mutex mutex_;
    // Use only with mutex_ held once construction is over, since cached statements carry their
    // bindings and current row from call to call.
    sqlite::Database db_;
};

}  // namespace backend
