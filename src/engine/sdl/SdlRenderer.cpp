#include "engine/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/SpriteLibrary.h"
#include "platform/Log.h"

namespace engine::sdl {
namespace {

// Text runs not drawn for this many frames give their texture back.
constexpr std::uint64_t kTextKeepFrames = 120;
// Drawn copies live while drawn: a moving or fading picture makes a new one each frame.
constexpr std::uint64_t kCopyKeepFrames = 2;
// Corners this close (in pixels) count as one edge.
constexpr float kAxisTolerance = 1e-3f;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The software renderer's geometry samples the nearest texel; its copies keep to that look, so
// that a quad shows the same pixels whichever path draws it. Other renderers filter both.
SDL_ScaleMode ScaleModeFor(bool software) { return software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear; }

SDL_Texture* FromPixels(SDL_Renderer* renderer, const ui::PixelImage& image, SDL_ScaleMode scale) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, scale);
    return texture;
}

SDL_Surface* SurfaceOf(const ui::PixelImage& image) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA8888);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, &image.pixels[static_cast<std::size_t>(y * image.width)],
                    static_cast<std::size_t>(image.width) * 4);
    }
    return surface;
}

// The longest run of rows [top, bottom) of a 32-bit surface without a see-through pixel.
std::pair<int, int> OpaqueRows(const SDL_Surface& surface) {
    const Uint32 alpha = surface.format->Amask;
    std::pair<int, int> best{0, 0};
    int start = 0;
    for (int y = 0; y <= surface.h; ++y) {
        bool opaque = false;
        if (y < surface.h) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
            opaque = alpha == 0 || std::all_of(row, row + surface.w, [alpha](Uint32 p) { return (p & alpha) == alpha; });
        }
        if (opaque) continue;
        if (y - start > best.second - best.first) best = {start, y};
        start = y + 1;
    }
    return best;
}

bool Opaque(const ui::PixelImage& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t rgba) { return (rgba & 0xFFu) == 0xFFu; });
}

std::string TextKey(const ui::TextureSource& source) {
    return std::to_string(source.pixelSize) + (source.bold ? "b:" : "r:") + source.key;
}

// An upright quad (mirrored or not) in the surface's pixels, y down, with one colour.
struct AxisQuad {
    SDL_FRect destination{};
    ui::UiVertex corner;  // bottom left: colour, and with the opposite corner the picture's part
    Vector2 uvMin;
    Vector2 uvMax;
    int flip = SDL_FLIP_NONE;
};

// Four corners (bottom left, top left, top right, bottom right) in two triangles.
bool IsQuad(const ui::DrawCommand& command) {
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    return command.vertices.size() == 4 && command.indices.size() == 6 &&
           std::equal(command.indices.begin(), command.indices.end(), std::begin(kQuadIndices));
}

std::optional<AxisQuad> AxisQuadOf(const ui::DrawCommand& command, float surfaceHeight) {
    if (!IsQuad(command)) return std::nullopt;
    const ui::UiVertex& bl = command.vertices[0];
    const ui::UiVertex& tl = command.vertices[1];
    const ui::UiVertex& tr = command.vertices[2];
    const ui::UiVertex& br = command.vertices[3];
    auto same = [](float a, float b) { return std::abs(a - b) <= kAxisTolerance; };
    const bool upright = same(bl.position.x, tl.position.x) && same(tr.position.x, br.position.x) &&
                         same(bl.position.y, br.position.y) && same(tl.position.y, tr.position.y);
    const bool plainUv = bl.uv.x == tl.uv.x && tr.uv.x == br.uv.x && bl.uv.y == br.uv.y && tl.uv.y == tr.uv.y;
    const bool oneColour = bl.color == tl.color && bl.color == tr.color && bl.color == br.color;
    if (!upright || !plainUv || !oneColour) return std::nullopt;
    AxisQuad quad;
    const float top = std::max(bl.position.y, tl.position.y);
    quad.destination = {std::min(bl.position.x, tr.position.x), surfaceHeight - top, std::abs(tr.position.x - bl.position.x),
                        std::abs(tl.position.y - bl.position.y)};
    quad.corner = bl;
    quad.uvMin = {std::min(bl.uv.x, tr.uv.x), std::min(bl.uv.y, tl.uv.y)};
    quad.uvMax = {std::max(bl.uv.x, tr.uv.x), std::max(bl.uv.y, tl.uv.y)};
    // Mirrored where the picture runs against the corners (a negative scale).
    if ((tr.position.x - bl.position.x) * (tr.uv.x - bl.uv.x) < 0.0f) quad.flip |= SDL_FLIP_HORIZONTAL;
    if ((tl.position.y - bl.position.y) * (bl.uv.y - tl.uv.y) < 0.0f) quad.flip |= SDL_FLIP_VERTICAL;
    return quad;
}

// A picture turned about its centre: a rectangle that is not upright, unmirrored, with one
// colour and the picture's part upright in it, in the surface's pixels, y down.
struct TurnedQuad {
    SDL_FRect unturned{};  // where it would lie upright, turned about its centre by angle
    double angle = 0.0;    // degrees, clockwise on the surface
    AxisQuad part;         // the colour and the picture's part (its destination unused)
};

std::optional<TurnedQuad> TurnedQuadOf(const ui::DrawCommand& command, float surfaceHeight) {
    if (!IsQuad(command)) return std::nullopt;
    const ui::UiVertex& bl = command.vertices[0];
    const ui::UiVertex& tl = command.vertices[1];
    const ui::UiVertex& tr = command.vertices[2];
    const ui::UiVertex& br = command.vertices[3];
    const bool oneColour = bl.color == tl.color && bl.color == tr.color && bl.color == br.color;
    const bool uprightUv = bl.uv.x == tl.uv.x && tr.uv.x == br.uv.x && bl.uv.y == br.uv.y && tl.uv.y == tr.uv.y &&
                           bl.uv.x < br.uv.x && tl.uv.y < bl.uv.y;
    if (!oneColour || !uprightUv) return std::nullopt;
    auto onSurface = [surfaceHeight](const ui::UiVertex& v) { return Vector2{v.position.x, surfaceHeight - v.position.y}; };
    const Vector2 b = onSurface(bl), t = onSurface(tl), r = onSurface(tr), d = onSurface(br);
    const Vector2 across{d.x - b.x, d.y - b.y};
    const Vector2 up{t.x - b.x, t.y - b.y};
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(up.x, up.y);
    if (width < 1.0f || height < 1.0f) return std::nullopt;
    // A rectangle (the fourth corner where the other three put it, square corners), drawn the
    // right way round (up lies a quarter turn anticlockwise of across on the surface).
    const bool closes = std::abs(t.x + across.x - r.x) <= 0.5f && std::abs(t.y + across.y - r.y) <= 0.5f;
    const bool square = std::abs(across.x * up.x + across.y * up.y) <= 1e-3f * width * height;
    const bool unmirrored = across.x * up.y - across.y * up.x < 0.0f;
    if (!closes || !square || !unmirrored) return std::nullopt;
    TurnedQuad quad;
    const float cx = (b.x + r.x) * 0.5f, cy = (b.y + r.y) * 0.5f;
    quad.unturned = {cx - width * 0.5f, cy - height * 0.5f, width, height};
    quad.angle = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
    quad.part.corner = bl;
    quad.part.uvMin = {bl.uv.x, tl.uv.y};
    quad.part.uvMax = {br.uv.x, bl.uv.y};
    return quad;
}

// The texels of the quad's part of the picture.
SDL_Rect SourceRect(SDL_Texture* texture, const AxisQuad& quad) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const int x0 = static_cast<int>(std::lround(quad.uvMin.x * static_cast<float>(width)));
    const int y0 = static_cast<int>(std::lround(quad.uvMin.y * static_cast<float>(height)));
    const int x1 = static_cast<int>(std::lround(quad.uvMax.x * static_cast<float>(width)));
    const int y1 = static_cast<int>(std::lround(quad.uvMax.y * static_cast<float>(height)));
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// The whole pixels a rectangle covers: its edges rounded to the nearest pixel boundary.
SDL_Rect PixelRect(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0, static_cast<int>(std::lround(r.y + r.h)) - y0};
}

// The clip box in the surface's pixels, y down.
SDL_Rect ClipRect(const Rect& c, int height) {
    return {static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(static_cast<float>(height) - c.YMax())),
            static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
}

// Every pixel a command could touch, y down, with a pixel to spare on each side.
SDL_Rect Bounds(const ui::DrawCommand& command, int height) {
    if (command.vertices.empty()) return {};
    float x0 = command.vertices[0].position.x, x1 = x0, y0 = command.vertices[0].position.y, y1 = y0;
    for (const ui::UiVertex& v : command.vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    const int left = static_cast<int>(std::floor(x0)) - 2;
    const int top = static_cast<int>(std::floor(static_cast<float>(height) - y1)) - 2;
    return {left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(static_cast<float>(height) - y0)) + 2 - top};
}

SDL_Rect Intersected(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    return SDL_IntersectRect(&a, &b, &both) == SDL_TRUE ? both : SDL_Rect{};
}

// What of area the covers leave visible, as up to a few rectangles; area itself where cutting
// it up would make too many pieces.
std::vector<SDL_Rect> Subtract(const SDL_Rect& area, const std::vector<SDL_Rect>& covers) {
    constexpr std::size_t kMostPieces = 8;
    if (area.w <= 0 || area.h <= 0) return {};
    std::vector<SDL_Rect> pieces{area};
    for (const SDL_Rect& cover : covers) {
        std::vector<SDL_Rect> left;
        for (const SDL_Rect& piece : pieces) {
            SDL_Rect hit{};
            if (SDL_IntersectRect(&piece, &cover, &hit) != SDL_TRUE) {
                left.push_back(piece);
                continue;
            }
            const SDL_Rect strips[4] = {
                {piece.x, piece.y, piece.w, hit.y - piece.y},                                // above
                {piece.x, hit.y + hit.h, piece.w, piece.y + piece.h - (hit.y + hit.h)},      // below
                {piece.x, hit.y, hit.x - piece.x, hit.h},                                    // left
                {hit.x + hit.w, hit.y, piece.x + piece.w - (hit.x + hit.w), hit.h},          // right
            };
            for (const SDL_Rect& strip : strips) {
                if (strip.w > 0 && strip.h > 0) left.push_back(strip);
            }
        }
        if (left.size() > kMostPieces) return {area};
        pieces = std::move(left);
    }
    return pieces;
}

// Fully transparent everywhere: drawing it would leave every pixel as it was.
bool Invisible(const ui::DrawCommand& command) {
    return std::all_of(command.vertices.begin(), command.vertices.end(), [](const ui::UiVertex& v) { return Byte(v.color.a) == 0; });
}

// Keeps the few largest covers: the ones that hide the most.
void AddCover(std::vector<SDL_Rect>& covers, const SDL_Rect& cover) {
    constexpr std::size_t kMostCovers = 4;
    auto area = [](const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; };
    covers.push_back(cover);
    std::sort(covers.begin(), covers.end(), [&](const SDL_Rect& a, const SDL_Rect& b) { return area(a) > area(b); });
    if (covers.size() > kMostCovers) covers.resize(kMostCovers);
}

long long AreaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// Adds an area to a few disjoint ones, joining it with those it overlaps or touches.
void AddArea(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    if (area.w <= 0 || area.h <= 0) return;
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            const SDL_Rect grown{it->x - 1, it->y - 1, it->w + 2, it->h + 2};
            if (SDL_HasIntersection(&grown, &area) != SDL_TRUE) continue;
            SDL_UnionRect(&area, &*it, &area);
            areas.erase(it);
            joined = true;
            break;
        }
    }
    areas.push_back(area);
}

long long TotalArea(const std::vector<SDL_Rect>& areas) {
    long long total = 0;
    for (const SDL_Rect& r : areas) total += AreaOf(r);
    return total;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    copyFormat_ = info.num_texture_formats > 0 ? info.texture_formats[0] : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    ui::PixelImage white(1, 1);
    white.Set(0, 0, 0xFFFFFFFFu);
    white_ = FromPixels(renderer_, white, ScaleModeFor(software_));
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, copy] : copies_) {
        SDL_DestroyTexture(copy.texture);
        if (copy.band != nullptr) SDL_DestroyTexture(copy.band);
    }
    for (auto& [id, sprite] : sprites_) {
        SDL_DestroyTexture(sprite.texture);
        SDL_FreeSurface(sprite.pixels);
    }
    for (auto& [key, text] : texts_) {
        SDL_DestroyTexture(text.texture);
        SDL_FreeSurface(text.pixels);
    }
    for (auto& [id, target] : targets_) SDL_DestroyTexture(target.texture);
    if (white_ != nullptr) SDL_DestroyTexture(white_);
    if (layer_.texture != nullptr) SDL_DestroyTexture(layer_.texture);
}

const SdlRenderer::CachedSprite& SdlRenderer::Sprite(const std::string& id) {
    if (const auto it = sprites_.find(id); it != sprites_.end()) return it->second;
    const ui::PixelImage* pixels = ui::SpriteLibrary::Shared().Pixels(id);
    if (pixels == nullptr) platform::Log::Warning("Unknown sprite '" + id + "'");
    CachedSprite sprite;
    if (pixels != nullptr) {
        sprite = {FromPixels(renderer_, *pixels, ScaleModeFor(software_)), software_ ? SurfaceOf(*pixels) : nullptr, Opaque(*pixels)};
    }
    return sprites_[id] = sprite;
}

SDL_Texture* SdlRenderer::TextTexture(const ui::TextureSource& source) {
    const std::string key = TextKey(source);
    if (const auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Surface* surface = ui::FontLibrary::Shared().Render(source.key, source.pixelSize, source.bold);
    SDL_Texture* texture = nullptr;
    if (surface != nullptr) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, ScaleModeFor(software_));
        }
        if (!software_) SDL_FreeSurface(std::exchange(surface, nullptr));
    }
    texts_[key] = {texture, surface, frame_};
    return texture;
}

SDL_Texture* SdlRenderer::TargetTexture(const ui::RenderTexture& texture) {
    CachedTarget& target = targets_[texture.id];
    if (target.texture != nullptr && target.width == texture.width && target.height == texture.height) return target.texture;
    if (target.texture != nullptr) SDL_DestroyTexture(target.texture);
    target = {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, texture.width, texture.height),
              texture.width, texture.height};
    if (target.texture == nullptr) {
        platform::Log::Error("Could not make the render texture '" + texture.id + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(target.texture, ScaleModeFor(software_));
    return target.texture;
}

SDL_Texture* SdlRenderer::TextureFor(const ui::TextureSource& source) {
    switch (source.kind) {
        case ui::TextureSource::Kind::None: return white_;
        case ui::TextureSource::Kind::Sprite: {
            if (const auto it = targets_.find(source.key); it != targets_.end()) return it->second.texture;
            return Sprite(source.key).texture;
        }
        case ui::TextureSource::Kind::TextRun: return TextTexture(source);
    }
    return white_;
}

SDL_Surface* SdlRenderer::SourcePixels(const ui::TextureSource& source) {
    if (!software_) return nullptr;
    switch (source.kind) {
        case ui::TextureSource::Kind::Sprite: return targets_.count(source.key) != 0 ? nullptr : Sprite(source.key).pixels;
        case ui::TextureSource::Kind::TextRun: {
            const auto it = texts_.find(TextKey(source));
            return it != texts_.end() ? it->second.pixels : nullptr;
        }
        case ui::TextureSource::Kind::None: return nullptr;
    }
    return nullptr;
}

namespace {

// A sliced panel at width x height in the picture's own format: each of the nine pieces scaled
// with filtering on its own, so the rounded corners keep their soft edge at any size (the
// nearest texel of a stretched corner would give it steps). Untinted; nullptr on failure.
SDL_Surface* SlicedPanel(SDL_Surface* pixels, const SDL_Rect& part, int width, int height, const ui::SliceBorder& slice) {
    SDL_Surface* panel = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels->format->format);
    if (panel == nullptr) return nullptr;
    auto cuts = [](int from, int size, float share) {
        const int corner = std::clamp(static_cast<int>(std::lround(share * static_cast<float>(size))), 0, size / 2);
        return std::array<int, 4>{from, from + corner, from + size - corner, from + size};
    };
    const std::array<int, 4> sx = cuts(part.x, part.w, slice.uv.x), sy = cuts(part.y, part.h, slice.uv.y);
    const std::array<int, 4> dx = cuts(0, width, slice.share.x), dy = cuts(0, height, slice.share.y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            SDL_Rect from{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            SDL_Rect to{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            if (SDL_SoftStretchLinear(pixels, &from, panel, &to) != 0) {
                SDL_FreeSurface(panel);
                return nullptr;
            }
        }
    }
    return panel;
}

// A part of a picture scaled with filtering to width x height, in its own format; nullptr on failure.
SDL_Surface* FilteredCopy(SDL_Surface* pixels, const SDL_Rect& part, int width, int height) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels->format->format);
    if (scaled == nullptr) return nullptr;
    SDL_Rect to{0, 0, width, height};
    if (SDL_SoftStretchLinear(pixels, &part, scaled, &to) != 0) {
        SDL_FreeSurface(scaled);
        return nullptr;
    }
    return scaled;
}

}  // namespace

const SdlRenderer::DrawnCopy* SdlRenderer::DrawnCopyOf(const ui::TextureSource& source, SDL_Surface* pixels, const SDL_Rect& part,
                                                       int width, int height, Color color,
                                                       const std::optional<ui::SliceBorder>& slice) {
    const Uint8 r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
    std::string key = std::to_string(static_cast<int>(source.kind)) + ':' + TextKey(source);
    for (const int n : {part.x, part.y, part.w, part.h, width, height, int(r), int(g), int(b), int(a)}) key += ',' + std::to_string(n);
    if (slice) {
        for (const float f : {slice->uv.x, slice->uv.y, slice->share.x, slice->share.y}) key += '/' + std::to_string(f);
    }
    if (drawingLayer_) layer_.copies.push_back(key);
    if (const auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> copy(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, copyFormat_),
                                                                   &SDL_FreeSurface);
    if (!copy) return nullptr;
    // The same nearest-texel scaling and tint the renderer's own blit would apply.
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(pixels, r, g, b);
    SDL_SetSurfaceAlphaMod(pixels, a);
    SDL_Rect from = part;
    SDL_Rect to{0, 0, width, height};
    int blitted = 0;
    if (slice) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> panel(SlicedPanel(pixels, part, width, height, *slice), &SDL_FreeSurface);
        if (panel) {
            SDL_SetSurfaceBlendMode(panel.get(), SDL_BLENDMODE_NONE);
            SDL_SetSurfaceColorMod(panel.get(), r, g, b);
            SDL_SetSurfaceAlphaMod(panel.get(), a);
        }
        blitted = panel ? SDL_BlitSurface(panel.get(), nullptr, copy.get(), nullptr) : -1;
    } else if (source.kind == ui::TextureSource::Kind::TextRun && (part.w != width || part.h != height)) {
        // A squeezed run keeps every stroke: the nearest texel would drop a one-pixel stem
        // (the "i" of a small line) whenever its column is the one skipped.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> run(FilteredCopy(pixels, part, width, height), &SDL_FreeSurface);
        if (run) {
            SDL_SetSurfaceBlendMode(run.get(), SDL_BLENDMODE_NONE);
            SDL_SetSurfaceColorMod(run.get(), r, g, b);
            SDL_SetSurfaceAlphaMod(run.get(), a);
        }
        blitted = run ? SDL_BlitSurface(run.get(), nullptr, copy.get(), nullptr) : -1;
    } else {
        blitted = SDL_BlitScaled(pixels, &from, copy.get(), &to);
    }
    SDL_SetSurfaceColorMod(pixels, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(pixels, 255);
    if (blitted != 0) return nullptr;
    DrawnCopy drawn;
    drawn.texture = SDL_CreateTextureFromSurface(renderer_, copy.get());
    if (drawn.texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(drawn.texture, SDL_BLENDMODE_BLEND);
    const auto [top, bottom] = OpaqueRows(*copy);
    if (bottom > top) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> band(
            SDL_CreateRGBSurfaceWithFormat(0, width, bottom - top, 32, copyFormat_), &SDL_FreeSurface);
        SDL_Rect rows{0, top, width, bottom - top};
        if (band && SDL_BlitSurface(copy.get(), &rows, band.get(), nullptr) == 0) {
            drawn.band = SDL_CreateTextureFromSurface(renderer_, band.get());
            if (drawn.band != nullptr) SDL_SetTextureBlendMode(drawn.band, SDL_BLENDMODE_NONE);
        }
        drawn.bandTop = top;
        drawn.bandBottom = bottom;
    }
    drawn.lastUsed = frame_;
    return &(copies_[key] = drawn);
}

void SdlRenderer::DrawCopy(const DrawnCopy& copy, const SDL_Rect& to, int flip) {
    if (copy.band == nullptr || flip != SDL_FLIP_NONE) {
        SDL_RenderCopyEx(renderer_, copy.texture, nullptr, &to, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const SDL_Rect above{0, 0, to.w, copy.bandTop};
    const SDL_Rect below{0, copy.bandBottom, to.w, to.h - copy.bandBottom};
    const SDL_Rect band{0, 0, to.w, copy.bandBottom - copy.bandTop};
    auto at = [&to](const SDL_Rect& rows, int top) { return SDL_Rect{to.x, to.y + top, to.w, rows.h}; };
    if (above.h > 0) {
        const SDL_Rect where = at(above, 0);
        SDL_RenderCopy(renderer_, copy.texture, &above, &where);
    }
    const SDL_Rect middle = at(band, copy.bandTop);
    SDL_RenderCopy(renderer_, copy.band, &band, &middle);
    if (below.h > 0) {
        const SDL_Rect where = at(below, copy.bandBottom);
        SDL_RenderCopy(renderer_, copy.texture, &below, &where);
    }
}

bool SdlRenderer::HidesEverythingBelow(const ui::DrawCommand& command, int width, int height) {
    if (command.texture.kind == ui::TextureSource::Kind::TextRun) return false;
    const auto quad = AxisQuadOf(command, static_cast<float>(height));
    if (!quad || Byte(quad->corner.color.a) != 255) return false;
    const SDL_FRect& d = quad->destination;
    if (d.x > 0.0f || d.y > 0.0f || d.x + d.w < static_cast<float>(width) || d.y + d.h < static_cast<float>(height)) return false;
    if (command.clip) {
        const Rect& c = *command.clip;
        if (c.x > 0.0f || c.y > 0.0f || c.XMax() < static_cast<float>(width) || c.YMax() < static_cast<float>(height)) return false;
    }
    if (command.texture.kind == ui::TextureSource::Kind::None) return true;
    return targets_.count(command.texture.key) == 0 && Sprite(command.texture.key).opaque;
}

const SdlRenderer::DrawnCopy* SdlRenderer::CopyFor(const ui::DrawCommand& command, SDL_Texture* texture, int height, SDL_Rect& to) {
    if (command.texture.kind == ui::TextureSource::Kind::None || command.transient) return nullptr;
    const auto quad = AxisQuadOf(command, static_cast<float>(height));
    if (!quad || (command.slice && quad->flip != SDL_FLIP_NONE)) return nullptr;
    SDL_Surface* pixels = SourcePixels(command.texture);
    if (pixels == nullptr) return nullptr;
    const SDL_Rect source = SourceRect(texture, *quad);
    to = PixelRect(quad->destination);
    if (to.w <= 0 || to.h <= 0) return nullptr;
    // A run's box is measured, its glyphs rasterised: within a pixel or two they are the same
    // size, and squeezing the glyphs by a column would drop one of their strokes.
    if (command.texture.kind == ui::TextureSource::Kind::TextRun && std::abs(to.w - source.w) <= 2 && std::abs(to.h - source.h) <= 2) {
        to.w = source.w;
        to.h = source.h;
    }
    if (!command.slice && Resizing(command, to)) return nullptr;
    return DrawnCopyOf(command.texture, pixels, source, to.w, to.h, quad->corner.color, command.slice);
}

const SdlRenderer::DrawnCopy* SdlRenderer::TurnedCopyFor(const ui::DrawCommand& command, const SDL_FRect& unturned, Color color,
                                                         const SDL_Rect& source, SDL_FRect& to) {
    if (command.transient) return nullptr;
    SDL_Surface* pixels = SourcePixels(command.texture);
    const int width = static_cast<int>(std::lround(unturned.w));
    const int height = static_cast<int>(std::lround(unturned.h));
    if (pixels == nullptr || width <= 0 || height <= 0) return nullptr;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    to = {unturned.x + (unturned.w - w) * 0.5f, unturned.y + (unturned.h - h) * 0.5f, w, h};
    // Already scaled and tinted, it is turned as it is: given a picture of another size, the
    // software renderer scales a fresh copy of it on every frame before turning it.
    return DrawnCopyOf(command.texture, pixels, source, width, height, color);
}

bool SdlRenderer::Resizing(const ui::DrawCommand& command, const SDL_Rect& to) {
    // Known by the picture and where its middle lies: a picture popping in grows about it.
    const std::string key = TextKey(command.texture) + '@' + std::to_string(2 * to.x + to.w) + ',' + std::to_string(2 * to.y + to.h);
    const auto [entry, fresh] = sizesSeen_.try_emplace(key);
    SizeSeen& seen = entry->second;
    if (!fresh && seen.frame == frame_) return seen.resizing;
    // A picture never drawn before is not changing size: on the first frame (numbered 1) an empty
    // record read as drawn at size 0 on frame 0, so every text of that frame was drawn unfiltered.
    seen.resizing = !fresh && seen.frame + 1 == frame_ && (seen.width != to.w || seen.height != to.h);
    seen.width = to.w;
    seen.height = to.h;
    seen.frame = frame_;
    return seen.resizing;
}

SDL_Rect SdlRenderer::CoverOf(const ui::DrawCommand& command, SDL_Texture* texture, int height, const SDL_Rect& clip) {
    const auto quad = AxisQuadOf(command, static_cast<float>(height));
    if (!quad || Byte(quad->corner.color.a) != 255) return {};
    SDL_Rect covered{};
    if (command.texture.kind == ui::TextureSource::Kind::None) {
        // Only the pixels the fill surely reaches whole.
        const SDL_FRect& d = quad->destination;
        const int x0 = static_cast<int>(std::ceil(d.x)), y0 = static_cast<int>(std::ceil(d.y));
        covered = {x0, y0, static_cast<int>(std::floor(d.x + d.w)) - x0, static_cast<int>(std::floor(d.y + d.h)) - y0};
    } else if (quad->flip == SDL_FLIP_NONE) {
        SDL_Rect to{};
        const DrawnCopy* copy = CopyFor(command, texture, height, to);
        if (copy == nullptr || copy->band == nullptr) return {};
        covered = {to.x, to.y + copy->bandTop, to.w, copy->bandBottom - copy->bandTop};
    }
    SDL_Rect inside{};
    return SDL_IntersectRect(&covered, &clip, &inside) == SDL_TRUE ? inside : SDL_Rect{};
}

void SdlRenderer::DrawCommand(const ui::DrawCommand& command, SDL_Texture* texture, int height, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer_, &clip);
    if (command.slice) {
        SDL_Rect to{};
        if (const DrawnCopy* copy = CopyFor(command, texture, height, to)) {
            DrawCopy(*copy, to, SDL_FLIP_NONE);
            return;
        }
        // Turned, mirrored, or drawn by a renderer that filters as it scales: piece by piece.
        for (const ui::DrawCommand& piece : ui::ExpandSlices(command)) DrawCommand(piece, texture, height, clip);
        return;
    }
    if (const auto quad = AxisQuadOf(command, static_cast<float>(height))) {
        if (quad->destination.w <= 0.0f || quad->destination.h <= 0.0f) return;
        const Color& color = quad->corner.color;
        if (command.texture.kind == ui::TextureSource::Kind::None) {
            // An opaque fill replaces what lies beneath; blending it would change nothing but the cost.
            SDL_SetRenderDrawBlendMode(renderer_, Byte(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
            SDL_RenderFillRectF(renderer_, &quad->destination);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
        SDL_Rect to{};
        if (const DrawnCopy* copy = CopyFor(command, texture, height, to)) {
            DrawCopy(*copy, to, quad->flip);
            return;
        }
        const SDL_Rect source = SourceRect(texture, *quad);
        SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
        SDL_SetTextureAlphaMod(texture, Byte(color.a));
        if (quad->flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer_, texture, &source, &quad->destination);
        } else {
            SDL_RenderCopyExF(renderer_, texture, &source, &quad->destination, 0.0, nullptr, static_cast<SDL_RendererFlip>(quad->flip));
        }
        return;
    }
    if (command.texture.kind != ui::TextureSource::Kind::None) {
        if (const auto turned = TurnedQuadOf(command, static_cast<float>(height))) {
            // The renderer turns a whole picture far faster than it fills its two triangles.
            const Color& color = turned->part.corner.color;
            const SDL_Rect source = SourceRect(texture, turned->part);
            SDL_FRect to{};
            if (const DrawnCopy* copy = TurnedCopyFor(command, turned->unturned, color, source, to)) {
                SDL_RenderCopyExF(renderer_, copy->texture, nullptr, &to, turned->angle, nullptr, SDL_FLIP_NONE);
                return;
            }
            SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
            SDL_SetTextureAlphaMod(texture, Byte(color.a));
            SDL_RenderCopyExF(renderer_, texture, &source, &turned->unturned, turned->angle, nullptr, SDL_FLIP_NONE);
            return;
        }
    }
    vertices_.clear();
    for (const ui::UiVertex& v : command.vertices) {
        vertices_.push_back({{v.position.x, static_cast<float>(height) - v.position.y},
                             {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                             {v.uv.x, v.uv.y}});
    }
    // Geometry tints through its vertices; a copy before may have left a tint on the texture.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), command.indices.data(),
                       static_cast<int>(command.indices.size()));
}

void SdlRenderer::DrawCommands(std::span<const ui::DrawCommand> commands, int width, int height, bool layered,
                               const SDL_Rect* within) {
    std::size_t first = 0;
    bool hidden = false;  // a command hides the whole surface beneath it
    for (std::size_t i = commands.size(); i-- > 0;) {
        if (HidesEverythingBelow(commands[i], width, height)) {
            first = i;
            hidden = true;
            break;
        }
    }
    const std::size_t start = layered ? LayerEnd(commands, first, width, height) : first;
    const SDL_Rect surface{0, 0, width, height};
    struct Planned {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Rect> parts;  // where it may draw: its clip less what later opaque pixels cover
    };
    std::vector<Planned> plan(commands.size());
    std::vector<SDL_Rect> covers;  // of the commands after, largest first
    for (std::size_t i = commands.size(); i-- > start;) {
        const ui::DrawCommand& command = commands[i];
        Planned& planned = plan[i];
        SDL_Rect clip = command.clip ? Intersected(surface, ClipRect(*command.clip, height)) : surface;
        if (within != nullptr) clip = Intersected(clip, *within);
        if (clip.w <= 0 || clip.h <= 0 || Invisible(command)) continue;
        planned.parts = Subtract(Intersected(clip, Bounds(command, height)), covers);
        if (planned.parts.empty()) continue;
        // Only now: a picture nothing of which shows is not painted.
        planned.texture = TextureFor(command.texture);
        if (planned.texture == nullptr) {
            planned.parts.clear();
            continue;
        }
        if (const SDL_Rect cover = CoverOf(command, planned.texture, height, clip); cover.w > 0 && cover.h > 0) AddCover(covers, cover);
    }
    if (layered && !hidden && start == first) {
        // Only a screen that nothing opaque fills needs clearing: filling the whole surface
        // costs as much as a copy of it, and the layer (or that quad) replaces every pixel.
        SDL_SetRenderDrawColor(renderer_, Byte(clearColor_.r), Byte(clearColor_.g), Byte(clearColor_.b), 255);
        SDL_RenderClear(renderer_);
    }
    if (start > first) {
        SDL_SetTextureBlendMode(layer_.texture, SDL_BLENDMODE_NONE);
        for (const SDL_Rect& part : Subtract(surface, covers)) SDL_RenderCopy(renderer_, layer_.texture, &part, &part);
    }
    for (std::size_t i = start; i < commands.size(); ++i) {
        for (const SDL_Rect& part : plan[i].parts) DrawCommand(commands[i], plan[i].texture, height, part);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::size_t SdlRenderer::LayerEnd(std::span<const ui::DrawCommand> commands, std::size_t first, int width, int height) {
    if (!software_) return first;
    std::vector<SDL_Rect> repairs;
    const std::size_t same = SameAsLastFrame(commands, first, width, height, repairs);
    lastCommands_.assign(commands.begin(), commands.end());
    // The layer is a flat picture: once a command it holds changed past repair, none of it can be kept.
    const bool fits = layer_.texture != nullptr && layer_.width == width && layer_.height == height && layer_.first == first;
    if (same < layer_.end || !fits) layer_.end = 0;
    // Only commands the same for three frames running make a layer, so that one changing
    // every frame does not cost a layer each frame.
    const std::size_t steady = std::min(same, std::exchange(lastSame_, same));
    if (steady > first && steady > layer_.end && DrawLayer(commands, first, steady, width, height)) return steady;
    if (layer_.end > first && RepairLayer(commands, first, repairs, width, height)) {
        // Its commands' drawn copies stay on screen through it, and are needed again when it changes.
        for (const std::string& key : layer_.copies) {
            if (const auto it = copies_.find(key); it != copies_.end()) it->second.lastUsed = frame_;
        }
        return layer_.end;
    }
    layer_.end = 0;
    return first;
}

std::size_t SdlRenderer::SameAsLastFrame(std::span<const ui::DrawCommand> commands, std::size_t first, int width, int height,
                                         std::vector<SDL_Rect>& repairs) const {
    // A few small changes (a counter, a progress bar, a car passing behind a popup) are
    // redrawn into the layer where they lie; more, or larger (a spinning picture), end it: what
    // changes on every frame over a large area is cheaper drawn over the layer than into it.
    constexpr std::size_t kMostAreas = 6;
    const long long mostArea = static_cast<long long>(width) * height / 16;
    const SDL_Rect surface{0, 0, width, height};
    const std::size_t common = std::min(commands.size(), lastCommands_.size());
    std::vector<SDL_Rect> changed;
    for (std::size_t i = first; i < common; ++i) {
        const ui::DrawCommand& now = commands[i];
        // A render texture's picture may change while the command showing it stays the same.
        const bool target = now.texture.kind == ui::TextureSource::Kind::Sprite && targets_.count(now.texture.key) != 0;
        if (!target && now == lastCommands_[i]) continue;
        std::vector<SDL_Rect> touched;
        for (const ui::DrawCommand* version : {&now, &lastCommands_[i]}) {
            const SDL_Rect clip = version->clip ? Intersected(surface, ClipRect(*version->clip, height)) : surface;
            AddArea(touched, Intersected(clip, Bounds(*version, height)));
        }
        std::vector<SDL_Rect> next = changed;
        for (const SDL_Rect& area : touched) AddArea(next, area);
        if (next.size() > kMostAreas || TotalArea(next) > mostArea) return i;
        changed = std::move(next);
        if (i < layer_.end) {
            for (const SDL_Rect& area : touched) AddArea(repairs, area);
        }
    }
    return commands.size() == lastCommands_.size() ? commands.size() : common;
}

bool SdlRenderer::RepairLayer(std::span<const ui::DrawCommand> commands, std::size_t first, const std::vector<SDL_Rect>& areas,
                              int width, int height) {
    if (areas.empty()) return true;
    if (SDL_SetRenderTarget(renderer_, layer_.texture) != 0) return false;
    const std::span<const ui::DrawCommand> held = commands.subspan(first, layer_.end - first);
    for (const SDL_Rect& area : areas) {
        // Cleared as the whole layer was, then drawn again inside the area alone.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Byte(clearColor_.r), Byte(clearColor_.g), Byte(clearColor_.b), 255);
        SDL_RenderFillRect(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        DrawCommands(held, width, height, false, &area);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

bool SdlRenderer::DrawLayer(std::span<const ui::DrawCommand> commands, std::size_t first, std::size_t end, int width, int height) {
    if (layer_.texture == nullptr || layer_.width != width || layer_.height != height) {
        if (layer_.texture != nullptr) SDL_DestroyTexture(layer_.texture);
        layer_ = Layer{};
        layer_.texture = SDL_CreateTexture(renderer_, copyFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
        layer_.width = width;
        layer_.height = height;
    }
    layer_.end = 0;
    layer_.copies.clear();
    if (layer_.texture == nullptr || SDL_SetRenderTarget(renderer_, layer_.texture) != 0) return false;
    drawingLayer_ = true;
    SDL_SetRenderDrawColor(renderer_, Byte(clearColor_.r), Byte(clearColor_.g), Byte(clearColor_.b), 255);
    SDL_RenderClear(renderer_);
    DrawCommands(commands.subspan(first, end - first), width, height);
    drawingLayer_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
    layer_.first = first;
    layer_.end = end;
    return true;
}

void SdlRenderer::Draw(const ui::DrawList& list, Color clearColor) {
    ++frame_;
    for (const ui::RenderTargetPass& pass : list.Targets()) {
        if (!pass.texture.Valid()) continue;
        SDL_Texture* target = TargetTexture(pass.texture);
        if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) continue;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        DrawCommands(pass.list.Commands(), pass.texture.width, pass.texture.height);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (clearColor != clearColor_) layer_.end = 0;
    clearColor_ = clearColor;
    DrawCommands(list.Commands(), width, height, true);
    DropUnused();
}

void SdlRenderer::DropUnused() {
    std::erase_if(sizesSeen_, [this](const auto& entry) { return entry.second.frame + 1 < frame_; });
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (frame_ - it->second.lastUsed >= kCopyKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            if (it->second.band != nullptr) SDL_DestroyTexture(it->second.band);
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            SDL_FreeSurface(it->second.pixels);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRenderer::SavePng(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!surface || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        platform::Log::Error(std::string("Could not read the frame: ") + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        platform::Log::Error("Could not write the screenshot " + path.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::vector<std::uint8_t> SdlRenderer::ReadRgb(int x, int y, int width, int height, const ui::RenderTexture* from) {
    if (width <= 0 || height <= 0) return {};
    int surfaceHeight = 0;
    if (from != nullptr) {
        SDL_Texture* target = TargetTexture(*from);
        if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
            platform::Log::Error("Could not read the render texture '" + from->id + "'");
            return {};
        }
        surfaceHeight = from->height;
    } else {
        int surfaceWidth = 0;
        SDL_GetRendererOutputSize(renderer_, &surfaceWidth, &surfaceHeight);
    }
    // SDL counts rows from the top.
    const SDL_Rect area{x, surfaceHeight - y - height, width, height};
    std::vector<std::uint8_t> topDown(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    const int read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGB24, topDown.data(), width * 3);
    if (from != nullptr) SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) {
        platform::Log::Error(std::string("Could not read the frame: ") + SDL_GetError());
        return {};
    }
    std::vector<std::uint8_t> bottomUp(topDown.size());
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    for (std::size_t r = 0; r < static_cast<std::size_t>(height); ++r) {
        std::copy_n(topDown.begin() + static_cast<std::ptrdiff_t>(r * row), row,
                    bottomUp.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(height) - 1 - r) * row));
    }
    return bottomUp;
}

}  // namespace engine::sdl
