#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameBackend.h"
#include "engine/ScreenSize.h"
#include "engine/ui/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine::sdl {

class SdlRenderer;

struct WindowSettings {
    std::string title = "Glimmerfold";
    int width = 540;   // portrait by default
    int height = 960;
    bool resizable = true;
    // Where F12 writes its screenshots.
    std::filesystem::path screenshotDir = ".";
};

// The frame driver's window back end: an SDL2 window and renderer at the engine's target frame
// rate (60 unless set). The mouse is finger 0 and touches are fingers 1 and up, in screen pixels
// with y up; Escape and the Android back key are the back key; minimising or hiding the window
// pauses the application (focus lost, then pause) and restoring it resumes (resume, then focus);
// closing it asks to quit. F12 writes a screenshot. Works with SDL_VIDEODRIVER=offscreen.
class SdlWindowBackend : public IFrameBackend {
public:
    explicit SdlWindowBackend(WindowSettings settings = {});
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    // False when SDL could not make a window (the reason is logged).
    bool Ok() const { return renderer_ != nullptr; }

    float NextFrameDelta() override;
    RawInput PollInput() override;
    void Present() override;
    bool ShouldQuit() const override { return quit_; }
    void RequestQuit() { quit_ = true; }

    // Draws the current scene again (without presenting it) and writes it as a PNG.
    bool SaveScreenshot(const std::filesystem::path& path);
    // Draws the current scene into the back buffer (what Present shows).
    void Render();
    // The last drawn frame's pixels (or a render texture's) in a rectangle: see SdlRenderer.
    std::vector<std::uint8_t> ReadRgb(int x, int y, int width, int height, const ui::RenderTexture* from = nullptr);
    int Width() const;
    int Height() const;
    SDL_Renderer* NativeRenderer() const { return renderer_; }
    long long PresentedFrames() const { return presented_; }

    // One SDL event in engine terms (exposed so tests can feed synthetic events).
    void HandleEvent(const SDL_Event& event, RawInput& input);

private:
    Vector2 ToScreen(float windowX, float windowY) const;
    void UpdateScreenSize();
    void SetPaused(bool paused, RawInput& input);
    std::filesystem::path NextScreenshotPath() const;

    // Gives the current engine the window's drawing size (an engine made after the window gets
    // it at its first polled frame).
    void ShareScreenSize() const;

    WindowSettings settings_;
    ScreenSize screen_;  // the renderer's output in pixels
    bool startedVideo_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    ui::DrawList list_;
    std::uint64_t lastTicks_ = 0;
    bool first_ = true;
    bool quit_ = false;
    bool paused_ = false;
    bool textInputOn_ = false;
    bool mouseDown_ = false;
    bool backHeld_ = false;
    bool screenshotRequested_ = false;
    std::map<long long, int> fingers_;  // SDL finger id → engine finger id
    int nextFinger_ = 1;
    long long presented_ = 0;
};

}  // namespace engine::sdl
