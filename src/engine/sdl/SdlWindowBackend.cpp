/*
 * Runs an SDL2 window for the engine: events become input, and the scene's draw list becomes the
 * picture in the window. Polling drains SDL's queue through one event handler, which fills the
 * input handed back and keeps held keys, fingers and pending requests in members between frames.
 * Presenting builds the list, draws it, saves a requested screenshot and only then shows the
 * frame. The renderer's output size is kept in screen_, which pointer positions are scaled by and
 * the engine is told of. If construction stops early the pointers stay null, and the drawing calls
 * do nothing.
 */
#include "engine/sdl/SdlWindowBackend.h"

#include "platform/DeviceInfo.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRenderPass.h"
#include "platform/Log.h"

namespace engine::sdl {
namespace {

constexpr int kDefaultFrameRate = 60;

}  // namespace

// Builds in the order of dependence: video, window, renderer, drawer, size. Each failure logs and
// returns, leaving the later pointers null, which Ok and the destructor rely on.
SdlWindowBackend::SdlWindowBackend(WindowSettings settings) : settings_(std::move(settings)) {
    // Touches arrive as touches; a synthetic mouse for them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The other direction: a mouse click must not also arrive as a touch, or it would press as
    // finger 0 and as finger 1.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platform::Log::Error(std::string("Could not start SDL video: ") + SDL_GetError());
        return;
    }
    // Set only after SDL started, so that the destructor gives back just what was taken.
    startedVideo_ = true;
    // With high DPI allowed the output can have more pixels than the window has units, which is
    // why ToScreen scales mouse positions.
    const Uint32 flags = SDL_WINDOW_SHOWN | (settings_.resizable ? static_cast<Uint32>(SDL_WINDOW_RESIZABLE) : 0u) | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings_.width,
                               settings_.height, flags);
    if (window_ == nullptr) {
        platform::Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        return;
    }
    // Without a display (the offscreen driver of CI and --screenshot runs) there is nothing for
    // a GPU to show: draw in software, which also keeps the GL stack out of the process.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver != nullptr && std::string_view(driver) == "offscreen";
    // SDL's software renderer draws into the window's surface, so the hint has to be set before
    // the renderer is created.
    if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!offscreen) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Reached offscreen, and also as the fallback when no accelerated renderer could be made.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        platform::Log::Error(std::string("Could not create a renderer: ") + SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawer_ = std::make_unique<SdlRenderer>(renderer_);
    // Needs renderer_, as the size comes from its output rather than from the settings.
    UpdateScreenSize();
}

// Takes down in reverse order. The drawer goes first by hand: as a member it would otherwise
// outlive this body and the renderer that its textures belong to.
SdlWindowBackend::~SdlWindowBackend() {
    drawer_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (startedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowBackend::UpdateScreenSize() {
    int width = settings_.width;
    int height = settings_.height;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Kept at 1 or more, so that an empty output never gives the engine a zero size.
    screen_ = {std::max(1, width), std::max(1, height)};
    ShareScreenSize();
    // The game tells phones from tablets by size and DPI; a display that cannot say reports 0.
    float dpi = 0.0f;
    const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : -1;
    // Only the diagonal DPI is asked for. A negative display index skips the query.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0.0f;
    platform::DeviceInfo::SetScreen(width, height, dpi);
}

// Does nothing while no engine exists; PollInput calls it every time, so a later engine still gets
// the size.
void SdlWindowBackend::ShareScreenSize() const {
    if (Engine::Exists()) Engine::Current().SetScreenSize(screen_);
}

// Paces the frames: waits until one step has passed since the last call, then returns the real
// time between the two in seconds. A slow frame does not wait, and its full length is returned.
float SdlWindowBackend::NextFrameDelta() {
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    // The step in counter ticks: at a frequency of 1,000,000,000 and a rate of 60 it is
    // 16,666,666.
    const std::uint64_t step = frequency / static_cast<std::uint64_t>(rate);
    std::uint64_t now = SDL_GetPerformanceCounter();
    // There is no earlier call to measure from, so the first frame reports the nominal step (1/60
    // s at the default rate) without waiting.
    if (first_) {
        first_ = false;
        lastTicks_ = now;
        return 1.0f / static_cast<float>(rate);
    }
    if (now - lastTicks_ < step) {
        // Rounded down to whole milliseconds so as not to ask for too much sleep: with 6,666,666
        // ticks left at that frequency it sleeps 6 ms and leaves about 0.67 ms to the loop below.
        const std::uint64_t waitMs = (step - (now - lastTicks_)) * 1000 / frequency;
        if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
        // Spins through the rest, which is too short for SDL_Delay; if the sleep ran long, the
        // loop ends at once.
        while (SDL_GetPerformanceCounter() - lastTicks_ < step) {
        }
        now = SDL_GetPerformanceCounter();
    }
    // Subtracted as integers first: a large counter value turned into a float would lose the small
    // difference.
    const float delta = static_cast<float>(now - lastTicks_) / static_cast<float>(frequency);
    lastTicks_ = now;
    return delta;
}

// From window units with y down to output pixels with y up. With a 540x960 window and a 1080x1920
// output, (100, 200) becomes (200, 1520).
Vector2 SdlWindowBackend::ToScreen(float windowX, float windowY) const {
    int windowW = settings_.width;
    int windowH = settings_.height;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &windowW, &windowH);
    const float sx = static_cast<float>(screen_.width) / static_cast<float>(std::max(1, windowW));
    const float sy = static_cast<float>(screen_.height) / static_cast<float>(std::max(1, windowH));
    return {windowX * sx, static_cast<float>(screen_.height) - windowY * sy};
}

void SdlWindowBackend::SetPaused(bool paused, RawInput& input) {
    // Several window events can report the same change (minimised, then hidden); only the first
    // one may reach the application.
    if (paused_ == paused) return;
    paused_ = paused;
    if (paused) {
        input.application.push_back(ApplicationEvent::FocusLost);
        input.application.push_back(ApplicationEvent::Pause);
    } else {
        input.application.push_back(ApplicationEvent::Resume);
        input.application.push_back(ApplicationEvent::FocusGained);
    }
}

// Adds to input what happened in this poll, while states that outlast it (quit, back key, mouse
// button, fingers) go to members.
void SdlWindowBackend::HandleEvent(const SDL_Event& event, RawInput& input) {
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true, input); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, input); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: SetPaused(true, input); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: SetPaused(false, input); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                default: break;
            }
            break;
        case SDL_TEXTINPUT:
            // Appended, as one poll can bring several text events.
            input.text.typed += event.text.text;
            break;
        case SDL_KEYDOWN:
            // Editing keys count only while text input is on. Key repeats are let through, so a
            // held backspace keeps erasing.
            if (textInputOn_) {
                if (event.key.keysym.sym == SDLK_BACKSPACE) ++input.text.erased;
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) input.text.submitted = true;
                if (event.key.keysym.sym == SDLK_ESCAPE) input.text.cancelled = true;
            }
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) backHeld_ = true;
            // Only noted here, because the picture can be saved only after Present has drawn it.
            // Repeats are ignored, so holding the key takes one screenshot.
            if (event.key.keysym.sym == SDLK_F12 && event.key.repeat == 0) screenshotRequested_ = true;
            if (event.key.keysym.sym >= SDLK_F1 && event.key.keysym.sym <= SDLK_F11 && event.key.repeat == 0) {
                // The key codes F1 to F11 are consecutive, so the difference plus one is the key's
                // number: F3 gives 3.
                input.functionKeysPressed.push_back(static_cast<int>(event.key.keysym.sym - SDLK_F1) + 1);
            }
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) backHeld_ = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            input.pointers.push_back({PointerEvent::Kind::Down, 0, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
            break;
        case SDL_MOUSEMOTION:
            // Movement without a pressed button is dropped, so a hovering mouse makes no pointer
            // events.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            input.pointers.push_back({PointerEvent::Kind::Move, 0, ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
            break;
        case SDL_MOUSEBUTTONUP:
            // An Up is sent only after a Down was, so the two stay paired.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            input.pointers.push_back({PointerEvent::Kind::Up, 0, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            // The pointer's place is read from SDL's mouse state, and the scroll goes straight to
            // the scroll views instead of through input.
            SDL_GetMouseState(&x, &y);
            ui::ScrollRect::DispatchWheel(ToScreen(static_cast<float>(x), static_cast<float>(y)),
                                          {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touches as shares of the window with y down, so they scale by the screen
            // size directly: y 0.25 on a height of 1920 lands at 1440.
            const Vector2 at{event.tfinger.x * static_cast<float>(screen_.width),
                             (1.0f - event.tfinger.y) * static_cast<float>(screen_.height)};
            const long long id = static_cast<long long>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // Numbers count up while any finger is down: if finger 1 of two lifts, the next
                // touch is 3. Once all are up, counting starts at 1 again, as 0 is the mouse.
                fingers_[id] = nextFinger_++;
                input.pointers.push_back({PointerEvent::Kind::Down, fingers_[id], at});
                break;
            }
            const auto it = fingers_.find(id);
            // A move or lift of a finger whose press was not seen is dropped.
            if (it == fingers_.end()) break;
            const bool up = event.type == SDL_FINGERUP;
            input.pointers.push_back({up ? PointerEvent::Kind::Up : PointerEvent::Kind::Move, it->second, at});
            if (up) fingers_.erase(it);
            if (fingers_.empty()) nextFinger_ = 1;
            break;
        }
        default: break;
    }
}

RawInput SdlWindowBackend::PollInput() {
    RawInput input;
    // The window's text input runs only while a keyboard waits for text (the last frame's wish).
    const bool wanted = Engine::Exists() && Input::TextInputWanted();
    // Switched only on a change, and before the events are read, so that this poll's keys are
    // handled under the new state.
    if (wanted != textInputOn_) {
        if (wanted) SDL_StartTextInput();
        else SDL_StopTextInput();
        textInputOn_ = wanted;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event, input);
    ShareScreenSize();
    input.backKeyHeld = backHeld_;
    return input;
}

void SdlWindowBackend::Render() {
    if (drawer_ == nullptr) return;
    ui::BuildDrawList(list_);
    const ui::Camera* camera = ui::Camera::Main();
    // Without a main camera the frame is cleared to a near-black blue.
    const Color clear = camera != nullptr ? camera->BackgroundColor() : Color(0.05f, 0.05f, 0.08f, 1.0f);
    drawer_->Draw(list_, clear);
}

std::vector<std::uint8_t> SdlWindowBackend::ReadRgb(int x, int y, int width, int height, const ui::RenderTexture* from) {
    return drawer_ != nullptr ? drawer_->ReadRgb(x, y, width, height, from) : std::vector<std::uint8_t>{};
}

// Asks the renderer each time, so it is 0 without one, where screen_ holds at least 1.
int SdlWindowBackend::Width() const {
    int width = 0, height = 0;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &width, &height);
    return width;
}

int SdlWindowBackend::Height() const {
    int width = 0, height = 0;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &width, &height);
    return height;
}

// The screenshot is taken between drawing and presenting, as the back buffer's content cannot be
// relied on after SDL_RenderPresent.
void SdlWindowBackend::Present() {
    if (drawer_ == nullptr) return;
    Render();
    if (screenshotRequested_) {
        // Cleared before saving, so that a failed save is not tried again each frame.
        screenshotRequested_ = false;
        const std::filesystem::path path = NextScreenshotPath();
        if (drawer_->SavePng(path)) platform::Log::Info("Screenshot saved to " + path.string());
    }
    SDL_RenderPresent(renderer_);
    ++presented_;
}

// Draws anew because an already presented back buffer may no longer hold the picture. The frame
// count stays as it is.
bool SdlWindowBackend::SaveScreenshot(const std::filesystem::path& path) {
    if (drawer_ == nullptr) return false;
    Render();
    return drawer_->SavePng(path);
}

std::filesystem::path SdlWindowBackend::NextScreenshotPath() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream name;
    // The count of presented frames tells apart screenshots that Present takes within the same
    // second.
    name << "glimmerfold-" << std::put_time(&local, "%Y%m%d-%H%M%S") << "-" << presented_ << ".png";
    return settings_.screenshotDir / name.str();
}

}  // namespace engine::sdl
