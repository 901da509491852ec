/*
 * Paints the add-on pictures in code and registers them with the sprite library by id.
 * RegisterAddonSprites gives the library a painting function per id; each draws on a Painter of a
 * fixed pixel size and returns the finished image. Coordinates are fractions of the canvas, with
 * 0.5 as the middle, so shapes do not depend on the size. Rarity, from 0 to 3, picks the colour
 * and the name.
 */
#include "ui/AddonSprites.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShapes.h"
#include "ui/SpritePaint.h"
#include "ui/UnboxSprites.h"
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


// Indexed by rarity in the same order as kIconNames, so the two arrays have to change together.
constexpr std::array<Color, 4> kRarityColours{ColorHelper::AddonCommonColor, ColorHelper::AddonRareColor,
                                             ColorHelper::AddonEpicColor, ColorHelper::AddonLegendaryColor};
constexpr std::array<const char*, 4> kIconNames{"addon_common", "addon_rare", "addon_epic", "addon_legendary"};

std::vector<Vector2> Polygon(float cx, float cy, float r, int sides, float turn, float inner = 1.0f) {
    std::vector<Vector2> outline;
    const int corners = inner < 1.0f ? sides * 2 : sides;
    for (int i = 0; i < corners; ++i) {
        const float radius = inner < 1.0f && i % 2 == 1 ? r * inner : r;
        const float angle = turn + static_cast<float>(i) * 2.0f * Pi / static_cast<float>(corners);
        outline.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return outline;
}

// A chip: a dark board with pins on all four sides and a core whose shape tells the rarity.
PixelImage PaintAddon(int rarity, int size) {
    // The lookup has no range check, so rarity must be 0 to 3, which the loop in
    // RegisterAddonSprites guarantees.
    const Color colour = kRarityColours[static_cast<std::size_t>(rarity)];
    Painter p(size);
    // The twelve rays, 30 degrees apart, all start at the centre and are drawn first, so the board
    // painted later covers their inner ends.
    if (rarity == 3) {
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * Pi / 6.0f;
            p.Line(0.5f, 0.5f, 0.5f + 0.48f * std::cos(a), 0.5f + 0.48f * std::sin(a), 0.018f, Tint(colour, 0.4f));
        }
    }
    const int pins = 4;
    for (int i = 0; i < pins; ++i) {
        // Gives 0.29, 0.43, 0.57 and 0.71, symmetric about 0.5, so one value places a pin on each
        // of the four sides.
        const float t = 0.29f + static_cast<float>(i) * 0.14f;
        p.Box(t, 0.13f, 0.03f, 0.06f, 0.01f, Color::Lerp(colour, Color::White(), 0.55f));
        p.Box(t, 0.87f, 0.03f, 0.06f, 0.01f, Color::Lerp(colour, Color::White(), 0.55f));
        p.Box(0.13f, t, 0.06f, 0.03f, 0.01f, Color::Lerp(colour, Color::White(), 0.55f));
        p.Box(0.87f, t, 0.06f, 0.03f, 0.01f, Color::Lerp(colour, Color::White(), 0.55f));
    }
    p.Box(0.5f, 0.5f, 0.33f, 0.33f, 0.06f, Shade(colour, 0.55f));
    p.Box(0.5f, 0.5f, 0.29f, 0.29f, 0.05f, Shade(colour, 0.75f));
    switch (rarity) {
        case 0:
            p.Box(0.5f, 0.5f, 0.15f, 0.15f, 0.02f, colour).Box(0.5f, 0.5f, 0.07f, 0.07f, 0.01f, Tint(colour, 0.6f));
            break;
        case 1:
            p.Polygon(Polygon(0.5f, 0.5f, 0.2f, 6, Pi / 6.0f), colour).Circle(0.5f, 0.5f, 0.08f, Tint(colour, 0.6f));
            break;
        case 2:
            p.Polygon(Polygon(0.5f, 0.5f, 0.23f, 5, -Pi / 2.0f, 0.45f), colour).Circle(0.5f, 0.52f, 0.05f, Tint(colour, 0.7f));
            break;
        // Serves rarity 3, the one index left that the colour lookup accepts.
        default:
            p.Polygon({{0.3f, 0.62f}, {0.3f, 0.4f}, {0.4f, 0.5f}, {0.5f, 0.34f}, {0.6f, 0.5f}, {0.7f, 0.4f}, {0.7f, 0.62f}},
                      colour)
                .Box(0.5f, 0.66f, 0.2f, 0.035f, 0.01f, Tint(colour, 0.3f))
                .Circle(0.5f, 0.34f, 0.035f, Tint(colour, 0.7f));
            break;
    }
    return p.Take();
}

// A ribbon banner with notched ends.
PixelImage PaintBanner(int rarity, int size) {
    const Color colour = kRarityColours[static_cast<std::size_t>(rarity)];
    Painter p(size);
    p.Polygon({{0.02f, 0.3f}, {0.14f, 0.3f}, {0.14f, 0.7f}, {0.02f, 0.7f}, {0.08f, 0.5f}}, Shade(colour, 0.45f));
    p.Polygon({{0.98f, 0.3f}, {0.86f, 0.3f}, {0.86f, 0.7f}, {0.98f, 0.7f}, {0.92f, 0.5f}}, Shade(colour, 0.45f));
    p.Box(0.5f, 0.5f, 0.4f, 0.17f, 0.03f, Shade(colour, 0.2f));
    p.Box(0.5f, 0.44f, 0.38f, 0.06f, 0.02f, Tint(colour, 0.25f));
    return p.Take();
}

// A charging coil: stacked rings round a rod, white for the image to tint.
PixelImage PaintCoil(int size) {
    Painter p(size);
    p.Box(0.5f, 0.5f, 0.06f, 0.45f, 0.03f, Color{0.7f, 0.7f, 0.75f, 1.0f});
    for (int i = 0; i < 6; ++i) {
        // The six rings run evenly from 0.18 to 0.82. Each is a wide ellipse with a smaller,
        // darker one on top, which makes it look like a loop.
        const float y = 0.18f + static_cast<float>(i) * 0.128f;
        p.Ellipse(0.5f, y, 0.3f, 0.07f, Color{1.0f, 0.62f, 0.25f, 1.0f}).Ellipse(0.5f, y - 0.01f, 0.22f, 0.035f,
                                                                               Color{0.45f, 0.25f, 0.1f, 1.0f});
    }
    p.Circle(0.5f, 0.07f, 0.06f, Color::White());
    return p.Take();
}

PixelImage PaintBurst(int size) {
    Painter p(size);
    // Fourteen points make 28 corners, with radii alternating between 0.48 and 0.264.
    p.Polygon(Polygon(0.5f, 0.5f, 0.48f, 14, 0.0f, 0.55f), Color{1.0f, 1.0f, 1.0f, 0.85f});
    p.Circle(0.5f, 0.5f, 0.22f, Color::White());
    return p.Take();
}

PixelImage PaintSpark(int size) {
    Painter p(size);
    p.Polygon(Polygon(0.5f, 0.5f, 0.48f, 4, -Pi / 2.0f, 0.25f), Color::White());
    return p.Take();
}

// The components currency: a hex nut with a bolt through it.
PixelImage PaintComponent(int size) {
    Painter p(size);
    p.Polygon(Polygon(0.5f, 0.5f, 0.45f, 6, 0.0f), Color{0.75f, 0.8f, 0.85f, 1.0f});
    p.Polygon(Polygon(0.5f, 0.5f, 0.38f, 6, 0.0f), Color{0.55f, 0.6f, 0.68f, 1.0f});
    // Cut after both hexagons so that the hole goes through both. The ring follows, because it
    // lies on the hole's edge and an later cut would take away its inner part.
    p.CutCircle(0.5f, 0.5f, 0.17f);
    p.Ring(0.5f, 0.5f, 0.17f, 0.025f, ColorHelper::AddonCommonColor);
    return p.Take();
}

}  // namespace

std::string AddonIconId(int rarity) {
    // A rarity outside 0 to 3 falls back to the common icon, so -1 gives "addon_common".
    return rarity >= 0 && rarity < 4 ? kIconNames[static_cast<std::size_t>(rarity)] : kIconNames[0];
}

std::string AddonBannerId(int rarity) { return "addon_banner_" + std::to_string(rarity); }

void RegisterAddonSprites(engine::ui::SpriteLibrary& library) {
    for (int rarity = 0; rarity < 4; ++rarity) {
        // Each painter holds its own copy of rarity, which it needs because the loop variable is
        // gone when the library calls it later.
        library.Register(AddonIconId(rarity), [=] { return PaintAddon(rarity, 192); });
        library.Register(AddonBannerId(rarity), [=] { return PaintBanner(rarity, 256); });
    }
    library.Register(CraftCoilId, [] { return PaintCoil(192); });
    library.Register(CraftBurstId, [] { return PaintBurst(256); });
    library.Register(SparkId, [] { return PaintSpark(64); });
    library.Register(ComponentId, [] { return PaintComponent(96); });
    RegisterUnboxSprites(library);
}

}  // namespace ui::sprites
