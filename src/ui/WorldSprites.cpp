/*
 * Draws the world's backdrops and items in code, as layered flat shapes on a square canvas whose
 * coordinates run from 0 to 1 with y growing downward. RegisterWorldSprites hands the library a
 * callback per picture; it makes a Painter, runs PaintGround or a drawing function from the Items
 * table, and returns the image with Take. Shapes go on back to front, so the order of calls inside
 * a function is part of the picture. Scattered details come from fixed formulas and seeds, so a
 * picture comes out the same each time.
 */
#include "ui/WorldSprites.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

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
// The drawing code works in fractions of the canvas, so these sizes change the resolution and not
// the layout. Backdrops get twice the edge length of items.
constexpr int GroundSize = 512;
constexpr int ItemSize = 256;

using paint::Hex;
using paint::Shade;
Color Fade(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

constexpr Color White = Hex(0xFFFFFF);
constexpr Color Ink = Hex(0x22202E);
constexpr Color Glass = Hex(0x9FD8F5);
constexpr Color Tyre = Hex(0x2B2B33);
constexpr Color Leaf = Hex(0x3E9E4A);
constexpr Color Trunk = Hex(0x7A4E2A);

// ---- backdrops ------------------------------------------------------------------------------

// The screen's background colour above the world: the sky starts from it, so the backdrop melts
// into the screen instead of ending at a hard edge.
constexpr Color ScreenBackground = Hex(0x1B1F38);

// Sky from the top colour to the horizon colour in opaque bands (overlapping soft edges of
// translucent bands would show as stripes); the ground fills below the horizon.
void SkyAndGround(Painter& p, Color top, Color horizon, Color ground, float horizonY) {
    // With 48 bands and a Blend of 0.2, bands 0 to 9 turn from the screen's colour to the top
    // colour (band 9 has t = 9.5 / 48 = 0.198) and the other 38 run from the top colour to the
    // horizon.
    constexpr int Bands = 48;
    constexpr float Blend = 0.2f;  // share of the sky that turns from the screen's colour
    const float h = horizonY / Bands;
    for (int i = 0; i < Bands; ++i) {
        // Sampled at the middle of the band, so t never quite reaches 0 or 1: it runs from 0.010
        // to 0.990.
        const float t = (static_cast<float>(i) + 0.5f) / Bands;
        const Color c = t < Blend ? Color::Lerp(ScreenBackground, top, t / Blend) : Color::Lerp(top, horizon, (t - Blend) / (1.0f - Blend));
        // The extra 0.003 of half height makes neighbouring bands overlap, so rounding to pixels
        // cannot leave a gap between them. The colours are opaque, so the overlap itself does not
        // show.
        p.Box(0.5f, h * (static_cast<float>(i) + 0.5f), 0.5f, h * 0.5f + 0.003f, 0.0f, c);
    }
    // Painted after the sky, to cover the 0.003 by which the last band reaches below the horizon.
    // For a horizon of 0.58 the box is centred at 0.79 with half height 0.21, which fills 0.58 to
    // 1.
    p.Box(0.5f, (horizonY + 1.0f) * 0.5f, 0.5f, (1.0f - horizonY) * 0.5f, 0.0f, ground);
}

// The centre lies one vertical radius below the crest, so top is exactly where the hill peaks: top
// 0.52 with halfWidth 0.45 gives a centre at 0.925 and a radius of 0.405. It has to follow
// SkyAndGround, whose ground box would otherwise paint over it.
void Hill(Painter& p, float cx, float top, float halfWidth, Color color) {
    p.Ellipse(cx, top + halfWidth * 0.9f, halfWidth, halfWidth * 0.9f, color);
}

// Scatters stars from the index and seed alone, so the same arguments give the same sky. The
// radius cycles through 0.002, 0.004 and 0.006. Callers pass a maxY a little above their horizon,
// such as 0.7 for a horizon at 0.74, to keep stars off the ground.
void Stars(Painter& p, int count, float maxY, float seed) {
    for (int i = 0; i < count; ++i) {
        // A sine times a large factor leaves a fraction that looks random. fmod keeps the sign of
        // its input, so the result lies between -1 and 1, and std::abs below folds it into the
        // canvas.
        const float x = std::fmod(std::sin(static_cast<float>(i) * 12.9898f + seed) * 43758.5453f, 1.0f);
        const float y = std::fmod(std::sin(static_cast<float>(i) * 78.233f + seed) * 12543.113f, 1.0f);
        p.Circle(std::abs(x), std::abs(y) * maxY, 0.002f + 0.002f * static_cast<float>(i % 3), Fade(White, 0.8f));
    }
}

// Lines up towers from the left edge until the right edge is reached; the last one may run past
// it. Callers pass their horizon as baseY so that the towers stand on the ground line.
void Skyline(Painter& p, float baseY, Color color, Color windows, float seed) {
    float x = 0.0f;
    int i = 0;
    while (x < 1.0f) {
        // The width stays between 0.05 and 0.08 and the height between 0.10 and 0.26. The lower
        // limit on the width also guarantees that the loop ends, after at most about 20 towers.
        const float w = 0.05f + 0.03f * std::abs(std::sin(seed + static_cast<float>(i) * 1.7f));
        const float h = 0.10f + 0.16f * std::abs(std::sin(seed * 2.0f + static_cast<float>(i) * 2.3f));
        // Taking 0.003 off each side leaves a slit of 0.006 between neighbours, through which the
        // sky shows.
        p.Box(x + w * 0.5f, baseY - h * 0.5f, w * 0.5f - 0.003f, h * 0.5f, 0.003f, color);
        // Window rows start 0.02 below the roof and stop 0.015 above the ground. A tower of height
        // 0.10 gets three, at 0.08, 0.05 and 0.02 above baseY.
        for (float wy = baseY - h + 0.02f; wy < baseY - 0.015f; wy += 0.03f) {
            p.Box(x + w * 0.5f, wy, w * 0.3f, 0.005f, 0.0f, windows);
        }
        x += w;
        ++i;
    }
}

// Paints the backdrop of one set. Each case starts with SkyAndGround, which fills the whole canvas
// and would wipe out anything drawn before it, then adds scenery from far to near. Positions are
// tuned to the horizon given as its last argument, so moving a horizon means moving the houses,
// towers or mountains that stand on it.
void PaintGround(Painter& p, int set) {
    switch (set) {
        case 0:  // Desert: dusky sky, a low sun, dunes
            SkyAndGround(p, Hex(0x5B3C88), Hex(0xF7A35C), Hex(0xE8B46A), 0.58f);
            p.Circle(0.76f, 0.45f, 0.08f, Hex(0xFFE08A));
            Hill(p, 0.2f, 0.52f, 0.45f, Hex(0xDDA055));
            Hill(p, 0.85f, 0.55f, 0.4f, Hex(0xD39448));
            // The foreground starts at y 0.72 and hides the lower part of both dunes.
            p.Box(0.5f, 0.86f, 0.5f, 0.14f, 0.0f, Hex(0xEBBD74));
            break;
        case 1:  // Suburb: blue sky, lawn and a road
            SkyAndGround(p, Hex(0x3A6FC4), Hex(0xA8DCF5), Hex(0x6CC25A), 0.6f);
            p.Ellipse(0.25f, 0.25f, 0.10f, 0.035f, Fade(White, 0.9f)).Ellipse(0.70f, 0.32f, 0.12f, 0.04f, Fade(White, 0.9f));
            // Neighbours' houses along the horizon.
            for (float x = 0.04f; x < 1.0f; x += 0.13f) {
                // The walls span 0.55 to 0.60 and so end on the horizon. The roof is 0.01 wider
                // than the wall on either side, as eaves.
                p.Box(x, 0.575f, 0.04f, 0.025f, 0.0f, Hex(0xD9C7A8)).Polygon({{x - 0.05f, 0.55f}, {x, 0.52f}, {x + 0.05f, 0.55f}}, Hex(0xA8574A));
            }
            // Fence pickets from 0.76 to 0.80, with the rail across them at 0.765 on the next
            // line.
            for (float x = 0.0f; x < 1.0f; x += 0.025f) p.Box(x, 0.78f, 0.004f, 0.02f, 0.0f, White);
            p.Box(0.5f, 0.765f, 0.5f, 0.003f, 0.0f, White);
            p.Box(0.5f, 0.88f, 0.5f, 0.06f, 0.0f, Hex(0x5A5E66));
            // Dashes 0.08 long at a step of 0.16 leave gaps of the same length. They follow the
            // road box, which would cover them.
            for (float x = 0.05f; x < 1.0f; x += 0.16f) p.Box(x, 0.88f, 0.04f, 0.006f, 0.0f, Hex(0xF3E27A));
            break;
        case 2:  // Luxury 1: green hills and a hedge-lined drive
            SkyAndGround(p, Hex(0x4A86D8), Hex(0xCDEBFA), Hex(0x4FAE4E), 0.55f);
            Hill(p, 0.15f, 0.45f, 0.3f, Hex(0x5FB85A));
            Hill(p, 0.8f, 0.42f, 0.35f, Hex(0x56AD52));
            // Narrows from 0.12 at the bottom edge to 0.02 at y 0.6, which makes the drive recede
            // into the distance.
            p.Polygon({{0.44f, 1.0f}, {0.49f, 0.6f}, {0.51f, 0.6f}, {0.56f, 1.0f}}, Hex(0xD8C9A8));
            break;
        case 3:  // Luxury 2: a night city by the water
            SkyAndGround(p, Hex(0x1A1446), Hex(0xC2457A), Hex(0x1E3C6E), 0.62f);
            Skyline(p, 0.62f, Hex(0x2A2150), Hex(0xF7D774, 0.8f), 1.3f);
            // Thin translucent streaks below the horizon read as the sky's glow on the water.
            for (float y = 0.68f; y < 1.0f; y += 0.06f) p.Box(0.5f, y, 0.4f, 0.004f, 0.0f, Hex(0xE7739B, 0.5f));
            break;
        case 4:  // Luxury 3: golden hills of the west coast
            SkyAndGround(p, Hex(0xE88A4A), Hex(0xFFD9A0), Hex(0xC9A050), 0.56f);
            Hill(p, 0.3f, 0.44f, 0.4f, Hex(0xB98E45));
            Hill(p, 0.9f, 0.48f, 0.3f, Hex(0xA77E3C));
            p.Box(0.5f, 0.9f, 0.5f, 0.1f, 0.0f, Hex(0xD4AE5E));
            break;
        case 5:  // Empire: a skyline of towers
            SkyAndGround(p, Hex(0x2E4F8F), Hex(0xF2C38B), Hex(0x4A4E5A), 0.66f);
            Skyline(p, 0.66f, Hex(0x5C6680), Hex(0xFFE9A8, 0.7f), 4.1f);
            p.Box(0.5f, 0.9f, 0.5f, 0.04f, 0.0f, Hex(0x33363F));
            break;
        case 6:  // Beach: sea, surf and sand
            SkyAndGround(p, Hex(0x2C8FD8), Hex(0xBDEBFF), Hex(0x1FA3C9), 0.52f);
            p.Circle(0.18f, 0.28f, 0.07f, Hex(0xFFF0A0));
            p.Ellipse(0.5f, 1.0f, 0.8f, 0.36f, Hex(0xF5DC9C));
            // The surf is what remains of a larger translucent white ellipse once sand is laid
            // over it again. The white reaches up to y 0.63 and the last sand to 0.645, which
            // leaves a foam edge 0.015 high at the middle. The three ellipses need this order.
            p.Ellipse(0.5f, 1.0f, 0.82f, 0.37f, Fade(White, 0.4f)).Ellipse(0.5f, 1.0f, 0.8f, 0.355f, Hex(0xF5DC9C));
            break;
        case 7:  // Space: stars, a ringed planet, a launch pad
            SkyAndGround(p, Hex(0x07061A), Hex(0x2A1B5A), Hex(0x3B3F52), 0.74f);
            Stars(p, 90, 0.7f, 1.0f);
            // The second, smaller disc has the planet's colour and hides the middle of the ring,
            // so the ring seems to pass behind. Its ends stay visible because it is 0.16 wide each
            // way against the planet's 0.09.
            p.Circle(0.72f, 0.3f, 0.09f, Hex(0xE9A35A)).Ellipse(0.72f, 0.3f, 0.16f, 0.03f, Hex(0xF6D6A0, 0.7f)).Circle(0.72f, 0.285f, 0.07f, Hex(0xE9A35A));
            p.Box(0.5f, 0.86f, 0.5f, 0.1f, 0.0f, Hex(0x4C5066));
            break;
        case 8:  // Yacht: open sea to the horizon
            SkyAndGround(p, Hex(0x3E7FD0), Hex(0xDDF3FF), Hex(0x1C6FB5), 0.5f);
            for (float y = 0.56f; y < 1.0f; y += 0.07f) {
                // The row's y shifts its starting x so the waves do not stand in columns. A step
                // of 0.07 in y adds 0.21, which is 0.01 after the fmod: the rows begin at 0.13,
                // 0.14, 0.15 and so on.
                for (float x = 0.05f + std::fmod(y * 3.0f, 0.2f); x < 1.0f; x += 0.22f) p.Arc(x, y, 0.03f, 0.004f, Pi, 2 * Pi, Fade(White, 0.6f));
            }
            break;
        case 9:  // Chateau: vineyard rows on rolling hills
            SkyAndGround(p, Hex(0x6A8FD8), Hex(0xF8E6C8), Hex(0x7FAE4E), 0.55f);
            Hill(p, 0.3f, 0.47f, 0.5f, Hex(0x8BB852));
            for (float y = 0.66f; y < 1.0f; y += 0.05f) p.Box(0.5f, y, 0.5f, 0.008f, 0.0f, Hex(0x4F7A30));
            break;
        case 10:  // Hollywood: dry hills under a palm sunset
            SkyAndGround(p, Hex(0x7E4FB0), Hex(0xFFB36B), Hex(0xB08A58), 0.58f);
            Hill(p, 0.22f, 0.46f, 0.4f, Hex(0x8C6A44));
            Hill(p, 0.82f, 0.43f, 0.36f, Hex(0x7E5E3B));
            // A row of tall palms along the boulevard.
            for (float x = 0.06f; x < 1.0f; x += 0.18f) {
                p.Line(x, 0.8f, x + 0.01f, 0.52f, 0.006f, Hex(0x3A2A22));
                // Fronds fan out from the top of the trunk. The constant 0.02 added to y pulls the
                // outer ones below that point while the inner ones still rise: angle -2.7 ends at
                // y 0.527 and angle -1.2 at 0.512, from a start at 0.52.
                for (const float a : {-2.7f, -2.0f, -1.2f, -0.5f}) {
                    p.Line(x + 0.01f, 0.52f, x + 0.01f + std::cos(a) * 0.05f, 0.52f + std::sin(a) * 0.03f + 0.02f, 0.008f, Hex(0x2E3A2A));
                }
            }
            p.Box(0.5f, 0.9f, 0.5f, 0.1f, 0.0f, Hex(0x6B6E76));
            break;
        case 11:  // Rome: warm dusk, cypresses, stone plaza
            SkyAndGround(p, Hex(0xD9774E), Hex(0xFFE1AE), Hex(0xD9C39A), 0.6f);
            // The trees reach from 0.39 to 0.61, just past the horizon at 0.6, so they stand on
            // the plaza and do not float above it.
            for (const float x : {0.08f, 0.2f, 0.86f}) p.Ellipse(x, 0.5f, 0.025f, 0.11f, Hex(0x2F5A2C));
            for (float x = 0.0f; x < 1.0f; x += 0.1f) p.Line(x, 0.6f, x - 0.1f, 1.0f, 0.003f, Hex(0xBBA37A));
            break;
        case 12:  // Castle: mountains and a green valley
            SkyAndGround(p, Hex(0x4B6FB0), Hex(0xD8E9F5), Hex(0x5A9A48), 0.6f);
            // The snow cap shares the mountain's tip, and its lower corners lie about on the
            // slopes: at y 0.38 the left slope is at x 0.161 and the corner at 0.16. Moving a peak
            // means recomputing its cap, here and on the next line.
            p.Polygon({{0.0f, 0.6f}, {0.22f, 0.3f}, {0.45f, 0.6f}}, Hex(0x7D8AA0)).Polygon({{0.16f, 0.38f}, {0.22f, 0.3f}, {0.28f, 0.38f}}, White);
            p.Polygon({{0.45f, 0.6f}, {0.75f, 0.24f}, {1.0f, 0.6f}}, Hex(0x6E7B92)).Polygon({{0.67f, 0.34f}, {0.75f, 0.24f}, {0.83f, 0.34f}}, White);
            break;
        case 13:  // Underwater: light from above, bubbles, the seabed
            SkyAndGround(p, Hex(0x47C1E8), Hex(0x0E4F86), Hex(0xC9B27A), 0.78f);
            // Five faint beams that widen and lean to the right on their way down. They end at
            // 0.7, before the seabed begins at 0.78.
            for (int i = 0; i < 5; ++i) p.Polygon({{0.1f + 0.2f * i, 0.0f}, {0.16f + 0.2f * i, 0.0f}, {0.24f + 0.2f * i, 0.7f}, {0.14f + 0.2f * i, 0.7f}}, Fade(White, 0.07f));
            // The bubbles cross the picture evenly in x while i % 5 repeats five heights from 0.2
            // to 0.38.
            for (int i = 0; i < 12; ++i) p.Ring(0.05f + 0.08f * i, 0.2f + 0.045f * (i % 5), 0.01f, 0.002f, Fade(White, 0.6f));
            break;
        case 14:  // Moon base: black sky, Earth, grey craters
            SkyAndGround(p, Hex(0x000000), Hex(0x121426), Hex(0x9A9CA6), 0.66f);
            // Stars come before the planet so that its disc covers those behind it.
            Stars(p, 70, 0.62f, 7.0f);
            p.Circle(0.22f, 0.25f, 0.08f, Hex(0x2E7FD6)).Ellipse(0.2f, 0.23f, 0.04f, 0.025f, Hex(0x4FB35A));
            for (const Vector2 c : {Vector2{0.2f, 0.8f}, Vector2{0.7f, 0.75f}, Vector2{0.85f, 0.92f}}) p.Ellipse(c.x, c.y, 0.07f, 0.025f, Hex(0x7C7E88));
            break;
        // Also catches numbers outside the list. RegisterWorldSprites asks for sets 0 to 15, so
        // from there this branch draws set 15.
        default:  // Mars base: butterscotch sky, red dunes and rocks
            SkyAndGround(p, Hex(0x6B3A2E), Hex(0xE8A27A), Hex(0xC0582E), 0.6f);
            Hill(p, 0.25f, 0.5f, 0.4f, Hex(0xA84A28));
            p.Box(0.5f, 0.85f, 0.5f, 0.15f, 0.0f, Hex(0xC0582E));
            for (const Vector2 c : {Vector2{0.15f, 0.85f}, Vector2{0.6f, 0.8f}, Vector2{0.9f, 0.9f}}) p.Ellipse(c.x, c.y, 0.04f, 0.02f, Hex(0x7E341C));
            break;
    }
}

// ---- items ----------------------------------------------------------------------------------
// Each stands on the bottom edge of its square, with a soft shadow.

void Shadow(Painter& p, float halfWidth) { p.Ellipse(0.5f, 0.95f, halfWidth, 0.035f, Hex(0x000000, 0.25f)); }

// The roof's lower edge at 0.52 overlaps the wall's top at 0.50, so no sky shows between them, and
// it juts out 0.06 on either side. The door takes a darker roof colour and the chimney a darker
// wall colour, so two colours are enough to recolour the whole house.
void House(Painter& p, Color wall, Color roof) {
    Shadow(p, 0.4f);
    p.Box(0.5f, 0.72f, 0.32f, 0.22f, 0.01f, wall);
    p.Polygon({{0.12f, 0.52f}, {0.5f, 0.22f}, {0.88f, 0.52f}}, roof);
    p.Box(0.5f, 0.83f, 0.07f, 0.11f, 0.01f, Shade(roof, 0.3f));
    p.Box(0.32f, 0.68f, 0.07f, 0.06f, 0.01f, Glass).Box(0.68f, 0.68f, 0.07f, 0.06f, 0.01f, Glass);
    p.Box(0.72f, 0.34f, 0.04f, 0.08f, 0.0f, Shade(wall, 0.35f));
}

// Two storeys, the upper one narrower and set to the left, each closed by a flat slab in the roof
// colour. The white lines split the long lower window into panes and must follow the glass.
void Villa(Painter& p, Color wall, Color roof) {
    Shadow(p, 0.46f);
    p.Box(0.5f, 0.72f, 0.44f, 0.2f, 0.01f, wall).Box(0.36f, 0.46f, 0.26f, 0.1f, 0.01f, wall);
    p.Box(0.5f, 0.52f, 0.46f, 0.02f, 0.0f, roof).Box(0.36f, 0.35f, 0.28f, 0.02f, 0.0f, roof);
    for (const float x : {0.18f, 0.36f, 0.54f}) p.Box(x, 0.46f, 0.06f, 0.05f, 0.0f, Glass);
    p.Box(0.5f, 0.74f, 0.4f, 0.1f, 0.0f, Glass).Line(0.3f, 0.64f, 0.3f, 0.84f, 0.008f, White).Line(0.7f, 0.64f, 0.7f, 0.84f, 0.008f, White);
}

// The second colour has no name because the tent does not use it. It stays in the signature since
// every drawing function must fit the Drawing pointer type; the other functions with an unnamed
// colour do the same.
void Tent(Painter& p, Color cloth, Color) {
    Shadow(p, 0.4f);
    p.Polygon({{0.1f, 0.92f}, {0.5f, 0.32f}, {0.9f, 0.92f}}, cloth);
    // The shaded panel starts at the tip and covers the right part of the cloth, which gives the
    // flat triangle a second side.
    p.Polygon({{0.5f, 0.32f}, {0.9f, 0.92f}, {0.62f, 0.92f}}, Shade(cloth, 0.25f));
    p.Polygon({{0.42f, 0.92f}, {0.5f, 0.6f}, {0.58f, 0.92f}}, Ink);
    p.Line(0.5f, 0.32f, 0.5f, 0.2f, 0.01f, Trunk).Polygon({{0.5f, 0.2f}, {0.62f, 0.24f}, {0.5f, 0.28f}}, Hex(0xE8433A));
}

// An arm is an upright box plus a short level one that reaches into the trunk: the left elbow ends
// at x 0.46, while the trunk begins at 0.42. The right arm sits higher, so the plant is not
// symmetrical.
void Cactus(Painter& p, Color green, Color flower) {
    Shadow(p, 0.22f);
    p.Box(0.5f, 0.6f, 0.08f, 0.34f, 0.08f, green);
    p.Box(0.32f, 0.55f, 0.05f, 0.12f, 0.05f, green).Box(0.38f, 0.64f, 0.08f, 0.04f, 0.04f, green);
    p.Box(0.68f, 0.45f, 0.05f, 0.14f, 0.05f, green).Box(0.62f, 0.56f, 0.08f, 0.04f, 0.04f, green);
    p.Line(0.5f, 0.32f, 0.5f, 0.9f, 0.008f, Shade(green, 0.25f));
    p.Circle(0.5f, 0.26f, 0.04f, flower);
}

// The cabin's base at 0.66 sinks 0.02 into the body, which starts at 0.64, so both read as one
// piece. The lamp at x 0.9 makes the car face right. The hubs come after the tyres, which would
// hide them.
void Car(Painter& p, Color body, Color) {
    Shadow(p, 0.44f);
    p.Box(0.5f, 0.74f, 0.42f, 0.1f, 0.06f, body);
    p.Polygon({{0.24f, 0.66f}, {0.34f, 0.5f}, {0.66f, 0.5f}, {0.78f, 0.66f}}, body);
    p.Polygon({{0.3f, 0.65f}, {0.37f, 0.54f}, {0.49f, 0.54f}, {0.49f, 0.65f}}, Glass).Polygon({{0.52f, 0.65f}, {0.52f, 0.54f}, {0.64f, 0.54f}, {0.72f, 0.65f}}, Glass);
    p.Circle(0.28f, 0.84f, 0.08f, Tyre).Circle(0.72f, 0.84f, 0.08f, Tyre).Circle(0.28f, 0.84f, 0.035f, Hex(0xC8CCD4)).Circle(0.72f, 0.84f, 0.035f, Hex(0xC8CCD4));
    p.Box(0.9f, 0.72f, 0.02f, 0.02f, 0.01f, Hex(0xFFE27A));
}

// One outline carries bonnet, roof and tail, in place of the box and cabin used by Car, which
// gives the lower shape.
void SportsCar(Painter& p, Color body, Color) {
    Shadow(p, 0.46f);
    p.Polygon({{0.06f, 0.82f}, {0.1f, 0.7f}, {0.38f, 0.62f}, {0.62f, 0.58f}, {0.8f, 0.66f}, {0.94f, 0.72f}, {0.94f, 0.82f}}, body);
    p.Polygon({{0.42f, 0.63f}, {0.6f, 0.6f}, {0.72f, 0.66f}, {0.42f, 0.67f}}, Glass);
    p.Circle(0.24f, 0.84f, 0.07f, Tyre).Circle(0.78f, 0.84f, 0.07f, Tyre).Circle(0.24f, 0.84f, 0.03f, Hex(0xD8D8D8)).Circle(0.78f, 0.84f, 0.03f, Hex(0xD8D8D8));
}

// The stripe spans 0.67 to 0.73, clear of the windows, which end at 0.62. The windscreen on the
// right sets the direction of travel. The same shape serves as both camper and limousine, told
// apart by colour alone.
void Van(Painter& p, Color body, Color stripe) {
    Shadow(p, 0.44f);
    p.Box(0.48f, 0.64f, 0.38f, 0.2f, 0.06f, body).Box(0.48f, 0.7f, 0.38f, 0.03f, 0.0f, stripe);
    p.Box(0.76f, 0.55f, 0.08f, 0.07f, 0.02f, Glass).Box(0.36f, 0.55f, 0.16f, 0.06f, 0.02f, Glass);
    p.Circle(0.28f, 0.86f, 0.075f, Tyre).Circle(0.7f, 0.86f, 0.075f, Tyre);
}

// Three overlapping circles of one opaque colour merge into a single crown. The trunk goes first
// so the crown hides its upper end.
void Tree(Painter& p, Color crown, Color) {
    Shadow(p, 0.25f);
    p.Box(0.5f, 0.8f, 0.04f, 0.14f, 0.01f, Trunk);
    p.Circle(0.5f, 0.46f, 0.22f, crown).Circle(0.36f, 0.58f, 0.14f, crown).Circle(0.64f, 0.58f, 0.14f, crown);
    p.Circle(0.44f, 0.4f, 0.07f, Fade(White, 0.15f));
}

void Palm(Painter& p, Color leaves, Color) {
    Shadow(p, 0.2f);
    for (int i = 0; i < 6; ++i) {
        // Segments are 0.1 high and 0.1 apart, so they meet without gaps while each shifts 0.015
        // to the right. The last one is centred at (0.575, 0.42), just below the crown's centre at
        // (0.58, 0.34).
        const float y = 0.92f - 0.1f * static_cast<float>(i);
        p.Box(0.5f + 0.015f * static_cast<float>(i), y, 0.035f, 0.05f, 0.02f, i % 2 == 0 ? Trunk : Shade(Trunk, 0.2f));
    }
    const Vector2 top{0.58f, 0.34f};
    // The added 0.1 in y makes the fronds droop: angle -2.9 ends at (0.29, 0.39), below the
    // crown's centre, while -1.6 still rises to y 0.22. The coconuts are painted afterwards, over
    // the base of the leaves.
    for (const float a : {-2.9f, -2.3f, -1.6f, -0.9f, -0.3f, 0.3f}) {
        p.Line(top.x, top.y, top.x + std::cos(a) * 0.3f, top.y + std::sin(a) * 0.22f + 0.1f, 0.04f, leaves);
    }
    p.Circle(0.56f, 0.38f, 0.03f, Trunk).Circle(0.62f, 0.39f, 0.03f, Trunk);
}

// A pool lies flat, so it casts no shadow. The water is a smaller ellipse on top of the rim,
// leaving an edge of 0.06 at the sides and 0.04 at front and back.
void Pool(Painter& p, Color water, Color rim) {
    p.Ellipse(0.5f, 0.8f, 0.46f, 0.15f, rim).Ellipse(0.5f, 0.8f, 0.4f, 0.11f, water);
    p.Arc(0.4f, 0.8f, 0.06f, 0.005f, Pi, 2 * Pi, Fade(White, 0.7f)).Arc(0.62f, 0.84f, 0.05f, 0.005f, Pi, 2 * Pi, Fade(White, 0.7f));
    p.Line(0.8f, 0.62f, 0.8f, 0.76f, 0.01f, Hex(0xC8CCD4)).Line(0.86f, 0.62f, 0.86f, 0.76f, 0.01f, Hex(0xC8CCD4));
}

// The pole ends at 0.36, inside the canopy that spans 0.26 to 0.46, and is drawn before it so that
// the canopy hides the tip.
void Parasol(Painter& p, Color top, Color towel) {
    Shadow(p, 0.3f);
    p.Box(0.5f, 0.88f, 0.3f, 0.05f, 0.02f, towel).Box(0.5f, 0.88f, 0.3f, 0.012f, 0.0f, White);
    p.Line(0.5f, 0.92f, 0.5f, 0.36f, 0.012f, Hex(0xE8E2D0));
    p.Polygon({{0.14f, 0.46f}, {0.5f, 0.26f}, {0.86f, 0.46f}}, top).Polygon({{0.38f, 0.46f}, {0.5f, 0.26f}, {0.62f, 0.46f}}, White);
}

// The decks are stacked so that each begins where the one below ends, at 0.66 and 0.52. They stay
// white whatever the colours: only the hull and its stripe change. A translucent strip of water
// below the hull stands in for the shadow.
void Yacht(Painter& p, Color hull, Color accent) {
    p.Polygon({{0.04f, 0.66f}, {0.96f, 0.66f}, {0.84f, 0.84f}, {0.14f, 0.84f}}, hull);
    p.Box(0.5f, 0.72f, 0.44f, 0.015f, 0.0f, accent);
    p.Polygon({{0.2f, 0.66f}, {0.28f, 0.52f}, {0.74f, 0.52f}, {0.84f, 0.66f}}, White).Box(0.5f, 0.59f, 0.24f, 0.025f, 0.0f, Ink);
    p.Polygon({{0.36f, 0.52f}, {0.42f, 0.42f}, {0.64f, 0.42f}, {0.68f, 0.52f}}, White).Box(0.54f, 0.47f, 0.1f, 0.02f, 0.0f, Ink);
    p.Line(0.56f, 0.42f, 0.56f, 0.3f, 0.008f, Hex(0xB0B4BC));
    p.Ellipse(0.5f, 0.88f, 0.46f, 0.03f, Fade(White, 0.5f));
}

void Tower(Painter& p, Color body, Color windows) {
    Shadow(p, 0.22f);
    p.Box(0.5f, 0.56f, 0.18f, 0.4f, 0.01f, body).Box(0.5f, 0.14f, 0.1f, 0.03f, 0.0f, body);
    p.Line(0.5f, 0.11f, 0.5f, 0.02f, 0.01f, Shade(body, 0.3f)).Circle(0.5f, 0.02f, 0.015f, Hex(0xE8433A));
    // The body runs down to 0.96. Repeated adding of 0.07 may bring a last row to just under 0.92,
    // and that row still ends at 0.942, on the wall.
    for (float y = 0.22f; y < 0.92f; y += 0.07f) {
        p.Box(0.43f, y, 0.04f, 0.022f, 0.0f, windows).Box(0.57f, y, 0.04f, 0.022f, 0.0f, windows);
    }
}

// Hovers above its pad, so the pad replaces the usual shadow. The mast reaches from the rotor at
// 0.30 to 0.38, which is exactly the top of the cabin's ellipse.
void Helicopter(Painter& p, Color body, Color) {
    p.Line(0.1f, 0.3f, 0.9f, 0.3f, 0.012f, Ink).Box(0.5f, 0.34f, 0.02f, 0.04f, 0.0f, Ink);
    p.Ellipse(0.45f, 0.52f, 0.22f, 0.14f, body).Line(0.6f, 0.5f, 0.92f, 0.44f, 0.03f, body);
    p.Ellipse(0.38f, 0.5f, 0.1f, 0.07f, Glass).Line(0.92f, 0.36f, 0.92f, 0.52f, 0.012f, Ink);
    p.Line(0.3f, 0.72f, 0.62f, 0.72f, 0.012f, Ink).Line(0.36f, 0.64f, 0.34f, 0.72f, 0.01f, Ink).Line(0.54f, 0.64f, 0.56f, 0.72f, 0.01f, Ink);
    p.Box(0.45f, 0.92f, 0.3f, 0.03f, 0.01f, Hex(0x44474F)).Line(0.4f, 0.92f, 0.5f, 0.92f, 0.01f, White);
}

void Rocket(Painter& p, Color body, Color fins) {
    Shadow(p, 0.2f);
    p.Polygon({{0.3f, 0.92f}, {0.38f, 0.7f}, {0.38f, 0.92f}}, fins).Polygon({{0.7f, 0.92f}, {0.62f, 0.7f}, {0.62f, 0.92f}}, fins);
    // The nose cone's base at 0.30 lies below the body's top at 0.26, so the cone covers that end.
    // Cone and fins share the second colour.
    p.Box(0.5f, 0.58f, 0.12f, 0.32f, 0.06f, body).Polygon({{0.38f, 0.3f}, {0.5f, 0.04f}, {0.62f, 0.3f}}, fins);
    // The glass is 0.015 smaller in radius than the dark disc under it, which leaves the
    // porthole's frame.
    p.Circle(0.5f, 0.44f, 0.06f, Ink).Circle(0.5f, 0.44f, 0.045f, Glass);
    p.Box(0.5f, 0.94f, 0.08f, 0.02f, 0.0f, Hex(0xFF9A3C));
}

// The mast and its two struts are drawn first and the dish over their upper end. The feed and its
// red tip come last, as they stand in front of the dish.
void Satellite(Painter& p, Color dish, Color) {
    Shadow(p, 0.2f);
    p.Line(0.5f, 0.9f, 0.5f, 0.56f, 0.02f, Hex(0x8A8E98)).Line(0.38f, 0.92f, 0.5f, 0.7f, 0.012f, Hex(0x8A8E98)).Line(0.62f, 0.92f, 0.5f, 0.7f, 0.012f, Hex(0x8A8E98));
    p.Arc(0.5f, 0.36f, 0.24f, 0.03f, 0.2f, Pi - 0.2f, dish).Ellipse(0.5f, 0.48f, 0.22f, 0.08f, Shade(dish, 0.15f));
    p.Line(0.5f, 0.5f, 0.5f, 0.3f, 0.008f, Ink).Circle(0.5f, 0.28f, 0.025f, Hex(0xE8433A));
}

void Dome(Painter& p, Color glass, Color base) {
    Shadow(p, 0.44f);
    p.Box(0.5f, 0.86f, 0.44f, 0.06f, 0.02f, base);
    // The glass is a full ellipse from 0.46 to 1.18, much more than a dome, so the cut trims the
    // part below 0.89.
    p.Ellipse(0.5f, 0.82f, 0.38f, 0.36f, Fade(glass, 0.75f)).CutBox(0.5f, 0.95f, 0.5f, 0.06f);
    // The translucent glass has been painted over the base by now and would tint it, so the base
    // goes on again in its plain colour.
    p.Box(0.5f, 0.86f, 0.44f, 0.06f, 0.02f, base);
    p.Arc(0.5f, 0.82f, 0.38f, 0.01f, Pi, 2 * Pi, White).Line(0.5f, 0.46f, 0.5f, 0.8f, 0.006f, White).Arc(0.5f, 0.82f, 0.22f, 0.006f, Pi, 2 * Pi, White);
    p.Ellipse(0.38f, 0.6f, 0.05f, 0.1f, Fade(White, 0.4f));
}

void Rover(Painter& p, Color body, Color) {
    Shadow(p, 0.42f);
    p.Box(0.5f, 0.62f, 0.34f, 0.1f, 0.02f, body).Box(0.34f, 0.5f, 0.08f, 0.04f, 0.01f, Glass);
    p.Line(0.7f, 0.52f, 0.74f, 0.3f, 0.01f, Ink).Ellipse(0.74f, 0.28f, 0.06f, 0.03f, Hex(0xC8CCD4));
    // Tyre and hub are painted together per wheel; the wheels are 0.26 apart with a radius of
    // 0.08, so none covers its neighbour.
    for (const float x : {0.24f, 0.5f, 0.76f}) p.Circle(x, 0.84f, 0.08f, Tyre).Circle(x, 0.84f, 0.03f, Hex(0x9A9EA8));
    p.Line(0.24f, 0.7f, 0.76f, 0.7f, 0.012f, Ink);
}

// The roof's base at 0.24 rests on top of the battlements, which rise 0.06 above the wall. The
// joint lines run from 0.3 to 0.7, the exact width of the wall, so a change of width must be made
// in both places.
void CastleTower(Painter& p, Color stone, Color roof) {
    Shadow(p, 0.3f);
    p.Box(0.5f, 0.62f, 0.2f, 0.32f, 0.0f, stone);
    for (const float x : {0.34f, 0.46f, 0.58f, 0.7f}) p.Box(x - 0.02f + 0.02f, 0.28f, 0.035f, 0.04f, 0.0f, stone);
    p.Polygon({{0.26f, 0.24f}, {0.5f, 0.02f}, {0.74f, 0.24f}}, roof).Line(0.5f, 0.02f, 0.5f, -0.05f, 0.006f, Ink);
    p.Box(0.5f, 0.84f, 0.07f, 0.1f, 0.07f, Ink).Box(0.5f, 0.5f, 0.03f, 0.05f, 0.03f, Ink);
    for (float y = 0.4f; y < 0.92f; y += 0.08f) p.Line(0.3f, y, 0.7f, y, 0.003f, Shade(stone, 0.2f));
}

void Columns(Painter& p, Color stone, Color) {
    Shadow(p, 0.44f);
    p.Box(0.5f, 0.9f, 0.44f, 0.04f, 0.0f, stone).Box(0.5f, 0.3f, 0.44f, 0.04f, 0.0f, stone);
    p.Polygon({{0.06f, 0.26f}, {0.5f, 0.1f}, {0.94f, 0.26f}}, stone);
    // Centred at 0.6 with half height 0.26, the shafts fill precisely the space between the upper
    // beam, which ends at 0.34, and the floor at 0.86. The darker line left of each centre
    // suggests fluting.
    for (const float x : {0.16f, 0.38f, 0.62f, 0.84f}) {
        p.Box(x, 0.6f, 0.05f, 0.26f, 0.0f, stone).Line(x - 0.02f, 0.36f, x - 0.02f, 0.84f, 0.004f, Shade(stone, 0.2f));
    }
}

void Vines(Painter& p, Color grapes, Color) {
    for (const float x : {0.2f, 0.5f, 0.8f}) {
        p.Line(x, 0.92f, x, 0.5f, 0.012f, Trunk);
        p.Circle(x, 0.5f, 0.12f, Leaf).Circle(x - 0.07f, 0.58f, 0.08f, Leaf).Circle(x + 0.07f, 0.58f, 0.08f, Leaf);
        // i % 2 moves the grapes between x - 0.02 and x + 0.01 while y goes from 0.62 to 0.71, so
        // four overlapping circles form a zigzag bunch.
        for (int i = 0; i < 4; ++i) p.Circle(x - 0.02f + 0.03f * (i % 2), 0.62f + 0.03f * i, 0.025f, grapes);
    }
    p.Line(0.1f, 0.56f, 0.9f, 0.56f, 0.006f, Trunk);
}

void Barrel(Painter& p, Color wood, Color hoops) {
    Shadow(p, 0.3f);
    p.Ellipse(0.5f, 0.62f, 0.28f, 0.3f, wood).CutBox(0.5f, 0.26f, 0.5f, 0.06f).CutBox(0.5f, 0.98f, 0.5f, 0.06f);
    p.Box(0.5f, 0.34f, 0.22f, 0.02f, 0.0f, hoops).Box(0.5f, 0.9f, 0.22f, 0.02f, 0.0f, hoops).Box(0.5f, 0.62f, 0.28f, 0.02f, 0.0f, hoops);
    // The lid follows the hoops so that its dark ellipse lies over the upper one and the barrel
    // seems open to view from above.
    p.Ellipse(0.5f, 0.32f, 0.2f, 0.04f, Shade(wood, 0.3f));
}

void StarSign(Painter& p, Color letters, Color) {
    Shadow(p, 0.44f);
    p.Line(0.2f, 0.9f, 0.2f, 0.5f, 0.012f, Hex(0x8A8E98)).Line(0.8f, 0.9f, 0.8f, 0.5f, 0.012f, Hex(0x8A8E98));
    p.Box(0.5f, 0.42f, 0.44f, 0.16f, 0.02f, Ink).Box(0.5f, 0.42f, 0.42f, 0.14f, 0.02f, Hex(0x3A2A5A));
    for (int i = 0; i < 5; ++i) {
        // Built afresh for each star, because the points are moved into Polygon at the end of the
        // pass.
        std::vector<Vector2> star;
        const float cx = 0.18f + 0.16f * static_cast<float>(i);
        for (int k = 0; k < 10; ++k) {
            // Ten points with the radius alternating between 0.06 and 0.025 give five tips and
            // five notches. The angle starts at -Pi / 2, which is straight up as y grows downward,
            // and moves on by Pi / 5. For the first star, k = 0 is the tip (0.18, 0.36) and k = 1
            // the notch at about (0.195, 0.400).
            const float r = k % 2 == 0 ? 0.06f : 0.025f;
            const float a = -Pi / 2 + static_cast<float>(k) * Pi / 5;
            star.push_back({cx + r * std::cos(a), 0.42f + r * std::sin(a)});
        }
        p.Polygon(std::move(star), letters);
    }
}

// The tripod's three legs meet at 0.62, the lower edge of the body. The reels are body-coloured
// circles with a dark hub on top, so their outlines merge with the body where they touch it.
void Camera(Painter& p, Color body, Color) {
    Shadow(p, 0.3f);
    p.Line(0.5f, 0.62f, 0.3f, 0.92f, 0.012f, Ink).Line(0.5f, 0.62f, 0.7f, 0.92f, 0.012f, Ink).Line(0.5f, 0.62f, 0.5f, 0.92f, 0.012f, Ink);
    p.Box(0.5f, 0.52f, 0.2f, 0.1f, 0.02f, body).Circle(0.36f, 0.36f, 0.09f, body).Circle(0.6f, 0.36f, 0.09f, body);
    p.Box(0.78f, 0.52f, 0.08f, 0.06f, 0.0f, Ink).Circle(0.36f, 0.36f, 0.04f, Ink).Circle(0.6f, 0.36f, 0.04f, Ink);
}

// A sandy mound takes the place of the shadow. Circles round off the ends of two branches, and the
// fish looks left: its eye is at x 0.69 and its tail begins at 0.82.
void Coral(Painter& p, Color coral, Color fish) {
    p.Ellipse(0.5f, 0.94f, 0.4f, 0.05f, Hex(0xB39A66));
    p.Line(0.4f, 0.92f, 0.3f, 0.55f, 0.035f, coral).Line(0.4f, 0.92f, 0.5f, 0.45f, 0.035f, coral).Line(0.34f, 0.7f, 0.2f, 0.6f, 0.03f, coral);
    p.Line(0.5f, 0.6f, 0.6f, 0.5f, 0.03f, coral).Circle(0.3f, 0.55f, 0.035f, coral).Circle(0.5f, 0.45f, 0.035f, coral);
    p.Ellipse(0.74f, 0.4f, 0.1f, 0.06f, fish).Polygon({{0.82f, 0.4f}, {0.92f, 0.32f}, {0.92f, 0.48f}}, fish).Circle(0.69f, 0.38f, 0.015f, Ink);
}

void Submarine(Painter& p, Color hull, Color) {
    p.Ellipse(0.48f, 0.6f, 0.38f, 0.14f, hull).Box(0.5f, 0.42f, 0.1f, 0.07f, 0.03f, hull).Line(0.54f, 0.36f, 0.54f, 0.26f, 0.012f, Ink);
    for (const float x : {0.3f, 0.46f, 0.62f}) p.Circle(x, 0.6f, 0.035f, Ink).Circle(x, 0.6f, 0.025f, Glass);
    p.Polygon({{0.84f, 0.6f}, {0.96f, 0.46f}, {0.96f, 0.74f}}, Shade(hull, 0.2f));
    // Each bubble is 0.03 further left and 0.08 higher than the last, from (0.14, 0.50) to (0.08,
    // 0.34), as if rising from the bow, which is opposite the fin at the right.
    for (int i = 0; i < 3; ++i) p.Ring(0.14f - 0.03f * i, 0.5f - 0.08f * i, 0.02f, 0.004f, Fade(White, 0.7f));
}

void Flag(Painter& p, Color cloth, Color) {
    Shadow(p, 0.16f);
    p.Line(0.4f, 0.92f, 0.4f, 0.12f, 0.012f, Hex(0xC8CCD4));
    // The free edge is drawn in from 0.84 to 0.80 at its middle, so the cloth looks as if it
    // waves. The cloth starts at x 0.41, within the thickness of the pole, so there is no gap.
    p.Polygon({{0.41f, 0.14f}, {0.84f, 0.2f}, {0.8f, 0.34f}, {0.84f, 0.46f}, {0.41f, 0.42f}}, cloth);
    p.Circle(0.6f, 0.3f, 0.05f, White);
}

// The nose points left and the tail fin rises at the right. The windows sit at 0.47, above the
// stripe that starts at 0.51. The grey strip at 0.9 is the ground, so Shadow is not used.
void Jet(Painter& p, Color body, Color stripe) {
    p.Ellipse(0.5f, 0.5f, 0.42f, 0.07f, body).Polygon({{0.42f, 0.5f}, {0.58f, 0.5f}, {0.46f, 0.8f}, {0.38f, 0.8f}}, Shade(body, 0.1f));
    p.Polygon({{0.84f, 0.48f}, {0.94f, 0.26f}, {0.96f, 0.26f}, {0.92f, 0.5f}}, stripe);
    p.Box(0.5f, 0.52f, 0.36f, 0.01f, 0.0f, stripe);
    for (float x = 0.2f; x < 0.7f; x += 0.06f) p.Circle(x, 0.47f, 0.012f, Glass);
    p.Box(0.5f, 0.9f, 0.44f, 0.02f, 0.0f, Hex(0x44474F));
}

using Drawing = void (*)(Painter&, Color, Color);

// One row of the item table: the id without its "world_item_" prefix, the function that draws the
// shape, and the two colours passed to it. In rows whose function ignores the second colour, b is
// Hex(0), and changing it there has no effect. The ids are string literals, so the pointer stays
// valid in copies of the row.
struct ItemArt {
    const char* id;
    Drawing draw;
    Color a;
    Color b;
};

// Every world item's picture; the scene names them by id.
std::vector<ItemArt> Items() {
    // Shapes are reused with other colours: roadster, neon_car, convertible and chariot_car all
    // come from SportsCar, and fountain from Pool. A change to one drawing function therefore
    // shows in several items, often in different sets' styles.
    return {
        {"tent", Tent, Hex(0xE96E3A), Hex(0)},
        {"cactus", Cactus, Hex(0x3F9A52), Hex(0xF5679A)},
        {"camper", Van, Hex(0xF2EEE2), Hex(0x3FA7F5)},
        {"cottage", House, Hex(0xF6E2B8), Hex(0xC8503A)},
        {"family_car", Car, Hex(0x3F7FE0), Hex(0)},
        {"oak", Tree, Hex(0x4AAE4E), Hex(0)},
        {"bungalow", House, Hex(0xCFE6F5), Hex(0x4B5E8A)},
        {"manor", Villa, Hex(0xF4F0E8), Hex(0x6C6F78)},
        {"hedge_tree", Tree, Hex(0x2F8A3E), Hex(0)},
        {"roadster", SportsCar, Hex(0xE8433A), Hex(0)},
        {"garden_pool", Pool, Hex(0x46C6F0), Hex(0xE8E2D0)},
        {"beach_hut", House, Hex(0xF7F3E0), Hex(0x2FB8C8)},
        {"palm", Palm, Hex(0x37A84A), Hex(0)},
        {"parasol", Parasol, Hex(0xF25C54), Hex(0x3FA7F5)},
        {"beach_buggy", Car, Hex(0xFFC93C), Hex(0)},
        {"penthouse", Tower, Hex(0x6A5AA8), Hex(0xF7D774)},
        {"neon_car", SportsCar, Hex(0xE754C8), Hex(0)},
        {"rooftop_pool", Pool, Hex(0x5AE0F0), Hex(0x2A2150)},
        {"city_palm", Palm, Hex(0x2E8C5A), Hex(0)},
        {"yacht", Yacht, White, Hex(0x2F5FB5)},
        {"seaplane", Jet, Hex(0xFFF6E6), Hex(0x2FB8A0)},
        {"speedboat", Yacht, Hex(0xE8433A), White},
        {"hill_villa", Villa, Hex(0xFFF6E6), Hex(0xC87A3A)},
        {"convertible", SportsCar, Hex(0x2FB8A0), Hex(0)},
        {"infinity_pool", Pool, Hex(0x3FB8F5), Hex(0xF4F0E8)},
        {"cypress", Tree, Hex(0x3E7A3A), Hex(0)},
        {"skyscraper", Tower, Hex(0x7A8AA8), Hex(0xBDE6FF)},
        {"helicopter", Helicopter, Hex(0x2A2A33), Hex(0)},
        {"limousine", Van, Hex(0x1E1E26), Hex(0xD8B85A)},
        {"tower_two", Tower, Hex(0xC8B27A), Hex(0xFFF0B0)},
        {"launch_pad", Rocket, White, Hex(0xE8433A)},
        {"dish", Satellite, Hex(0xE4E8F0), Hex(0)},
        {"space_dome", Dome, Hex(0x9FD8F5), Hex(0x6A6E80)},
        {"space_rover", Rover, Hex(0xE4E8F0), Hex(0)},
        {"chateau", CastleTower, Hex(0xEFE4C8), Hex(0x4B5E8A)},
        {"vineyard", Vines, Hex(0x6A2A7A), Hex(0)},
        {"wine_barrel", Barrel, Hex(0x9A5E32), Hex(0x4A4E58)},
        {"star_sign", StarSign, Hex(0xFFD25A), Hex(0)},
        {"movie_camera", Camera, Hex(0x3A3A46), Hex(0)},
        {"star_villa", Villa, Hex(0xFFE9F2), Hex(0xE754A0)},
        {"temple", Columns, Hex(0xEDE3CC), Hex(0)},
        {"chariot_car", SportsCar, Hex(0xC8A040), Hex(0)},
        {"fountain", Pool, Hex(0x6AD0F0), Hex(0xEDE3CC)},
        {"keep", CastleTower, Hex(0xA8A8B0), Hex(0xB83A3A)},
        {"banner", Flag, Hex(0x3A58C8), Hex(0)},
        {"knight_tree", Tree, Hex(0x2F7A3A), Hex(0)},
        {"sub", Submarine, Hex(0xFFC93C), Hex(0)},
        {"reef", Coral, Hex(0xFF7A6A), Hex(0xFFB83C)},
        {"sea_dome", Dome, Hex(0xBDF0FF), Hex(0x3A5E7A)},
        {"moon_dome", Dome, Hex(0xD8F0FF), Hex(0x5A5E6E)},
        {"moon_flag", Flag, Hex(0x3FA7F5), Hex(0)},
        {"moon_rover", Rover, Hex(0xD8DCE4), Hex(0)},
        {"mars_dome", Dome, Hex(0xFFE0C8), Hex(0x7E341C)},
        {"mars_rocket", Rocket, Hex(0xE4E8F0), Hex(0x2F5FB5)},
        {"mars_rover", Rover, Hex(0xF0E0C8), Hex(0)},
        {"mars_jet", Jet, White, Hex(0xE8433A)},
    };
}

}  // namespace

// Builds the id both for registering and for callers that look a backdrop up. The number is not
// checked: 16 yields "world_ground_16", which is not registered below.
std::string WorldGroundId(int set) { return "world_ground_" + std::to_string(set); }

void RegisterWorldSprites(engine::ui::SpriteLibrary& library) {
    // The bound has to match PaintGround, which has cases 0 to 14 and draws 15 by default. A new
    // backdrop needs its own case there and a higher limit here; otherwise it would come out as
    // the default picture.
    for (int set = 0; set < 16; ++set) {
        // The number is captured by value, so the callback does not depend on the loop variable,
        // which is gone when the loop ends.
        library.Register(WorldGroundId(set), [set] {
            Painter painter(GroundSize);
            PaintGround(painter, set);
            return painter.Take();
        });
    }
    for (const ItemArt& art : Items()) {
        // art refers to an element of the temporary vector returned by Items, which is destroyed
        // after the loop. Capturing by value gives the callback its own copy of the row; a
        // reference would dangle if the library ran it later.
        library.Register(std::string("world_item_") + art.id, [art] {
            Painter painter(ItemSize);
            art.draw(painter, art.a, art.b);
            return painter.Take();
        });
    }
}

}  // namespace ui::sprites
