#include "addons/AddonGlobals.h"

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"

bool AddonGlobals::HasPlayerUnlockedAddons() {
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    return player != nullptr && (player->level > 10 || player->prestigeLevel > 0);
}

bool AddonGlobals::HasUserEverCreatedAddon() {
    return platform::PlayerPrefs::GetInt(PlayerPrefKeys::HAS_USER_CREATED_FIRST_ADDON) == 1;
}

int AddonGlobals::DailyComponentOfferPopupCount() {
    return platform::PlayerPrefs::GetInt(PlayerPrefKeys::DAILY_COMPONENTS_OFFER_POPUP_COUNT);
}

void AddonGlobals::SetDailyComponentOfferPopupCount(int count) {
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::DAILY_COMPONENTS_OFFER_POPUP_COUNT, count);
}
