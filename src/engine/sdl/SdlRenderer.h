#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Draws a UI draw list with an SDL2 renderer: sprites from the SpriteLibrary and text runs
// from the FontLibrary become textures on first use and are kept (text runs while they are
// still drawn). Does not own the renderer.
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
    std::size_t CachedTextures() const { return sprites_.size() + texts_.size(); }

private:
    SDL_Texture* TextureFor(const ui::TextureSource& source);
    SDL_Texture* SpriteTexture(const std::string& id);
    SDL_Texture* TextTexture(const ui::TextureSource& source);

    struct CachedText {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<std::string, SDL_Texture*> sprites_;
    std::unordered_map<std::string, CachedText> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
