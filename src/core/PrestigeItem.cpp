/*
 * Turns an item's fields into text, keeping the bonus a fraction.
 */
#include "core/PrestigeItem.h"

#include "platform/TextFormat.h"

std::array<std::string, 3> PrestigeItem::GetTextValues() const {
    return {description, platform::TextFormat::RoundTrip(boostPercent), platform::TextFormat::RoundTrip(price)};
}
