#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The pictures of the prize wheel, the chat offer and the login calendar, drawn by code: four
// wheels that differ in palette and pattern, the spin blur, the pointer, the sixteen chat
// smileys, the chat senders' portraits, and the calendar's tiles, checkmark and boxes.
namespace ui::sprites {

inline constexpr int WheelCount = 4;
inline constexpr int SmileyCount = 16;
inline constexpr int ChatPortraitCount = 4;

std::string WheelId(int wheel);       // "wheel_<n>"
std::string WheelSpinId(int wheel);   // "wheel_spin_<n>"
std::string SmileyId(int n);          // "smiley_<n>"
std::string ChatPortraitId(int n);    // "chat_portrait_<n>"
std::string DailyBoxId(int kind);     // "daily_box_<kind>": Normal, Epic, Legendary

void RegisterPrizeSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
