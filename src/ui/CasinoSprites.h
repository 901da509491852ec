#pragma once

namespace engine::ui {
class SpriteLibrary;
}

// The slot machine's own pictures, drawn by code: its lamps lit and dark ("casino_lamp_on",
// "casino_lamp_off"), its arrow lamps ("casino_arrow_on", "casino_arrow_off"), the jackpot seven
// of the premium reel ("casino_seven") and the lever knob ("casino_knob"); the rewarded video's
// icon of the watch buttons ("ad_video").
namespace ui::sprites {

void RegisterCasinoSprites(engine::ui::SpriteLibrary& library);

}  // namespace ui::sprites
