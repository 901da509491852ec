/*
 * Paints the reward icons and the message bar's icons from simple shapes and registers them under
 * string ids. RegisterRewardSprites gives the library one callback per id; each callback calls a
 * Paint function, which creates its own Painter, layers shapes from back to front and hands over
 * the pixels with Take. Positions and sizes are fractions of the image, with y growing downwards,
 * so later calls cover earlier ones and smaller y is higher up. Levels count from 0, which is why
 * level 0 already shows one item.
 */
#include "ui/RewardSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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
// Passed to each Painter here; the shapes use fractions, so the drawing code does not depend on
// this number.
constexpr int Size = 128;

using paint::Hex;

constexpr Color White = Hex(0xFFFFFF);
constexpr Color Ink = Hex(0x1E1A2E);
constexpr Color NoteGreen = Hex(0x3FBF4F);
constexpr Color NoteDark = Hex(0x23803A);
constexpr Color Gold = Hex(0xFFC93C);
constexpr Color GoldDark = Hex(0xC98A12);
constexpr Color Sky = Hex(0x4CD2FF);
constexpr Color SkyDark = Hex(0x1E7FB8);
constexpr Color Yellow = Hex(0xFFE94A);
constexpr Color Magenta = Hex(0xF03CF0);
constexpr Color MagentaDark = Hex(0x9C1FA8);
constexpr Color Fiesta = Hex(0xFF5A2A);
constexpr Color Teal = Hex(0x00E0C0);
constexpr Color TealDark = Hex(0x0A8A78);
constexpr Color Steel = Hex(0xB8C2CC);

// Returns points * 2 corners, alternating between the outer radius r and r * inner, so inner is a
// fraction and not a length. Five points give ten corners 36 degrees apart; with r 0.11 and inner
// 0.45 the inner corners lie at about 0.05.
std::vector<Vector2> Star(float cx, float cy, float r, float inner, int points) {
    std::vector<Vector2> out;
    for (int i = 0; i < points * 2; ++i) {
        // Minus a quarter turn puts the first corner straight up, because y grows downwards.
        const float a = -Pi / 2 + static_cast<float>(i) * Pi / static_cast<float>(points);
        const float radius = i % 2 == 0 ? r : r * inner;
        out.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
    }
    return out;
}

// The green box is 0.03 smaller than the dark one in both directions, which leaves a dark rim.
void Note(Painter& p, float cx, float cy) {
    p.Box(cx, cy, 0.30f, 0.15f, 0.03f, NoteDark);
    p.Box(cx, cy, 0.27f, 0.12f, 0.02f, NoteGreen);
    p.Ring(cx, cy, 0.075f, 0.018f, NoteDark);
    p.Line(cx, cy - 0.06f, cx, cy + 0.06f, 0.012f, NoteDark);
}

// Stacked notes: one more per level.
PixelImage PaintCash(int level) {
    Painter p(Size);
    const int notes = level + 1;
    // The start shifts left by half the stack's width to keep it centred. At level 2 the three
    // notes lie at x 0.42, 0.50 and 0.58 and y 0.70, 0.60 and 0.50, each overlapping the one
    // before.
    for (int i = 0; i < notes; ++i) {
        Note(p, 0.5f - 0.04f * static_cast<float>(notes - 1) + 0.08f * static_cast<float>(i),
             0.70f - 0.10f * static_cast<float>(i));
    }
    return p.Take();
}

// Points up and fills the square from -w to +w around the centre: the head takes the upper half at
// full width, the shaft the lower half at 0.8 w.
void Arrow(Painter& p, float cx, float cy, float w, Color color) {
    p.Polygon({{cx, cy - w}, {cx + w, cy}, {cx + w * 0.4f, cy}, {cx + w * 0.4f, cy + w}, {cx - w * 0.4f, cy + w},
               {cx - w * 0.4f, cy}, {cx - w, cy}},
              color);
}

// A miner's box with its fan, and an arrow up per level.
PixelImage PaintMinerBoost(int level) {
    Painter p(Size);
    p.Box(0.40f, 0.60f, 0.28f, 0.28f, 0.05f, SkyDark);
    p.Box(0.40f, 0.60f, 0.24f, 0.24f, 0.04f, Sky);
    p.Ring(0.40f, 0.60f, 0.14f, 0.025f, SkyDark);
    // Three blades 120 degrees apart; their length of 0.12 ends inside the ring of radius 0.14.
    for (int blade = 0; blade < 3; ++blade) {
        const float a = static_cast<float>(blade) * 2 * Pi / 3;
        p.Line(0.40f, 0.60f, 0.40f + std::cos(a) * 0.12f, 0.60f + std::sin(a) * 0.12f, 0.03f, SkyDark);
    }
    // The loop includes level itself, so level 2 stacks three arrows upwards, at y 0.82, 0.66 and
    // 0.50.
    for (int i = 0; i <= level; ++i) Arrow(p, 0.80f, 0.82f - 0.16f * static_cast<float>(i), 0.09f, Yellow);
    return p.Take();
}

// A fingertip pressing, with one ripple per level.
PixelImage PaintTapBoost(int level) {
    Painter p(Size);
    // Ripples come first so that the finger covers them. At level 2 the radii are 0.10, 0.17 and
    // 0.24 around the same centre.
    for (int i = 0; i <= level; ++i) p.Ring(0.5f, 0.34f, 0.10f + 0.07f * static_cast<float>(i), 0.018f, Yellow);
    p.Box(0.5f, 0.68f, 0.12f, 0.26f, 0.12f, Hex(0xFFD2A6));
    p.Box(0.5f, 0.50f, 0.07f, 0.06f, 0.05f, White);
    p.Line(0.38f, 0.86f, 0.62f, 0.86f, 0.03f, Hex(0xC98A5A));
    return p.Take();
}

// A dark outline, a smaller light face and a white facet, in that order; painted the other way
// round, the outline would hide the rest. All offsets scale with r.
void OneGem(Painter& p, float cx, float cy, float r, Color light, Color dark) {
    p.Polygon({{cx - r, cy - r * 0.3f}, {cx - r * 0.5f, cy - r}, {cx + r * 0.5f, cy - r}, {cx + r, cy - r * 0.3f}, {cx, cy + r}},
              dark);
    p.Polygon({{cx - r * 0.7f, cy - r * 0.3f}, {cx - r * 0.35f, cy - r * 0.8f}, {cx + r * 0.35f, cy - r * 0.8f},
               {cx + r * 0.7f, cy - r * 0.3f}, {cx, cy + r * 0.65f}},
              light);
    p.Polygon({{cx - r * 0.35f, cy - r * 0.8f}, {cx, cy - r * 0.3f}, {cx - r * 0.7f, cy - r * 0.3f}}, White);
}

// One gem per level, the first in the middle.
PixelImage PaintGems(int level, bool premium) {
    Painter p(Size);
    static const Vector2 kPlaces[] = {{0.5f, 0.55f}, {0.26f, 0.70f}, {0.74f, 0.70f}, {0.30f, 0.34f}, {0.70f, 0.34f}};
    // kPlaces holds five positions, so the cap keeps the index in range; from level 4 upwards the
    // picture has the same five gems.
    const int gems = std::min(level + 1, 5);
    // Counts down so that the larger middle gem, index 0, is painted last and lies over its
    // neighbours.
    for (int i = gems - 1; i >= 0; --i) OneGem(p, kPlaces[i].x, kPlaces[i].y, i == 0 ? 0.22f : 0.15f, Magenta, MagentaDark);
    if (premium) {
        p.Polygon({{0.34f, 0.22f}, {0.38f, 0.08f}, {0.44f, 0.16f}, {0.5f, 0.04f}, {0.56f, 0.16f}, {0.62f, 0.08f},
                   {0.66f, 0.22f}},
                  Gold);
    }
    return p.Take();
}

// All parts scale with r. The ribbon follows the box and lid because it runs across both, and the
// two bow circles sit on top.
void Present(Painter& p, float cx, float cy, float r) {
    p.Box(cx, cy, r, r * 0.85f, r * 0.12f, Fiesta);
    p.Box(cx, cy - r * 0.85f, r * 1.1f, r * 0.22f, r * 0.08f, Hex(0xFF7A4A));
    p.Box(cx, cy - r * 0.1f, r * 0.18f, r * 0.95f, 0, Gold);
    p.Circle(cx - r * 0.3f, cy - r * 1.15f, r * 0.25f, Gold).Circle(cx + r * 0.3f, cy - r * 1.15f, r * 0.25f, Gold);
}

// A row of gift boxes: one more per level.
PixelImage PaintFiesta(int level) {
    Painter p(Size);
    const int boxes = level + 1;
    // More than two boxes use a smaller size, and the spacing shrinks once 0.80 / boxes drops
    // below 0.34. Three boxes get a step of about 0.267 and start at 0.233, so they stand at about
    // 0.23, 0.50 and 0.77; a single box stays at 0.5.
    const float r = boxes <= 2 ? 0.18f : 0.12f;
    const float step = std::min(0.34f, 0.80f / static_cast<float>(boxes));
    const float first = 0.5f - step * static_cast<float>(boxes - 1) / 2;
    // Boxes with an odd index stand 0.08 lower, giving a staggered row.
    for (int i = 0; i < boxes; ++i) Present(p, first + step * static_cast<float>(i), 0.62f + (i % 2) * 0.08f, r);
    return p.Take();
}

// The teeth are six thick lines from the centre out to 1.25 r, and the disc covers their inner
// part. The hole must be cut last, since the lines and the disc both fill the middle.
void Cog(Painter& p, float cx, float cy, float r, Color color) {
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * Pi / 3;
        p.Line(cx, cy, cx + std::cos(a) * r * 1.25f, cy + std::sin(a) * r * 1.25f, r * 0.22f, color);
    }
    p.Circle(cx, cy, r, color).CutCircle(cx, cy, r * 0.4f);
}

// Levels add cogs by threshold: one at level 0, two at level 1, three from level 2 upwards.
PixelImage PaintComponents(int level) {
    Painter p(Size);
    Cog(p, 0.42f, 0.58f, 0.22f, Teal);
    if (level >= 1) Cog(p, 0.74f, 0.32f, 0.13f, TealDark);
    if (level >= 2) Cog(p, 0.76f, 0.78f, 0.10f, Steel);
    return p.Take();
}

// ---------------------------------------------------------------------------------------------
// The message bar's icons, each on its own coloured disc.

Painter Disc(Color colour) {
    // The dark circle is 0.04 wider in radius than the coloured one and remains visible as a rim.
    // The painter is returned unfinished, so the caller adds its symbol before calling Take.
    Painter p(Size);
    p.Circle(0.5f, 0.5f, 0.47f, Ink).Circle(0.5f, 0.5f, 0.43f, colour);
    return p;
}

PixelImage PaintOffer() {
    Painter p = Disc(Hex(0x3FA7F5));
    p.Box(0.5f, 0.46f, 0.25f, 0.17f, 0.08f, White);
    p.Polygon({{0.36f, 0.58f}, {0.46f, 0.60f}, {0.32f, 0.74f}}, White);
    // The dots repeat the disc's colour, so they look like holes in the white bubble.
    for (int i = 0; i < 3; ++i) p.Circle(0.40f + 0.10f * static_cast<float>(i), 0.46f, 0.03f, Hex(0x3FA7F5));
    return p.Take();
}

PixelImage PaintEvent() {
    Painter p = Disc(Hex(0x8E4FE8));
    const Color segments[] = {Gold, Fiesta, Sky, NoteGreen};
    // Eight wedges of 45 degrees. Each has an extra point halfway along its outer edge, which
    // brings the outline closer to a circle. With four colours in turn, opposite wedges match.
    for (int i = 0; i < 8; ++i) {
        const float a0 = static_cast<float>(i) * Pi / 4, a1 = a0 + Pi / 4;
        p.Polygon({{0.5f, 0.52f}, {0.5f + std::cos(a0) * 0.30f, 0.52f + std::sin(a0) * 0.30f},
                   {0.5f + std::cos((a0 + a1) / 2) * 0.30f, 0.52f + std::sin((a0 + a1) / 2) * 0.30f},
                   {0.5f + std::cos(a1) * 0.30f, 0.52f + std::sin(a1) * 0.30f}},
                  segments[i % 4]);
    }
    // Painted after the wedges, the ring covers their remaining flat edges and the hub covers the
    // point where they meet.
    p.Ring(0.5f, 0.52f, 0.30f, 0.02f, White).Circle(0.5f, 0.52f, 0.05f, White);
    p.Polygon({{0.44f, 0.14f}, {0.56f, 0.14f}, {0.5f, 0.26f}}, White);
    return p.Take();
}

PixelImage PaintFreeSpin() {
    Painter p = Disc(Hex(0xE8433A));
    p.Box(0.5f, 0.52f, 0.28f, 0.18f, 0.04f, White);
    // Three windows at x 0.34, 0.50 and 0.66, each with a 7 made of a bar and a slanted stroke.
    for (int i = 0; i < 3; ++i) {
        const float x = 0.34f + 0.16f * static_cast<float>(i);
        p.Box(x, 0.52f, 0.06f, 0.13f, 0.02f, Hex(0xFFF2D0));
        p.Line(x - 0.03f, 0.46f, x + 0.03f, 0.46f, 0.012f, Hex(0xE8433A));
        p.Line(x + 0.03f, 0.46f, x - 0.01f, 0.59f, 0.012f, Hex(0xE8433A));
    }
    p.Line(0.82f, 0.40f, 0.82f, 0.60f, 0.02f, White).Circle(0.82f, 0.38f, 0.04f, Gold);
    return p.Take();
}

PixelImage PaintOffline() {
    Painter p = Disc(Hex(0x2C3E7A));
    // Cutting an offset circle out of the yellow one leaves a crescent; the coin is painted after
    // the cut, so it stays whole.
    p.Circle(0.40f, 0.42f, 0.20f, Yellow).CutCircle(0.49f, 0.36f, 0.17f);
    p.Circle(0.64f, 0.64f, 0.15f, GoldDark).Circle(0.64f, 0.64f, 0.12f, Gold);
    p.Line(0.64f, 0.57f, 0.64f, 0.71f, 0.015f, GoldDark);
    return p.Take();
}

PixelImage PaintNewItem() {
    Painter p = Disc(Hex(0x5BD46A));
    p.Polygon({{0.5f, 0.24f}, {0.76f, 0.48f}, {0.24f, 0.48f}}, White);
    p.Box(0.5f, 0.62f, 0.19f, 0.15f, 0.02f, White);
    // The door takes the disc's colour, as if the background showed through the white house.
    p.Box(0.5f, 0.68f, 0.05f, 0.09f, 0.01f, Hex(0x5BD46A));
    p.Polygon(Star(0.74f, 0.28f, 0.11f, 0.45f, 5), Gold);
    return p.Take();
}

PixelImage PaintQuest() {
    Painter p = Disc(Gold);
    p.Box(0.5f, 0.52f, 0.22f, 0.28f, 0.04f, White);
    // Rows at y 0.38, 0.51 and 0.64, each with a tick of two strokes that meet at its lowest
    // point, followed by a grey line.
    for (int i = 0; i < 3; ++i) {
        const float y = 0.38f + 0.13f * static_cast<float>(i);
        p.Line(0.36f, y, 0.40f, y + 0.04f, 0.018f, NoteDark).Line(0.40f, y + 0.04f, 0.46f, y - 0.04f, 0.018f, NoteDark);
        p.Line(0.52f, y, 0.64f, y, 0.018f, Hex(0x8A8A9A));
    }
    return p.Take();
}

PixelImage PaintDaily() {
    Painter p = Disc(Hex(0xFF8A2A));
    p.Box(0.5f, 0.54f, 0.26f, 0.24f, 0.04f, White);
    p.Box(0.5f, 0.36f, 0.26f, 0.07f, 0.03f, Hex(0xE8433A));
    p.Line(0.38f, 0.26f, 0.38f, 0.34f, 0.025f, Ink).Line(0.62f, 0.26f, 0.62f, 0.34f, 0.025f, Ink);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Of the six day cells, the last one, in the lower right, is gold and the others are
            // grey.
            p.Box(0.38f + 0.12f * static_cast<float>(col), 0.52f + 0.12f * static_cast<float>(row), 0.04f, 0.035f, 0.01f,
                  row == 1 && col == 2 ? Gold : Hex(0xD0D4DC));
        }
    }
    return p.Take();
}

PixelImage PaintVehicle() {
    Painter p = Disc(Hex(0x4A5568));
    p.Box(0.46f, 0.60f, 0.28f, 0.10f, 0.04f, Hex(0x3FA7F5));
    // The cabin is painted over the body in the same blue, so the two merge into one outline
    // before the window goes on top.
    p.Box(0.42f, 0.48f, 0.15f, 0.07f, 0.04f, Hex(0x3FA7F5));
    p.Box(0.42f, 0.48f, 0.11f, 0.04f, 0.02f, Hex(0xCFEFFF));
    p.Circle(0.30f, 0.71f, 0.06f, Ink).Circle(0.62f, 0.71f, 0.06f, Ink);
    Arrow(p, 0.76f, 0.34f, 0.10f, Gold);
    return p.Take();
}

}  // namespace

// For kind "gems" and level 2 this gives "reward_gems_2". Registration uses this helper, so a
// lookup built with it matches as long as kind and level are the same.
std::string RewardId(const std::string& kind, int level) { return "reward_" + kind + "_" + std::to_string(level); }

std::string MessageIconId(const std::string& name) { return "msg_" + name; }

// Registers callbacks and paints nothing itself. Plain and premium gems share one painter, told
// apart by a flag.
void RegisterRewardSprites(engine::ui::SpriteLibrary& library) {
    for (int level = 0; level < RewardLevels; ++level) {
        // The level is captured by value because the callback may run after the loop has moved on;
        // a reference would then be left dangling.
        library.Register(RewardId("cash", level), [=] { return PaintCash(level); });
        library.Register(RewardId("gen", level), [=] { return PaintMinerBoost(level); });
        library.Register(RewardId("tap", level), [=] { return PaintTapBoost(level); });
        library.Register(RewardId("gems", level), [=] { return PaintGems(level, false); });
        library.Register(RewardId("premiumgems", level), [=] { return PaintGems(level, true); });
        library.Register(RewardId("fiesta", level), [=] { return PaintFiesta(level); });
        library.Register(RewardId("components", level), [=] { return PaintComponents(level); });
    }
    library.Register(MessageIconId("offer"), [] { return PaintOffer(); });
    library.Register(MessageIconId("event"), [] { return PaintEvent(); });
    library.Register(MessageIconId("freespin"), [] { return PaintFreeSpin(); });
    library.Register(MessageIconId("offline"), [] { return PaintOffline(); });
    library.Register(MessageIconId("newitem"), [] { return PaintNewItem(); });
    library.Register(MessageIconId("quest"), [] { return PaintQuest(); });
    library.Register(MessageIconId("daily"), [] { return PaintDaily(); });
    library.Register(MessageIconId("vehicle"), [] { return PaintVehicle(); });
}

}  // namespace ui::sprites
