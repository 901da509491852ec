/*
 * Ties each street-gift kind to its text key and to the class that pays it, through three parallel
 * lists that a new kind has to join. The strict conversions report a miss by throwing, and the Try
 * forms wrap two of them, turning the exception into a logged warning and an empty result.
 */
#include "rewards/GiftTypeConverter.h"

#include <stdexcept>

#include "platform/Log.h"
#include "rewards/Gifts.h"

namespace {
// Being marked noreturn lets the value-returning functions below end with this call and no return
// statement.
[[noreturn]] void ThrowUnknownType() { throw std::invalid_argument("Unknown GiftType encountered."); }
}  // namespace

GiftType GiftTypeConverter::GetGiftType(const std::string& key) {
    if (key == "CASH") return GiftType::Cash;
    if (key == "GEMS") return GiftType::Gems;
    if (key == "FIESTA") return GiftType::Fiesta;
    if (key == "GEN") return GiftType::Gen;
    if (key == "TAP") return GiftType::Tap;
    throw std::invalid_argument("Unknown Gift Name encountered (" + key + ")");
}

std::string GiftTypeConverter::GetName(GiftType type) {
    // There is no default case: a number cast to GiftType outside 0 to 4, such as 7, matches
    // nothing and reaches the throw below.
    switch (type) {
    case GiftType::Cash: return "CASH";
    case GiftType::Gems: return "GEMS";
    case GiftType::Fiesta: return "FIESTA";
    case GiftType::Gen: return "GEN";
    case GiftType::Tap: return "TAP";
    }
    ThrowUnknownType();
}

std::unique_ptr<IGift> GiftTypeConverter::CreateWithType(GiftType type) {
    switch (type) {
    case GiftType::Cash: return std::make_unique<GiftCash>();
    case GiftType::Gems: return std::make_unique<GiftGems>();
    case GiftType::Fiesta: return std::make_unique<GiftGiftFiesta>();
    case GiftType::Gen: return std::make_unique<GiftProd>();
    case GiftType::Tap: return std::make_unique<GiftTap>();
    }
    ThrowUnknownType();
}

std::optional<GiftType> GiftTypeConverter::TryGetGiftType(const std::string& key) {
    try {
        return GetGiftType(key);
    } catch (const std::invalid_argument& error) {
        platform::Log::Warning(error.what());
        return std::nullopt;
    }
}

std::unique_ptr<IGift> GiftTypeConverter::TryCreateWithType(GiftType type) {
    // Only std::invalid_argument is caught, so a failed allocation still reaches the caller.
    try {
        return CreateWithType(type);
    } catch (const std::invalid_argument& error) {
        platform::Log::Warning(error.what());
        return nullptr;
    }
}
