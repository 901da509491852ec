#pragma once

namespace engine {

// The drawing surface in pixels. An engine starts at the portrait reference size until its
// window back end (or a test) gives it another.
struct ScreenSize {
    int width = 540;
    int height = 960;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

}  // namespace engine
