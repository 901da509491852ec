#include "ui/NavUI.h"

namespace {
constexpr std::array<const char*, 5> kBadgeNames{"SHOP", "GEN", "TAP", "PRES", "ACH"};
}

int NavUI::BadgeIndex(const std::string& popupName) {
    for (std::size_t i = 0; i < kBadgeNames.size(); ++i) {
        if (popupName == kBadgeNames[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void NavUI::SetNotificationEnabled(const std::string& popupName, bool enabled) {
    const int index = BadgeIndex(popupName);
    if (index >= 0) {
        badges_[static_cast<std::size_t>(index)] = enabled;
    }
}

bool NavUI::IsNotificationEnabled(const std::string& popupName) const {
    const int index = BadgeIndex(popupName);
    return index >= 0 && badges_[static_cast<std::size_t>(index)];
}
