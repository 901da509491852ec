#pragma once

#include <string>

// The player's account facts kept in the store: the backend player id and the ban flag (which
// the trusted clock also reads), and the read of the ban state from the backend.
class PlayFabUserData {
public:
    // The stored UserPlayFabID; setting it also tells the crash reporter.
    static std::string PlayFabId();
    static void SetPlayFabId(const std::string& id);
    // The stored IS_BANNED is 1.
    static bool IsBanned();
    static void SetIsBanned(bool banned);

    // Reads the read-only key "Ban": present (whatever its value) means banned, absent means
    // not; an error leaves the flag. Nothing while offline or without a session.
    static void GetBanStateFromPlayfab();

    static constexpr const char* banKey = "Ban";

    PlayFabUserData() = delete;
};
