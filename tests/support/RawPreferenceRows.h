#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace testing_support {

// One row of the preference file as a damaged or edited file may hold it: any kind number and
// any SQLite value, also ones the store itself never writes (integers beyond 32 bits, reals
// under the integer kind).
struct RawPreferenceRow {
    std::string key;
    int kind;  // 0 integer, 1 float, 2 text
    std::variant<long long, double, std::string> value;
};

// Writes the rows into the preference file at FILE (created with the store's table when new).
inline bool WriteRawPreferenceRows(const std::filesystem::path& file, const std::vector<RawPreferenceRow>& rows) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    bool ok = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &insert,
                                  nullptr) == SQLITE_OK;
    for (const RawPreferenceRow& row : rows) {
        if (!ok) break;
        sqlite3_bind_text(insert, 1, row.key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, row.kind);
        if (const auto* whole = std::get_if<long long>(&row.value)) {
            sqlite3_bind_int64(insert, 3, *whole);
        } else if (const auto* real = std::get_if<double>(&row.value)) {
            sqlite3_bind_double(insert, 3, *real);
        } else {
            sqlite3_bind_text(insert, 3, std::get<std::string>(row.value).c_str(), -1, SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

// How many rows the file holds under KEY (0 or 1).
inline int CountRawPreferenceRows(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    int count = -1;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(select) == SQLITE_ROW) count = sqlite3_column_int(select, 0);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return count;
}

}  // namespace testing_support
