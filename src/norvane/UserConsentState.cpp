/*
 * Translates the consent state to and from the name under which the player preferences keep it.
 * Saving, loading and the check for a refusal share one name table, so a state can be read back
 * only while its name is in there.
 */
#include "norvane/UserConsentState.h"

#include <array>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

// Indexed by the enum's value, so the order must match it: ConsentGivenNo = 2 is the third name. A
// renamed entry would no longer match texts already stored.
constexpr std::array<const char*, 5> kNames{"NotAsked", "NotNeeded", "ConsentGivenNo", "ConsentGivenYes", "UnknownCountry"};

}  // namespace

std::string UserConsentState::NameOf(UserConsentStates state) { return kNames[static_cast<std::size_t>(state)]; }

std::optional<UserConsentStates> UserConsentState::Parse(const std::string& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<UserConsentStates>(i);
    }
    return std::nullopt;
}

UserConsentStates UserConsentState::Load() {
    const std::string stored = platform::PlayerPrefs::GetString(playerPrefKey);
    if (stored.empty()) {
        Save(UserConsentStates::NotAsked);
        return UserConsentStates::NotAsked;
    }
    if (const std::optional<UserConsentStates> state = Parse(stored)) return *state;
    platform::Log::Warning(std::string(playerPrefKey) + " holds \"" + stored + "\", no consent state; read as not asked");
    return UserConsentStates::NotAsked;
}

void UserConsentState::Save(UserConsentStates state) { platform::PlayerPrefs::SetString(playerPrefKey, NameOf(state)); }

bool UserConsentState::IsDeclined() {
    // Bypasses Load(), so asking never writes. Empty or unknown text parses to nullopt, which
    // equals no state and counts as not declined.
    return Parse(platform::PlayerPrefs::GetString(playerPrefKey)) == UserConsentStates::ConsentGivenNo;
}
