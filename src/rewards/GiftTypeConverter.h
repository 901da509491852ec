#pragma once

#include <memory>
#include <optional>
#include <string>

#include "rewards/GiftType.h"
#include "rewards/IGift.h"

// Between street-gift kinds, their keys and new gift objects. The three conversions throw
// std::invalid_argument for what they do not know; callers that take a key or kind from
// outside use the Try forms, which log the failure and give nothing.
class GiftTypeConverter {
public:
    // "CASH", "GEMS", "FIESTA", "GEN", "TAP" (exact case); anything else throws.
    static GiftType GetGiftType(const std::string& key);
    static std::string GetName(GiftType type);
    // A new gift of the kind with level -1 and no values; the caller sets the level (and for a
    // fiesta the count).
    static std::unique_ptr<IGift> CreateWithType(GiftType type);

    static std::optional<GiftType> TryGetGiftType(const std::string& key);
    static std::unique_ptr<IGift> TryCreateWithType(GiftType type);

    GiftTypeConverter() = delete;
};
