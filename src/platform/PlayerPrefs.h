#pragma once

#include <memory>
#include <string>

#include "platform/PreferenceStore.h"

namespace platform {

// The static face of the preference store, as game code calls it. The application installs the
// real store at start; tests install an in-memory one. With nothing installed, an in-memory store
// is used so that no call ever dereferences nothing.
class PlayerPrefs {
public:
    static void Install(std::shared_ptr<IPreferenceStore> store);
    static IPreferenceStore& Store();

    static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }
};

}  // namespace platform
