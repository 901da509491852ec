#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineStatic.h"
#include "engine/ui/RenderTexture.h"

// A picture read back from the frame: 24-bit RGB without alpha, rows from the bottom up (the
// screen's own order, origin bottom left).
struct ScreenshotTexture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    bool Empty() const { return rgb.empty(); }
};

// Where frames can be read: the game window's drawn frame and its render textures.
class IScreenPixels {
public:
    virtual ~IScreenPixels() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Empty when the pixels cannot be read.
    virtual std::vector<std::uint8_t> ReadRgb(int x, int y, int width, int height,
                                              const engine::ui::RenderTexture* from) = 0;

protected:
    IScreenPixels() = default;
    IScreenPixels(const IScreenPixels&) = default;
    IScreenPixels& operator=(const IScreenPixels&) = default;
};

namespace engine::sdl {
class SdlWindowBackend;
}

// The game window as a source of frames; it must outlive this view.
class WindowPixels : public IScreenPixels {
public:
    explicit WindowPixels(engine::sdl::SdlWindowBackend& window) : window_(window) {}
    int Width() const override;
    int Height() const override;
    std::vector<std::uint8_t> ReadRgb(int x, int y, int width, int height, const engine::ui::RenderTexture* from) override;

private:
    engine::sdl::SdlWindowBackend& window_;
};

// The developer's screenshot tool (nothing in the game calls it): the current frame, a
// rectangle of it, or a render texture, as a new texture. A run without a window has no pixels:
// every form then returns an empty texture and logs why.
class ScreenshotTool {
public:
    static engine::EngineStatic<ScreenshotTool> instance;

    ScreenshotTexture TakeScreenshot();
    // name is not used.
    ScreenshotTexture TakeScreenshot(int startX, int startY, int width, int height, const std::string& name);
    ScreenshotTexture TakeScreenshot(const engine::ui::RenderTexture& renderTexture);
    ScreenshotTexture TakeScreenshot(int startX, int startY, int width, int height,
                                     const engine::ui::RenderTexture& renderTexture);

    // The window's frames, set by the application while its window is open.
    std::weak_ptr<IScreenPixels> screen;

private:
    ScreenshotTexture Read(int startX, int startY, int width, int height, const engine::ui::RenderTexture* from);
};
