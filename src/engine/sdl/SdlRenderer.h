#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::sdl {

// Draws a UI draw list with an SDL2 renderer: sprites from the SpriteLibrary and text runs
// from the FontLibrary become textures on first use and are kept (text runs while they are
// still drawn); render textures are drawn first, into textures of their own that keep their
// last picture while nothing draws them. Plain upright quads go through the renderer's copy and
// fill (cheap in software); only the rest (turned quads, radial fills) needs geometry. What an
// opaque quad over the whole surface hides is not drawn, and what the opaque parts of the few
// largest later quads cover is clipped away. In software, the screen's commands that are the
// same as last frame's from the first on are drawn once into a layer that later frames copy
// instead of blending them again; a few small changes among them are drawn again into the layer
// where they lie, so that a counter ticking behind a popup does not cost the popup's layer.
// Does not own the renderer.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the colour and draws the list; y is flipped here, once.
    void Draw(const ui::DrawList& list, Color clearColor);
    // The current frame's pixels as a PNG file; false (logged) on failure.
    bool SavePng(const std::filesystem::path& path);
    // The pixels of a rectangle (x, y from the bottom left, like the screen's) of the current
    // frame, or of a render texture drawn this frame, as 24-bit RGB rows from the bottom up;
    // empty (logged) when they cannot be read.
    std::vector<std::uint8_t> ReadRgb(int x, int y, int width, int height, const ui::RenderTexture* from = nullptr);
    std::size_t CachedTextures() const { return sprites_.size() + texts_.size() + targets_.size(); }

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // software only: the source of its drawn copies
        std::uint64_t lastUsed = 0;
    };
    struct CachedSprite {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // software only: the source of its drawn copies
        bool opaque = false;            // every pixel fully covers what lies beneath
    };
    // A picture already scaled to the pixels it covers and tinted, so that drawing it is a
    // plain blend (the software renderer's fast path) instead of a scaled, tinted blit.
    // Its rows bandTop..bandBottom have no see-through pixel and come from a second texture
    // that replaces what lies beneath instead of blending (rounded panels are mostly such rows).
    struct DrawnCopy {
        SDL_Texture* texture = nullptr;
        SDL_Texture* band = nullptr;
        int bandTop = 0;
        int bandBottom = 0;
        std::uint64_t lastUsed = 0;
    };
    // The screen as commands [first, end) of an earlier frame left it, which later frames
    // showed the same: copied where nothing opaque drawn after them covers it.
    struct Layer {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::size_t first = 0;
        std::size_t end = 0;
        std::vector<std::string> copies;  // the keys of the drawn copies it shows
    };
    // The size an upright picture was last drawn at, to tell one that changes size each frame.
    struct SizeSeen {
        int width = 0;
        int height = 0;
        std::uint64_t frame = 0;
        bool resizing = false;
    };
    struct CachedTarget {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    SDL_Texture* TextureFor(const ui::TextureSource& source);
    const CachedSprite& Sprite(const std::string& id);
    SDL_Texture* TextTexture(const ui::TextureSource& source);
    SDL_Texture* TargetTexture(const ui::RenderTexture& texture);
    // layered: the screen's own list, whose unchanged leading commands may come from the layer.
    // within: the only pixels drawn (the command's own clips still apply), all when null.
    void DrawCommands(std::span<const ui::DrawCommand> commands, int width, int height, bool layered = false,
                      const SDL_Rect* within = nullptr);
    // Where the commands drawn one by one start; those from first up to it come from the layer.
    std::size_t LayerEnd(std::span<const ui::DrawCommand> commands, std::size_t first, int width, int height);
    // How many commands from first on are last frame's but for a few small changes; repairs
    // gets the areas those among the layer's commands touch (this frame's and last frame's).
    std::size_t SameAsLastFrame(std::span<const ui::DrawCommand> commands, std::size_t first, int width, int height,
                                std::vector<SDL_Rect>& repairs) const;
    // Draws the layer's commands again inside each area; false when the layer cannot be drawn to.
    bool RepairLayer(std::span<const ui::DrawCommand> commands, std::size_t first, const std::vector<SDL_Rect>& areas, int width,
                     int height);
    bool DrawLayer(std::span<const ui::DrawCommand> commands, std::size_t first, std::size_t end, int width, int height);
    // clip: the part of the surface this draw may touch (the command's own clip already in it).
    void DrawCommand(const ui::DrawCommand& command, SDL_Texture* texture, int height, const SDL_Rect& clip);
    // The drawn copy an upright quad is shown with in software, and where it lands; nullptr when
    // the quad is drawn otherwise.
    const DrawnCopy* CopyFor(const ui::DrawCommand& command, SDL_Texture* texture, int height, SDL_Rect& to);
    // The drawn copy a turned quad (unturned: where it would lie upright) is turned from in
    // software, at its size in whole pixels, and where that lies upright; nullptr when the quad
    // is drawn otherwise.
    const DrawnCopy* TurnedCopyFor(const ui::DrawCommand& command, const SDL_FRect& unturned, Color color, const SDL_Rect& source,
                                   SDL_FRect& to);
    // True for an upright picture drawn at another size in the frame before (popping in,
    // growing): it is drawn straight, as a copy of it would be made for one frame and thrown away.
    bool Resizing(const ui::DrawCommand& command, const SDL_Rect& to);
    // The pixels a command covers with opaque colour, within clip (empty for none).
    SDL_Rect CoverOf(const ui::DrawCommand& command, SDL_Texture* texture, int height, const SDL_Rect& clip);
    SDL_Surface* SourcePixels(const ui::TextureSource& source);
    // slice: the picture is cut in nine and its corners kept whole (a sliced panel).
    const DrawnCopy* DrawnCopyOf(const ui::TextureSource& source, SDL_Surface* pixels, const SDL_Rect& part, int width,
                                 int height, Color color, const std::optional<ui::SliceBorder>& slice = std::nullopt);
    void DrawCopy(const DrawnCopy& copy, const SDL_Rect& to, int flip);
    bool HidesEverythingBelow(const ui::DrawCommand& command, int width, int height);
    void DropUnused();

    SDL_Renderer* renderer_;
    bool software_ = false;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<std::string, CachedSprite> sprites_;
    std::unordered_map<std::string, CachedText> texts_;
    std::unordered_map<std::string, CachedTarget> targets_;
    std::unordered_map<std::string, DrawnCopy> copies_;
    std::unordered_map<std::string, SizeSeen> sizesSeen_;  // of the pictures drawn this frame and the one before
    unsigned int copyFormat_ = 0;  // the pixel format the renderer draws fastest from
    std::vector<SDL_Vertex> vertices_;  // reused, so that geometry allocates once
    std::uint64_t frame_ = 0;
    Color clearColor_{};
    Layer layer_;
    std::vector<ui::DrawCommand> lastCommands_;  // the screen's commands last frame
    std::size_t lastSame_ = 0;  // how many of them were the same as the frame's before
    bool drawingLayer_ = false;
};

}  // namespace engine::sdl
