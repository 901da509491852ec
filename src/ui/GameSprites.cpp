/*
 * Paints the coins, the miner icons and several effects from simple shapes and registers them with
 * the sprite library under string ids. Positions and sizes are fractions of the picture's side
 * with y growing downward, so one routine serves every pixel size. Shapes cover what was painted
 * before them, which makes the order of calls part of each drawing. A coin or miner is a table
 * entry holding colours and a function pointer: the common body is painted first, then the entry's
 * own drawing, then the version badge. Registration hands over functions that paint, with their
 * numbers captured by value.
 */
#include "ui/GameSprites.h"
#include "ui/CasinoSprites.h"
#include "ui/AvatarSprites.h"
#include "ui/PrizeSprites.h"
#include "ui/RewardSprites.h"
#include "ui/StreetSprites.h"
#include "ui/VehicleSprites.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShapes.h"
#include "shop/ShopSprites.h"
#include "ui/AccountSprites.h"
#include "ui/AddonSprites.h"
#include "ui/SpritePaint.h"
#include "util/ColorHelper.h"

namespace ui::sprites {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::PixelImage;
using engine::ui::shapes::Painter;

using paint::Pi;
using paint::Shade;
using paint::Tint;

using paint::Hex;


constexpr Color White = Hex(0xFFFFFF);
constexpr Color Ink = Hex(0x1E1A2E);
constexpr Color Steel = Hex(0xB8C2CC);
constexpr Color Red = Hex(0xE8433A);
constexpr Color Gold = Hex(0xFFC93C);
constexpr Color Green = Hex(0x5BD46A);
constexpr Color Blue = Hex(0x3FA7F5);
constexpr Color Orange = Hex(0xFF8A2A);
constexpr Color Brown = Hex(0x8A5A32);

// Walks twice as many corners as there are points, alternating between the full radius and the
// inner share of it. Five points give ten corners 36 degrees apart. The default turn of minus a
// quarter circle puts the first point at the top, because y grows downward.
std::vector<Vector2> StarPoints(float cx, float cy, float r, float inner, int points, float turn = -Pi / 2.0f) {
    std::vector<Vector2> outline;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? r : r * inner;
        const float angle = turn + static_cast<float>(i) * Pi / static_cast<float>(points);
        outline.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return outline;
}

// The corners are evenly spaced from the turn angle on: ten sides starting at -Pi / 2 give a
// corner at the top and one every 36 degrees. The last corner is not joined to the first here; the
// outline is left open for the polygon or the caller to close.
std::vector<Vector2> RegularPolygon(float cx, float cy, float r, int sides, float turn) {
    std::vector<Vector2> outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = turn + static_cast<float>(i) * 2.0f * Pi / static_cast<float>(sides);
        outline.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return outline;
}

// A seven-segment digit in the box (x, y) .. (x + w, y + h): readable even at a few pixels.
void Digit(Painter& p, int digit, float x, float y, float w, float h, float stroke, Color color) {
    constexpr std::array<unsigned, 10> Segments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // Takes the last digit without its sign, so the table index stays within 0 to 9; a version 12
    // would show as 2.
    const unsigned bits = Segments[static_cast<std::size_t>(std::abs(digit) % 10)];
    const float m = y + h * 0.5f;
    // Entry s is drawn when bit s is set: top, upper right, lower right, bottom, lower left, upper
    // left, middle. This order and the table above belong together, and changing one alone garbles
    // the digits.
    const std::array<std::array<float, 4>, 7> lines{{{x, y, x + w, y},
                                                      {x + w, y, x + w, m},
                                                      {x + w, m, x + w, y + h},
                                                      {x, y + h, x + w, y + h},
                                                      {x, m, x, y + h},
                                                      {x, y, x, m},
                                                      {x, m, x + w, m}}};
    for (std::size_t s = 0; s < lines.size(); ++s) {
        if ((bits & (1u << s)) == 0) continue;
        p.Line(lines[s][0], lines[s][1], lines[s][2], lines[s][3], stroke, color);
    }
}

// The version mark: a round badge low on the right holding the version number.
void VersionBadge(Painter& p, int version) {
    // The first version carries no mark, so its pictures stay plain.
    if (version <= 1) return;
    p.Circle(0.79f, 0.79f, 0.20f, White).Circle(0.79f, 0.79f, 0.165f, Hex(0x6C3CE0));
    // The digit's box is centred on the badge: 0.745 + 0.09 / 2 and 0.705 + 0.17 / 2 both come to
    // 0.79.
    Digit(p, version, 0.745f, 0.705f, 0.09f, 0.17f, 0.028f, White);
}

// ---- coins ------------------------------------------------------------------------------

enum class Edge { Plain, Reeded, Scalloped, Faceted };

using Emblem = void (*)(Painter&, Color mark, Color face);

// One coin's look. The emblem receives a dark mark colour and the face colour; painting with the
// latter makes a shape look cut out of the mark.
struct CoinStyle {
    Color face;
    Edge edge;
    Emblem emblem;
};

// The two half rings have radius 0.10 about heights 0.40 and 0.60, so they meet the bars at 0.30,
// 0.50 and 0.70. Moving a bar means moving the arcs with it. The short strokes above and below
// stick out of the letter.
void BiteMark(Painter& p, Color m, Color) {
    p.Line(0.41f, 0.30f, 0.41f, 0.70f, 0.045f, m)
        .Line(0.41f, 0.30f, 0.50f, 0.30f, 0.045f, m)
        .Line(0.41f, 0.50f, 0.51f, 0.50f, 0.045f, m)
        .Line(0.41f, 0.70f, 0.52f, 0.70f, 0.045f, m)
        .Arc(0.50f, 0.40f, 0.10f, 0.045f, -Pi / 2, Pi / 2, m)
        .Arc(0.52f, 0.60f, 0.10f, 0.045f, -Pi / 2, Pi / 2, m)
        .Line(0.46f, 0.22f, 0.46f, 0.30f, 0.03f, m)
        .Line(0.46f, 0.70f, 0.46f, 0.78f, 0.03f, m);
}

// The eye is an ellipse in the face colour, so it reads as an opening in the triangle, with the
// pupil painted back in the mark colour.
void EyeTriangle(Painter& p, Color m, Color f) {
    p.Polygon({{0.5f, 0.22f}, {0.78f, 0.70f}, {0.22f, 0.70f}}, m)
        .Ellipse(0.5f, 0.55f, 0.13f, 0.07f, f)
        .Circle(0.5f, 0.55f, 0.045f, m);
}

void BinaryDigits(Painter& p, Color m, Color f) {
    auto one = [&](float x, float y) { p.Line(x, y - 0.09f, x, y + 0.09f, 0.035f, m).Line(x - 0.04f, y - 0.06f, x, y - 0.09f, 0.03f, m); };
    // A zero is a filled ellipse with a smaller one in the face colour on top, so it looks hollow
    // only over the plain face.
    auto zero = [&](float x, float y) { p.Ellipse(x, y, 0.07f, 0.11f, m).Ellipse(x, y, 0.032f, 0.07f, f); };
    one(0.40f, 0.38f);
    zero(0.60f, 0.38f);
    zero(0.40f, 0.63f);
    one(0.60f, 0.63f);
}

// The crescent is what remains of the first disc after a second one in the face colour covers its
// upper right. The star has to come last, because it sits near that covering disc.
void MoonAndStar(Painter& p, Color m, Color f) {
    p.Circle(0.45f, 0.50f, 0.21f, m).Circle(0.54f, 0.44f, 0.18f, f).Polygon(StarPoints(0.64f, 0.63f, 0.09f, 0.45f, 5), m);
}

void Bolt(Painter& p, Color m, Color) {
    p.Polygon({{0.58f, 0.20f}, {0.34f, 0.55f}, {0.48f, 0.55f}, {0.40f, 0.80f}, {0.68f, 0.43f}, {0.53f, 0.43f}, {0.62f, 0.20f}}, m);
}

// Boxes are given by centre and half size, so the links span 0.23 to 0.53 and 0.47 to 0.77 and
// overlap in the middle. The second link is painted over the first, and the closing line joins
// them across both openings.
void ChainLinks(Painter& p, Color m, Color f) {
    p.Box(0.38f, 0.50f, 0.15f, 0.09f, 0.09f, m).Box(0.38f, 0.50f, 0.09f, 0.035f, 0.035f, f);
    p.Box(0.62f, 0.50f, 0.15f, 0.09f, 0.09f, m).Box(0.62f, 0.50f, 0.09f, 0.035f, 0.035f, f);
    p.Line(0.45f, 0.50f, 0.55f, 0.50f, 0.03f, m);
}

// The pins are full lines across the chip at 0.40, 0.50 and 0.60. The body, reaching from 0.34 to
// 0.66, is painted over them, so just the stubs outside it remain visible.
void Chip(Painter& p, Color m, Color f) {
    for (int i = 0; i < 3; ++i) {
        const float t = 0.40f + 0.10f * static_cast<float>(i);
        p.Line(t, 0.26f, t, 0.74f, 0.018f, m).Line(0.26f, t, 0.74f, t, 0.018f, m);
    }
    p.Box(0.5f, 0.5f, 0.16f, 0.16f, 0.025f, m).Box(0.5f, 0.5f, 0.08f, 0.08f, 0.01f, f).Box(0.5f, 0.5f, 0.04f, 0.04f, 0.0f, m);
}

// The arc leaves a gap on the right between -0.6 and 0.35 radians, and the two short lines put the
// letter's bar and its downstroke there.
void LetterG(Painter& p, Color m, Color) {
    p.Arc(0.5f, 0.5f, 0.18f, 0.05f, 0.35f, 2.0f * Pi - 0.6f, m).Line(0.5f, 0.52f, 0.68f, 0.52f, 0.045f, m).Line(0.66f, 0.52f, 0.66f, 0.62f, 0.045f, m);
}

// A ring sector with straight ends, as the radiation sign needs.
void Sector(Painter& p, float cx, float cy, float inner, float outer, float from, float to, Color color) {
    std::vector<Vector2> outline;
    constexpr int Steps = 12;
    for (int i = 0; i <= Steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / Steps;
        outline.push_back({cx + std::cos(a) * outer, cy + std::sin(a) * outer});
    }
    // The inner edge is walked backwards, so the outline runs out along one arc and home along the
    // other. In the same direction as the outer edge it would cross itself. Twelve steps give 13
    // corners per arc, 26 in all.
    for (int i = Steps; i >= 0; --i) {
        const float a = from + (to - from) * static_cast<float>(i) / Steps;
        outline.push_back({cx + std::cos(a) * inner, cy + std::sin(a) * inner});
    }
    p.Polygon(std::move(outline), color);
}

// Three blades of 60 degrees, centred at -90, 30 and 150 degrees, leave gaps of the same width.
// They start at radius 0.08 and the hub ends at 0.05, which keeps a thin ring of the face colour
// between them.
void Trefoil(Painter& p, Color m, Color) {
    for (int i = 0; i < 3; ++i) {
        const float mid = -Pi / 2.0f + static_cast<float>(i) * 2.0f * Pi / 3.0f;
        Sector(p, 0.5f, 0.5f, 0.08f, 0.25f, mid - Pi / 6.0f, mid + Pi / 6.0f, m);
    }
    p.Circle(0.5f, 0.5f, 0.05f, m);
}

// The body is a single thick slanted line. The pupils sit 0.01 inward and 0.01 below the centres
// of the eyes, so the face squints down towards its middle.
void Pickle(Painter& p, Color m, Color f) {
    p.Line(0.38f, 0.70f, 0.62f, 0.30f, 0.12f, m);
    for (const Vector2 d : {Vector2{0.40f, 0.62f}, Vector2{0.55f, 0.58f}, Vector2{0.60f, 0.40f}}) p.Circle(d.x, d.y, 0.02f, f);
    p.Circle(0.47f, 0.44f, 0.045f, White).Circle(0.57f, 0.47f, 0.045f, White).Circle(0.48f, 0.45f, 0.02f, Ink).Circle(0.56f, 0.48f, 0.02f, Ink);
    p.Arc(0.49f, 0.55f, 0.06f, 0.015f, 0.3f, 2.6f, Ink);
}

// The ears and the head share the mark colour and merge into one shape; the eyes, nose and
// whiskers are in the face colour and must follow the head.
void CatFace(Painter& p, Color m, Color f) {
    p.Polygon({{0.33f, 0.50f}, {0.35f, 0.26f}, {0.50f, 0.40f}}, m).Polygon({{0.67f, 0.50f}, {0.65f, 0.26f}, {0.50f, 0.40f}}, m);
    p.Circle(0.5f, 0.54f, 0.18f, m);
    p.Ellipse(0.43f, 0.51f, 0.03f, 0.045f, f).Ellipse(0.57f, 0.51f, 0.03f, 0.045f, f).Polygon({{0.47f, 0.59f}, {0.53f, 0.59f}, {0.5f, 0.63f}}, f);
    p.Line(0.30f, 0.60f, 0.42f, 0.62f, 0.01f, f).Line(0.70f, 0.60f, 0.58f, 0.62f, 0.01f, f);
}

void Dumbbell(Painter& p, Color m, Color) {
    p.Line(0.30f, 0.5f, 0.70f, 0.5f, 0.03f, m)
        .Box(0.36f, 0.5f, 0.04f, 0.14f, 0.02f, m)
        .Box(0.64f, 0.5f, 0.04f, 0.14f, 0.02f, m)
        .Box(0.28f, 0.5f, 0.03f, 0.09f, 0.015f, m)
        .Box(0.72f, 0.5f, 0.03f, 0.09f, 0.015f, m);
}

// Paints in fixed colours and ignores both colours passed in, so a change of the coin's face does
// not affect it.
void Baguette(Painter& p, Color, Color) {
    p.Line(0.30f, 0.66f, 0.70f, 0.34f, 0.11f, Hex(0xD08A3C));
    for (int i = 0; i < 3; ++i) {
        const float t = 0.38f + 0.12f * static_cast<float>(i);
        // Keeps the cuts on the loaf, whose line falls 0.32 over a width of 0.40, a slope of 0.8.
        // At t = 0.38 the cut is centred at 0.596 and at t = 0.62 at 0.404.
        const float cy = 0.66f - (t - 0.30f) * 0.8f;
        p.Line(t - 0.03f, cy - 0.05f, t + 0.05f, cy + 0.03f, 0.014f, Hex(0xF3D9A0));
    }
    p.Circle(0.62f, 0.62f, 0.05f, Hex(0xF5F0E0)).Circle(0.66f, 0.66f, 0.035f, Hex(0xF5F0E0)).Line(0.62f, 0.57f, 0.64f, 0.53f, 0.012f, Hex(0x6BAA3C));
}

void Crown(Painter& p, Color m, Color f) {
    p.Polygon({{0.28f, 0.66f}, {0.28f, 0.36f}, {0.39f, 0.50f}, {0.50f, 0.30f}, {0.61f, 0.50f}, {0.72f, 0.36f}, {0.72f, 0.66f}}, m);
    p.Circle(0.28f, 0.35f, 0.03f, m).Circle(0.50f, 0.29f, 0.03f, m).Circle(0.72f, 0.35f, 0.03f, m);
    p.Circle(0.40f, 0.59f, 0.025f, f).Circle(0.50f, 0.59f, 0.025f, Red).Circle(0.60f, 0.59f, 0.025f, f);
}

void Spiral(Painter& p, Color m, Color) {
    // Half rings of growing radius about two alternating centres make one spiral.
    for (int i = 0; i < 6; ++i) {
        const float r = 0.03f * static_cast<float>(i + 1);
        const bool upper = i % 2 == 0;
        // The centres lie 0.03 apart, the same as the growth in radius, so the ends meet. The
        // first half ring ends at 0.53 on the right, where the second, of radius 0.06 about 0.47,
        // begins. Changing one of the two numbers alone breaks the line.
        const float cx = upper ? 0.5f : 0.47f;
        p.Arc(cx, 0.5f, r, 0.018f, upper ? Pi : 0.0f, upper ? 2.0f * Pi : Pi, m);
    }
}

void Invader(Painter& p, Color m, Color) {
    constexpr std::array<const char*, 7> Rows{"..x...x..", "...x.x...", "..xxxxx..", ".xx.x.xx.", "xxxxxxxxx", "x.xxxxx.x", "x.x...x.x"};
    const float cell = 0.048f;
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        for (std::size_t c = 0; Rows[r][c] != '\0'; ++c) {
            if (Rows[r][c] != 'x') continue;
            // Column 4 and row 3 are the middle of the nine by seven grid and fall on the coin's
            // centre. Column 0 lands at 0.5 - 4 * 0.048 = 0.308. A half size of half a cell makes
            // neighbouring cells touch.
            p.Box(0.5f + (static_cast<float>(c) - 4.0f) * cell, 0.5f + (static_cast<float>(r) - 3.0f) * cell, cell * 0.5f, cell * 0.5f, 0.0f, m);
        }
    }
}

void Circuit(Painter& p, Color m, Color f) {
    const std::array<Vector2, 6> nodes{{{0.28f, 0.36f}, {0.72f, 0.36f}, {0.28f, 0.64f}, {0.72f, 0.64f}, {0.5f, 0.24f}, {0.5f, 0.76f}}};
    for (const Vector2 n : nodes) {
        // Each trace first runs slanting to the node's own x at 40 percent of its height offset,
        // then straight up or down. For the node at (0.28, 0.36) the bend is at y = 0.5 - 0.14 *
        // 0.4 = 0.444. The centre box comes after the loop and hides where the traces meet.
        p.Line(0.5f, 0.5f, n.x, 0.5f + (n.y - 0.5f) * 0.4f, 0.016f, m).Line(n.x, 0.5f + (n.y - 0.5f) * 0.4f, n.x, n.y, 0.016f, m);
        p.Circle(n.x, n.y, 0.035f, m).Circle(n.x, n.y, 0.017f, f);
    }
    p.Box(0.5f, 0.5f, 0.08f, 0.08f, 0.02f, m);
}

// The crossed bones are painted first, so the skull covers their crossing; the eyes and nose are
// in the face colour and look like holes.
void Skull(Painter& p, Color m, Color f) {
    p.Line(0.30f, 0.30f, 0.70f, 0.72f, 0.025f, m).Line(0.70f, 0.30f, 0.30f, 0.72f, 0.025f, m);
    for (const Vector2 e : {Vector2{0.30f, 0.30f}, Vector2{0.70f, 0.30f}, Vector2{0.30f, 0.72f}, Vector2{0.70f, 0.72f}}) p.Circle(e.x, e.y, 0.035f, m);
    p.Circle(0.5f, 0.46f, 0.15f, m).Box(0.5f, 0.60f, 0.08f, 0.05f, 0.02f, m);
    p.Circle(0.445f, 0.46f, 0.04f, f).Circle(0.555f, 0.46f, 0.04f, f).Polygon({{0.5f, 0.51f}, {0.48f, 0.55f}, {0.52f, 0.55f}}, f);
}

void Shuriken(Painter& p, Color m, Color f) {
    // A turn of -Pi / 4 sets the four blades on the diagonals instead of upright.
    p.Polygon(StarPoints(0.5f, 0.5f, 0.26f, 0.32f, 4, -Pi / 4.0f), m).Circle(0.5f, 0.5f, 0.045f, f);
}

void Onion(Painter& p, Color m, Color f) {
    p.Polygon({{0.36f, 0.52f}, {0.5f, 0.26f}, {0.64f, 0.52f}}, m).Circle(0.5f, 0.58f, 0.17f, m);
    p.Arc(0.5f, 0.58f, 0.10f, 0.012f, -2.2f, -0.9f, f).Arc(0.5f, 0.62f, 0.14f, 0.012f, -2.3f, -0.8f, f);
    p.Line(0.5f, 0.74f, 0.46f, 0.80f, 0.012f, m).Line(0.5f, 0.74f, 0.54f, 0.80f, 0.012f, m);
}

void Pizza(Painter& p, Color, Color) {
    p.Polygon({{0.5f, 0.78f}, {0.28f, 0.32f}, {0.72f, 0.32f}}, Hex(0xFFD25A)).Line(0.28f, 0.31f, 0.72f, 0.31f, 0.045f, Hex(0xC9772E));
    for (const Vector2 d : {Vector2{0.44f, 0.43f}, Vector2{0.57f, 0.45f}, Vector2{0.5f, 0.60f}}) p.Circle(d.x, d.y, 0.045f, Red);
}

void Die(Painter& p, Color, Color) {
    p.Box(0.5f, 0.5f, 0.19f, 0.19f, 0.05f, White);
    for (const Vector2 d : {Vector2{0.41f, 0.41f}, Vector2{0.59f, 0.41f}, Vector2{0.5f, 0.5f}, Vector2{0.41f, 0.59f}, Vector2{0.59f, 0.59f}}) p.Circle(d.x, d.y, 0.032f, Ink);
}

void Trident(Painter& p, Color m, Color) {
    // With y growing downward, the arc from 0 to Pi is the lower half of the circle. Its ends at
    // 0.5 - 0.14 and 0.5 + 0.14 are where the outer prongs stand, so the radius and the prongs' x
    // values change together.
    p.Line(0.5f, 0.40f, 0.5f, 0.78f, 0.03f, m).Arc(0.5f, 0.40f, 0.14f, 0.03f, 0.0f, Pi, m);
    p.Line(0.36f, 0.40f, 0.36f, 0.28f, 0.03f, m).Line(0.64f, 0.40f, 0.64f, 0.28f, 0.03f, m).Line(0.5f, 0.54f, 0.5f, 0.26f, 0.03f, m);
    for (const float x : {0.36f, 0.5f, 0.64f}) p.Polygon({{x - 0.05f, 0.30f}, {x, 0.19f}, {x + 0.05f, 0.30f}}, m);
}

void Gamepad(Painter& p, Color m, Color f) {
    p.Box(0.5f, 0.52f, 0.24f, 0.12f, 0.10f, m);
    p.Line(0.33f, 0.52f, 0.43f, 0.52f, 0.018f, f).Line(0.38f, 0.47f, 0.38f, 0.57f, 0.018f, f);
    p.Circle(0.61f, 0.49f, 0.025f, f).Circle(0.66f, 0.55f, 0.025f, f);
}

// Built from the top bun downward. The box under the ellipse squares off the bun's lower side, and
// the patty follows the cheese so that it covers the middle of the triangle and leaves its corners
// showing.
void Burger(Painter& p, Color, Color) {
    p.Ellipse(0.5f, 0.45f, 0.20f, 0.11f, Hex(0xE0963E)).Box(0.5f, 0.50f, 0.20f, 0.05f, 0.0f, Hex(0xE0963E));
    p.Box(0.5f, 0.56f, 0.21f, 0.03f, 0.02f, Hex(0x5FBF47));
    p.Polygon({{0.28f, 0.57f}, {0.72f, 0.57f}, {0.60f, 0.66f}}, Hex(0xFFD23A));
    p.Box(0.5f, 0.62f, 0.19f, 0.035f, 0.03f, Hex(0x6B3A22)).Box(0.5f, 0.69f, 0.19f, 0.035f, 0.035f, Hex(0xE0963E));
    for (const Vector2 d : {Vector2{0.42f, 0.40f}, Vector2{0.52f, 0.37f}, Vector2{0.60f, 0.42f}}) p.Ellipse(d.x, d.y, 0.015f, 0.01f, White);
}

void SquareHole(Painter& p, Color m, Color) {
    p.Box(0.5f, 0.5f, 0.13f, 0.13f, 0.0f, m);
    for (const Vector2 d : {Vector2{0.5f, 0.27f}, Vector2{0.73f, 0.5f}, Vector2{0.5f, 0.73f}, Vector2{0.27f, 0.5f}}) {
        p.Line(d.x - 0.03f, d.y, d.x + 0.03f, d.y, 0.012f, m).Line(d.x, d.y - 0.03f, d.x, d.y + 0.03f, 0.012f, m);
    }
    // The cut has to be the last call: it takes away everything painted so far, the coin's face
    // included, and leaves a real hole. With half sizes 0.13 and 0.075, a frame 0.055 wide stays
    // around it.
    p.Line(0.63f, 0.30f, 0.70f, 0.40f, 0.008f, m).CutBox(0.5f, 0.5f, 0.075f, 0.075f);
}

void Clock(Painter& p, Color m, Color) {
    p.Ring(0.5f, 0.5f, 0.2f, 0.025f, m);
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * Pi / 6.0f;
        // One mark every 30 degrees, and every third one larger, which falls on the quarters. The
        // hands drawn below point straight up and to the lower right, close to four o'clock.
        p.Circle(0.5f + std::cos(a) * 0.15f, 0.5f + std::sin(a) * 0.15f, i % 3 == 0 ? 0.018f : 0.01f, m);
    }
    p.Line(0.5f, 0.5f, 0.5f, 0.37f, 0.02f, m).Line(0.5f, 0.5f, 0.60f, 0.55f, 0.02f, m).Circle(0.5f, 0.5f, 0.03f, m);
}

void Clover(Painter& p, Color m, Color) {
    p.Line(0.5f, 0.5f, 0.58f, 0.76f, 0.02f, m);
    for (const Vector2 d : {Vector2{0.42f, 0.42f}, Vector2{0.58f, 0.42f}, Vector2{0.42f, 0.58f}, Vector2{0.58f, 0.58f}}) p.Circle(d.x, d.y, 0.09f, m);
}

void Scales(Painter& p, Color m, Color) {
    p.Line(0.5f, 0.28f, 0.5f, 0.72f, 0.022f, m).Box(0.5f, 0.73f, 0.11f, 0.025f, 0.01f, m).Line(0.28f, 0.35f, 0.72f, 0.35f, 0.02f, m);
    for (const float x : {0.31f, 0.69f}) {
        p.Line(x, 0.35f, x - 0.08f, 0.54f, 0.01f, m).Line(x, 0.35f, x + 0.08f, 0.54f, 0.01f, m);
        // The half ring below the beam and the line across its ends form a pan of radius 0.09,
        // centred under the point where its two cords meet.
        p.Arc(x, 0.54f, 0.09f, 0.02f, 0.0f, Pi, m).Line(x - 0.09f, 0.54f, x + 0.09f, 0.54f, 0.02f, m);
    }
    p.Circle(0.5f, 0.28f, 0.03f, m);
}

void Chevrons(Painter& p, Color m, Color) {
    for (int i = 0; i < 3; ++i) {
        const float y = 0.36f + 0.12f * static_cast<float>(i);
        p.Line(0.32f, y + 0.10f, 0.5f, y, 0.035f, m).Line(0.68f, y + 0.10f, 0.5f, y, 0.035f, m);
    }
}

void Stitches(Painter& p, Color m, Color) {
    p.Box(0.27f, 0.5f, 0.035f, 0.06f, 0.01f, Steel).Box(0.73f, 0.5f, 0.035f, 0.06f, 0.01f, Steel);
    p.Line(0.34f, 0.46f, 0.66f, 0.54f, 0.018f, m);
    for (int i = 0; i < 5; ++i) {
        const float x = 0.37f + 0.065f * static_cast<float>(i);
        // The stitches follow the scar, which drops 0.08 over a width of 0.32, a slope of 0.25.
        // The first, at x = 0.37, is centred at 0.4675 and the last, at 0.63, at 0.5325.
        const float y = 0.46f + (x - 0.34f) * 0.25f;
        p.Line(x - 0.01f, y - 0.05f, x + 0.01f, y + 0.05f, 0.013f, m);
    }
    p.Circle(0.42f, 0.36f, 0.03f, m).Circle(0.58f, 0.36f, 0.03f, m).Line(0.42f, 0.64f, 0.58f, 0.64f, 0.018f, m);
}

void Carrot(Painter& p, Color, Color) {
    p.Line(0.5f, 0.36f, 0.42f, 0.24f, 0.025f, Hex(0x3FA34D)).Line(0.5f, 0.36f, 0.5f, 0.22f, 0.025f, Hex(0x3FA34D)).Line(0.5f, 0.36f, 0.58f, 0.24f, 0.025f, Hex(0x3FA34D));
    p.Polygon({{0.40f, 0.36f}, {0.60f, 0.36f}, {0.5f, 0.78f}}, Orange);
    p.Line(0.44f, 0.46f, 0.49f, 0.46f, 0.01f, Shade(Orange, 0.3f)).Line(0.51f, 0.56f, 0.55f, 0.56f, 0.01f, Shade(Orange, 0.3f));
}

void Speed(Painter& p, Color m, Color) {
    p.Polygon({{0.48f, 0.32f}, {0.74f, 0.5f}, {0.48f, 0.68f}, {0.54f, 0.5f}}, m);
    for (int i = 0; i < 3; ++i) {
        const float y = 0.40f + 0.10f * static_cast<float>(i);
        // The middle line starts 0.04 further right than its neighbours, which makes the streaks
        // uneven on the left while their right ends line up.
        p.Line(0.26f + 0.04f * static_cast<float>(i % 2), y, 0.46f, y, 0.02f, m);
    }
}

void CakeSlice(Painter& p, Color, Color) {
    p.Box(0.5f, 0.60f, 0.19f, 0.12f, 0.02f, Hex(0xF2B8D0)).Box(0.5f, 0.58f, 0.19f, 0.02f, 0.0f, Hex(0x8A4B2D));
    p.Box(0.5f, 0.49f, 0.19f, 0.03f, 0.02f, White).Line(0.5f, 0.32f, 0.5f, 0.45f, 0.022f, Hex(0x7FC8F8));
    p.Ellipse(0.5f, 0.27f, 0.028f, 0.045f, Orange).Ellipse(0.5f, 0.28f, 0.012f, 0.02f, Gold);
}

// Indexed by coin level within a version.
constexpr std::array<CoinStyle, CoinNames> CoinStyles{{
    {Hex(0xF6C343), Edge::Plain, BiteMark},       {Hex(0x9CD3FF), Edge::Reeded, EyeTriangle},
    {Hex(0x6BE39B), Edge::Faceted, BinaryDigits}, {Hex(0x5A6BE0), Edge::Scalloped, MoonAndStar},
    {Hex(0xFF7A45), Edge::Reeded, Bolt},          {Hex(0xB0B7C0), Edge::Scalloped, ChainLinks},
    {Hex(0x4FD1C5), Edge::Faceted, Chip},         {Hex(0x9F7AEA), Edge::Plain, LetterG},
    {Hex(0xC6E84A), Edge::Reeded, Trefoil},       {Hex(0x8ED16B), Edge::Plain, Pickle},
    {Hex(0xFFB3C7), Edge::Scalloped, CatFace},    {Hex(0xFF5A5F), Edge::Faceted, Dumbbell},
    {Hex(0xF3E3B5), Edge::Reeded, Baguette},      {Hex(0xB36BFF), Edge::Scalloped, Crown},
    {Hex(0xE0E0F8), Edge::Plain, Spiral},         {Hex(0x3DDC84), Edge::Faceted, Invader},
    {Hex(0x2EC4F0), Edge::Reeded, Circuit},       {Hex(0xC79A5B), Edge::Scalloped, Skull},
    {Hex(0x5C5F73), Edge::Faceted, Shuriken},     {Hex(0xD7A8E8), Edge::Plain, Onion},
    {Hex(0xFF9F43), Edge::Reeded, Pizza},         {Hex(0x2F9E8F), Edge::Scalloped, Die},
    {Hex(0xB8322F), Edge::Faceted, Trident},      {Hex(0x43C6FF), Edge::Plain, Gamepad},
    {Hex(0xFFE08A), Edge::Scalloped, Burger},     {Hex(0xA8865A), Edge::Faceted, SquareHole},
    {Hex(0xE8D27A), Edge::Reeded, Clock},         {Hex(0x7DDB6F), Edge::Scalloped, Clover},
    {Hex(0xC9C3B8), Edge::Plain, Scales},         {Hex(0xFF4FA8), Edge::Faceted, Chevrons},
    {Hex(0x7FAF7A), Edge::Reeded, Stitches},      {Hex(0xB9F27C), Edge::Plain, Carrot},
    {Hex(0x3C7BFF), Edge::Faceted, Speed},        {Hex(0xFFD6E7), Edge::Reeded, CakeSlice},
}};

// Paints the rim out to nearly the picture's border, then covers its inside with the face. The
// edge styles differ in the rim alone, so emblems find the same flat face of radius 0.39 on every
// coin.
void CoinBody(Painter& p, const CoinStyle& style) {
    const Color rim = Shade(style.face, 0.28f);
    switch (style.edge) {
    case Edge::Plain: p.Circle(0.5f, 0.5f, 0.497f, rim); break;
    case Edge::Reeded:
        p.Circle(0.5f, 0.5f, 0.497f, rim);
        // 36 short radial lines, one every 10 degrees, between radius 0.43 and 0.48. That lies
        // outside the face, which would otherwise cover them.
        for (int i = 0; i < 36; ++i) {
            const float a = static_cast<float>(i) * Pi / 18.0f;
            p.Line(0.5f + std::cos(a) * 0.43f, 0.5f + std::sin(a) * 0.43f, 0.5f + std::cos(a) * 0.48f, 0.5f + std::sin(a) * 0.48f, 0.008f, Shade(rim, 0.25f));
        }
        break;
    case Edge::Scalloped:
        p.Circle(0.5f, 0.5f, 0.44f, rim);
        // 16 bumps, one every 22.5 degrees, centred on radius 0.43 and reaching 0.495. The smaller
        // disc beneath them fills the space between the bumps and the face.
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * Pi / 8.0f;
            p.Circle(0.5f + std::cos(a) * 0.43f, 0.5f + std::sin(a) * 0.43f, 0.065f, rim);
        }
        break;
    case Edge::Faceted: p.Polygon(RegularPolygon(0.5f, 0.5f, 0.497f, 10, -Pi / 2.0f), rim); break;
    }
    p.Circle(0.5f, 0.5f, 0.39f, style.face).Ring(0.5f, 0.5f, 0.35f, 0.008f, Shade(style.face, 0.18f));
    // A highlight from 189 to 261 degrees, which is the upper left because y grows downward.
    p.Arc(0.5f, 0.5f, 0.37f, 0.012f, Pi * 1.05f, Pi * 1.45f, Tint(style.face, 0.6f));
}

// The index is the coin's level within its version and must lie between 0 and CoinNames - 1, as
// the table is read without a check. The version changes just the badge: the same index looks
// otherwise alike in every version.
PixelImage PaintCoin(int index, int version, int size) {
    const CoinStyle& style = CoinStyles[static_cast<std::size_t>(index)];
    Painter p(size);
    CoinBody(p, style);
    // The mark is the face darkened by 0.55, so an emblem's main colour follows the table's
    // colour. The face goes along for the openings.
    style.emblem(p, Shade(style.face, 0.55f), style.face);
    // The first coin of the game lost a bite to its name.
    if (index == 0) p.CutCircle(0.93f, 0.18f, 0.14f).CutCircle(0.80f, 0.06f, 0.08f);
    VersionBadge(p, version);
    return p.Take();
}

// ---- miners -----------------------------------------------------------------------------

using Icon = void (*)(Painter&, Color tile);

void Usb(Painter& p, Color) {
    p.Box(0.5f, 0.30f, 0.08f, 0.09f, 0.01f, Steel).Box(0.47f, 0.28f, 0.015f, 0.02f, 0.0f, Ink).Box(0.53f, 0.28f, 0.015f, 0.02f, 0.0f, Ink);
    p.Box(0.5f, 0.56f, 0.13f, 0.20f, 0.04f, White).Circle(0.5f, 0.60f, 0.04f, Red);
}

void Pc(Painter& p, Color t) {
    // The screen is a dark shade of the tile's own colour, which ties the icon to its background.
    p.Box(0.5f, 0.42f, 0.30f, 0.21f, 0.03f, White).Box(0.5f, 0.42f, 0.26f, 0.17f, 0.0f, Shade(t, 0.6f));
    p.Line(0.34f, 0.36f, 0.50f, 0.36f, 0.015f, Green).Line(0.34f, 0.44f, 0.60f, 0.44f, 0.015f, Green).Line(0.34f, 0.52f, 0.44f, 0.52f, 0.015f, Green);
    p.Box(0.5f, 0.69f, 0.04f, 0.06f, 0.0f, White).Box(0.5f, 0.76f, 0.14f, 0.025f, 0.01f, White);
}

void Cloud(Painter& p, Color) {
    p.Circle(0.36f, 0.56f, 0.13f, White).Circle(0.52f, 0.46f, 0.18f, White).Circle(0.67f, 0.57f, 0.12f, White).Box(0.51f, 0.61f, 0.20f, 0.08f, 0.06f, White);
    p.Circle(0.52f, 0.57f, 0.08f, Gold).Circle(0.52f, 0.57f, 0.05f, Shade(Gold, 0.25f));
}

void Gpu(Painter& p, Color) {
    p.Box(0.52f, 0.50f, 0.34f, 0.17f, 0.03f, Hex(0x2B2F3A)).Box(0.17f, 0.50f, 0.02f, 0.22f, 0.0f, Steel).Box(0.50f, 0.70f, 0.18f, 0.03f, 0.0f, Gold);
    for (const float x : {0.38f, 0.66f}) {
        p.Circle(x, 0.50f, 0.12f, Steel).Circle(x, 0.50f, 0.10f, Hex(0x4A5060));
        // Five blades, 72 degrees apart, start at the fan's centre; the red hub is painted after
        // them and covers where they meet.
        for (int b = 0; b < 5; ++b) {
            const float a = static_cast<float>(b) * 2.0f * Pi / 5.0f;
            p.Line(x, 0.50f, x + std::cos(a) * 0.085f, 0.50f + std::sin(a) * 0.085f, 0.018f, Steel);
        }
        p.Circle(x, 0.50f, 0.025f, Red);
    }
}

void Asic(Painter& p, Color) {
    p.Box(0.5f, 0.5f, 0.30f, 0.24f, 0.03f, Steel).Box(0.5f, 0.5f, 0.26f, 0.20f, 0.02f, Hex(0x5C6370));
    for (int i = 0; i < 6; ++i) p.Line(0.30f, 0.36f + 0.05f * static_cast<float>(i), 0.55f, 0.36f + 0.05f * static_cast<float>(i), 0.012f, Ink);
    p.Circle(0.66f, 0.46f, 0.09f, Ink).Ring(0.66f, 0.46f, 0.06f, 0.01f, Steel).Circle(0.62f, 0.64f, 0.02f, Green).Circle(0.69f, 0.64f, 0.02f, Green);
}

void GamingPc(Painter& p, Color) {
    p.Box(0.5f, 0.5f, 0.20f, 0.34f, 0.03f, Hex(0x1C1F2A)).Box(0.45f, 0.5f, 0.12f, 0.28f, 0.02f, Hex(0x2E3446));
    p.Ring(0.45f, 0.34f, 0.07f, 0.018f, Red).Ring(0.45f, 0.52f, 0.07f, 0.018f, Green).Ring(0.45f, 0.70f, 0.07f, 0.018f, Blue);
    p.Line(0.65f, 0.20f, 0.65f, 0.80f, 0.02f, Hex(0xFF4FD8));
}

void Rack(Painter& p, Color) {
    p.Box(0.5f, 0.5f, 0.28f, 0.36f, 0.02f, Hex(0x2B2F3A));
    // The five units stand 0.13 apart and are 0.10 high, which leaves narrow dark gaps of the
    // cabinet between them. The lamps alternate, with green on the first, third and fifth.
    for (int i = 0; i < 5; ++i) {
        const float y = 0.24f + 0.13f * static_cast<float>(i);
        p.Box(0.5f, y, 0.24f, 0.05f, 0.01f, Steel).Circle(0.32f, y, 0.018f, i % 2 == 0 ? Green : Gold).Line(0.42f, y, 0.68f, y, 0.01f, Ink);
    }
}

void SuperComputer(Painter& p, Color) {
    for (int i = 0; i < 3; ++i) {
        const float x = 0.26f + 0.24f * static_cast<float>(i);
        p.Box(x, 0.54f, 0.10f, 0.28f, 0.02f, Hex(0x30364A)).Box(x, 0.30f, 0.10f, 0.04f, 0.02f, Blue);
        // The lamps zigzag down the cabinet: even ones sit on the left in green, odd ones on the
        // right in red, 0.1 apart from 0.44 to 0.74.
        for (int l = 0; l < 4; ++l) p.Circle(x - 0.04f + 0.08f * static_cast<float>(l % 2), 0.44f + 0.1f * static_cast<float>(l), 0.015f, l % 2 == 0 ? Green : Red);
    }
}

void DataCenter(Painter& p, Color) {
    p.Box(0.5f, 0.56f, 0.32f, 0.26f, 0.02f, Hex(0xE8ECF2)).Box(0.5f, 0.28f, 0.34f, 0.04f, 0.01f, Hex(0x8894A8));
    for (int r = 0; r < 3; ++r) {
        // A grid of three rows and four columns of windows, with a single gold one in the second
        // row, third column.
        for (int c = 0; c < 4; ++c) p.Box(0.30f + 0.133f * static_cast<float>(c), 0.42f + 0.12f * static_cast<float>(r), 0.04f, 0.035f, 0.0f, r == 1 && c == 2 ? Gold : Blue);
    }
}

void Satellite(Painter& p, Color) {
    for (const float x : {0.24f, 0.76f}) {
        p.Box(x, 0.5f, 0.15f, 0.08f, 0.01f, Blue).Line(x, 0.42f, x, 0.58f, 0.008f, White).Line(x - 0.15f, 0.5f, x + 0.15f, 0.5f, 0.008f, White);
    }
    p.Box(0.5f, 0.5f, 0.09f, 0.12f, 0.02f, Gold).Arc(0.5f, 0.22f, 0.10f, 0.02f, 0.2f, Pi - 0.2f, White).Line(0.5f, 0.32f, 0.5f, 0.38f, 0.015f, White);
}

void Qubit(Painter& p, Color t) {
    p.Circle(0.5f, 0.5f, 0.30f, White).Circle(0.5f, 0.5f, 0.27f, Shade(t, 0.45f));
    // Both the sphere and its equator are outlines made by a white shape with a slightly smaller
    // one in the dark tile shade on top. The second colour must match the sphere's filling, or the
    // ellipse would show as a band.
    p.Ellipse(0.5f, 0.5f, 0.27f, 0.09f, White).Ellipse(0.5f, 0.5f, 0.25f, 0.07f, Shade(t, 0.45f));
    p.Line(0.5f, 0.5f, 0.64f, 0.30f, 0.02f, Gold).Circle(0.64f, 0.30f, 0.035f, Gold).Circle(0.5f, 0.5f, 0.03f, White);
}

void CoolingTower(Painter& p, Color) {
    // The steam is painted before the tower, so the tower's top edge cuts off the lower part of
    // the puffs.
    p.Circle(0.40f, 0.24f, 0.08f, White).Circle(0.52f, 0.20f, 0.10f, White).Circle(0.62f, 0.26f, 0.07f, White);
    p.Polygon({{0.30f, 0.80f}, {0.36f, 0.50f}, {0.34f, 0.32f}, {0.66f, 0.32f}, {0.64f, 0.50f}, {0.70f, 0.80f}}, Hex(0xD8DCE4));
    p.Circle(0.5f, 0.60f, 0.09f, Gold).Polygon(StarPoints(0.5f, 0.60f, 0.07f, 0.4f, 3), Ink).Circle(0.5f, 0.60f, 0.02f, Gold);
}

void VrHeadset(Painter& p, Color) {
    p.Line(0.16f, 0.46f, 0.84f, 0.46f, 0.03f, Ink).Box(0.5f, 0.5f, 0.28f, 0.15f, 0.09f, White);
    p.Circle(0.39f, 0.52f, 0.08f, Hex(0x3A2E6E)).Circle(0.61f, 0.52f, 0.08f, Hex(0x3A2E6E)).Circle(0.37f, 0.50f, 0.025f, Blue).Circle(0.59f, 0.50f, 0.025f, Blue);
}

void Nanobot(Painter& p, Color) {
    p.Line(0.5f, 0.30f, 0.5f, 0.20f, 0.015f, White).Circle(0.5f, 0.19f, 0.03f, Red);
    p.Box(0.5f, 0.40f, 0.16f, 0.10f, 0.04f, White).Circle(0.44f, 0.40f, 0.03f, Blue).Circle(0.56f, 0.40f, 0.03f, Blue);
    p.Box(0.5f, 0.62f, 0.12f, 0.11f, 0.03f, Steel).Line(0.38f, 0.58f, 0.28f, 0.66f, 0.02f, Steel).Line(0.62f, 0.58f, 0.72f, 0.66f, 0.02f, Steel);
    p.Line(0.44f, 0.72f, 0.42f, 0.82f, 0.02f, Steel).Line(0.56f, 0.72f, 0.58f, 0.82f, 0.02f, Steel);
}

void WindTurbine(Painter& p, Color) {
    p.Circle(0.78f, 0.24f, 0.08f, Gold).Polygon({{0.47f, 0.84f}, {0.49f, 0.38f}, {0.51f, 0.38f}, {0.53f, 0.84f}}, White);
    for (int b = 0; b < 3; ++b) {
        // Three blades 120 degrees apart, the first turned 0.3 radians, about 17 degrees, away
        // from upright. The hub after the loop covers the point where they join.
        const float a = -Pi / 2.0f + static_cast<float>(b) * 2.0f * Pi / 3.0f + 0.3f;
        p.Line(0.5f, 0.38f, 0.5f + std::cos(a) * 0.26f, 0.38f + std::sin(a) * 0.26f, 0.025f, White);
    }
    p.Circle(0.5f, 0.38f, 0.035f, Steel);
}

void Flask(Painter& p, Color) {
    p.Box(0.5f, 0.30f, 0.06f, 0.10f, 0.0f, White).Polygon({{0.44f, 0.38f}, {0.56f, 0.38f}, {0.72f, 0.78f}, {0.28f, 0.78f}}, White);
    p.Polygon({{0.36f, 0.58f}, {0.64f, 0.58f}, {0.69f, 0.74f}, {0.31f, 0.74f}}, Hex(0xB24CFF));
    p.Circle(0.46f, 0.66f, 0.02f, White).Circle(0.56f, 0.62f, 0.015f, White).Circle(0.58f, 0.18f, 0.03f, Hex(0xB24CFF));
}

void Alien(Painter& p, Color) {
    p.Ellipse(0.5f, 0.48f, 0.22f, 0.28f, Hex(0x8BE36B)).Polygon({{0.36f, 0.58f}, {0.64f, 0.58f}, {0.5f, 0.80f}}, Hex(0x8BE36B));
    p.Polygon({{0.32f, 0.44f}, {0.46f, 0.50f}, {0.44f, 0.58f}, {0.34f, 0.52f}}, Ink).Polygon({{0.68f, 0.44f}, {0.54f, 0.50f}, {0.56f, 0.58f}, {0.66f, 0.52f}}, Ink);
    p.Line(0.46f, 0.68f, 0.54f, 0.68f, 0.01f, Ink);
}

void Crystals(Painter& p, Color) {
    const Color glow = Hex(0x7CFF6B);
    p.Polygon({{0.50f, 0.14f}, {0.60f, 0.40f}, {0.56f, 0.80f}, {0.44f, 0.80f}, {0.40f, 0.40f}}, glow);
    p.Polygon({{0.26f, 0.36f}, {0.42f, 0.56f}, {0.42f, 0.80f}, {0.30f, 0.80f}}, Shade(glow, 0.25f));
    p.Polygon({{0.76f, 0.40f}, {0.70f, 0.80f}, {0.58f, 0.80f}, {0.60f, 0.58f}}, Shade(glow, 0.35f));
    p.Line(0.5f, 0.18f, 0.5f, 0.78f, 0.01f, Tint(glow, 0.6f));
}

void Pickaxe(Painter& p, Color) {
    p.Line(0.54f, 0.34f, 0.30f, 0.82f, 0.035f, Hex(0xB07A45));
    // The head is part of a large circle of radius 0.36 about (0.5, 0.66), so its highest point is
    // at 0.30, just above the handle's upper end at 0.34. The small disc covers the joint.
    p.Arc(0.5f, 0.66f, 0.36f, 0.045f, -2.35f, -0.75f, Steel).Circle(0.54f, 0.31f, 0.05f, Hex(0x7A8494));
}

void Neural(Painter& p, Color) {
    const std::array<Vector2, 3> a{{{0.24f, 0.30f}, {0.24f, 0.50f}, {0.24f, 0.70f}}};
    const std::array<Vector2, 4> b{{{0.5f, 0.22f}, {0.5f, 0.41f}, {0.5f, 0.59f}, {0.5f, 0.78f}}};
    const std::array<Vector2, 2> c{{{0.76f, 0.40f}, {0.76f, 0.60f}}};
    // Every node is joined to every node of the next layer, 3 * 4 + 4 * 2 = 20 lines. They are
    // painted before the nodes so that the discs hide the line ends.
    for (const Vector2 u : a) for (const Vector2 v : b) p.Line(u.x, u.y, v.x, v.y, 0.008f, Tint(Blue, 0.5f));
    for (const Vector2 u : b) for (const Vector2 v : c) p.Line(u.x, u.y, v.x, v.y, 0.008f, Tint(Blue, 0.5f));
    for (const Vector2 u : a) p.Circle(u.x, u.y, 0.05f, White);
    for (const Vector2 u : b) p.Circle(u.x, u.y, 0.05f, Gold);
    for (const Vector2 u : c) p.Circle(u.x, u.y, 0.05f, Hex(0xFF6FB5));
}

void StormBolt(Painter& p, Color) {
    p.Circle(0.36f, 0.34f, 0.12f, Steel).Circle(0.54f, 0.28f, 0.15f, Steel).Circle(0.68f, 0.36f, 0.10f, Steel).Box(0.52f, 0.40f, 0.20f, 0.06f, 0.05f, Steel);
    p.Polygon({{0.52f, 0.44f}, {0.38f, 0.66f}, {0.50f, 0.66f}, {0.42f, 0.88f}, {0.66f, 0.58f}, {0.54f, 0.58f}, {0.62f, 0.44f}}, Gold);
}

void Pyramid(Painter& p, Color) {
    p.Circle(0.74f, 0.26f, 0.08f, Gold).Polygon({{0.14f, 0.78f}, {0.5f, 0.26f}, {0.86f, 0.78f}}, Hex(0xE8C27A));
    // The right part is painted again in a darker colour, which gives the flat triangle a shaded
    // side.
    p.Polygon({{0.5f, 0.26f}, {0.86f, 0.78f}, {0.56f, 0.78f}}, Hex(0xC49A55));
    for (int i = 1; i < 4; ++i) {
        const float y = 0.26f + 0.13f * static_cast<float>(i);
        // The sides spread 0.36 over a height of 0.52, about 0.69 per unit, so each course ends at
        // the slopes. The third, at y = 0.65, reaches about 0.27 to either side.
        const float hw = (y - 0.26f) * 0.69f;
        p.Line(0.5f - hw, y, 0.5f + hw, y, 0.007f, Hex(0x9A7440));
    }
}

void SwordShield(Painter& p, Color) {
    p.Line(0.26f, 0.80f, 0.70f, 0.22f, 0.025f, Steel).Line(0.30f, 0.62f, 0.44f, 0.74f, 0.025f, Gold).Line(0.26f, 0.80f, 0.32f, 0.72f, 0.03f, Brown);
    p.Polygon({{0.48f, 0.38f}, {0.80f, 0.38f}, {0.80f, 0.58f}, {0.64f, 0.80f}, {0.48f, 0.58f}}, Hex(0x3B5BDB));
    p.Line(0.64f, 0.40f, 0.64f, 0.76f, 0.02f, Gold).Line(0.50f, 0.52f, 0.78f, 0.52f, 0.02f, Gold);
}

void Helix(Painter& p, Color) {
    for (int i = 0; i <= 12; ++i) {
        const float y = 0.16f + 0.056f * static_cast<float>(i);
        const float phase = static_cast<float>(i) * 0.55f;
        // The two strands mirror each other about the middle. Twelve steps of 0.55 radians make
        // 6.6, slightly more than one full turn, so the strands cross several times on the way
        // down. A rung joins them on every second step, painted before the dots that cover its
        // ends.
        const float x1 = 0.5f + std::sin(phase) * 0.2f, x2 = 0.5f - std::sin(phase) * 0.2f;
        if (i % 2 == 0) p.Line(x1, y, x2, y, 0.01f, Tint(Steel, 0.4f));
        p.Circle(x1, y, 0.03f, Hex(0xFF6FB5)).Circle(x2, y, 0.03f, Hex(0x6FD8FF));
    }
}

void WizardHat(Painter& p, Color) {
    p.Polygon({{0.5f, 0.14f}, {0.70f, 0.66f}, {0.30f, 0.66f}}, Hex(0x5B3FD6)).Ellipse(0.5f, 0.70f, 0.32f, 0.07f, Hex(0x5B3FD6));
    p.Box(0.5f, 0.63f, 0.19f, 0.03f, 0.0f, Gold).Polygon(StarPoints(0.48f, 0.44f, 0.06f, 0.45f, 5), Gold).Circle(0.58f, 0.30f, 0.02f, Gold);
}

void EarthCore(Painter& p, Color) {
    p.Circle(0.5f, 0.52f, 0.32f, Hex(0x3E8EDE)).Circle(0.5f, 0.52f, 0.24f, Hex(0x8A5A32)).Circle(0.5f, 0.52f, 0.16f, Orange).Circle(0.5f, 0.52f, 0.08f, Gold);
    p.Ellipse(0.38f, 0.30f, 0.08f, 0.035f, Green).Line(0.5f, 0.10f, 0.5f, 0.44f, 0.025f, Steel).Polygon({{0.46f, 0.42f}, {0.54f, 0.42f}, {0.5f, 0.50f}}, Steel);
}

void MoonBase(Painter& p, Color) {
    p.Circle(0.80f, 0.22f, 0.06f, Hex(0x6FA8FF)).Box(0.5f, 0.78f, 0.40f, 0.12f, 0.0f, Hex(0xB8B8C4));
    p.Ellipse(0.26f, 0.80f, 0.06f, 0.02f, Hex(0x8C8C99)).Ellipse(0.74f, 0.84f, 0.05f, 0.018f, Hex(0x8C8C99));
    // The dome is a full disc; a box in the ground's colour covers most of its lower half, so it
    // seems to stand on the surface. The box must keep the ground's colour to stay invisible.
    p.Circle(0.48f, 0.66f, 0.18f, White).Box(0.48f, 0.74f, 0.20f, 0.08f, 0.0f, Hex(0xB8B8C4)).Circle(0.48f, 0.58f, 0.05f, Blue);
    p.Line(0.70f, 0.66f, 0.70f, 0.36f, 0.012f, White).Arc(0.70f, 0.34f, 0.06f, 0.012f, Pi * 0.1f, Pi * 0.9f, White);
}

void Amber(Painter& p, Color) {
    p.Circle(0.5f, 0.58f, 0.25f, Hex(0xF5A623)).Polygon({{0.30f, 0.46f}, {0.5f, 0.16f}, {0.70f, 0.46f}}, Hex(0xF5A623));
    p.Ellipse(0.44f, 0.50f, 0.05f, 0.08f, Tint(Hex(0xF5A623), 0.4f));
    p.Line(0.46f, 0.56f, 0.56f, 0.66f, 0.02f, Hex(0x5A3410)).Ellipse(0.47f, 0.60f, 0.06f, 0.025f, Hex(0xB07A30)).Ellipse(0.56f, 0.56f, 0.025f, 0.06f, Hex(0xB07A30));
}

void Pentagram(Painter& p, Color) {
    p.Ring(0.5f, 0.5f, 0.30f, 0.022f, Red);
    const auto pts = RegularPolygon(0.5f, 0.5f, 0.30f, 5, -Pi / 2.0f);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Each corner is joined to the next but one, and the remainder wraps past the end: 0 to 2,
        // 1 to 3, 2 to 4, 3 to 0 and 4 to 1. These five lines form the star inside the ring.
        const Vector2 a = pts[i], b = pts[(i + 2) % pts.size()];
        p.Line(a.x, a.y, b.x, b.y, 0.018f, Red);
    }
    for (const Vector2 c : pts) p.Ellipse(c.x, c.y - 0.04f, 0.015f, 0.025f, Gold);
}

void RedEye(Painter& p, Color) {
    p.Circle(0.5f, 0.5f, 0.34f, Hex(0x3A3D46)).Ring(0.5f, 0.5f, 0.26f, 0.03f, Steel).Circle(0.5f, 0.5f, 0.20f, Hex(0x7A0A0A));
    p.Circle(0.5f, 0.5f, 0.13f, Red).Circle(0.5f, 0.5f, 0.05f, Gold).Circle(0.43f, 0.42f, 0.03f, White);
}

void CodeRain(Painter& p, Color) {
    p.Box(0.5f, 0.5f, 0.36f, 0.36f, 0.04f, Hex(0x061A0C));
    constexpr std::array<float, 6> Lengths{0.40f, 0.62f, 0.30f, 0.54f, 0.70f, 0.44f};
    for (std::size_t i = 0; i < Lengths.size(); ++i) {
        const float x = 0.24f + 0.105f * static_cast<float>(i);
        const float top = 0.18f + static_cast<float>(i % 3) * 0.06f;
        // Cells are placed every 0.07 from a start that differs between neighbouring columns, and
        // none begins at or below 0.84, so the column stays on the panel.
        for (float y = top; y < top + Lengths[i] && y < 0.84f; y += 0.07f) p.Box(x, y, 0.02f, 0.025f, 0.0f, Hex(0x2BD45A));
        // The bright cell marks the column's end, held at 0.82 at the lowest. The fifth column
        // starts at 0.24 with length 0.70, which would end at 0.94 and is therefore held.
        p.Box(x, std::min(top + Lengths[i], 0.82f), 0.02f, 0.025f, 0.0f, Hex(0xC8FFD4));
    }
}

void DeathStar(Painter& p, Color) {
    p.Circle(0.5f, 0.5f, 0.34f, Hex(0x9AA3AF)).Line(0.17f, 0.52f, 0.83f, 0.52f, 0.012f, Hex(0x5C6470));
    p.Circle(0.62f, 0.36f, 0.09f, Hex(0x6C7480)).Circle(0.62f, 0.36f, 0.03f, Hex(0x3C4450));
    for (int i = 0; i < 4; ++i) p.Box(0.30f + 0.12f * static_cast<float>(i), 0.66f, 0.03f, 0.012f, 0.0f, Hex(0x6C7480));
}

void DysonSun(Painter& p, Color) {
    p.Circle(0.5f, 0.5f, 0.18f, Gold).Circle(0.5f, 0.5f, 0.12f, Hex(0xFFF0A0));
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * Pi / 6.0f;
        // Twelve panels at radius 0.30, one every 30 degrees. The boxes are not turned with the
        // angle; they all stay upright.
        p.Box(0.5f + std::cos(a) * 0.30f, 0.5f + std::sin(a) * 0.30f, 0.04f, 0.04f, 0.005f, Blue);
    }
}

void Portals(Painter& p, Color) {
    p.Ellipse(0.30f, 0.5f, 0.13f, 0.30f, Hex(0x2F8CFF)).Ellipse(0.30f, 0.5f, 0.08f, 0.24f, Hex(0x0A1A3A));
    p.Ellipse(0.70f, 0.5f, 0.13f, 0.30f, Orange).Ellipse(0.70f, 0.5f, 0.08f, 0.24f, Hex(0x3A1A0A));
    p.Circle(0.5f, 0.5f, 0.05f, Gold);
}

void Gauntlet(Painter& p, Color) {
    const Color g = Hex(0xE0B030);
    p.Box(0.5f, 0.74f, 0.14f, 0.10f, 0.02f, g).Box(0.5f, 0.54f, 0.20f, 0.14f, 0.05f, g);
    for (int i = 0; i < 4; ++i) p.Box(0.36f + 0.093f * static_cast<float>(i), 0.34f, 0.04f, 0.10f, 0.04f, g);
    p.Line(0.28f, 0.56f, 0.20f, 0.44f, 0.045f, g);
    const std::array<Color, 6> gems{Red, Orange, Gold, Green, Blue, Hex(0xB24CFF)};
    // The first four gems use the fingers' spacing and so sit at the base of each finger. The
    // fifth goes on the back of the hand and the sixth on the thumb; shortening the list would
    // break those two fixed reads.
    for (std::size_t i = 0; i < 4; ++i) p.Circle(0.36f + 0.093f * static_cast<float>(i), 0.44f, 0.025f, gems[i]);
    p.Circle(0.5f, 0.58f, 0.04f, gems[4]).Circle(0.21f, 0.46f, 0.025f, gems[5]);
}

void Rocket(Painter& p, Color) {
    p.Polygon({{0.42f, 0.72f}, {0.30f, 0.84f}, {0.36f, 0.62f}}, Red).Polygon({{0.58f, 0.72f}, {0.70f, 0.84f}, {0.64f, 0.62f}}, Red);
    p.Polygon({{0.5f, 0.12f}, {0.62f, 0.34f}, {0.62f, 0.74f}, {0.38f, 0.74f}, {0.38f, 0.34f}}, White);
    p.Circle(0.5f, 0.42f, 0.06f, Blue).Ring(0.5f, 0.42f, 0.06f, 0.012f, Steel);
    p.Ellipse(0.5f, 0.82f, 0.06f, 0.08f, Orange).Ellipse(0.5f, 0.80f, 0.03f, 0.05f, Gold);
}

void Hourglass(Painter& p, Color) {
    p.Box(0.5f, 0.18f, 0.24f, 0.03f, 0.01f, Brown).Box(0.5f, 0.82f, 0.24f, 0.03f, 0.01f, Brown);
    // One outline draws both bulbs: its waist runs from 0.48 to 0.52, leaving a narrow neck for
    // the thread of sand painted last.
    p.Polygon({{0.32f, 0.22f}, {0.68f, 0.22f}, {0.52f, 0.5f}, {0.68f, 0.78f}, {0.32f, 0.78f}, {0.48f, 0.5f}}, Tint(Blue, 0.7f));
    p.Polygon({{0.40f, 0.34f}, {0.60f, 0.34f}, {0.5f, 0.48f}}, Gold).Polygon({{0.5f, 0.62f}, {0.64f, 0.76f}, {0.36f, 0.76f}}, Gold).Line(0.5f, 0.48f, 0.5f, 0.70f, 0.008f, Gold);
}

void Monk(Painter& p, Color) {
    p.Ring(0.5f, 0.26f, 0.13f, 0.015f, Gold).Circle(0.5f, 0.28f, 0.08f, Hex(0xF0C8A0));
    p.Polygon({{0.5f, 0.36f}, {0.70f, 0.70f}, {0.30f, 0.70f}}, Orange).Ellipse(0.5f, 0.74f, 0.28f, 0.08f, Shade(Orange, 0.2f));
    p.Circle(0.5f, 0.62f, 0.04f, Hex(0xF0C8A0));
}

void Phone(Painter& p, Color) {
    p.Box(0.5f, 0.5f, 0.18f, 0.32f, 0.05f, Ink).Box(0.5f, 0.47f, 0.15f, 0.24f, 0.01f, Hex(0x7FD6FF));
    p.Circle(0.5f, 0.47f, 0.08f, Gold).Circle(0.5f, 0.47f, 0.05f, Shade(Gold, 0.25f)).Circle(0.5f, 0.76f, 0.025f, Steel);
    // Two quarter rings of radius 0.06 and 0.12 about the same point, opening to the upper right.
    for (int i = 0; i < 2; ++i) p.Arc(0.70f, 0.30f, 0.06f + 0.06f * static_cast<float>(i), 0.015f, -Pi / 2.0f, 0.0f, White);
}

void Meteor(Painter& p, Color) {
    for (int i = 0; i < 3; ++i) {
        const float o = 0.08f * static_cast<float>(i - 1);
        p.Line(0.56f + o, 0.44f - o, 0.86f + o, 0.14f - o, 0.03f - 0.006f * static_cast<float>(std::abs(i - 1)), i == 1 ? Gold : Orange);
    }
    // The rock follows the trail, so it covers the trail's near end; the craters come last.
    p.Circle(0.42f, 0.58f, 0.22f, Hex(0x8A6A55)).Circle(0.36f, 0.54f, 0.05f, Hex(0x6A4A35)).Circle(0.48f, 0.68f, 0.04f, Hex(0x6A4A35)).Circle(0.50f, 0.50f, 0.03f, Hex(0x6A4A35));
}

void Briefcase(Painter& p, Color) {
    p.Arc(0.5f, 0.36f, 0.09f, 0.025f, Pi, 2.0f * Pi, Hex(0x4A2A14)).Box(0.5f, 0.58f, 0.30f, 0.22f, 0.04f, Hex(0x7A4A24));
    p.Line(0.20f, 0.54f, 0.80f, 0.54f, 0.015f, Hex(0x4A2A14)).Box(0.5f, 0.54f, 0.05f, 0.04f, 0.01f, Gold);
}

void Doggy(Painter& p, Color) {
    const Color fur = Hex(0xD9A066);
    p.Ellipse(0.28f, 0.48f, 0.08f, 0.18f, Hex(0x8A5A32)).Ellipse(0.72f, 0.48f, 0.08f, 0.18f, Hex(0x8A5A32));
    p.Circle(0.5f, 0.48f, 0.22f, fur).Ellipse(0.5f, 0.62f, 0.12f, 0.09f, Hex(0xF3DDC0));
    p.Circle(0.42f, 0.44f, 0.03f, Ink).Circle(0.58f, 0.44f, 0.03f, Ink).Ellipse(0.5f, 0.57f, 0.045f, 0.03f, Ink).Ellipse(0.5f, 0.70f, 0.03f, 0.035f, Red);
}

// Indexed by icon id; each with its own tile colour.
struct MinerStyle {
    Color tile;
    // Receives the tile colour so that a drawing can shade from it. Pc and Qubit use it; the other
    // icons paint in colours of their own.
    Icon icon;
};

constexpr std::array<MinerStyle, MinerIcons> MinerStyles{{
    {Hex(0x4C6EF5), Usb},           {Hex(0x748FFC), Pc},         {Hex(0x4DABF7), Cloud},       {Hex(0x37B24D), Gpu},
    {Hex(0x868E96), Asic},          {Hex(0x7048E8), GamingPc},   {Hex(0x1098AD), Rack},        {Hex(0x3B5BDB), SuperComputer},
    {Hex(0x5C7CFA), DataCenter},    {Hex(0x1C2A5A), Satellite},  {Hex(0x9C36B5), Qubit},       {Hex(0x5F8F3A), CoolingTower},
    {Hex(0xE64980), VrHeadset},     {Hex(0x15AABF), Nanobot},    {Hex(0x74C0FC), WindTurbine}, {Hex(0x2B8A3E), Flask},
    {Hex(0x2C1E5A), Alien},         {Hex(0x343A40), Crystals},   {Hex(0x8D6E63), Pickaxe},     {Hex(0x364FC7), Neural},
    {Hex(0x495057), StormBolt},     {Hex(0x4DA3E0), Pyramid},    {Hex(0xC92A2A), SwordShield}, {Hex(0x0B7285), Helix},
    {Hex(0xAE3EC9), WizardHat},     {Hex(0x101830), EarthCore},  {Hex(0x14163A), MoonBase},    {Hex(0x5C940D), Amber},
    {Hex(0x2A0E0E), Pentagram},     {Hex(0xCED4DA), RedEye},     {Hex(0x0B3D1A), CodeRain},    {Hex(0x0A0E2A), DeathStar},
    {Hex(0x1A1240), DysonSun},      {Hex(0x4A4E69), Portals},    {Hex(0x6741D9), Gauntlet},    {Hex(0x1864AB), Rocket},
    {Hex(0x5F3DC4), Hourglass},     {Hex(0x1F7A8C), Monk},       {Hex(0xF783AC), Phone},       {Hex(0x212A4A), Meteor},
    {Hex(0x40C057), Briefcase},     {Hex(0xFFA94D), Doggy},
}};

// The icon id must lie between 0 and MinerIcons - 1, since the table is read without a check. The
// version adds just the badge, so it does not alter the drawing itself.
PixelImage PaintMiner(int icon, int version, int size) {
    const MinerStyle& style = MinerStyles[static_cast<std::size_t>(icon)];
    Painter p(size);
    // The coloured box sits slightly higher than the dark one beneath: at the top 0.02 of the dark
    // box shows and at the bottom 0.06, which gives the tile a raised look. The icon is painted
    // after the lighter band, so it stays on top of it.
    p.Box(0.5f, 0.5f, 0.49f, 0.49f, 0.14f, Shade(style.tile, 0.3f)).Box(0.5f, 0.48f, 0.46f, 0.45f, 0.12f, style.tile);
    p.Box(0.5f, 0.20f, 0.40f, 0.12f, 0.10f, Tint(style.tile, 0.12f));
    style.icon(p, style.tile);
    VersionBadge(p, version);
    return p.Take();
}

// ---- effects and buttons ------------------------------------------------------------------

using FlameLayers = std::array<std::pair<Color, float>, 3>;  // colour and reach, outermost first

// Tongues of fire all round, so the burning ring frames the coin drawn on top of it.
PixelImage PaintFireRing(int size, const FlameLayers& layers = {{{Hex(0xE8361C), 1.0f}, {Orange, 0.78f}, {Gold, 0.55f}}}) {
    Painter p(size);
    constexpr int Tongues = 14;
    // Five lengths repeat over the fourteen tongues, so no two neighbours are equally long, not
    // even the last and the first.
    constexpr std::array<float, 5> Lengths{0.50f, 0.41f, 0.47f, 0.38f, 0.45f};
    // Later layers cover earlier ones, so the list has to run from the longest reach to the
    // shortest; reversed, the outer colour would hide the others.
    for (const auto& [color, reach] : layers) {
        p.Circle(0.5f, 0.5f, 0.30f, color);
        for (int i = 0; i < Tongues; ++i) {
            const float a = static_cast<float>(i) * 2.0f * Pi / Tongues;
            // The reach scales just the part beyond the disc's radius of 0.30. A tongue of 0.50 at
            // reach 0.55 becomes 0.30 + 0.20 * 0.55 = 0.41, so even the innermost layer sticks out
            // of the disc.
            const float length = 0.30f + (Lengths[static_cast<std::size_t>(i) % Lengths.size()] - 0.30f) * reach;
            // Half the tongue's width as an angle in radians. It shrinks more slowly than the
            // length: reach 0.55 still keeps 0.775 of the full 0.22.
            const float side = 0.22f * (0.5f + 0.5f * reach);
            // A tongue leans and bulges a little, as flames licking round a turning coin would.
            const float tip = a + 0.28f;
            auto at = [](float angle, float r) { return Vector2{0.5f + std::cos(angle) * r, 0.5f + std::sin(angle) * r}; };
            const float mid = 0.30f + (length - 0.30f) * 0.45f;
            // The foot lies at 0.27, inside the disc of radius 0.30 in the same colour, so no gap
            // opens between tongue and ring. The middle corners and the tip are turned further
            // than the foot, which bends the flame.
            p.Polygon({at(a - side, 0.27f), at(a - side * 0.8f + 0.08f, mid), at(tip, length), at(a + side * 1.1f + 0.04f, mid),
                       at(a + side, 0.27f)},
                      color);
        }
    }
    return p.Take();
}

// A miner's unlock: a bright rim and sparkles round the icon, clear in the middle so the new
// icon shows through, and no larger than the icon's own corner of the row.
PixelImage PaintUnlockFlash(int size) {
    Painter p(size);
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i) / 5.0f;
        // Six rings on the same circle form a soft glow: from width 0.09 at alpha 0.10 down to
        // width 0.02 at alpha 0.22. The narrow ones overlap the wide ones, so the light builds up
        // towards the circle's line.
        p.Ring(0.5f, 0.5f, 0.40f, 0.02f + 0.07f * (1.0f - t), Tint(Gold, 0.5f).WithAlpha(0.10f + 0.12f * t));
    }
    p.Ring(0.5f, 0.5f, 0.40f, 0.018f, Tint(Gold, 0.7f));
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * Pi / 4.0f + Pi / 8.0f;
        // The eight sparkles alternate between a larger one on the rim and a smaller one further
        // out. The outer ones reach 0.44 + 0.04 = 0.48 and so stay inside the picture.
        const float r = i % 2 == 0 ? 0.40f : 0.44f;
        p.Polygon(StarPoints(0.5f + std::cos(a) * r, 0.5f + std::sin(a) * r, i % 2 == 0 ? 0.055f : 0.04f, 0.3f, 4), White);
    }
    return p.Take();
}

// The tap-value boost's offer: the coin's flames in the colour of the boost's level, so each
// level's popup burns its own colour round the coin drawn over it.
PixelImage PaintTapBoostFlames(int level, int size) {
    const Color outer = ColorHelper::GetColorForLevel(level, true);
    // Uses the same three reaches as the default flames and derives each colour from the level's:
    // darker outside, lighter inside.
    return PaintFireRing(size, {{{Shade(outer, 0.25f), 1.0f}, {outer, 0.78f}, {Tint(outer, 0.55f), 0.55f}}});
}

PixelImage PaintGear(int size) {
    Painter p(size);
    constexpr int Teeth = 8;
    for (int i = 0; i < Teeth; ++i) {
        const float a = static_cast<float>(i) * 2.0f * Pi / Teeth;
        const float c = std::cos(a), s = std::sin(a), w = 0.075f;
        // (c, s) points outward along the tooth and (-s, c) across it, so the four corners turn
        // with the angle. The first tooth runs from x = 0.80 to 0.97 and narrows from half width
        // 0.075 to 0.06.
        p.Polygon({{0.5f + c * 0.30f - s * w, 0.5f + s * 0.30f + c * w},
                   {0.5f + c * 0.47f - s * w * 0.8f, 0.5f + s * 0.47f + c * w * 0.8f},
                   {0.5f + c * 0.47f + s * w * 0.8f, 0.5f + s * 0.47f - c * w * 0.8f},
                   {0.5f + c * 0.30f + s * w, 0.5f + s * 0.30f - c * w}},
                  White);
    }
    // The disc of radius 0.36 covers the teeth's roots at 0.30 and joins them into one wheel. The
    // hole is cut after that, or the disc would fill it again.
    p.Circle(0.5f, 0.5f, 0.36f, White).CutCircle(0.5f, 0.5f, 0.15f);
    return p.Take();
}

}  // namespace

// Both the registration and a lookup need this exact text: version 2, index 5 gives "coin_2_5", or
// "coin_small_2_5" for the small picture. The separators keep version 1 with index 12 apart from
// version 11 with index 2.
std::string CoinId(int version, int index, bool small) {
    return std::string(small ? "coin_small_" : "coin_") + std::to_string(version) + "_" + std::to_string(index);
}

std::string TapBoostFlamesId(int level) { return "tap_boost_flames_" + std::to_string(level); }

std::string MinerId(int version, int icon) { return "miner_" + std::to_string(version) + "_" + std::to_string(icon); }

// Hands the library one painting function per id, after the registrations of the other sprite
// groups. A larger count of coins, miners, versions or boost levels is picked up by the loops, but
// new coins and miners also need their table entries, because the painters index the tables with
// these numbers.
void RegisterGameSprites(engine::ui::SpriteLibrary& library) {
    RegisterRewardSprites(library);
    RegisterPrizeSprites(library);
    RegisterAccountSprites(library);
    RegisterStreetSprites(library);
    RegisterVehicleSprites(library);
    shop::sprites::RegisterShopSprites(library);
    RegisterCasinoSprites(library);
    RegisterAvatarSprites(library);
    library.Register(FireRingId, [] { return PaintFireRing(512); });
    library.Register(GearId, [] { return PaintGear(128); });
    library.Register(UnlockFlashId, [] { return PaintUnlockFlash(256); });
    for (int level = 0; level < TapBoostLevels; ++level) {
        // The level is captured by value, so each function keeps its own number after the loop has
        // moved on; a reference would be left dangling.
        library.Register(TapBoostFlamesId(level), [=] { return PaintTapBoostFlames(level, 256); });
    }
    // Versions count from 1, which matches the badge rule that leaves the first version unmarked,
    // while coin and miner indexes count from 0.
    for (int version = 1; version <= Versions; ++version) {
        for (int index = 0; index < CoinNames; ++index) {
            library.Register(CoinId(version, index, false), [=] { return PaintCoin(index, version, 256); });
            // The small coin is painted afresh at 64 pixels under its own id and not scaled down
            // from the 256 pixel picture.
            library.Register(CoinId(version, index, true), [=] { return PaintCoin(index, version, 64); });
        }
        for (int icon = 0; icon < MinerIcons; ++icon) {
            library.Register(MinerId(version, icon), [=] { return PaintMiner(icon, version, 128); });
        }
    }
    RegisterAddonSprites(library);
}

}  // namespace ui::sprites
