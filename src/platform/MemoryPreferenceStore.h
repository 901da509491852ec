#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/PreferenceStore.h"
#include "platform/StoredValue.h"

namespace platform {

// A preference store that lives only in memory: the test double, and the fallback when no
// store was installed. It counts saves so that tests can see when the game flushed.
class MemoryPreferenceStore : public IPreferenceStore {
public:
    using Value = StoredValue;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override { ++saveCount_; }

    int SaveCount() const { return saveCount_; }
    const std::map<std::string, Value>& Values() const { return values_; }

private:
    template <typename T>
    T Get(const std::string& key, const T& defaultValue) const;

    std::map<std::string, Value> values_;
    StoredValueReader reader_;
    int saveCount_ = 0;
};

}  // namespace platform
