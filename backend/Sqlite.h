#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace backend::sqlite {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One prepared statement; bound values are always parameters, never spliced into the SQL.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    Statement(Statement&&) noexcept = default;
    Statement& operator=(Statement&&) noexcept = default;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, long long value);
    Statement& BindNull(int index);

    // True while a row is available; false once the statement is done.
    bool Step();
    void Run();  // steps a statement that returns no rows
    void Reset();

    std::string Text(int column) const;
    long long Int(int column) const;
    bool IsNull(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

// A borrowed cached statement; resetting it on scope exit releases its read lock at once.
class Query {
public:
    explicit Query(Statement& statement) : statement_(&statement) {}
    ~Query() { statement_->Reset(); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    Statement* operator->() const { return statement_; }

private:
    Statement* statement_;
};

class Database {
public:
    explicit Database(const std::filesystem::path& file);

    void Execute(std::string_view sql);  // fixed SQL without parameters only
    // A cached prepared statement, ready for new bindings.
    Query Prepare(const std::string& sql);
    sqlite3* Handle() const { return db_.get(); }

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
    std::unordered_map<std::string, Statement> cache_;
};

// Runs its scope as one write transaction: commits on Commit, rolls back otherwise.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace backend::sqlite
