#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The add-on screens' own pictures. Each rarity's chip has its own core shape and colours
// (teal square, blue hexagon, purple star, golden crown with rays), so a chip's rarity reads
// at a glance even without its label.
namespace ui::sprites {

// "addon_common", "addon_rare", "addon_epic", "addon_legendary".
std::string AddonIconId(int rarity);
// The crafted add-on's banner in the rarity's colour: "addon_banner_0" .. "addon_banner_3".
std::string AddonBannerId(int rarity);
inline constexpr const char* CraftCoilId = "craft_coil";
inline constexpr const char* CraftBurstId = "craft_burst";
inline constexpr const char* SparkId = "spark";
inline constexpr const char* ComponentId = "component";

void RegisterAddonSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
