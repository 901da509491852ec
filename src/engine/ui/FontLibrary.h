#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

struct _TTF_Font;
struct SDL_Surface;

namespace engine::ui {

// The game's two faces (DejaVu Sans, regular and bold) at any pixel size, through SDL2_ttf.
// Works without a window; where the font files are missing, sizes are estimated so that layout
// still runs (and nothing is drawn).
class FontLibrary {
public:
    static FontLibrary& Shared();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Available() const { return available_; }
    // Advance width of a single-line text, in pixels at this size.
    float Width(std::string_view text, int pixelSize, bool bold);
    // Distance between baselines of two lines.
    float LineHeight(int pixelSize, bool bold);
    float Ascent(int pixelSize, bool bold);
    // Height of one line of glyphs (ascent plus descent).
    float Height(int pixelSize, bool bold);
    // White text on transparent pixels, owned by the caller (SDL_FreeSurface); nullptr when
    // nothing can be drawn.
    SDL_Surface* Render(const std::string& text, int pixelSize, bool bold);

private:
    _TTF_Font* Font(int pixelSize, bool bold);

    bool available_ = false;
    bool initialisedTtf_ = false;
    std::string regularPath_;
    std::string boldPath_;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

}  // namespace engine::ui
