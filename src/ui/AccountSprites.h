#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The leaderboard's and account screens' pictures: the players' avatars and the medals.
namespace ui::sprites {

inline constexpr int AvatarsPerGender = 6;
// "avatar_m_N" / "avatar_f_N", N from 1: a face of its own skin, hair and shirt.
std::string AvatarId(bool male, int characterId);
// "medal_1" .. "medal_3": gold, silver and bronze with their place on the ribbon's disc.
std::string MedalId(int place);
inline constexpr const char* CloudId = "cloud_backup";

void RegisterAccountSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
