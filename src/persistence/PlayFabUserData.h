#pragma once

// Still to be completed: the backend's player data requests (ban state, display name, avatar).
// For now the stored ban flag that the trusted clock reads.
class PlayFabUserData {
public:
    // The stored IS_BANNED is 1.
    static bool IsBanned();
    static void SetIsBanned(bool banned);

    PlayFabUserData() = delete;
};
