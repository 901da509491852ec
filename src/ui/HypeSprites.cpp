/*
 * Paints the hype item icons and the two halves of the padlock in code, from simple shapes.
 * RegisterHypeSprites gives the library one painting function per id; for an item it leads to
 * PaintItem, which lays down a coloured tile and then calls the drawing listed for that icon in
 * ItemStyles. Coordinates are fractions of the picture's side with y growing downwards, so a
 * drawing does not depend on the pixel size. Later shapes cover earlier ones, which makes the
 * order of calls part of each picture.
 */
#include "ui/HypeSprites.h"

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
constexpr Color Gold = Hex(0xFFC93C);
constexpr Color Red = Hex(0xE8433A);
constexpr Color Steel = Hex(0xB8C2CC);
constexpr Color Skin = Hex(0xF1C27D);

void Book(Painter& p) {
    p.Box(0.5f, 0.52f, 0.26f, 0.30f, 0.03f, Hex(0x1F4E9C)).Box(0.27f, 0.52f, 0.035f, 0.30f, 0.01f, Hex(0x163A75));
    p.Box(0.72f, 0.53f, 0.025f, 0.27f, 0.0f, Hex(0xF4EBD0));
    p.Circle(0.52f, 0.46f, 0.11f, Gold).Circle(0.52f, 0.46f, 0.075f, Hex(0xE0A82E));
    p.Line(0.49f, 0.41f, 0.49f, 0.51f, 0.014f, White).Line(0.49f, 0.41f, 0.56f, 0.43f, 0.014f, White).Line(0.49f, 0.46f, 0.56f, 0.46f, 0.014f, White);
    p.Line(0.34f, 0.68f, 0.64f, 0.68f, 0.015f, White).Line(0.34f, 0.74f, 0.58f, 0.74f, 0.015f, White);
}

void PlaneWithBanner(Painter& p) {
    // The banner's left edge is at 0.66 - 0.24 = 0.42, which is where the tow line starts; moving
    // the banner means moving that end too.
    p.Box(0.66f, 0.56f, 0.24f, 0.09f, 0.02f, White).Line(0.42f, 0.56f, 0.35f, 0.50f, 0.01f, Ink);
    p.Line(0.48f, 0.52f, 0.82f, 0.52f, 0.02f, Red).Line(0.48f, 0.60f, 0.82f, 0.60f, 0.02f, Red);
    p.Ellipse(0.24f, 0.46f, 0.16f, 0.055f, Steel).Circle(0.10f, 0.46f, 0.03f, Ink);
    p.Polygon({{0.20f, 0.44f}, {0.30f, 0.24f}, {0.34f, 0.24f}, {0.30f, 0.44f}}, Hex(0x8FA0B0));
    p.Polygon({{0.34f, 0.44f}, {0.40f, 0.34f}, {0.42f, 0.34f}, {0.40f, 0.46f}}, Hex(0x8FA0B0));
    p.Circle(0.62f, 0.56f, 0.04f, Gold);
}

void TalkOnStage(Painter& p) {
    p.Circle(0.5f, 0.30f, 0.09f, Skin).Box(0.5f, 0.50f, 0.13f, 0.12f, 0.05f, Hex(0x3A6EA5));
    // The stand is drawn after the speaker and starts at y 0.58, above the body's lower edge at
    // 0.62, so it hides where the body ends.
    p.Polygon({{0.30f, 0.58f}, {0.70f, 0.58f}, {0.64f, 0.84f}, {0.36f, 0.84f}}, Hex(0x7A4B2A));
    p.Circle(0.5f, 0.68f, 0.06f, Gold).Line(0.5f, 0.58f, 0.5f, 0.50f, 0.012f, Ink).Circle(0.5f, 0.48f, 0.025f, Ink);
    // Angles are in radians and negative ones point upwards, so both arcs curve over the head; the
    // wider one is fainter.
    p.Arc(0.5f, 0.30f, 0.22f, 0.012f, -2.4f, -0.7f, White.WithAlpha(0.8f)).Arc(0.5f, 0.30f, 0.30f, 0.012f, -2.3f, -0.8f, White.WithAlpha(0.5f));
}

void TattooedFace(Painter& p) {
    p.Circle(0.5f, 0.52f, 0.30f, Skin).Ellipse(0.5f, 0.27f, 0.28f, 0.12f, Hex(0x3B2A1A));
    p.Circle(0.40f, 0.48f, 0.035f, Ink).Circle(0.60f, 0.48f, 0.035f, Ink).Arc(0.5f, 0.60f, 0.11f, 0.016f, 0.3f, 2.8f, Ink);
    // The coin tattoo on the cheek and a star above the brow.
    p.Ring(0.66f, 0.62f, 0.055f, 0.012f, Hex(0x2D7DD2)).Line(0.66f, 0.59f, 0.66f, 0.65f, 0.01f, Hex(0x2D7DD2));
    const float cx = 0.36f, cy = 0.38f;
    std::vector<Vector2> star;
    // Ten corners, Pi / 5 apart, alternate between radius 0.05 and 0.02 to give five points. The
    // first angle is -Pi / 2, straight up: corner 0 lands at (0.36, 0.33), and corner 1, on the
    // short radius, at about (0.372, 0.364).
    for (int i = 0; i < 10; ++i) {
        const float a = -Pi / 2.0f + static_cast<float>(i) * Pi / 5.0f;
        const float r = i % 2 == 0 ? 0.05f : 0.02f;
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    p.Polygon(star, Hex(0x2D7DD2));
}

void ConventionHall(Painter& p) {
    p.Polygon({{0.14f, 0.44f}, {0.5f, 0.22f}, {0.86f, 0.44f}}, Hex(0xD9485F));
    p.Box(0.5f, 0.62f, 0.34f, 0.19f, 0.01f, Hex(0xEDE6DA)).Box(0.5f, 0.70f, 0.08f, 0.11f, 0.02f, Hex(0x6B4F3A));
    for (const float x : {0.26f, 0.74f}) p.Box(x, 0.58f, 0.05f, 0.05f, 0.01f, Hex(0x7FC8F8));
    for (const float x : {0.22f, 0.78f}) {
        p.Line(x, 0.40f, x, 0.12f, 0.01f, Ink).Polygon({{x, 0.12f}, {x + 0.10f, 0.16f}, {x, 0.20f}}, Gold);
    }
    p.Circle(0.5f, 0.36f, 0.045f, Gold);
}

void Capitol(Painter& p) {
    p.Circle(0.5f, 0.42f, 0.18f, White).CutBox(0.5f, 0.52f, 0.30f, 0.10f);
    p.Box(0.5f, 0.18f, 0.012f, 0.06f, 0.0f, White).Circle(0.5f, 0.12f, 0.025f, Gold);
    p.Box(0.5f, 0.47f, 0.26f, 0.03f, 0.0f, Steel);
    // Six columns with centres from x 0.28 to 0.72 (0.28 + 5 * 0.088), evenly placed about the
    // middle. Another count needs another step to stay centred.
    for (int i = 0; i < 6; ++i) p.Box(0.28f + 0.088f * static_cast<float>(i), 0.62f, 0.018f, 0.12f, 0.0f, White);
    p.Box(0.5f, 0.77f, 0.34f, 0.035f, 0.0f, Steel).Box(0.5f, 0.83f, 0.38f, 0.03f, 0.0f, White);
}

void Newspaper(Painter& p) {
    p.Box(0.5f, 0.52f, 0.30f, 0.32f, 0.02f, Hex(0xF2F0E8)).Box(0.5f, 0.28f, 0.24f, 0.05f, 0.0f, Ink);
    p.Box(0.36f, 0.50f, 0.10f, 0.09f, 0.01f, Red).Line(0.31f, 0.50f, 0.41f, 0.50f, 0.02f, White).Circle(0.36f, 0.47f, 0.02f, White);
    // Short lines start at x 0.52 to clear the picture, whose right edge is at 0.46. The next loop
    // begins below it, at y 0.66, and can use the full width.
    for (int i = 0; i < 3; ++i) p.Line(0.52f, 0.43f + 0.06f * static_cast<float>(i), 0.74f, 0.43f + 0.06f * static_cast<float>(i), 0.012f, Steel);
    for (int i = 0; i < 3; ++i) p.Line(0.26f, 0.66f + 0.06f * static_cast<float>(i), 0.74f, 0.66f + 0.06f * static_cast<float>(i), 0.012f, Steel);
}

void RapMicrophone(Painter& p) {
    p.Line(0.46f, 0.46f, 0.30f, 0.80f, 0.04f, Ink).Circle(0.52f, 0.34f, 0.15f, Steel);
    for (int i = -2; i <= 2; ++i) p.Line(0.40f, 0.34f + 0.05f * static_cast<float>(i), 0.64f, 0.34f + 0.05f * static_cast<float>(i), 0.008f, Hex(0x6C7680));
    // Comes after the grille so that it covers the ends of the outermost lines, which reach
    // slightly past the round head.
    p.Ring(0.52f, 0.34f, 0.15f, 0.015f, Gold);
    p.Circle(0.74f, 0.70f, 0.05f, Gold).Line(0.785f, 0.70f, 0.785f, 0.52f, 0.012f, Gold).Line(0.785f, 0.52f, 0.86f, 0.56f, 0.012f, Gold);
    p.Circle(0.20f, 0.30f, 0.035f, White).Line(0.23f, 0.30f, 0.23f, 0.18f, 0.01f, White);
}

void MemeFace(Painter& p) {
    p.Circle(0.5f, 0.5f, 0.32f, Hex(0x7BC043));
    p.Circle(0.38f, 0.40f, 0.09f, White).Circle(0.62f, 0.40f, 0.09f, White);
    p.Circle(0.40f, 0.42f, 0.04f, Ink).Circle(0.64f, 0.42f, 0.04f, Ink);
    // The grin is a dark ellipse with its upper part painted over in the face colour. The second
    // ellipse must keep the same green as the face, or it shows as a patch.
    p.Ellipse(0.5f, 0.64f, 0.18f, 0.09f, Hex(0x8E1B1B)).Ellipse(0.5f, 0.60f, 0.18f, 0.05f, Hex(0x7BC043));
    // Sunglasses of the "deal with it" kind slide down from the top.
    p.Box(0.5f, 0.22f, 0.26f, 0.035f, 0.01f, Ink).Box(0.38f, 0.26f, 0.09f, 0.04f, 0.01f, Ink).Box(0.62f, 0.26f, 0.09f, 0.04f, 0.01f, Ink);
}

void LivestreamCamera(Painter& p) {
    p.Box(0.44f, 0.54f, 0.26f, 0.18f, 0.04f, Hex(0x3C4452)).Circle(0.44f, 0.54f, 0.12f, Ink).Circle(0.44f, 0.54f, 0.08f, Hex(0x4FA3E0));
    p.Circle(0.41f, 0.51f, 0.025f, White);
    p.Polygon({{0.70f, 0.50f}, {0.86f, 0.40f}, {0.86f, 0.68f}, {0.70f, 0.58f}}, Hex(0x3C4452));
    p.Circle(0.24f, 0.26f, 0.06f, Red).Box(0.44f, 0.26f, 0.12f, 0.04f, 0.02f, Red);
    p.Line(0.37f, 0.26f, 0.51f, 0.26f, 0.012f, White);
}

void FilmClapper(Painter& p) {
    p.Box(0.5f, 0.60f, 0.30f, 0.20f, 0.02f, Ink);
    p.Polygon({{0.20f, 0.38f}, {0.78f, 0.22f}, {0.80f, 0.30f}, {0.22f, 0.46f}}, White);
    for (int i = 0; i < 4; ++i) {
        const float x = 0.28f + 0.13f * static_cast<float>(i);
        // Each stripe moves 0.13 right and 0.035 up, following the slope of the white bar, which
        // rises 0.16 over 0.58. Changing one step without the other makes the stripes drift off
        // the bar.
        p.Polygon({{x, 0.36f - 0.035f * static_cast<float>(i)}, {x + 0.06f, 0.345f - 0.035f * static_cast<float>(i)},
                   {x + 0.03f, 0.44f - 0.035f * static_cast<float>(i)}, {x - 0.03f, 0.455f - 0.035f * static_cast<float>(i)}},
                  Ink);
    }
    p.Circle(0.5f, 0.62f, 0.09f, Gold).Circle(0.5f, 0.62f, 0.06f, Hex(0xE0A82E));
}

void Monument(Painter& p) {
    p.Polygon({{0.42f, 0.80f}, {0.45f, 0.24f}, {0.5f, 0.14f}, {0.55f, 0.24f}, {0.58f, 0.80f}}, Hex(0xD8D2C4));
    // Repeats the right half of the outline in a darker tone to give the shaft a shaded side, so
    // the shared corners have to move together.
    p.Polygon({{0.5f, 0.14f}, {0.55f, 0.24f}, {0.58f, 0.80f}, {0.5f, 0.80f}}, Hex(0xB9B2A3));
    p.Box(0.5f, 0.84f, 0.24f, 0.04f, 0.01f, Hex(0x9A9383));
    p.Circle(0.5f, 0.44f, 0.07f, Gold).Ring(0.5f, 0.44f, 0.05f, 0.01f, Hex(0xE0A82E));
    for (const float x : {0.22f, 0.78f}) p.Line(x, 0.30f, x, 0.22f, 0.01f, Gold).Line(x - 0.04f, 0.26f, x + 0.04f, 0.26f, 0.01f, Gold);
}

using Drawing = void (*)(Painter&);

struct ItemStyle {
    Color tile;
    Drawing drawing;
};

// The position in this table is the icon number: icon 0 is Book, icon 3 TattooedFace. Reordering
// changes which picture an id shows. If HypeItemIcons grows without a new entry here, the extra
// slot has a null drawing, which PaintItem would call.
constexpr std::array<ItemStyle, HypeItemIcons> ItemStyles{{
    {Hex(0xF4A261), Book},          {Hex(0x5AB0F0), PlaneWithBanner}, {Hex(0x6D597A), TalkOnStage},
    {Hex(0xE76F51), TattooedFace},  {Hex(0x2A9D8F), ConventionHall},  {Hex(0x264653), Capitol},
    {Hex(0xE9C46A), Newspaper},     {Hex(0x9B2226), RapMicrophone},   {Hex(0xF6BD60), MemeFace},
    {Hex(0x7B2CBF), LivestreamCamera}, {Hex(0xC1121F), FilmClapper},  {Hex(0x3A86FF), Monument},
}};

Color Darker(Color c) { return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a}; }

// The icon is used as an index without a check, so it must lie from 0 to HypeItemIcons - 1.
PixelImage PaintItem(int icon, int size) {
    const ItemStyle& style = ItemStyles[static_cast<std::size_t>(icon)];
    Painter p(size);
    // The upper tile is smaller and sits 0.02 higher, so the dark one shows as a rim that is
    // thicker below: 0.06 at the bottom (0.99 - 0.93) against 0.02 at the top.
    p.Box(0.5f, 0.5f, 0.49f, 0.49f, 0.16f, Darker(style.tile)).Box(0.5f, 0.48f, 0.46f, 0.45f, 0.14f, style.tile);
    style.drawing(p);
    return p.Take();
}

// The padlock that shows across the two doors over an item: the shackle rides on the top door,
// the body with its keyhole on the bottom one, so the lock splits as the doors part.
constexpr Color Metal = Hex(0xC9CED6);

PixelImage PaintLockShackle(int size) {
    Painter p(size);
    // From Pi to 2 * Pi is the upper half circle. Its ends lie at x 0.5 - 0.26 and 0.5 + 0.26, the
    // centres of the two legs, which run down to the picture's lower edge.
    p.Arc(0.5f, 0.62f, 0.26f, 0.08f, Pi, 2.0f * Pi, Metal);
    p.Box(0.24f, 0.82f, 0.08f, 0.18f, 0.0f, Metal).Box(0.76f, 0.82f, 0.08f, 0.18f, 0.0f, Metal);
    return p.Take();
}

PixelImage PaintLockBody(int size) {
    Painter p(size);
    p.Box(0.5f, 0.42f, 0.42f, 0.40f, 0.10f, Hex(0xC98F12)).Box(0.5f, 0.40f, 0.38f, 0.36f, 0.08f, Gold);
    p.Circle(0.5f, 0.32f, 0.09f, Ink).Box(0.5f, 0.46f, 0.035f, 0.12f, 0.0f, Ink);
    return p.Take();
}

}  // namespace

// Builds the id used for registering, such as "hype_item_3" for icon 3; using it for lookups too
// keeps both sides in step.
std::string HypeItemId(int icon) { return "hype_item_" + std::to_string(icon); }

void RegisterHypeSprites(engine::ui::SpriteLibrary& library) {
    for (int icon = 0; icon < HypeItemIcons; ++icon) {
        // The icon is captured by value because the function may run after the loop variable is
        // gone. The size, 160 here and 96 for the lock parts, is in pixels.
        library.Register(HypeItemId(icon), [icon] { return PaintItem(icon, 160); });
    }
    library.Register(LockTopId, [] { return PaintLockShackle(96); });
    library.Register(LockBottomId, [] { return PaintLockBody(96); });
}

}  // namespace ui::sprites
