/*
 * Checks a token's granted permissions by exact, case-sensitive comparison, scanning the list
 * linearly.
 */
#include "platform/SocialClient.h"

#include <algorithm>

namespace platform {

bool SocialAccessToken::Has(const std::string& permission) const {
    return std::find(permissions.begin(), permissions.end(), permission) != permissions.end();
}

}  // namespace platform
