/*
 * Maps text ids to functions that paint pictures and keeps each painted picture for later calls.
 * Register only stores the function; Pixels runs it on the first request, and NativeSize goes
 * through Pixels as well. Turned copies live in the same map under derived ids such as
 * "coin@turn1/8", and painting one asks Pixels for its source first. The map has no lock, so calls
 * must not overlap between threads.
 */
#include "engine/ui/SpriteLibrary.h"

#include <cmath>
#include <numbers>

#include "engine/ui/SpriteShapes.h"

namespace engine::ui {
namespace {

constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::SpriteLibrary() { RegisterBuiltIns(); }

// Replacing an entry frees its painted pixels, so a pointer that Pixels gave out earlier for this
// id must not be used afterwards.
void SpriteLibrary::Register(const std::string& id, Generator generator) {
    entries_[id] = Entry{std::move(generator), nullptr};
    // Turned copies of the old picture would outlive it.
    const std::string turned = id + "@turn";
    // The map is sorted, so ids sharing the prefix stand side by side from lower_bound on. Copies
    // of copies, such as "coin@turn1/8@turn1/4", share it and go too.
    for (auto it = entries_.lower_bound(turned); it != entries_.end() && it->first.starts_with(turned);) it = entries_.erase(it);
}

bool SpriteLibrary::Contains(const std::string& id) const { return entries_.count(id) != 0; }

std::vector<std::string> SpriteLibrary::Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : entries_) ids.push_back(id);
    return ids;
}

// The library owns the result, which lasts until the id, or the picture it was turned from, is
// registered again.
const PixelImage* SpriteLibrary::Pixels(const std::string& id) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return nullptr;
    // A turned copy's generator calls back into Pixels here; that neither adds nor removes
    // entries, so the iterator holds.
    if (!it->second.pixels) it->second.pixels = std::make_shared<const PixelImage>(it->second.generator());
    return it->second.pixels.get();
}

// Asking for the size paints the picture if that has not happened yet.
std::pair<int, int> SpriteLibrary::NativeSize(const std::string& id) {
    const PixelImage* pixels = Pixels(id);
    return pixels != nullptr ? std::pair{pixels->width, pixels->height} : std::pair{0, 0};
}

std::string SpriteLibrary::TurnedId(const std::string& id, int step, int steps) {
    if (steps <= 0) return id;
    // A remainder keeps the sign of a negative step, hence the second round: step -1 of 8 gives
    // -1, then 7.
    step = ((step % steps) + steps) % steps;
    if (step == 0 || !Contains(id)) return id;
    std::string turned = id + "@turn" + std::to_string(step) + "/" + std::to_string(steps);
    if (Contains(turned)) return turned;
    const float radians = 2.0f * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps);
    // The id is captured by value because the generator outlives this call; the library is
    // captured by address and so must stay where it is.
    Register(turned, [this, id, radians] {
        const PixelImage* source = Pixels(id);
        if (source == nullptr) return PixelImage{};
        PixelImage out(source->width, source->height);
        const float cx = static_cast<float>(source->width) * 0.5f;
        const float cy = static_cast<float>(source->height) * 0.5f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                // Rows run down: a turn anticlockwise on screen samples the source turned back.
                const float dx = static_cast<float>(x) + 0.5f - cx;
                const float up = cy - (static_cast<float>(y) + 0.5f);
                // For a quarter turn c is 0 and s is 1, so a pixel 10 to the right of the centre
                // reads the source 10 below it.
                const float sx = dx * c + up * s;
                const float sup = -dx * s + up * c;
                // Floor, not a plain cast: -0.3 must become -1 and be rejected below, where a cast
                // would give column 0.
                const int px = static_cast<int>(std::floor(cx + sx));
                const int py = static_cast<int>(std::floor(cy - sup));
                if (px < 0 || py < 0 || px >= source->width || py >= source->height) continue;
                out.Set(x, y, source->At(px, py));
            }
        }
        return out;
    });
    return turned;
}

// Only stores generators, so construction paints nothing.
void SpriteLibrary::RegisterBuiltIns() {
    using namespace shapes;
    const Color white = Color::White();
    Register("white", [] { return RoundedRect(4, 4, 0.0f, Color::White()); });
    Register("circle", [white] { return Circle(128, white); });
    Register("ring", [white] { return Ring(128, 10.0f, white); });
    Register("panel", [white] { return RoundedRect(128, 128, 24.0f, white); });
    Register("panel_small", [white] { return RoundedRect(64, 64, 10.0f, white); });
    Register("panel_outline", [] { return RoundedRect(128, 128, 24.0f, Rgb(40, 44, 70), Rgb(255, 255, 255), 6.0f); });
    Register("button", [] { return RoundedRect(256, 96, 40.0f, Rgb(80, 200, 120), Rgb(40, 130, 70), 6.0f); });
    Register("background", [] { return VerticalGradient(64, 256, Rgb(28, 34, 78), Rgb(10, 12, 28)); });
    Register("fader", [] { return RoundedRect(4, 4, 0.0f, Color(0.0f, 0.0f, 0.0f, 0.6f)); });
    Register("coin", [] { return Coin(256, Rgb(214, 150, 30), Rgb(250, 200, 60), Rgb(160, 100, 20)); });
    Register("coin_small", [] { return Coin(64, Rgb(214, 150, 30), Rgb(250, 200, 60), Rgb(160, 100, 20)); });
    Register("gem", [] { return Gem(128, Rgb(140, 240, 255), Rgb(30, 120, 220)); });
    Register("miner", [] { return MinerIcon(128, Rgb(90, 100, 130), Rgb(90, 255, 160)); });
    Register("star", [] { return Star(128, 5, 0.45f, Rgb(255, 210, 60)); });
    Register("arrow", [white] { return Arrow(128, white); });
    Register("check", [] { return CheckMark(128, Rgb(90, 230, 120)); });
    Register("cross", [] { return Cross(128, Rgb(240, 80, 80)); });
    Register("heart", [] { return Heart(128, Rgb(240, 70, 110)); });
    Register("gift", [] { return GiftBox(128, Rgb(230, 60, 90), Rgb(255, 220, 80)); });
    Register("avatar_0", [] { return Avatar(128, Rgb(70, 130, 220), Rgb(240, 200, 160), Rgb(60, 40, 30), Rgb(240, 120, 40)); });
    Register("avatar_1", [] { return Avatar(128, Rgb(220, 90, 140), Rgb(200, 150, 110), Rgb(20, 20, 20), Rgb(60, 200, 150)); });
    Register("avatar_2", [] { return Avatar(128, Rgb(120, 200, 90), Rgb(150, 100, 70), Rgb(230, 200, 80), Rgb(80, 90, 220)); });
    Register("avatar_3", [] { return Avatar(128, Rgb(250, 180, 60), Rgb(250, 220, 190), Rgb(200, 70, 40), Rgb(120, 60, 170)); });
}

}  // namespace engine::ui
