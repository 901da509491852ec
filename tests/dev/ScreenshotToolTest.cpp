// The screenshot tool reads the game window's drawn frame and its render textures.
#include <gtest/gtest.h>

#include <memory>

#include "dev/ScreenshotTool.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObject.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector2;

// Creates a UI object whose corner is measured from the parent's bottom left, given by the anchor
// of (0, 0). That lets the tests use the same coordinates for placing and for reading pixels.
engine::GameObject& Placed(const std::string& name, engine::GameObject& parent, Vector2 corner, Vector2 size) {
    engine::GameObject& object = engine::ui::CreateUiObject(name, &parent);
    engine::ui::Place(engine::ui::RectOf(object), {0.0f, 0.0f}, corner, size);
    return object;
}


struct Rgb {
    int r, g, b;
};
// Pixels are stored row by row with three values apiece, and row 0 is the bottom one. In a texture
// 540 wide, (100, 100) starts at (100 * 540 + 100) * 3 = 162300. The caller must keep x and y
// inside the texture, as they are not checked here.
Rgb At(const ScreenshotTexture& texture, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width) + static_cast<std::size_t>(x)) * 3;
    return {texture.rgb[at], texture.rgb[at + 1], texture.rgb[at + 2]};
}

// A red square at (50, 50) from the bottom left of a 540 x 960 window, and a canvas drawn into a
// texture: red on its left half, blue on its right.
TEST(ScreenshotTool, ReadsTheFrameARectangleOfItAndARenderTexture) {
    engine::Engine world;
    engine::sdl::SdlWindowBackend window;
    ASSERT_TRUE(window.Ok());
    const auto pixels = std::make_shared<WindowPixels>(window);
    ScreenshotTool& tool = ScreenshotTool::instance;
    tool.screen = pixels;

    engine::GameObject& root = engine::ui::CreateUiObject("Canvas");
    root.AddComponent<engine::ui::Canvas>().Refresh(true);
    Placed("Red", root, {50, 50}, {100, 100}).AddComponent<engine::ui::Image>().SetColor({1, 0, 0, 1});
    const engine::ui::RenderTexture texture{"picture", 64, 32};
    engine::GameObject& offscreen = engine::ui::CreateUiObject("Offscreen");
    auto& offscreenCanvas = offscreen.AddComponent<engine::ui::Canvas>();
    offscreenCanvas.SetTargetTexture(texture);
    offscreenCanvas.Refresh(true);
    Placed("Left", offscreen, {0, 0}, {32, 32}).AddComponent<engine::ui::Image>().SetColor({1, 0, 0, 1});
    Placed("Right", offscreen, {32, 0}, {32, 32}).AddComponent<engine::ui::Image>().SetColor({0, 0, 1, 1});
    Placed("Shown", root, {300, 300}, {64, 32}).AddComponent<engine::ui::Image>().SetSprite(texture.AsSprite());
    engine::FrameLoop loop(world, window);
    // The frame has to be run and rendered before the first screenshot, since the tool reads
    // pixels that were already drawn.
    loop.RunFrame();
    window.Render();

    // The red square covers 50 to 150 on both axes, so (100, 100) lies inside it and (200, 100) to
    // its right. The loose limits of 240 and 60 leave room for small differences in the drawn
    // colour.
    const ScreenshotTexture whole = tool.TakeScreenshot();
    ASSERT_EQ(whole.width, 540);
    ASSERT_EQ(whole.height, 960);
    ASSERT_EQ(whole.rgb.size(), 540u * 960u * 3u);
    EXPECT_GT(At(whole, 100, 100).r, 240);
    EXPECT_LT(At(whole, 200, 100).r, 60);

    // The rectangle's own corner is pixel 0, 0 of the new texture.
    const ScreenshotTexture part = tool.TakeScreenshot(140, 140, 20, 20, "unused");
    ASSERT_EQ(part.width, 20);
    ASSERT_EQ(part.rgb.size(), 20u * 20u * 3u);
    // Pixel (5, 5) of the part is (145, 145) in the window, just inside the square's corner at
    // 150. Pixel (15, 15) is (155, 155), just outside, so a shifted rectangle would be noticed.
    EXPECT_GT(At(part, 5, 5).r, 240);
    EXPECT_LT(At(part, 15, 15).r, 60);

    // This form reads the offscreen texture instead of the window. The colours change at x = 32,
    // so 10 must be red and 50 blue; the low red value at 50 rules out a mix of both.
    const ScreenshotTexture drawn = tool.TakeScreenshot(0, 0, 64, 32, texture);
    ASSERT_EQ(drawn.rgb.size(), 64u * 32u * 3u);
    EXPECT_GT(At(drawn, 10, 10).r, 240);
    EXPECT_GT(At(drawn, 50, 10).b, 240);
    EXPECT_LT(At(drawn, 50, 10).r, 20);
}

// No screen is set here, so the three forms must return an empty texture instead of failing, and
// the reason must be found in the log.
TEST(ScreenshotTool, WithoutAWindowEveryFormIsEmptyAndSaysWhy) {
    engine::Engine world;
    testing_support::LogCapture log;
    ScreenshotTool& tool = ScreenshotTool::instance;
    EXPECT_TRUE(tool.TakeScreenshot().Empty());
    EXPECT_TRUE(tool.TakeScreenshot(0, 0, 10, 10, "x").Empty());
    EXPECT_TRUE(tool.TakeScreenshot(engine::ui::RenderTexture{"t", 8, 8}).Empty());
    EXPECT_TRUE(log.Contains("there is no window"));
}

}  // namespace
