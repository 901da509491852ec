#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/BackendGameLink.h"

// How one synced key is written into and read back from the cloud copy.
enum class CloudDataType {
    Integer = 0,
    String = 1,
    Float = 2,
};

// The synced part of the preference store as one text blob of key "§" value "#" entries, in a
// fixed order, plus the rules of reading it back. Keys outside the table (the login marks, the
// ban flag, the local save version, the developer switches) never travel and are never written
// from a cloud copy, whatever the copy carries.
class CloudDataTable {
public:
    static constexpr std::string_view dividerKeyValue = "\xC2\xA7";  // "§"
    static constexpr std::string_view dividerDataSet = "#";
    static constexpr const char* generalDataKey = "data";
    static constexpr const char* achievementDataKey = "ACHIEVEMENT_DATA";
    static constexpr std::size_t EntryCount = 152;

    struct Entry {
        const char* key;
        CloudDataType type;
    };

    // Every synced key in upload order.
    static const std::vector<Entry>& Entries();
    static std::optional<CloudDataType> TypeOf(std::string_view key);
    // Integers the cloud may raise but never lower (permanent purchases).
    static const std::vector<std::string>& dataKeysPermaItems();
    static bool IsRaiseOnly(std::string_view key);

    // The local value of one entry as it travels: integers as decimal text (0 when missing),
    // texts as stored (empty when missing), the float as its short invariant text.
    static std::string ReadLocal(const Entry& entry);
    // The achievement entry: id ":" progress ":" last unrewarded level ":" highest level ";"...
    static std::string BuildAchievementData(const std::vector<CloudAchievementRecord>& achievements);

    // The whole blob from (key, value) pairs in order. A separator inside a value is escaped
    // (with "%" escaped too) so that a stray "#" or "§" in a text cannot cut its entry short;
    // a value without them travels unchanged.
    static std::string BuildBlob(const std::vector<std::pair<std::string, std::string>>& entries);
    // The entries of a blob in order, values unescaped; empty keys and pieces without a
    // key-value divider are dropped.
    static std::vector<std::pair<std::string, std::string>> ParseBlob(std::string_view blob);

    static std::string Escape(std::string_view value);
    static std::string Unescape(std::string_view value);

    // Writes one cloud entry into the store by the table's type; a key outside the table is
    // refused with a warning, and so is a number that does not read, which leaves the local
    // value as it is. raiseOnly keeps a larger local integer.
    static void LoadData(const std::string& key, const std::string& value, CloudDataType type, bool raiseOnly);
    // Whether a table entry's value reads as its kind (a text: when it is not empty).
    static bool IsReadable(std::string_view key, const std::string& value);
    // Writes every table entry of a blob into the store; returns how many were taken. A blob
    // without one readable entry writes nothing and returns 0.
    static int LoadBlob(std::string_view blob);

    CloudDataTable() = delete;

private:
    static void LoadAchievementData(const std::string& value);
};
