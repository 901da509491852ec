/*
 * Paints small UI pictures from simple shapes and registers a painter for each with the sprite
 * library under a string id. A paint function opens a Painter, lays shapes from back to front and
 * hands the image back with Take, so the order of the calls decides what covers what. Positions
 * and radii are shares of the picture's side, with y growing downward and 0.5, 0.5 as the centre.
 * The registration loops keep the indices inside the colour tables, which the painters read
 * without a check of their own.
 */
#include "ui/PrizeSprites.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShapes.h"
#include "ui/SpritePaint.h"

namespace ui::sprites {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::PixelImage;
using engine::ui::shapes::Painter;

constexpr float Pi = std::numbers::pi_v<float>;

using paint::Hex;

constexpr Color White = Hex(0xFFFFFF);
constexpr Color Ink = Hex(0x1E1A2E);

// Angle 0 points right and, with y growing downward, a larger angle turns clockwise: -Pi / 2 with
// r 0.43 gives 0.5, 0.07, straight above the centre.
Vector2 OnCircle(float angle, float r) { return {0.5f + std::cos(angle) * r, 0.5f + std::sin(angle) * r}; }

// Each wheel its own pair of segment colours, rim and pattern, so the four read apart at once.
struct WheelLook {
    Color a, b, rim;
    int pattern;  // 0 stars, 1 diamonds, 2 coins, 3 bolts
};
// Indexed by wheel number. Raising WheelCount without adding a row still compiles, and the extra
// wheel would get a value-initialised look with pattern 0.
constexpr std::array<WheelLook, WheelCount> kWheels = {{
    {Hex(0xF5B731), Hex(0x8E4FE8), Hex(0x5A2CA0), 0},
    {Hex(0x3FA7F5), Hex(0xF0F4FF), Hex(0x1E5FA8), 1},
    {Hex(0x3FBF4F), Hex(0xFFE94A), Hex(0x23803A), 2},
    {Hex(0xE8433A), Hex(0x1E1A2E), Hex(0xFFC93C), 3},
}};

// The emblem is centred on c and stays upright, since its offsets ignore the segment's angle. The
// given colour fills the shape, while the coin's inner ring is Ink on every wheel.
void Mark(Painter& p, Vector2 c, int pattern, Color color) {
    switch (pattern) {
        case 0: {
            std::vector<Vector2> star;
            // Ten corners 36 degrees apart, starting straight up: even i gives the five tips at
            // the outer radius, odd i the five notches at the inner one.
            for (int i = 0; i < 10; ++i) {
                const float a = -Pi / 2 + static_cast<float>(i) * Pi / 5;
                const float r = i % 2 == 0 ? 0.055f : 0.024f;
                star.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
            }
            p.Polygon(star, color);
            break;
        }
        case 1:
            p.Polygon({{c.x, c.y - 0.055f}, {c.x + 0.04f, c.y}, {c.x, c.y + 0.055f}, {c.x - 0.04f, c.y}}, color);
            break;
        case 2:
            p.Circle(c.x, c.y, 0.045f, color).Ring(c.x, c.y, 0.03f, 0.007f, Ink);
            break;
        default:
            // The corners mirror each other through c, such as 0.01, -0.06 against -0.01, 0.06,
            // which keeps the bolt centred.
            p.Polygon({{c.x + 0.01f, c.y - 0.06f}, {c.x - 0.035f, c.y + 0.005f}, {c.x, c.y + 0.005f},
                       {c.x - 0.01f, c.y + 0.06f}, {c.x + 0.035f, c.y - 0.005f}, {c.x, c.y - 0.005f}},
                      color);
    }
}

PixelImage PaintWheel(int wheel) {
    const WheelLook& look = kWheels[static_cast<std::size_t>(wheel)];
    Painter p(256);
    p.Circle(0.5f, 0.5f, 0.49f, look.rim);
    // Has to stay even for the two colours to alternate all the way round: with 7, segments 6 and
    // 0 would touch in the same colour.
    constexpr int segments = 8;
    // A spoke at the top: the wheel rests turned by 22 degrees past whole segments, which brings
    // a segment's middle under the pointer.
    for (int i = 0; i < segments; ++i) {
        const float a0 = static_cast<float>(i) * 2 * Pi / segments - Pi / 2;
        const float a1 = a0 + 2 * Pi / segments;
        std::vector<Vector2> wedge{{0.5f, 0.5f}};
        // Seven points split the 45 degree arc into six chords of 7.5 degrees, enough for the edge
        // to look round. Both ends are included, so neighbouring wedges meet without a gap.
        for (int s = 0; s <= 6; ++s) wedge.push_back(OnCircle(a0 + (a1 - a0) * static_cast<float>(s) / 6, 0.43f));
        const Color fill = i % 2 == 0 ? look.a : look.b;
        p.Polygon(wedge, fill);
        // The emblem takes the opposite segment's colour, as its own would vanish into the fill.
        Mark(p, OnCircle((a0 + a1) / 2, 0.30f), look.pattern, i % 2 == 0 ? look.b : look.a);
    }
    // Spokes need a second pass: drawn together with the wedges, the next wedge would cover half
    // of the spoke on their shared edge.
    for (int i = 0; i < segments; ++i) {
        const float a = static_cast<float>(i) * 2 * Pi / segments - Pi / 2;
        const Vector2 edge = OnCircle(a, 0.43f);
        p.Line(0.5f, 0.5f, edge.x, edge.y, 0.006f, look.rim);
        // 0.46 is halfway between the wedges' edge at 0.43 and the rim's at 0.49, which centres
        // the pegs in the band.
        const Vector2 peg = OnCircle(a, 0.46f);
        p.Circle(peg.x, peg.y, 0.014f, White);
    }
    // The hub comes last to hide the point where the spokes meet.
    p.Circle(0.5f, 0.5f, 0.085f, look.rim).Circle(0.5f, 0.5f, 0.06f, White);
    return p.Take();
}

// The blur laid over a fast wheel: pale streaks round the rim in the wheel's colours.
PixelImage PaintWheelSpin(int wheel) {
    const WheelLook& look = kWheels[static_cast<std::size_t>(wheel)];
    Painter p(256);
    for (int i = 0; i < 6; ++i) {
        // Streaks start 60 degrees apart and run for 45, leaving gaps of 15. The radius cycles
        // through 0.36, 0.31 and 0.26, so streaks i and i + 3, opposite each other, share one.
        const float from = static_cast<float>(i) * Pi / 3;
        p.Arc(0.5f, 0.5f, 0.36f - 0.05f * static_cast<float>(i % 3), 0.02f, from, from + Pi / 4,
              Color{look.a.r, look.a.g, look.a.b, 0.55f});
        // The inner white dashes cover the second half of each 60 degree step, 30 degrees on and
        // 30 off.
        p.Arc(0.5f, 0.5f, 0.22f, 0.015f, from + Pi / 6, from + Pi / 3, Color{1, 1, 1, 0.5f});
    }
    return p.Take();
}

PixelImage PaintPointer() {
    Painter p(96);
    // The white triangle remains visible as an outline once the smaller red one lies on it; the
    // tip points down.
    p.Polygon({{0.2f, 0.1f}, {0.8f, 0.1f}, {0.5f, 0.9f}}, Hex(0xFFFFFF));
    p.Polygon({{0.3f, 0.17f}, {0.7f, 0.17f}, {0.5f, 0.75f}}, Hex(0xE8433A));
    return p.Take();
}

// Sixteen faces: a skin, eyes and a mouth of their own per number.
PixelImage PaintSmiley(int n) {
    static constexpr std::array<unsigned, 4> skins = {0xFFD23F, 0xFFB03A, 0xFF8FB8, 0x8FE36B};
    Painter p(64);
    p.Circle(0.5f, 0.5f, 0.46f, Hex(skins[static_cast<std::size_t>(n % 4)]));
    const int eyes = n / 4;  // 0 dots, 1 winks, 2 hearts, 3 shades
    switch (eyes) {
        case 0:
            p.Circle(0.35f, 0.40f, 0.06f, Ink).Circle(0.65f, 0.40f, 0.06f, Ink);
            break;
        case 1:
            p.Circle(0.35f, 0.40f, 0.06f, Ink).Line(0.58f, 0.40f, 0.72f, 0.40f, 0.03f, Ink);
            break;
        case 2:
            for (const float x : {0.35f, 0.65f}) {
                // For x = 0.35 the two lobes span 0.26 to 0.44, exactly the top edge of the
                // triangle below, so the three shapes join into one heart.
                p.Circle(x - 0.04f, 0.37f, 0.05f, Hex(0xE8233A)).Circle(x + 0.04f, 0.37f, 0.05f, Hex(0xE8233A));
                p.Polygon({{x - 0.09f, 0.39f}, {x + 0.09f, 0.39f}, {x, 0.50f}}, Hex(0xE8233A));
            }
            break;
        default:
            p.Box(0.34f, 0.40f, 0.12f, 0.07f, 0.03f, Ink).Box(0.66f, 0.40f, 0.12f, 0.07f, 0.03f, Ink);
            p.Line(0.44f, 0.38f, 0.56f, 0.38f, 0.02f, Ink);
    }
    switch (n % 4) {
        case 0:
            p.Arc(0.5f, 0.55f, 0.20f, 0.035f, 0.2f, Pi - 0.2f, Ink);
            break;
        case 1:
            // The red ellipse follows the dark one and sits lower, so it reads as a tongue in an
            // open mouth.
            p.Ellipse(0.5f, 0.70f, 0.14f, 0.10f, Ink).Ellipse(0.5f, 0.74f, 0.08f, 0.04f, Hex(0xE8433A));
            break;
        case 2:
            p.Line(0.36f, 0.70f, 0.64f, 0.70f, 0.03f, Ink);
            break;
        default:
            p.Circle(0.5f, 0.70f, 0.07f, Ink);
    }
    return p.Take();
}

// The chat's senders: a face with its own hair and shirt.
PixelImage PaintPortrait(int n) {
    static constexpr std::array<unsigned, ChatPortraitCount> hair = {0x3A2414, 0xF5C542, 0xE8433A, 0x1E1A2E};
    static constexpr std::array<unsigned, ChatPortraitCount> shirt = {0x3FA7F5, 0x8E4FE8, 0x3FBF4F, 0xF59A31};
    static constexpr std::array<unsigned, ChatPortraitCount> skin = {0xF2C29B, 0xE0A27A, 0xFBD9BF, 0x9C6A48};
    const auto i = static_cast<std::size_t>(n);
    Painter p(128);
    p.Circle(0.5f, 0.5f, 0.48f, Hex(0x262B4D));
    p.Ellipse(0.5f, 0.98f, 0.36f, 0.28f, Hex(shirt[i]));
    p.Ellipse(0.5f, 0.36f, 0.23f, 0.22f, Hex(hair[i]));
    // The face goes over the hair: the hair's top is at 0.14 and the face's at 0.24, which leaves
    // a strip of hair above it. The fringe has to come after this, or the face would hide its
    // lower part.
    p.Ellipse(0.5f, 0.46f, 0.19f, 0.22f, Hex(skin[i]));
    if (n % 2 == 1) p.Ellipse(0.5f, 0.27f, 0.22f, 0.09f, Hex(hair[i]));  // a fringe
    if (n == 2) p.Circle(0.5f, 0.16f, 0.08f, Hex(hair[i]));  // a bun
    p.Circle(0.43f, 0.46f, 0.025f, Ink).Circle(0.57f, 0.46f, 0.025f, Ink);
    p.Arc(0.5f, 0.53f, 0.07f, 0.012f, 0.3f, Pi - 0.3f, Ink);
    return p.Take();
}

PixelImage PaintCheckmark() {
    Painter p(96);
    p.Circle(0.5f, 0.5f, 0.44f, Hex(0x3FBF4F));
    // Both strokes share the point 0.44, 0.68, so the tick's corner has no gap.
    p.Line(0.28f, 0.52f, 0.44f, 0.68f, 0.06f, White).Line(0.44f, 0.68f, 0.73f, 0.35f, 0.06f, White);
    return p.Take();
}

// A lootbox: body, lid and a band in the kind's colour; a bigger kind has more studs.
PixelImage PaintBox(int kind) {
    static constexpr std::array<unsigned, 3> body = {0x3FA7F5, 0x8E4FE8, 0xF5B731};
    static constexpr std::array<unsigned, 3> dark = {0x1E5FA8, 0x5A2CA0, 0xB07A10};
    const auto i = static_cast<std::size_t>(kind);
    Painter p(128);
    p.Box(0.5f, 0.64f, 0.34f, 0.24f, 0.04f, Hex(dark[i]));
    p.Box(0.5f, 0.64f, 0.30f, 0.20f, 0.03f, Hex(body[i]));
    p.Box(0.5f, 0.36f, 0.38f, 0.09f, 0.03f, Hex(dark[i]));
    p.Box(0.5f, 0.55f, 0.07f, 0.35f, 0.01f, White);
    // Kind 0 gets one stud at 0.30, kind 2 gets three at 0.30, 0.50 and 0.70.
    for (int s = 0; s <= kind; ++s) p.Circle(0.30f + 0.2f * static_cast<float>(s), 0.80f, 0.03f, White);
    return p.Take();
}

// A calendar tile's card: open days dark blue, today bright, collected days dimmed green.
PixelImage PaintTile(unsigned fill, unsigned edge) {
    Painter p(96);
    // The edge colour fills the larger box first, and the inset fill leaves 0.05 of it showing as
    // a border.
    p.Box(0.5f, 0.5f, 0.47f, 0.47f, 0.12f, Hex(edge));
    p.Box(0.5f, 0.5f, 0.42f, 0.42f, 0.10f, Hex(fill));
    return p.Take();
}

}  // namespace

std::string WheelId(int wheel) { return "wheel_" + std::to_string(wheel); }
std::string WheelSpinId(int wheel) { return "wheel_spin_" + std::to_string(wheel); }
std::string SmileyId(int n) { return "smiley_" + std::to_string(n); }
std::string ChatPortraitId(int n) { return "chat_portrait_" + std::to_string(n); }
std::string DailyBoxId(int kind) { return "daily_box_" + std::to_string(kind); }

void RegisterPrizeSprites(engine::ui::SpriteLibrary& library) {
    for (int w = 0; w < WheelCount; ++w) {
        // The index is captured by value, so a painter called after the loop has ended still draws
        // its own wheel.
        library.Register(WheelId(w), [w] { return PaintWheel(w); });
        library.Register(WheelSpinId(w), [w] { return PaintWheelSpin(w); });
    }
    library.Register("wheel_pointer", [] { return PaintPointer(); });
    for (int n = 0; n < SmileyCount; ++n) library.Register(SmileyId(n), [n] { return PaintSmiley(n); });
    for (int n = 0; n < ChatPortraitCount; ++n) library.Register(ChatPortraitId(n), [n] { return PaintPortrait(n); });
    library.Register("daily_checkmark", [] { return PaintCheckmark(); });
    // The bound matches the length of the colour tables in PaintBox; a further kind needs its
    // colours there first.
    for (int k = 0; k < 3; ++k) library.Register(DailyBoxId(k), [k] { return PaintBox(k); });
    library.Register("daily_tile", [] { return PaintTile(0x2E3566, 0x4A5396); });
    library.Register("daily_tile_claimable", [] { return PaintTile(0x3FA7F5, 0xFFE94A); });
    library.Register("daily_tile_claimed", [] { return PaintTile(0x1F4A3A, 0x3FBF4F); });
}

}  // namespace ui::sprites
