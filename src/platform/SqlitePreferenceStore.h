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

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The preference store on disk: every value lives in memory and Save writes the changes since the
// previous save to an SQLite file in one transaction, so a crash or kill leaves the last completed
// save whole. Setting a value costs no disk work at all, which matters because some timers write
// their key every frame. A file that cannot be opened or read is moved aside and the game starts
// with an empty store rather than not starting.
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
};

}  // namespace platform
