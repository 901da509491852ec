/*
 * Expands the key list into a static array of names, returned by reference.
 */
#include "core/PlayerPrefKeys.h"

const std::array<const char*, PlayerPrefKeys::Count>& PlayerPrefKeys::All() {
#define GF_LIST_KEY(name) PlayerPrefKeys::name,
    static constexpr std::array<const char*, Count> keys{GF_PLAYER_PREF_KEYS(GF_LIST_KEY)};
#undef GF_LIST_KEY
    return keys;
}
