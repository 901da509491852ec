#include "persistence/PlayFabUserData.h"

#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

bool PlayFabUserData::IsBanned() { return platform::PlayerPrefs::GetInt(PlayerPrefKeys::IS_BANNED) == 1; }

void PlayFabUserData::SetIsBanned(bool banned) { platform::PlayerPrefs::SetInt(PlayerPrefKeys::IS_BANNED, banned ? 1 : 0); }
