#pragma once

#include <array>
#include <string>

// Still to be completed: the bottom navigation bar. For now only its five badges as flags.
class NavUI {
public:
    // Any name but "SHOP", "GEN", "TAP", "PRES" and "ACH" is ignored.
    void SetNotificationEnabled(const std::string& popupName, bool enabled);
    bool IsNotificationEnabled(const std::string& popupName) const;

private:
    static int BadgeIndex(const std::string& popupName);
    std::array<bool, 5> badges_{};
};
