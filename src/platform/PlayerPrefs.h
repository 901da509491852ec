#pragma once

#include <memory>
#include <string>

#include "platform/PreferenceStore.h"

namespace platform {

// The static face of the preference store, as game code calls it. The application holds a scope
// with the real store for its run; tests hold one with an in-memory store. With no scope alive,
// an in-memory store is used so that no call ever dereferences nothing.
class PlayerPrefs {
public:
    static IPreferenceStore& Store();

    // Makes store the one game code uses for as long as the scope lives, then the one before
    // (null: a fresh in-memory store).
    class Scope {
    public:
        explicit Scope(std::shared_ptr<IPreferenceStore> store);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<IPreferenceStore> previous_;
    };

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
