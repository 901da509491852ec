#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace engine::ui {

// A picture drawn every frame from a subtree instead of painted once: a root canvas that targets
// it, or the world canvases a camera that targets it sees, draw into it rather than onto the
// screen, and an Image shows it by its id like any other sprite. Without a window it has no
// pixels: its draw commands still form, and images still name it.
struct RenderTexture {
    std::string id;
    int width = 0;
    int height = 0;

    bool Valid() const { return !id.empty() && width > 0 && height > 0; }
    Sprite AsSprite() const { return Sprite{id}; }
    bool operator==(const RenderTexture&) const = default;
};

}  // namespace engine::ui
