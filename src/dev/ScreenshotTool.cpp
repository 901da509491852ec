/*
 * Reads pixels of the window's frame, or of a render texture, into a ScreenshotTexture. The four
 * public forms only choose the rectangle and the source, and all end in Read, which locks the weak
 * screen pointer and asks it for the bytes. WindowPixels is the adapter that passes such a request
 * on to the window backend.
 */
#include "dev/ScreenshotTool.h"

#include "engine/sdl/SdlWindowBackend.h"
#include "platform/Log.h"

engine::EngineStatic<ScreenshotTool> ScreenshotTool::instance;

int WindowPixels::Width() const { return window_.Width(); }
int WindowPixels::Height() const { return window_.Height(); }
std::vector<std::uint8_t> WindowPixels::ReadRgb(int x, int y, int width, int height, const engine::ui::RenderTexture* from) {
    return window_.ReadRgb(x, y, width, height, from);
}

ScreenshotTexture ScreenshotTool::TakeScreenshot() {
    const std::shared_ptr<IScreenPixels> pixels = screen.lock();
    // With no window the size falls back to 0 by 0; Read then finds the same gap and logs it, so
    // nothing is logged here.
    return Read(0, 0, pixels ? pixels->Width() : 0, pixels ? pixels->Height() : 0, nullptr);
}

ScreenshotTexture ScreenshotTool::TakeScreenshot(int startX, int startY, int width, int height, const std::string&) {
    return Read(startX, startY, width, height, nullptr);
}

// The whole-screen rectangle, read from the texture.
ScreenshotTexture ScreenshotTool::TakeScreenshot(const engine::ui::RenderTexture& renderTexture) {
    const std::shared_ptr<IScreenPixels> pixels = screen.lock();
    return Read(0, 0, pixels ? pixels->Width() : 0, pixels ? pixels->Height() : 0, &renderTexture);
}

ScreenshotTexture ScreenshotTool::TakeScreenshot(int startX, int startY, int width, int height,
                                                 const engine::ui::RenderTexture& renderTexture) {
    return Read(startX, startY, width, height, &renderTexture);
}

ScreenshotTexture ScreenshotTool::Read(int startX, int startY, int width, int height, const engine::ui::RenderTexture* from) {
    // Holding the locked pointer keeps the source alive until the read is over.
    const std::shared_ptr<IScreenPixels> pixels = screen.lock();
    if (!pixels) {
        platform::Log::Warning("ScreenshotTool: there is no window to read a frame from");
        return {};
    }
    ScreenshotTexture texture{width, height, pixels->ReadRgb(startX, startY, width, height, from)};
    // No bytes means the read failed, so the size is reset too: a failed 640 by 480 read comes
    // back as 0 by 0.
    if (texture.Empty()) {
        texture.width = texture.height = 0;
    }
    return texture;
}
