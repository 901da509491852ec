#pragma once

#include <string>

namespace platform {

// The engine's key-value preference store: integer, float and string values under string keys.
// A missing key reads as the given default. A key holding another kind of value reads through
// its text where that text is a value of the kind asked ("1" as the integer 1), else as the
// default, with one warning naming the key.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every change since the last save; values are only in memory until then.
    virtual void Save() = 0;
};

}  // namespace platform
