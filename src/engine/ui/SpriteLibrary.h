#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine::ui {

// Every picture the game shows is drawn by the project itself: ids map to generators that
// paint pixels on first use (then kept). One library serves the process; it starts with the
// built-in pictures and later features register their own ids.
class SpriteLibrary {
public:
    using Generator = std::function<PixelImage()>;

    static SpriteLibrary& Shared();

    SpriteLibrary();
    // Replaces an id's generator (and forgets pixels already made for it, turned ones too).
    void Register(const std::string& id, Generator generator);
    bool Contains(const std::string& id) const;
    std::vector<std::string> Ids() const;
    // The pixels of an id, made on first use; nullptr for an unknown id.
    const PixelImage* Pixels(const std::string& id);
    // Width and height of an id's picture, (0, 0) for an unknown id.
    std::pair<int, int> NativeSize(const std::string& id);
    // The id of the picture turned anticlockwise by step / steps of a full turn about its centre
    // (same size, nearest pixel; what the turn takes past the edges is lost), registered on first
    // use. Step 0 and unknown ids give the id itself.
    std::string TurnedId(const std::string& id, int step, int steps);

private:
    struct Entry {
        Generator generator;
        std::shared_ptr<const PixelImage> pixels;
    };
    void RegisterBuiltIns();

    std::map<std::string, Entry> entries_;
};

}  // namespace engine::ui
