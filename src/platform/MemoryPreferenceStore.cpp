/*
 * Keeps preferences in a map from key to a value of varying kind. Setters replace whatever the key
 * held, including its kind, while the three typed getters share one template that leaves
 * conversion to the reader.
 */
#include "platform/MemoryPreferenceStore.h"

namespace platform {

template <typename T>
T MemoryPreferenceStore::Get(const std::string& key, const T& defaultValue) const {
    // Using find rather than operator[] keeps a read from creating the key, which HasKey would
    // then report.
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // The stored kind may differ from T, so the default goes along for a value that can't be
    // converted.
    return reader_.Read(key, it->second, defaultValue);
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }
float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }
std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}
void MemoryPreferenceStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void MemoryPreferenceStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
bool MemoryPreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }
void MemoryPreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }
void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

}  // namespace platform
