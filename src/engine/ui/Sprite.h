#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {

// A picture as the scenes reference it: the text id of a SpriteLibrary entry. The empty id is
// no picture (an image then draws a flat colour).
struct Sprite {
    std::string id;

    bool Empty() const { return id.empty(); }
    bool operator==(const Sprite&) const = default;
};

// Straight (not premultiplied) RGBA pixels, rows from the top, 0xRRGGBBAA per pixel.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u) {}
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    void Set(int x, int y, std::uint32_t rgba) { pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = rgba; }
};

}  // namespace engine::ui
