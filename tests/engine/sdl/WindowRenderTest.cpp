#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "support/PngImage.h"
#include "support/TempDir.h"

namespace {

using engine::Color;
using engine::Vector2;

using testing_support::Pixel;
using Png = testing_support::PngImage;

engine::GameObject& Placed(const std::string& name, engine::GameObject& parent, Vector2 corner, Vector2 size) {
    engine::GameObject& object = engine::ui::CreateUiObject(name, &parent);
    engine::ui::Place(engine::ui::RectOf(object), {0.0f, 0.0f}, corner, size);
    return object;
}

TEST(WindowRender, DrawsASceneAndSavesItsPixels) {
    engine::Engine engine;
    engine::sdl::SdlWindowBackend window;
    ASSERT_TRUE(window.Ok()) << SDL_GetError();
    ASSERT_EQ(engine::ui::Screen::Width(), 540);
    ASSERT_EQ(engine::ui::Screen::Height(), 960);

    engine::GameObject& root = engine::ui::CreateUiObject("Canvas");
    root.AddComponent<engine::ui::Canvas>().Refresh(true);
    Placed("Red", root, {50, 50}, {100, 100}).AddComponent<engine::ui::Image>().SetColor({1, 0, 0, 1});
    auto& label = Placed("Label", root, {50, 600}, {440, 100}).AddComponent<engine::ui::Text>();
    label.SetFontSize(60);
    label.SetText("HHHH");
    auto& coloured = Placed("Coloured", root, {50, 400}, {440, 100}).AddComponent<engine::ui::Text>();
    coloured.SetFontSize(60);
    coloured.SetText("<color=#00FF00>HHHH</color> HHHH");

    engine::FrameLoop loop(engine, window);
    loop.RunFrame();
    EXPECT_EQ(window.PresentedFrames(), 1);

    testing_support::TempDir dir;
    const std::filesystem::path file = dir / "frame.png";
    ASSERT_TRUE(window.SaveScreenshot(file));
    const Png png(file);
    ASSERT_TRUE(png.Ok());
    ASSERT_EQ(png.Width(), 540);
    ASSERT_EQ(png.Height(), 960);

    const Pixel inside = png.At(100, 100);
    EXPECT_GT(inside.r, 240);
    EXPECT_LT(inside.g, 15);
    const Pixel outside = png.At(200, 100);
    EXPECT_LT(outside.r, 60);

    auto white = [](Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    auto green = [](Pixel p) { return p.g > 200 && p.r < 80 && p.b < 80; };
    // Upper-left aligned: the glyphs start at the label's left edge and its top line.
    EXPECT_GT(png.Count(50, 640, 250, 700, white), 300);
    EXPECT_EQ(png.Count(0, 600, 45, 700, white), 0);
    EXPECT_EQ(png.Count(50, 500, 490, 590, white), 0);  // nothing between the two labels
    // The <color> span is green, the rest of that line white.
    const int greenLeft = png.Count(50, 440, 230, 500, green);
    EXPECT_GT(greenLeft, 300);
    EXPECT_EQ(png.Count(50, 440, 230, 500, white), 0);
    EXPECT_GT(png.Count(240, 440, 490, 500, white), 300);
}

TEST(WindowRender, WindowEventsBecomeEngineEvents) {
    engine::sdl::SdlWindowBackend window;
    ASSERT_TRUE(window.Ok());
    engine::RawInput input;
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 100;
    event.button.y = 60;
    window.HandleEvent(event, input);
    event.type = SDL_MOUSEBUTTONUP;
    window.HandleEvent(event, input);
    ASSERT_EQ(input.pointers.size(), 2u);
    EXPECT_EQ(input.pointers[0].kind, engine::PointerEvent::Kind::Down);
    EXPECT_EQ(input.pointers[0].fingerId, 0);
    EXPECT_EQ(input.pointers[0].position, Vector2(100, 900));  // y up from the bottom
    EXPECT_EQ(input.pointers[1].kind, engine::PointerEvent::Kind::Up);

    SDL_Event minimise{};
    minimise.type = SDL_WINDOWEVENT;
    minimise.window.event = SDL_WINDOWEVENT_MINIMIZED;
    window.HandleEvent(minimise, input);
    window.HandleEvent(minimise, input);  // once only
    minimise.window.event = SDL_WINDOWEVENT_RESTORED;
    window.HandleEvent(minimise, input);
    using engine::ApplicationEvent;
    EXPECT_EQ(input.application, (std::vector<ApplicationEvent>{ApplicationEvent::FocusLost, ApplicationEvent::Pause,
                                                                  ApplicationEvent::Resume, ApplicationEvent::FocusGained}));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    window.HandleEvent(key, input);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(window.ShouldQuit());
    window.HandleEvent(quit, input);
    EXPECT_TRUE(window.ShouldQuit());
    EXPECT_TRUE(window.PollInput().backKeyHeld);
}

}  // namespace
