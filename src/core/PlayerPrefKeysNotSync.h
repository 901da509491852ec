#pragma once

#include <array>

// The Apple sign-in keys, which stay on the device and are never part of the cloud copy.
class PlayerPrefKeysNotSync {
public:
    static constexpr const char* APPLE_SIGN_IN_USER_ID = "APPLE_SIGN_IN_USER_ID";
    static constexpr const char* USER_EMAIL = "USER_EMAIL";
    static constexpr const char* APPLE_SIGN_ID_TOKEN = "APPLE_SIGN_ID_TOKEN";

    static constexpr std::array<const char*, 3> All() {
        return {APPLE_SIGN_IN_USER_ID, USER_EMAIL, APPLE_SIGN_ID_TOKEN};
    }

    PlayerPrefKeysNotSync() = delete;
};
