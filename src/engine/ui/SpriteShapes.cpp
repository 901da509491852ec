/*
 * Draws pictures from signed distance functions: the distance from a pixel's centre to a shape's
 * edge becomes a coverage from 0 to 1, which blends a colour onto straight-alpha pixels. The free
 * functions build whole pictures in pixel coordinates and scan the full image for each layer
 * through Paint. Painter takes coordinates as fractions of its square image and scans only a box
 * around each shape through Cover. In both, y grows downward and later layers cover earlier ones,
 * so the order of calls is part of the picture.
 */
#include "engine/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace engine::ui::shapes {
namespace {

// The length of (dx, dy). Shapes are a few hundred pixels wide, far from where the plain square
// root could overflow, and painting calls this for every pixel: std::hypot's care costs the
// start of the game several milliseconds.
float Length(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

// A signed distance in pixels: negative inside the shape.
using Distance = std::function<float(float x, float y)>;

// Gives 0xRRGGBBAA. Channels outside 0 to 1 are clamped, and the rest round to the nearest byte,
// so 0.5 becomes 128.
std::uint32_t Pack(Color c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | byte(c.a);
}

// Inverse of Pack: unpacking a pixel and packing it again gives the same value, so repeated
// blending does not shift untouched channels.
Color Unpack(std::uint32_t p) {
    return {static_cast<float>((p >> 24) & 0xFF) / 255.0f, static_cast<float>((p >> 16) & 0xFF) / 255.0f,
            static_cast<float>((p >> 8) & 0xFF) / 255.0f, static_cast<float>(p & 0xFF) / 255.0f};
}

// Source-over blending for straight alpha. The weighted sum is divided by the resulting alpha, so
// red at alpha 0.5 over a clear pixel stays pure red at 0.5 instead of darkening toward the clear
// pixel's black.
Color Over(Color top, Color bottom) {
    const float a = top.a + bottom.a * (1.0f - top.a);
    // Two clear colours would otherwise divide by zero in mix.
    if (a <= 0.0f) return Color::Clear();
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1.0f - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

// Paints colour over the image wherever the distance is negative, with a one-pixel soft edge.
void Paint(PixelImage& image, const Distance& distance, Color color) {
    // Fully covered by an opaque colour, a pixel is that colour whatever lay beneath.
    const std::uint32_t solid = Pack(color);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The edge is centred on distance 0: -0.5 or less is full coverage, 0 is half and 0.5
            // or more is none. This needs distances in pixels.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            if (coverage >= 1.0f && color.a >= 1.0f) {
                image.Set(x, y, solid);
                continue;
            }
            image.Set(x, y, Pack(Over(color.WithAlpha(color.a * coverage), Unpack(image.At(x, y)))));
        }
    }
}

Distance CircleAt(float cx, float cy, float r) {
    return [=](float x, float y) { return Length(x - cx, y - cy) - r; };
}

// The half sizes reach the outer edge, and radius must not exceed either of them. The distance is
// measured to a box shrunk by radius, then radius is taken off, which rounds the corners. With
// half sizes 64 and radius 24, a point 50 right and 50 below the centre is 10 past the inner box
// both ways: 14.1 - 24 = -9.9, inside.
Distance BoxAt(float cx, float cy, float halfW, float halfH, float radius) {
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - (halfW - radius);
        const float qy = std::abs(y - cy) - (halfH - radius);
        const float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // The min term counts only within the shrunken box, where outside is 0; it supplies the
        // negative distance to the nearest side.
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Distance Segment(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        // t is the nearest point's place along the segment; clamping it to the ends gives round
        // caps. The two ends must differ, or this divides zero by zero.
        const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return Length(px - dx * t, py - dy * t) - halfWidth;
    };
}

// A convex or star polygon by the even-odd rule, distance to its nearest edge.
Distance Polygon(std::vector<Vector2> points) {
    return [points = std::move(points)](float x, float y) {
        float best = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included and callers
        // need not repeat the first point.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[j], b = points[i];
            const float dx = b.x - a.x, dy = b.y - a.y;
            const float t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            best = std::min(best, Length(x - a.x - dx * t, y - a.y - dy * t));
            // Counts edges crossed by a ray going right from the point; an odd count means inside.
            // The first test fails for horizontal edges, so dy is never zero in the division.
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * dx / dy) inside = !inside;
        }
        return inside ? -best : best;
    };
}

// Painting a union once blends the overlap once; two separate paints would lay a translucent
// colour, or a soft edge, twice.
Distance Union(Distance a, Distance b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Color Darker(Color c, float by) { return {c.r * (1.0f - by), c.g * (1.0f - by), c.b * (1.0f - by), c.a}; }

}  // namespace

// A coordinate of 1 spans the full side: at size 128, 0.5 is pixel 64.
Painter::Painter(int size) : image_(size, size), scale_(static_cast<float>(size)) {}

// Calls apply for pixels with some coverage. The box and the distance are in fractions of the
// side, and the box must enclose the shape, since pixels beyond its small margin are not visited.
void Painter::Cover(const Distance& distance, float x0, float y0, float x1, float y1,
                    const std::function<void(int x, int y, float coverage)>& apply) {
    // One extra pixel on each side leaves room for the soft edge, and clamping to the image lets
    // shapes hang over the border. At size 128, a box from 0.25 to 0.75 visits columns 31 to 96.
    const int left = std::max(0, static_cast<int>(std::floor(x0 * scale_)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(y0 * scale_)) - 1);
    const int right = std::min(image_.width, static_cast<int>(std::ceil(x1 * scale_)) + 1);
    const int bottom = std::min(image_.height, static_cast<int>(std::ceil(y1 * scale_)) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Scaled back to pixels so that the soft edge stays one pixel wide at any image size.
            const float d = distance((static_cast<float>(x) + 0.5f) / scale_, (static_cast<float>(y) + 0.5f) / scale_) * scale_;
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0.0f) apply(x, y, coverage);
        }
    }
}

void Painter::Fill(const Distance& distance, float x0, float y0, float x1, float y1, Color color) {
    Cover(distance, x0, y0, x1, y1, [&](int x, int y, float coverage) {
        image_.Set(x, y, Pack(Over(color.WithAlpha(color.a * coverage), Unpack(image_.At(x, y)))));
    });
}

// Erases by lowering alpha and leaves the colour channels alone. A half-covered pixel keeps half
// its alpha, and a later Fill over a fully cut pixel shows only its own colour.
void Painter::Cut(const Distance& distance, float x0, float y0, float x1, float y1) {
    Cover(distance, x0, y0, x1, y1, [&](int x, int y, float coverage) {
        Color c = Unpack(image_.At(x, y));
        c.a *= 1.0f - coverage;
        image_.Set(x, y, Pack(c));
    });
}

Painter& Painter::Circle(float cx, float cy, float r, Color color) {
    Fill(CircleAt(cx, cy, r), cx - r, cy - r, cx + r, cy + r, color);
    return *this;
}

Painter& Painter::Ellipse(float cx, float cy, float rx, float ry, Color color) {
    // Scaled circle distance: close enough to a true distance for the thin soft edge.
    const float k = std::min(rx, ry);
    // Exact when the radii are equal; otherwise the edge is softer along the longer axis. With
    // radii 0.4 and 0.2, a point 0.44 along x yields 0.02 where the true distance is 0.04. Neither
    // radius may be zero.
    Fill([=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * k; }, cx - rx, cy - ry, cx + rx, cy + ry, color);
    return *this;
}

// r is the middle of the band, which reaches halfWidth to both sides of it.
Painter& Painter::Ring(float cx, float cy, float r, float halfWidth, Color color) {
    const float outer = r + halfWidth;
    Fill([=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth; }, cx - outer, cy - outer, cx + outer, cy + outer, color);
    return *this;
}

// Angles are radians from the right, growing clockwise on screen because y runs down. Swapping
// from and to gives the same arc, as only their middle and half span are used.
Painter& Painter::Arc(float cx, float cy, float r, float halfWidth, float from, float to, Color color) {
    const float outer = r + halfWidth;
    const float mid = (from + to) * 0.5f, half = std::abs(to - from) * 0.5f;
    const Vector2 a{cx + std::cos(from) * r, cy + std::sin(from) * r};
    const Vector2 b{cx + std::cos(to) * r, cy + std::sin(to) * r};
    Fill([=](float x, float y) {
        float angle = std::atan2(y - cy, x - cx) - mid;
        // Wraps the difference into -pi to pi, so arcs crossing the left side work. For an arc
        // from 3.0 to 3.6 the middle is 3.3; a point at -3.0 differs by -6.3, which wraps to about
        // -0.02, within the half span of 0.3.
        angle = std::remainder(angle, 2.0f * std::numbers::pi_v<float>);
        if (std::abs(angle) <= half) return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth;
        // Beyond the span, the distance to the nearer end point gives round caps.
        return std::min(std::hypot(x - a.x, y - a.y), std::hypot(x - b.x, y - b.y)) - halfWidth;
    }, cx - outer, cy - outer, cx + outer, cy + outer, color);
    return *this;
}

Painter& Painter::Box(float cx, float cy, float halfW, float halfH, float radius, Color color) {
    // Capping the radius keeps BoxAt's inner box from turning negative; an oversized radius yields
    // fully rounded ends.
    Fill(BoxAt(cx, cy, halfW, halfH, std::min({radius, halfW, halfH})), cx - halfW, cy - halfH, cx + halfW, cy + halfH, color);
    return *this;
}

Painter& Painter::Line(float ax, float ay, float bx, float by, float halfWidth, Color color) {
    Fill(Segment(ax, ay, bx, by, halfWidth), std::min(ax, bx) - halfWidth, std::min(ay, by) - halfWidth,
         std::max(ax, bx) + halfWidth, std::max(ay, by) + halfWidth, color);
    return *this;
}

// Fewer than three points draw nothing.
Painter& Painter::Polygon(std::vector<Vector2> points, Color color) {
    if (points.size() < 3) return *this;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector2 p : points) {
        x0 = std::min(x0, p.x); y0 = std::min(y0, p.y); x1 = std::max(x1, p.x); y1 = std::max(y1, p.y);
    }
    // The bounds are taken before this because the points are moved away here. The qualifier is
    // needed: inside the class, plain Polygon would name this method.
    Fill(shapes::Polygon(std::move(points)), x0, y0, x1, y1, color);
    return *this;
}

Painter& Painter::CutCircle(float cx, float cy, float r) {
    Cut(CircleAt(cx, cy, r), cx - r, cy - r, cx + r, cy + r);
    return *this;
}

Painter& Painter::CutBox(float cx, float cy, float halfW, float halfH) {
    Cut(BoxAt(cx, cy, halfW, halfH, 0.0f), cx - halfW, cy - halfH, cx + halfW, cy + halfH);
    return *this;
}

PixelImage Circle(int size, Color fill) {
    PixelImage image(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    // Half a pixel is taken off the radius so the soft edge fades out just at the image border
    // instead of being cut flat.
    Paint(image, CircleAt(r, r, r - 0.5f), fill);
    return image;
}

PixelImage Ring(int size, float thickness, Color color) {
    PixelImage image(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    // Places the band's outer edge half a pixel inside the image. At size 128 and thickness 10 the
    // middle line is at 58.5 and the band runs from 53.5 to 63.5.
    Paint(image, [=](float x, float y) { return std::abs(Length(x - r, y - r) - (r - thickness * 0.5f - 0.5f)) - thickness * 0.5f; }, color);
    return image;
}

PixelImage RoundedRect(int width, int height, float radius, Color fill, Color border, float borderWidth) {
    PixelImage image(width, height);
    const float hw = static_cast<float>(width) * 0.5f, hh = static_cast<float>(height) * 0.5f;
    const float r = std::min({radius, hw, hh});
    // The border is a full rectangle with the fill laid over it, so a translucent fill lets the
    // border colour through. The inner radius shrinks by the border width to keep the corners
    // evenly thick: 256 by 96 with radius 40 and border 6 gets a 244 by 84 fill with radius 34.
    if (borderWidth > 0.0f && border.a > 0.0f) {
        Paint(image, BoxAt(hw, hh, hw, hh, r), border);
        Paint(image, BoxAt(hw, hh, hw - borderWidth, hh - borderWidth, std::max(0.0f, r - borderWidth)), fill);
    } else {
        Paint(image, BoxAt(hw, hh, hw, hh, r), fill);
    }
    return image;
}

PixelImage VerticalGradient(int width, int height, Color top, Color bottom) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 makes the last row exactly the bottom colour; a single row takes
        // the top colour and avoids a division by zero.
        const float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        const std::uint32_t row = Pack(Color::Lerp(top, bottom, t));
        for (int x = 0; x < width; ++x) image.Set(x, y, row);
    }
    return image;
}

PixelImage Coin(int size, Color rim, Color face, Color symbol) {
    PixelImage image(size, size);
    const float s = static_cast<float>(size);
    const float c = s * 0.5f;
    Paint(image, CircleAt(c, c, c - 0.5f), rim);
    Paint(image, CircleAt(c, c, c * 0.80f), face);
    // A thin darker circle line on the face: at size 256 it lies at radius 89.6 and is about 6
    // pixels wide.
    Paint(image, [=](float x, float y) { return std::abs(Length(x - c, y - c) - c * 0.70f) - s * 0.012f; }, Darker(face, 0.2f));
    // A stylised "G": an open ring with a bar, the game's coin mark.
    const float w = s * 0.05f;
    Paint(image, [=](float x, float y) {
        const float ring = std::abs(Length(x - c, y - c) - c * 0.38f) - w;
        const float angle = std::atan2(y - c, x - c);
        // With y running down, negative angles lie above the right-hand horizontal, so the opening
        // is mostly at the upper right. Raising the distance to at least w there leaves it
        // unpainted, given that w is at least half a pixel.
        const bool gap = angle > -0.9f && angle < 0.25f;
        return gap ? std::max(ring, w) : ring;
    }, symbol);
    // The bar runs from the centre to the ring's middle line and is painted separately because the
    // opening would swallow it.
    Paint(image, Segment(c, c, c + c * 0.38f, c, w), symbol);
    return image;
}

PixelImage Gem(int size, Color light, Color dark) {
    PixelImage image(size, size);
    const float s = static_cast<float>(size);
    const std::vector<Vector2> outline{{s * 0.20f, s * 0.35f}, {s * 0.35f, s * 0.15f}, {s * 0.65f, s * 0.15f},
                                       {s * 0.80f, s * 0.35f}, {s * 0.50f, s * 0.88f}};
    // The dark outline goes first; the lighter facets cover its top and middle, leaving dark
    // flanks at the left and right.
    Paint(image, Polygon(outline), dark);
    Paint(image, Polygon({{s * 0.35f, s * 0.15f}, {s * 0.65f, s * 0.15f}, {s * 0.70f, s * 0.35f}, {s * 0.30f, s * 0.35f}}), light);
    Paint(image, Polygon({{s * 0.30f, s * 0.35f}, {s * 0.70f, s * 0.35f}, {s * 0.50f, s * 0.88f}}), Color::Lerp(light, dark, 0.4f));
    return image;
}

PixelImage Star(int size, int points, float innerRatio, Color fill) {
    PixelImage image(size, size);
    const float c = static_cast<float>(size) * 0.5f;
    // Fewer than three points are raised to three, which also keeps the angle step from dividing
    // by zero.
    const int n = std::max(3, points);
    std::vector<Vector2> outline;
    for (int i = 0; i < n * 2; ++i) {
        const float r = (i % 2 == 0 ? c - 1.0f : (c - 1.0f) * innerRatio);
        // Starts straight up and alternates outer and inner corners. Five points give ten corners
        // 36 degrees apart; at size 128 and ratio 0.45 the radii are 63 and about 28.
        const float angle = -std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(n);
        outline.push_back({c + r * std::cos(angle), c + r * std::sin(angle)});
    }
    Paint(image, Polygon(std::move(outline)), fill);
    return image;
}

PixelImage MinerIcon(int size, Color body, Color accent) {
    PixelImage image(size, size);
    const float s = static_cast<float>(size);
    Paint(image, BoxAt(s * 0.5f, s * 0.5f, s * 0.42f, s * 0.36f, s * 0.08f), body);
    Paint(image, CircleAt(s * 0.38f, s * 0.5f, s * 0.22f), Darker(body, 0.35f));
    for (int blade = 0; blade < 3; ++blade) {
        const float angle = static_cast<float>(blade) * 2.0f * std::numbers::pi_v<float> / 3.0f;
        // Blade length 0.18 plus the cap's 0.04 equals the dark disc's radius of 0.22, so the tips
        // just touch its rim.
        Paint(image, Segment(s * 0.38f, s * 0.5f, s * 0.38f + std::cos(angle) * s * 0.18f, s * 0.5f + std::sin(angle) * s * 0.18f, s * 0.04f), accent);
    }
    for (int light = 0; light < 3; ++light) {
        Paint(image, CircleAt(s * 0.76f, s * (0.32f + 0.18f * static_cast<float>(light)), s * 0.05f), accent);
    }
    return image;
}

PixelImage Avatar(int size, Color background, Color skin, Color hair, Color shirt) {
    PixelImage image(size, size);
    const float s = static_cast<float>(size);
    const float c = s * 0.5f;
    Paint(image, CircleAt(c, c, c - 0.5f), background);
    // The figure gets its own layer because it must be clipped to the round frame before it joins
    // the background.
    PixelImage figure(size, size);
    // The centre lies below the image, so only the circle's top shows, from 0.67 of the height
    // down, as shoulders.
    Paint(figure, CircleAt(c, s * 1.05f, s * 0.38f), shirt);
    Paint(figure, CircleAt(c, s * 0.42f, s * 0.20f), skin);
    // The larger of two distances is their overlap: a circle limited to what lies above 0.34 of
    // the height, painted over the top of the head.
    Paint(figure, [=](float x, float y) { return std::max(Length(x - c, y - s * 0.38f) - s * 0.22f, y - s * 0.34f); }, hair);
    // Keep the figure inside the round frame.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (Length(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) > c - 1.0f) continue;
            image.Set(x, y, Pack(Over(Unpack(figure.At(x, y)), Unpack(image.At(x, y)))));
        }
    }
    return image;
}

PixelImage Arrow(int size, Color fill) {
    PixelImage image(size, size);
    const float s = static_cast<float>(size);
    // The shaft ends at 0.60 and the head starts at 0.55, so they overlap and no seam shows
    // between them.
    Paint(image, Union(BoxAt(s * 0.35f, s * 0.5f, s * 0.25f, s * 0.12f, 0.0f),
                       Polygon({{s * 0.55f, s * 0.2f}, {s * 0.92f, s * 0.5f}, {s * 0.55f, s * 0.8f}})), fill);
    return image;
}

PixelImage CheckMark(int size, Color fill) {
    PixelImage image(size, size);
    const float s = static_cast<float>(size);
    // Both strokes share the point (0.42, 0.76), where their round caps merge into one smooth
    // corner.
    Paint(image, Union(Segment(s * 0.18f, s * 0.52f, s * 0.42f, s * 0.76f, s * 0.08f),
                       Segment(s * 0.42f, s * 0.76f, s * 0.84f, s * 0.26f, s * 0.08f)), fill);
    return image;
}

PixelImage Cross(int size, Color fill) {
    PixelImage image(size, size);
    const float s = static_cast<float>(size);
    Paint(image, Union(Segment(s * 0.2f, s * 0.2f, s * 0.8f, s * 0.8f, s * 0.08f),
                       Segment(s * 0.8f, s * 0.2f, s * 0.2f, s * 0.8f, s * 0.08f)), fill);
    return image;
}

PixelImage Heart(int size, Color fill) {
    PixelImage image(size, size);
    const float s = static_cast<float>(size);
    // The lobes overlap in the middle (0.47 to 0.53) and span 0.13 to 0.87, nearly matching the
    // triangle's top edge of 0.14 to 0.86, which closes the shape below them.
    Paint(image, Union(Union(CircleAt(s * 0.33f, s * 0.36f, s * 0.2f), CircleAt(s * 0.67f, s * 0.36f, s * 0.2f)),
                       Polygon({{s * 0.14f, s * 0.42f}, {s * 0.86f, s * 0.42f}, {s * 0.5f, s * 0.88f}})), fill);
    return image;
}

PixelImage GiftBox(int size, Color box, Color ribbon) {
    PixelImage image(size, size);
    const float s = static_cast<float>(size);
    Paint(image, BoxAt(s * 0.5f, s * 0.62f, s * 0.36f, s * 0.28f, s * 0.03f), box);
    Paint(image, BoxAt(s * 0.5f, s * 0.34f, s * 0.42f, s * 0.08f, s * 0.03f), Darker(box, 0.15f));
    // Painted after the box and lid to run over both. It spans 0.24 to 0.92 of the height, 0.02
    // past the lid's top and the box's bottom, and meets the two bow circles, which reach down to
    // 0.29.
    Paint(image, BoxAt(s * 0.5f, s * 0.58f, s * 0.06f, s * 0.34f, 0.0f), ribbon);
    Paint(image, Union(CircleAt(s * 0.4f, s * 0.2f, s * 0.09f), CircleAt(s * 0.6f, s * 0.2f, s * 0.09f)), ribbon);
    return image;
}

}  // namespace engine::ui::shapes
