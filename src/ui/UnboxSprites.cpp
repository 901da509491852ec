/*
 * Draws the unbox pictures in code and registers them with the sprite library by id. Each drawing
 * function paints shapes on its own 256-pixel Painter, in coordinates that run from 0 to 1 with y
 * growing downwards, and hands the result over with Take. Later shapes cover earlier ones, so the
 * order of calls is part of the picture. Colours come from two tables, indexed by box kind and by
 * rarity.
 */
#include "ui/UnboxSprites.h"

#include <array>
#include <cmath>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShapes.h"
#include "ui/SpritePaint.h"
#include "util/ColorHelper.h"

namespace ui::sprites {
namespace {

using engine::Color;
using engine::ui::PixelImage;
using engine::ui::shapes::Painter;
using paint::Pi;
using paint::Shade;

struct KindLook {
    Color body;
    Color band;
};

// Indexed by kind, so the order is fixed: 0 blue, 1 purple, 2 gold. Body and lid both take their
// colours from here and so match.
constexpr std::array<KindLook, 3> kKinds{KindLook{Color(0.23f, 0.47f, 0.85f, 1.0f), Color(0.60f, 0.82f, 1.0f, 1.0f)},
                                         KindLook{Color(0.48f, 0.18f, 0.87f, 1.0f), Color(0.94f, 0.24f, 0.94f, 1.0f)},
                                         KindLook{Color(0.83f, 0.63f, 0.13f, 1.0f), Color(1.0f, 0.94f, 0.63f, 1.0f)}};
// Indexed by quality, from 0 for common to 3 for legendary.
constexpr std::array<Color, 4> kRarityColours{ColorHelper::AddonCommonColor, ColorHelper::AddonRareColor,
                                             ColorHelper::AddonEpicColor, ColorHelper::AddonLegendaryColor};
constexpr Color White(1.0f, 1.0f, 1.0f, 1.0f);
constexpr Color Inside(0.08f, 0.06f, 0.14f, 1.0f);

// A kind outside 0..2 falls back to the first look, so -1 and 3 both draw blue instead of reading
// past the table.
const KindLook& Kind(int kind) { return kKinds[static_cast<std::size_t>(kind < 0 || kind > 2 ? 0 : kind)]; }

// The lower part of the box, drawn in the lower half of its picture; the lid sits on top.
void Body(Painter& p, const KindLook& look, bool studs) {
    // The darker box is larger and sits slightly lower than the one painted over it, which leaves
    // a shaded rim.
    p.Box(0.5f, 0.70f, 0.40f, 0.26f, 0.05f, Shade(look.body, 0.35f));
    p.Box(0.5f, 0.68f, 0.37f, 0.23f, 0.04f, look.body);
    p.Box(0.5f, 0.70f, 0.07f, 0.26f, 0.0f, look.band);
    if (!studs) return;
    for (const float x : {0.17f, 0.83f}) {
        for (const float y : {0.52f, 0.88f}) p.Circle(x, y, 0.025f, White);
    }
}

PixelImage BoxBody(int kind) {
    Painter p(256);
    Body(p, Kind(kind), kind == 2);
    return p.Take();
}

PixelImage Lid(int kind) {
    const KindLook& look = Kind(kind);
    Painter p(256);
    // A bow on top, the lid band across.
    p.Ellipse(0.38f, 0.30f, 0.12f, 0.07f, look.band).Ellipse(0.62f, 0.30f, 0.12f, 0.07f, look.band);
    p.Circle(0.5f, 0.32f, 0.05f, Shade(look.band, 0.2f));
    // The same rim trick as in Body, with the band painted last so it runs over both boxes.
    p.Box(0.5f, 0.44f, 0.44f, 0.08f, 0.04f, Shade(look.body, 0.35f));
    p.Box(0.5f, 0.43f, 0.42f, 0.065f, 0.035f, look.body);
    p.Box(0.5f, 0.43f, 0.07f, 0.08f, 0.0f, look.band);
    if (kind == 2) p.Circle(0.5f, 0.43f, 0.035f, White);
    return p.Take();
}

// The opened box: dark inside, the rarity's light rising from it; one beam per rarity step.
PixelImage Opened(int quality) {
    const Color light = kRarityColours[static_cast<std::size_t>(quality < 0 || quality > 3 ? 0 : quality)];
    Painter p(256);
    // Quality 0 gives 1 beam, 1 gives 3, 2 gives 5 and 3 gives 7. The count stays odd, so one beam
    // is always in the middle.
    const int beams = 1 + quality * 2;
    for (int i = 0; i < beams; ++i) {
        // Runs from -0.5 to 0.5 across the beams; a single beam is set to 0 because beams - 1
        // would divide by zero. With three beams the spreads are -0.5, 0 and 0.5, which puts the
        // tops at x 0.15, 0.5 and 0.85, the outer ones at y 0.13 and the middle one at 0.04.
        const float spread = beams == 1 ? 0.0f : (static_cast<float>(i) / static_cast<float>(beams - 1) - 0.5f);
        const float top = 0.04f + std::fabs(spread) * 0.18f;
        const float x = 0.5f + spread * 0.70f;
        p.Polygon({{0.5f + spread * 0.20f - 0.05f, 0.50f}, {0.5f + spread * 0.20f + 0.05f, 0.50f}, {x + 0.06f, top}, {x - 0.06f, top}},
                  Color(light.r, light.g, light.b, 0.55f));
    }
    // Painted after the beams so that the opening hides their feet at y 0.50; the box front
    // follows and covers the lower edge of the opening.
    p.Ellipse(0.5f, 0.50f, 0.38f, 0.07f, Inside);
    p.Ellipse(0.5f, 0.50f, 0.30f, 0.045f, Color(light.r, light.g, light.b, 0.9f));
    p.Box(0.5f, 0.72f, 0.40f, 0.22f, 0.05f, Shade(light, 0.55f));
    p.Box(0.5f, 0.71f, 0.37f, 0.20f, 0.04f, Shade(light, 0.3f));
    p.Box(0.5f, 0.72f, 0.07f, 0.22f, 0.0f, light);
    return p.Take();
}

PixelImage Ring() {
    Painter p(256);
    p.Ring(0.5f, 0.5f, 0.44f, 0.035f, White);
    p.Ring(0.5f, 0.5f, 0.36f, 0.012f, Color(1.0f, 1.0f, 1.0f, 0.6f));
    return p.Take();
}

PixelImage Glow() {
    Painter p(256);
    constexpr int rays = 16;
    for (int i = 0; i < rays; ++i) {
        // Sixteen rays start 22.5 degrees apart. Each is 0.6 of half that step wide, 6.75 degrees,
        // so the gaps are wider than the rays.
        const float a = 2.0f * Pi * static_cast<float>(i) / rays;
        const float b = a + Pi / rays * 0.6f;
        p.Polygon({{0.5f, 0.5f}, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f}, {0.5f + std::cos(b) * 0.5f, 0.5f + std::sin(b) * 0.5f}},
                  Color(1.0f, 1.0f, 1.0f, 0.5f));
    }
    p.Circle(0.5f, 0.5f, 0.22f, Color(1.0f, 1.0f, 1.0f, 0.55f));
    return p.Take();
}

}  // namespace

// The ids are built from the number as given, without the fallback the drawing uses: kind 5 gives
// "unbox_body_5", which RegisterUnboxSprites does not register.
std::string UnboxBodyId(int kind) { return "unbox_body_" + std::to_string(kind); }
std::string UnboxLidId(int kind) { return "unbox_lid_" + std::to_string(kind); }
std::string UnboxOpenId(int quality) { return "unbox_open_" + std::to_string(quality); }

void RegisterUnboxSprites(engine::ui::SpriteLibrary& library) {
    for (int kind = 0; kind < 3; ++kind) {
        // Captured by value, so each drawing function keeps its own kind and does not depend on
        // the loop variable still existing.
        library.Register(UnboxBodyId(kind), [=] { return BoxBody(kind); });
        library.Register(UnboxLidId(kind), [=] { return Lid(kind); });
    }
    for (int quality = 0; quality < 4; ++quality) library.Register(UnboxOpenId(quality), [=] { return Opened(quality); });
    library.Register(UnboxRingId, [] { return Ring(); });
    library.Register(UnboxGlowId, [] { return Glow(); });
}

}  // namespace ui::sprites
