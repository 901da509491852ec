#include "platform/WalCheckpointer.h"

#include <sqlite3.h>

#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool OpenConnection(const std::filesystem::path& file, sqlite3*& db) {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        return false;
    }
    // The log's restart (below) waits for a save in progress rather than giving up at once.
    sqlite3_busy_timeout(db, 1000);
    return Exec(db, "PRAGMA synchronous=NORMAL") && Exec(db, WalCheckpointer::LimitLogSize);
}

int UserVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        version = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    return version;
}

// Once every frame is copied back, the next write starts the log again from its beginning, and
// that write must sync the log's new header first. Left to the game's next save, that fsync
// would land in a frame after all; rewriting a header field to its own value takes the restart
// here instead.
void RestartLog(sqlite3* db) {
    if (!Exec(db, "BEGIN IMMEDIATE")) {
        return;  // a save holds the store; it restarts the log itself
    }
    const int version = UserVersion(db);
    if (version < 0 || !Exec(db, ("PRAGMA user_version = " + std::to_string(version)).c_str()) || !Exec(db, "COMMIT")) {
        Exec(db, "ROLLBACK");
    }
}

}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path file, Clock::duration quiet)
    : file_(std::move(file)), quiet_(quiet), thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void WalCheckpointer::AfterSave(bool wanted) {
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        lastSave_ = Clock::now();
        // A thread already waiting for the quiet moment sees the later save when it wakes; only
        // a new request needs to wake it, which keeps the usual save free of a thread switch.
        wake = wanted && !requested_;
        requested_ = requested_ || wanted;
    }
    if (wake) {
        changed_.notify_all();
    }
}

void WalCheckpointer::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failed_ || (!requested_ && !running_); });
}

bool WalCheckpointer::Ok() {
    const std::lock_guard lock(mutex_);
    return !failed_;
}

void WalCheckpointer::Run() {
    sqlite3* db = nullptr;
    const bool opened = OpenConnection(file_, db);
    if (!opened) {
        Log::Warning("The preference store's log is copied back during saves: no second connection to " +
                     file_.string() + " (" + (db ? sqlite3_errmsg(db) : "out of memory") + ")");
    }
    std::unique_lock lock(mutex_);
    failed_ = !opened;
    running_ = false;
    changed_.notify_all();
    while (opened && !stopping_) {
        changed_.wait(lock, [this] { return requested_ || stopping_; });
        // Every save moves the quiet moment on.
        while (!stopping_ && Clock::now() - lastSave_ < quiet_) {
            changed_.wait_until(lock, lastSave_ + quiet_);
        }
        if (stopping_) {
            break;
        }
        requested_ = false;
        running_ = true;
        lock.unlock();
        int logFrames = 0;
        int copiedFrames = 0;
        const int result =
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
        if (result == SQLITE_OK && logFrames > 0 && copiedFrames == logFrames) {
            RestartLog(db);
        } else if (result != SQLITE_OK && result != SQLITE_BUSY) {
            Log::Warning("The preference store's log could not be copied back: " + std::string(sqlite3_errmsg(db)));
        }
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
    lock.unlock();
    sqlite3_close_v2(db);
}

}  // namespace platform
