#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The hype screen's pictures: one icon per hype item (a book, a plane with a banner, a talk on a
// stage, a tattooed face, a convention hall, the capitol, a newspaper, a rapper's microphone, a
// meme face, a livestream camera, a film clapper and a monument) and the padlock's shackle and
// body, which ride on the two doors over an item until it is bought.
namespace ui::sprites {

inline constexpr int HypeItemIcons = 12;
inline constexpr const char* LockTopId = "hype_lock_top";
inline constexpr const char* LockBottomId = "hype_lock_bottom";

// "hype_item_I", I in 0..11 (the hype item's icon id).
std::string HypeItemId(int icon);

void RegisterHypeSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
