/*
 * Builds the list of avatars on offer and tracks browsing through it. AvailableCharacters supplies
 * ids, Open takes such a list and records the starting position and gender, Next and Previous move
 * around it, and Confirm compares the result with that start.
 */
#include "tutorial/AvatarPicker.h"

#include <algorithm>

namespace avatars {

std::vector<int> AvailableCharacters(const Unlocks& unlocks) {
    std::vector<int> ids;
    for (int i = 0; i < PremiumCount; ++i) {
        // Array index becomes id by offset: premium slot 8 gives 23 + 8 = 31, the last valid id.
        if (unlocks.premium[static_cast<std::size_t>(i)]) ids.push_back(characterID_premium0 + i);
    }
    for (int i = 0; i < 5; ++i) {
        if (unlocks.vehicleFullyPerked[static_cast<std::size_t>(i)]) ids.push_back(characterID_police + i);
    }
    ids.insert(ids.end(), charactersSorted.begin(), charactersSorted.end());
    return ids;
}

int DrawnId(int storedId) { return storedId >= 1 && storedId <= Count ? storedId : 1; }

}  // namespace avatars

void AvatarPicker::Open(std::vector<int> available, int storedId, int storedGender, bool wasForceChanged) {
    available_ = std::move(available);
    // A list with at least one entry keeps position 1 valid.
    if (available_.empty()) available_.push_back(1);
    const auto found = std::find(available_.begin(), available_.end(), storedId);
    position_ = found == available_.end() ? 1 : static_cast<int>(found - available_.begin()) + 1;
    gender_ = storedGender;
    initPosition_ = position_;
    initGender_ = gender_;
    wasForceChanged_ = wasForceChanged;
}

// Wraps around: with 17 entries, position 17 goes to 1.
void AvatarPicker::Next() { position_ = position_ >= static_cast<int>(available_.size()) ? 1 : position_ + 1; }

void AvatarPicker::Previous() { position_ = position_ <= 1 ? static_cast<int>(available_.size()) : position_ - 1; }

int AvatarPicker::ShownId() const {
    if (available_.empty()) return 1;
    return available_[static_cast<std::size_t>(position_ - 1)];
}

AvatarPicker::Choice AvatarPicker::Confirm() {
    Choice choice{ShownId(), gender_, gender_ != initGender_ || position_ != initPosition_ || wasForceChanged_};
    // The confirmed state becomes the new baseline, so a second confirm without browsing reports
    // no change.
    wasForceChanged_ = false;
    initPosition_ = position_;
    initGender_ = gender_;
    return choice;
}
