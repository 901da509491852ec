/*
 * Wraps the SQLite C calls so that handles free themselves and failures surface as Error. Database
 * opens the file and lends out cached statements through Query, which resets them when its scope
 * ends. Transaction brackets a scope with BEGIN and COMMIT, or ROLLBACK when Commit was not
 * reached.
 */
#include "backend/Sqlite.h"

namespace backend::sqlite {
namespace {

// sqlite3_errmsg describes the latest call on the connection, so this must run before any other
// call on it. A null handle means SQLite could not even allocate one.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw Error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK) {
        Fail(db, "prepare");
    }
    stmt_.reset(raw);
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so callers may bind temporaries.
    if (sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(db_, "bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, long long value) {
    if (sqlite3_bind_int64(stmt_.get(), index, value) != SQLITE_OK) Fail(db_, "bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(stmt_.get(), index) != SQLITE_OK) Fail(db_, "bind");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    sqlite3_reset(stmt_.get());
    // sqlite3_reset keeps the bound values, so they are cleared separately; an unbound parameter
    // then reads as NULL.
    sqlite3_clear_bindings(stmt_.get());
}

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_.get(), column);
    if (!text) return {};
    // Taking the length from SQLite keeps text with embedded zero bytes whole.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_.get(), column)));
}

long long Statement::Int(int column) const { return sqlite3_column_int64(stmt_.get(), column); }

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(stmt_.get(), column) == SQLITE_NULL;
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.string().c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                       SQLITE_OPEN_FULLMUTEX,
                                   nullptr);
    // SQLite usually hands back a handle even when opening fails, so it is owned before the check
    // and closed when Fail throws.
    db_.reset(raw);
    if (rc != SQLITE_OK) Fail(raw, "open " + file.string());
    // The operator's commands may write while the service runs; wait for each other briefly.
    sqlite3_busy_timeout(raw, 5000);
}

void Database::Execute(std::string_view sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), std::string(sql).c_str(), nullptr, nullptr, &message) !=
        SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw Error("execute: " + text);
    }
}

Query Database::Prepare(const std::string& sql) {
    auto it = cache_.find(sql);
    // Rehashing an unordered_map does not move its elements, so a Query's pointer stays valid as
    // the cache grows. The same SQL text yields the same statement, so two live Queries must not
    // share one text.
    if (it == cache_.end()) it = cache_.emplace(sql, Statement(db_.get(), sql)).first;
    return Query(it->second);
}

// IMMEDIATE takes the write lock at the start, so what the scope reads cannot be changed by
// another connection before it writes.
Transaction::Transaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (done_) return;
    try {
        db_.Execute("ROLLBACK");
    } catch (const Error&) {
        // Nothing more can be done from a destructor; SQLite rolls back on its own at close.
    }
}

void Transaction::Commit() {
    db_.Execute("COMMIT");
    // Set only after COMMIT succeeded; if it throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace backend::sqlite
