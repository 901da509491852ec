#include "ui/CasinoSprites.h"

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShapes.h"
#include "ui/SpritePaint.h"

namespace ui::sprites {
namespace {

using engine::Color;
using engine::ui::PixelImage;
using engine::ui::shapes::Painter;

using paint::Hex;

// A round bulb: lit it glows warm yellow with a halo, dark it is a dull amber glass.
PixelImage PaintLamp(bool on) {
    Painter p(64);
    if (on) p.Circle(0.5f, 0.5f, 0.48f, Hex(0xFFE066, 0.35f));
    p.Circle(0.5f, 0.5f, 0.34f, Hex(0x5A3A10));
    p.Circle(0.5f, 0.5f, 0.29f, on ? Hex(0xFFE94A) : Hex(0x7A5A22));
    p.Circle(0.42f, 0.40f, 0.09f, on ? Hex(0xFFFFFF) : Hex(0x9C7A3A));
    return p.Take();
}

// A chevron pointing at the reel (to the right; the left row is mirrored in the scene).
PixelImage PaintArrow(bool on) {
    Painter p(64);
    const Color fill = on ? Hex(0xFF4FD8) : Hex(0x5A2250);
    if (on) p.Polygon({{0.10f, 0.02f}, {0.98f, 0.5f}, {0.10f, 0.98f}, {0.34f, 0.5f}}, Hex(0xFF9BEA, 0.35f));
    p.Polygon({{0.18f, 0.10f}, {0.88f, 0.5f}, {0.18f, 0.90f}, {0.38f, 0.5f}}, fill);
    return p.Take();
}

// The jackpot: a bold red seven on a gold disc.
PixelImage PaintSeven() {
    Painter p(128);
    p.Circle(0.5f, 0.5f, 0.46f, Hex(0xC98A12));
    p.Circle(0.5f, 0.5f, 0.41f, Hex(0xFFC93C));
    p.Polygon({{0.28f, 0.22f}, {0.74f, 0.22f}, {0.74f, 0.34f}, {0.50f, 0.82f}, {0.35f, 0.82f}, {0.58f, 0.34f}, {0.28f, 0.34f}},
              Hex(0x8A0F1A));
    p.Polygon({{0.31f, 0.25f}, {0.71f, 0.25f}, {0.71f, 0.33f}, {0.48f, 0.79f}, {0.39f, 0.79f}, {0.62f, 0.31f}, {0.31f, 0.31f}},
              Hex(0xE8283A));
    return p.Take();
}

// The red ball on top of the lever.
PixelImage PaintKnob() {
    Painter p(64);
    p.Circle(0.5f, 0.5f, 0.44f, Hex(0x8A0F1A));
    p.Circle(0.5f, 0.5f, 0.38f, Hex(0xE8283A));
    p.Circle(0.38f, 0.36f, 0.12f, Hex(0xFF9AA4));
    return p.Take();
}

// A rewarded video: a white play triangle on a rounded red screen.
PixelImage PaintVideo() {
    Painter p(64);
    p.Box(0.5f, 0.5f, 0.44f, 0.34f, 0.10f, Hex(0x8A0F1A));
    p.Box(0.5f, 0.5f, 0.40f, 0.30f, 0.08f, Hex(0xE8283A));
    p.Polygon({{0.40f, 0.32f}, {0.68f, 0.5f}, {0.40f, 0.68f}}, Hex(0xFFFFFF));
    return p.Take();
}

}  // namespace

void RegisterCasinoSprites(engine::ui::SpriteLibrary& library) {
    library.Register("casino_lamp_on", [] { return PaintLamp(true); });
    library.Register("casino_lamp_off", [] { return PaintLamp(false); });
    library.Register("casino_arrow_on", [] { return PaintArrow(true); });
    library.Register("casino_arrow_off", [] { return PaintArrow(false); });
    library.Register("casino_seven", [] { return PaintSeven(); });
    library.Register("casino_knob", [] { return PaintKnob(); });
    library.Register("ad_video", [] { return PaintVideo(); });
}

}  // namespace ui::sprites
