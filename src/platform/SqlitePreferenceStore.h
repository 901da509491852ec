#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "platform/PreferenceStore.h"
#include "platform/StoredValue.h"
#include "platform/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The preference store on disk: every value lives in memory and Save writes the changes since the
// previous save to an SQLite file in one transaction, so a crash or kill leaves the last completed
// save whole. Setting a value costs no disk work at all, which matters because some timers write
// their key every frame. A file that cannot be opened or read is moved aside and the game starts
// with an empty store rather than not starting.
//
// A save only appends to the write-ahead log, which the operating system holds as soon as the
// commit returns, so a save survives the process being killed right after it. Copying the log
// back into the file is left to a WalCheckpointer thread, never to a save; should that thread
// fall far behind, a save copies it back itself, so the log stays bounded either way.
class SqlitePreferenceStore : public IPreferenceStore {
public:
    using Value = StoredValue;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // Opens (or creates) FILE; see DefaultFileName for the name in the data directory. The clock
    // only dates the name of a file moved aside.
    explicit SqlitePreferenceStore(std::filesystem::path file, WallClock clock = {});
    // Saves what is still unsaved, as the application does on quit.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    static constexpr const char* DefaultFileName = "prefs.db";
    // Log pages (4 KiB each) after which a save asks the checkpoint thread to copy the log back,
    // and after which it does so itself because the thread has not kept up.
    static constexpr int BackgroundCheckpointPages = 128;
    static constexpr int InlineCheckpointPages = 4096;
    static std::unique_ptr<SqlitePreferenceStore> OpenInDataDir(const std::filesystem::path& dataDir);

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Writes every change since the last save in one transaction. A failed write is logged and the
    // changes stay pending for the next save.
    void Save() override;
    // Waits for the checkpoint thread to finish what it was asked to do (tests; a quit simply
    // closes the store, which copies the rest back).
    void WaitForCheckpoint();

    bool HasUnsavedChanges() const { return clearOnSave_ || !dirty_.empty(); }
    // False when no file could be used at all; the store then keeps values for this run only.
    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }
    std::size_t Size() const { return values_.size(); }

private:
    template <typename T>
    T Get(const std::string& key, const T& defaultValue) const;
    void Set(const std::string& key, Value value);

    bool OpenAndLoad();
    void Refuse(const std::string& key, const char* what);
    void MoveAside();
    void Close();
    bool WriteChanges();
    void TakeOverCheckpoints();
    void KeepLogBounded();

    std::filesystem::path file_;
    WallClock clock_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    std::map<std::string, Value> values_;
    StoredValueReader reader_;
    std::set<std::string> dirty_;  // keys set or deleted since the last save
    bool clearOnSave_ = false;     // DeleteAll since the last save
    int logPages_ = 0;             // pages in the write-ahead log after the last commit
    bool walHooked_ = false;       // commits report the log's length; checkpoints are ours
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace platform
