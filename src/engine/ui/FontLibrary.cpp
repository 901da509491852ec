/*
 * Opens each face at each requested size on first use and keeps it in a map until destruction. The
 * constructor decides once whether fonts can be used at all; after that every measurement goes
 * through Font and falls back to a factor of the pixel size when it returns nullptr. Rendering has
 * no such fallback and returns nullptr instead.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"

namespace engine::ui {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr int kLargestSize = 512;

// Applied to cache keys and to estimates alike, so sizes 600 and 512 share one font and zero
// counts as 1.
int Clamp(int pixelSize) { return std::clamp(pixelSize, 1, kLargestSize); }

}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    regularPath_ = std::string(kFontDir) + "DejaVuSans.ttf";
    boldPath_ = std::string(kFontDir) + "DejaVuSans-Bold.ttf";
    std::error_code error;
    // Both faces must be present, since one flag covers them; the error_code overload reports a
    // failed lookup without throwing.
    if (!std::filesystem::exists(regularPath_, error) || !std::filesystem::exists(boldPath_, error)) {
        platform::Log::Warning("DejaVu fonts not found in " + std::string(kFontDir) + "; texts are measured roughly and not drawn");
        return;
    }
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            platform::Log::Error(std::string("Font library failed to start: ") + TTF_GetError());
            return;
        }
        // Remembers that this object started SDL_ttf, so the destructor leaves a library started
        // elsewhere running.
        initialisedTtf_ = true;
    }
    available_ = true;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit shuts down the library they belong to.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (initialisedTtf_) TTF_Quit();
}

TTF_Font* FontLibrary::Font(int pixelSize, bool bold) {
    if (!available_) return nullptr;
    const auto key = std::pair{Clamp(pixelSize), bold};
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), key.first);
    if (font == nullptr) platform::Log::Error(std::string("Could not open font: ") + TTF_GetError());
    // A failed open is stored as nullptr too, so the same size and face is neither retried nor
    // logged again on every call.
    fonts_[key] = font;
    return font;
}

float FontLibrary::Width(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) return 0.0f;
    TTF_Font* font = Font(pixelSize, bold);
    // The estimate counts bytes, not characters: four ASCII letters at 20 pixels give 4 * 20 *
    // 0.55 = 44.
    if (font == nullptr) return static_cast<float>(text.size()) * static_cast<float>(Clamp(pixelSize)) * 0.55f;
    int width = 0;
    int height = 0;
    // A string_view need not end in a zero byte, which SDL_ttf requires.
    const std::string copy(text);
    if (TTF_SizeUTF8(font, copy.c_str(), &width, &height) != 0) return 0.0f;
    return static_cast<float>(width);
}

float FontLibrary::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(Clamp(pixelSize)) * 1.17f;
}

float FontLibrary::Ascent(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font != nullptr ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(Clamp(pixelSize)) * 0.93f;
}

float FontLibrary::Height(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font != nullptr ? static_cast<float>(TTF_FontHeight(font)) : static_cast<float>(Clamp(pixelSize)) * 1.17f;
}

SDL_Surface* FontLibrary::Render(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr || text.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace engine::ui
