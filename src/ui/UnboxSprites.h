#pragma once

#include <string>

namespace engine::ui {
class SpriteLibrary;
}

// The unbox overlay's pictures. A box kind reads by its colours (blue Normal, purple Epic, gold
// Legendary with studs); an opened box shows the light of the rolled rarity rising from it, with
// more beams the rarer it is. The rays of the glow are white, coloured by the image showing them.
namespace ui::sprites {

// kind 0..2: "unbox_body_<kind>", "unbox_lid_<kind>"; quality 0..3: "unbox_open_<quality>".
std::string UnboxBodyId(int kind);
std::string UnboxLidId(int kind);
std::string UnboxOpenId(int quality);
inline constexpr const char* UnboxRingId = "unbox_ring";
inline constexpr const char* UnboxGlowId = "unbox_glow";

void RegisterUnboxSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
