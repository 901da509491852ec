#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The game's own pictures: one coin per coin level and one icon per miner, each drawn by code
// with its own shape, colours and emblem, so a new coin or a new miner can be told apart at a
// glance. Versions after the first carry a badge with the version number.
namespace ui::sprites {

inline constexpr int CoinNames = 34;
inline constexpr int MinerIcons = 42;
inline constexpr int Versions = 5;

// "coin_V_I" / "coin_small_V_I": version V (1..5), coin I (0..33) of that version.
std::string CoinId(int version, int index, bool small);
// "miner_V_I": version V (1..5) of the icon I (0..41).
std::string MinerId(int version, int icon);

// The tap boost's burning ring round the home coin, and the Options button's gear (white, to be
// tinted by the image).
inline constexpr const char* FireRingId = "fire_ring";
inline constexpr const char* GearId = "gear";
// A miner row's unlock flash: a sparkling rim round the icon.
inline constexpr const char* UnlockFlashId = "unlock_flash";
// The tap-value boost popup's flames round its coin, one colour per boost level (0..4).
inline constexpr int TapBoostLevels = 5;
std::string TapBoostFlamesId(int level);

// Adds every game picture to the library (painted on first use, then kept).
void RegisterGameSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
