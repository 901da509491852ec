#pragma once

#include <optional>
#include <string>

// The player's stored answer about personalised ads and data use.
enum class UserConsentStates { NotAsked = 0, NotNeeded = 1, ConsentGivenNo = 2, ConsentGivenYes = 3, UnknownCountry = 4 };

class UserConsentState {
public:
    static constexpr const char* playerPrefKey = "PrivacyConsentGiven";

    static std::string NameOf(UserConsentStates state);
    static std::optional<UserConsentStates> Parse(const std::string& name);

    // The stored state; an empty store first stores NotAsked. A text that names no state (it
    // travels through the cloud copy) warns once and reads as not yet asked, so the player is
    // asked again rather than taken to have agreed.
    static UserConsentStates Load();
    static void Save(UserConsentStates state);

    // Analytics and crash reports stay silent while the player has said no.
    static bool IsDeclined();

    UserConsentState() = delete;
};
