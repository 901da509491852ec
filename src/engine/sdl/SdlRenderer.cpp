#include "engine/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/SpriteLibrary.h"
#include "platform/Log.h"

namespace engine::sdl {
namespace {

// Text runs not drawn for this many frames give their texture back.
constexpr std::uint64_t kTextKeepFrames = 120;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Texture* FromPixels(SDL_Renderer* renderer, const ui::PixelImage& image) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

std::string TextKey(const ui::TextureSource& source) {
    return std::to_string(source.pixelSize) + (source.bold ? "b:" : "r:") + source.key;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    ui::PixelImage white(1, 1);
    white.Set(0, 0, 0xFFFFFFFFu);
    white_ = FromPixels(renderer_, white);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, texture] : sprites_) SDL_DestroyTexture(texture);
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
    if (white_ != nullptr) SDL_DestroyTexture(white_);
}

SDL_Texture* SdlRenderer::SpriteTexture(const std::string& id) {
    if (const auto it = sprites_.find(id); it != sprites_.end()) return it->second;
    const ui::PixelImage* pixels = ui::SpriteLibrary::Shared().Pixels(id);
    if (pixels == nullptr) platform::Log::Warning("Unknown sprite '" + id + "'");
    SDL_Texture* texture = pixels != nullptr ? FromPixels(renderer_, *pixels) : nullptr;
    sprites_[id] = texture;
    return texture;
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
        SDL_FreeSurface(surface);
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    texts_[key] = {texture, frame_};
    return texture;
}

SDL_Texture* SdlRenderer::TextureFor(const ui::TextureSource& source) {
    switch (source.kind) {
        case ui::TextureSource::Kind::None: return white_;
        case ui::TextureSource::Kind::Sprite: return SpriteTexture(source.key);
        case ui::TextureSource::Kind::TextRun: return TextTexture(source);
    }
    return white_;
}

void SdlRenderer::Draw(const ui::DrawList& list, Color clearColor) {
    ++frame_;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), 255);
    SDL_RenderClear(renderer_);
    std::vector<SDL_Vertex> vertices;
    for (const ui::DrawCommand& command : list.Commands()) {
        SDL_Texture* texture = TextureFor(command.texture);
        if (texture == nullptr) continue;
        if (command.clip) {
            const Rect& c = *command.clip;
            const SDL_Rect clip{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(static_cast<float>(height) - c.YMax())),
                                static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        vertices.clear();
        for (const ui::UiVertex& v : command.vertices) {
            vertices.push_back({{v.position.x, static_cast<float>(height) - v.position.y},
                                {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                                {v.uv.x, v.uv.y}});
        }
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), command.indices.data(),
                           static_cast<int>(command.indices.size()));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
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

}  // namespace engine::sdl
