#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/Log.h"

namespace platform {
namespace {

enum class Kind : int { Int = 0, Float = 1, String = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kRemoveAll = "DELETE FROM prefs";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

std::string UtcStamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// The journal files travel with the main file: a stale write-ahead log next to a fresh file must
// never be replayed into it.
void RenameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (std::filesystem::exists(from, error)) {
        std::filesystem::rename(from, to, error);
    }
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Saves come alone (autosave, pause) or in bursts within a few frames (a purchase, a reward);
// the log is copied back between bursts.
constexpr auto kQuietBeforeCheckpoint = std::chrono::milliseconds(100);

// A save that finds the checkpoint thread restarting the log waits for it for up to two seconds,
// in steps of a millisecond: SQLite's own timeout sleeps ever longer steps (up to 100 ms) and
// would keep the save waiting long after the thread let go.
int WaitInShortSteps(void*, int attempts) {
    if (attempts >= 2000) {
        return 0;
    }
    sqlite3_sleep(1);
    return 1;
}

// Runs inside every commit of the store's own connection, on the thread that saves.
int RecordLogPages(void* pages, sqlite3*, const char*, int count) {
    *static_cast<int*>(pages) = count;
    return SQLITE_OK;
}

bool IsQuickCheckOk(sqlite3* db) {
    const Statement check = Prepare(db, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        return false;
    }
    const unsigned char* text = sqlite3_column_text(check.get(), 0);
    return text != nullptr && std::string(reinterpret_cast<const char*>(text)) == "ok";
}

// The integer column of a row, when it is a whole number that an int holds: sqlite would cut a
// larger one, or a real, to some unrelated int.
std::optional<int> ReadInt32(sqlite3_stmt* select) {
    if (sqlite3_column_type(select, 2) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    const sqlite3_int64 wide = sqlite3_column_int64(select, 2);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(wide);
}

std::optional<float> ReadFinite(sqlite3_stmt* select) {
    const int type = sqlite3_column_type(select, 2);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
        return std::nullopt;
    }
    const double real = sqlite3_column_double(select, 2);
    if (!std::isfinite(real) || std::fabs(real) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(real);
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, WallClock clock)
    : file_(std::move(file)), clock_(clock ? std::move(clock) : WallClock([] { return std::chrono::system_clock::now(); })) {
    if (OpenAndLoad()) {
        TakeOverCheckpoints();
        return;
    }
    Log::Error("The preference store " + file_.string() + " could not be read (" + ErrorText(db_) +
               "); it is moved aside and the game starts with an empty store");
    Close();
    values_.clear();
    dirty_.clear();
    MoveAside();
    if (!OpenAndLoad()) {
        Log::Error("No preference store could be created at " + file_.string() + " (" + ErrorText(db_) +
                   "); preferences are kept for this run only");
        Close();
        values_.clear();
        return;
    }
    TakeOverCheckpoints();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Save();
    Close();
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInDataDir(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    return std::make_unique<SqlitePreferenceStore>(dataDir / DefaultFileName);
}

bool SqlitePreferenceStore::OpenAndLoad() {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_busy_handler(db_, WaitInShortSteps, nullptr);
    // Write-ahead logging keeps the previous commit readable until the next one is complete, so a
    // kill during Save loses at most that save; NORMAL sync is still atomic, only less durable on
    // power loss, and keeps a save cheap.
    if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=NORMAL") ||
        !Exec(db_, WalCheckpointer::LimitLogSize) || !IsQuickCheckOk(db_) || !Exec(db_, kSchema)) {
        return false;
    }
    const Statement select = Prepare(db_, kSelectAll);
    if (!select) {
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        const std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (static_cast<Kind>(sqlite3_column_int(select.get(), 1))) {
            case Kind::Int:
                if (const std::optional<int> whole = ReadInt32(select.get())) {
                    values_[key] = *whole;
                } else {
                    Refuse(key, "an integer outside the 32-bit range");
                }
                break;
            case Kind::Float:
                if (const std::optional<float> real = ReadFinite(select.get())) {
                    values_[key] = *real;
                } else {
                    Refuse(key, "a float outside the float range");
                }
                break;
            case Kind::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
                values_[key] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 2)));
                break;
            }
            default:
                Log::Warning("Preference " + key + " has an unknown kind and is ignored");
                break;
        }
    }
    if (step != SQLITE_DONE) {
        return false;
    }
    sqlite3_stmt** statements[] = {&upsert_, &remove_, &removeAll_};
    const char* sql[] = {kUpsert, kRemove, kRemoveAll};
    for (std::size_t i = 0; i < 3; ++i) {
        if (sqlite3_prepare_v2(db_, sql[i], -1, statements[i], nullptr) != SQLITE_OK) {
            return false;
        }
    }
    return true;
}

// The key reads as missing, so every reader takes its default, and the next save deletes the
// row: the file never keeps a value the game refused.
void SqlitePreferenceStore::Refuse(const std::string& key, const char* what) {
    Log::Warning("Preference " + key + " holds " + what + " and reads as the default");
    dirty_.insert(key);
}

// In WAL mode the store's connection stops checkpointing inside commits and a thread takes that
// over; otherwise (a file system without shared memory keeps the rollback journal) nothing
// changes.
void SqlitePreferenceStore::TakeOverCheckpoints() {
    const Statement mode = Prepare(db_, "PRAGMA journal_mode");
    const auto* text = mode && sqlite3_step(mode.get()) == SQLITE_ROW ? sqlite3_column_text(mode.get(), 0) : nullptr;
    if (text == nullptr || sqlite3_stricmp(reinterpret_cast<const char*>(text), "wal") != 0) {
        return;
    }
    sqlite3_wal_hook(db_, RecordLogPages, &logPages_);
    walHooked_ = true;
}

void SqlitePreferenceStore::KeepLogBounded() {
    if (!walHooked_) {
        return;
    }
    // Started with the first save rather than at open, so that reading the store at start
    // costs no more than it did.
    if (!checkpointer_) {
        checkpointer_ = std::make_unique<WalCheckpointer>(file_, kQuietBeforeCheckpoint);
    }
    const bool threadWorks = checkpointer_->Ok();
    if (logPages_ < InlineCheckpointPages && (threadWorks || logPages_ < BackgroundCheckpointPages)) {
        checkpointer_->AfterSave(logPages_ >= BackgroundCheckpointPages);
        return;
    }
    if (threadWorks) {
        Log::Warning("The preference store's log has grown to " + std::to_string(logPages_) +
                     " pages; it is copied back during this save");
    }
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqlitePreferenceStore::WaitForCheckpoint() {
    if (checkpointer_) {
        checkpointer_->WaitUntilIdle();
    }
}

void SqlitePreferenceStore::Close() {
    // The thread's connection goes first, so that closing the last one copies the log back
    // and removes it.
    checkpointer_.reset();
    walHooked_ = false;
    logPages_ = 0;
    for (sqlite3_stmt** statement : {&upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void SqlitePreferenceStore::MoveAside() {
    const std::string stamp = UtcStamp(clock_());
    std::filesystem::path target = WithSuffix(file_, ".corrupt-" + stamp);
    std::error_code error;
    for (int n = 2; std::filesystem::exists(target, error); ++n) {
        target = WithSuffix(file_, ".corrupt-" + stamp + "-" + std::to_string(n));
    }
    RenameIfPresent(file_, target);
    RenameIfPresent(WithSuffix(file_, "-wal"), WithSuffix(target, "-wal"));
    RenameIfPresent(WithSuffix(file_, "-shm"), WithSuffix(target, "-shm"));
    if (std::filesystem::exists(file_, error)) {
        Log::Error("Could not move the preference store aside; it is removed instead");
        std::filesystem::remove(file_, error);
    } else {
        Log::Error("The unreadable preference store was kept as " + target.string());
    }
}

template <typename T>
T SqlitePreferenceStore::Get(const std::string& key, const T& defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    return reader_.Read(key, it->second, defaultValue);
}

void SqlitePreferenceStore::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_.insert(key);
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }
float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }
std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}
void SqlitePreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void SqlitePreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool SqlitePreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) {
        dirty_.insert(key);
    }
}

void SqlitePreferenceStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    dirty_.clear();
    clearOnSave_ = true;
}

void SqlitePreferenceStore::Save() {
    if (!HasUnsavedChanges()) {
        return;
    }
    if (db_ == nullptr) {
        dirty_.clear();
        clearOnSave_ = false;
        return;
    }
    if (!Exec(db_, "BEGIN IMMEDIATE")) {
        Log::Error("Could not save the preferences: " + ErrorText(db_));
        return;
    }
    if (!WriteChanges() || !Exec(db_, "COMMIT")) {
        Log::Error("Could not save the preferences: " + ErrorText(db_));
        Exec(db_, "ROLLBACK");
        return;
    }
    dirty_.clear();
    clearOnSave_ = false;
    KeepLogBounded();
}

bool SqlitePreferenceStore::WriteChanges() {
    const auto run = [](sqlite3_stmt* statement) {
        const int result = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return result == SQLITE_DONE;
    };
    if (clearOnSave_ && !run(removeAll_)) {
        return false;
    }
    for (const std::string& key : dirty_) {
        const auto it = values_.find(key);
        if (it == values_.end()) {
            sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (!run(remove_)) {
                return false;
            }
            continue;
        }
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(it->second.index()));
        if (const int* i = std::get_if<int>(&it->second)) {
            sqlite3_bind_int64(upsert_, 3, *i);
        } else if (const float* f = std::get_if<float>(&it->second)) {
            sqlite3_bind_double(upsert_, 3, *f);
        } else {
            const std::string& text = std::get<std::string>(it->second);
            sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (!run(upsert_)) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
