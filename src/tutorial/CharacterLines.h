#pragma once

#include <span>
#include <string_view>

// The home avatar's lines, one table per kind of good news. The tables are the game's texts and
// are quoted word for word, typographic apostrophes included.
namespace character_lines {

std::span<const std::string_view> Cash();
std::span<const std::string_view> Gems();
std::span<const std::string_view> TapBoost();
std::span<const std::string_view> GeneratorBoost();
std::span<const std::string_view> GiftFiesta();
// Indexed by the hype item's icon id.
std::span<const std::string_view> HypeUnlock();
std::span<const std::string_view> Reset();

}  // namespace character_lines
