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
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "support/PngImage.h"
#include "support/TempDir.h"

namespace {

using engine::Color;
using engine::GameObject;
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

// A window over an engine with one screen canvas; Shot() runs a frame and reads its pixels back.
class WindowDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Ok());
        root.AddComponent<engine::ui::Canvas>().Refresh(true);
    }
    Png Shot() {
        engine::FrameLoop(engine, window).RunFrame();
        const std::filesystem::path file = dir / "frame.png";
        EXPECT_TRUE(window.SaveScreenshot(file));
        return Png(file);
    }

    engine::Engine engine;
    engine::sdl::SdlWindowBackend window;
    engine::GameObject& root = engine::ui::CreateUiObject("Canvas");
    testing_support::TempDir dir;
};

bool Near(Pixel p, int r, int g, int b) { return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3; }

// Upright quads take the renderer's copy, turned pictures its turning copy, others its geometry:
// all must show the picture the same way, mirrored, partly filled, tinted, faded or turned.
TEST_F(WindowDrawing, EveryKindOfQuadShowsItsPicture) {
    using engine::ui::Image;
    // Left half red, right half blue.
    engine::ui::SpriteLibrary::Shared().Register("halves", [] {
        engine::ui::PixelImage image(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) image.Set(x, y, x < 4 ? 0xFF0000FFu : 0x0000FFFFu);
        }
        return image;
    });
    auto image = [&](const std::string& name, Vector2 corner) -> Image& {
        auto& shown = Placed(name, root, corner, {100, 100}).AddComponent<Image>();
        shown.SetSprite("halves");
        return shown;
    };
    image("Plain", {20, 20});
    image("Mirrored", {240, 20}).transform().SetLocalScale({-1, 1, 1});  // pivot at its left edge: spans 140..240
    Image& half = image("HalfFilled", {260, 20});
    half.SetType(Image::Type::Filled);
    half.SetFillAmount(0.5f);
    image("Tinted", {380, 20}).SetColor({0, 1, 0, 1});
    image("Faded", {20, 140}).SetColor({1, 1, 1, 0.5f});
    image("Turned", {260, 140}).transform().SetLocalEulerAngles({0, 0, 45});
    image("HalfTurned", {500, 240}).transform().SetLocalEulerAngles({0, 0, 180});  // spans x 400..500, y 140..240
    Placed("Flat", root, {260, 300}, {100, 100}).AddComponent<Image>().SetColor({1, 1, 0, 1});
    Image& turnedFaded = image("TurnedFaded", {140, 300});
    turnedFaded.transform().SetLocalEulerAngles({0, 0, 45});
    turnedFaded.SetColor({1, 1, 1, 0.5f});
    Image& turnedMirrored = image("TurnedMirrored", {460, 300});
    turnedMirrored.transform().SetLocalScale({-1, 1, 1});
    turnedMirrored.transform().SetLocalEulerAngles({0, 0, 45});

    const Png png = Shot();
    ASSERT_TRUE(png.Ok());
    const auto at = [&](int x, int y) { return png.At(x, y); };
    EXPECT_TRUE(Near(at(45, 70), 255, 0, 0));
    EXPECT_TRUE(Near(at(95, 70), 0, 0, 255));
    EXPECT_TRUE(Near(at(160, 70), 0, 0, 255)) << "mirrored: blue on the left";
    EXPECT_TRUE(Near(at(220, 70), 255, 0, 0));
    EXPECT_TRUE(Near(at(290, 70), 255, 0, 0));
    EXPECT_FALSE(Near(at(340, 70), 0, 0, 255)) << "the unfilled half shows nothing";
    EXPECT_TRUE(Near(at(400, 70), 0, 0, 0)) << "red tinted green is black";
    EXPECT_TRUE(Near(at(460, 70), 0, 0, 0)) << "blue tinted green is black";
    const Pixel faded = at(45, 190);
    EXPECT_NEAR(faded.r, 128 + at(5, 190).r / 2, 4) << "half red over the background";
    // Local (25, 50) and (75, 50) turned by 45 degrees about the pivot.
    EXPECT_TRUE(Near(at(242, 193), 255, 0, 0)) << "turned: red on the way up";
    EXPECT_TRUE(Near(at(278, 228), 0, 0, 255));
    EXPECT_TRUE(Near(at(420, 190), 0, 0, 255)) << "a half turn: blue on the left";
    EXPECT_TRUE(Near(at(480, 190), 255, 0, 0));
    EXPECT_TRUE(Near(at(300, 350), 255, 255, 0));
    // Local (25, 50) and (75, 50) again, faded: half their colour over the background.
    EXPECT_NEAR(at(122, 353).r, 128 + at(5, 353).r / 2, 4) << "turned and faded: red on the way up";
    EXPECT_NEAR(at(158, 388).b, 128 + at(5, 388).b / 2, 4);
    EXPECT_LT(at(158, 388).r, 140);
    // Mirrored first, then turned: local (25, 50) lands at (-25, 50) turned, and is still red.
    EXPECT_TRUE(Near(at(407, 318), 255, 0, 0)) << "turned and mirrored";
    EXPECT_TRUE(Near(at(372, 282), 0, 0, 255));
}

// A sliced panel of any size shows its picture's rounded corners as they were painted, soft
// edge and all, in its tint; turned, it is drawn piece by piece and still tinted.
TEST_F(WindowDrawing, SlicedPanelKeepsItsPaintedCornersAtAnySize) {
    using engine::ui::Image;
    auto panel = [&](const std::string& name, Vector2 corner, Vector2 size, Image::Type type) -> Image& {
        auto& shown = Placed(name, root, corner, size).AddComponent<Image>();
        shown.SetSprite("panel");  // 128 px, corners of radius 24
        shown.SetType(type);
        shown.SetColor({0, 1, 0, 1});
        return shown;
    };
    panel("Native", {20, 20}, {128, 128}, Image::Type::Simple);
    panel("Wide", {20, 300}, {480, 140}, Image::Type::Sliced);
    panel("Turned", {500, 700}, {300, 140}, Image::Type::Sliced).transform().SetLocalEulerAngles({0, 0, 180});  // x 200..500, y 560..700

    const Png png = Shot();
    ASSERT_TRUE(png.Ok());
    // The wide panel's bottom-left and top-right corners, pixel by pixel, against the picture's own.
    int differing = 0;
    int soft = 0;
    for (int dy = 0; dy < 32; ++dy) {
        for (int dx = 0; dx < 32; ++dx) {
            const int native = png.At(20 + dx, 20 + dy).g;
            if (std::abs(png.At(20 + dx, 300 + dy).g - native) > 8) ++differing;
            if (std::abs(png.At(499 - dx, 439 - dy).g - png.At(147 - dx, 147 - dy).g) > 8) ++differing;
            if (native > 40 && native < 215) ++soft;
        }
    }
    EXPECT_EQ(differing, 0) << "a corner of the sliced panel differs from the painted corner";
    EXPECT_GT(soft, 20) << "the painted corner has a soft edge to keep";
    EXPECT_TRUE(Near(png.At(260, 370), 0, 255, 0)) << "the middle stretches, tinted";
    EXPECT_TRUE(Near(png.At(21, 370), 0, 255, 0)) << "the straight edges run to the rectangle's side";
    EXPECT_TRUE(Near(png.At(350, 630), 0, 255, 0)) << "turned: tinted as well";
    EXPECT_LT(png.At(201, 561).g, 60) << "turned: its corner is still round";
}

// On a canvas scaled down to the screen a small line is rasterised relatively wider than it was
// laid out and drawn squeezed back into its box: every thin stroke must survive the squeeze.
TEST_F(WindowDrawing, SqueezedSmallTextKeepsEveryThinStroke) {
    auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetScaleMode(engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});  // half the units on the 540 x 960 screen
    root.GetComponent<engine::ui::Canvas>()->Refresh(true);
    auto& label = Placed("Label", root, {40, 1000}, {1000, 100}).AddComponent<engine::ui::Text>();
    label.SetColor({1, 1, 1, 1});

    struct Case {
        const char* text;
        float fontSize;
        int strokes;
    };
    const Case cases[] = {
        {"i i i i i i i i i i i i i i i i i i i i i i i i", 22, 24},
        {"l i l i l i l i l i l i l i l i l i l i", 20, 20},
        {"i i i i i i i i i i i i i i i i i i i i i i i i i i i i i i", 18, 30},
    };
    for (const Case& c : cases) {
        label.SetFontSize(c.fontSize);
        label.SetText(c.text);
        const Png png = Shot();
        ASSERT_TRUE(png.Ok());
        // Columns with ink anywhere in the label's band, counted as separate strokes.
        int strokes = 0;
        bool inStroke = false;
        for (int x = 0; x < 540; ++x) {
            const bool ink = png.Count(x, 500, x + 1, 550, [](Pixel p) { return p.r > 70; }) > 0;
            strokes += ink && !inStroke ? 1 : 0;
            inStroke = ink;
        }
        EXPECT_EQ(strokes, c.strokes) << c.text << " at " << c.fontSize;
    }
}

// An opaque quad over the whole screen hides what was drawn before it, not what comes after.
TEST_F(WindowDrawing, FullScreenOpaquePanelHidesOnlyWhatLiesBelow) {
    using engine::ui::Image;
    Placed("Below", root, {0, 0}, {100, 100}).AddComponent<Image>().SetColor({1, 0, 0, 1});
    auto& cover = Placed("Cover", root, {0, 0}, {540, 960}).AddComponent<Image>();
    Placed("Above", root, {300, 50}, {100, 100}).AddComponent<Image>().SetColor({0, 1, 0, 1});

    struct Case {
        const char* name;
        std::string sprite;
        Color color;
        bool belowShows;
    };
    const Case cases[] = {
        {"opaque fill", "", {0, 0, 1, 1}, false},
        {"opaque sprite", "white", {0, 0, 1, 1}, false},
        {"see-through fill", "", {0, 0, 1, 0.5f}, true},
        {"sprite with see-through corners", "panel", {0, 0, 1, 1}, true},
    };
    for (const Case& c : cases) {
        cover.SetSprite(c.sprite);
        cover.SetColor(c.color);
        const Png png = Shot();
        ASSERT_TRUE(png.Ok());
        // In the panel's rounded corner the screen below shows through.
        EXPECT_EQ(png.At(3, 3).r > 100, c.belowShows) << c.name;
        EXPECT_GT(png.At(350, 100).g, 200) << c.name;
    }
}

// Frames that repeat the last ones are copied from a picture kept of them: a change anywhere,
// after any run of unchanged frames, shows in the frame it is made and in every one after it.
TEST_F(WindowDrawing, ChangesShowAfterUnchangedFrames) {
    using engine::ui::Image;
    auto& below = Placed("Below", root, {0, 0}, {540, 960}).AddComponent<Image>();
    Placed("Fader", root, {0, 0}, {540, 960}).AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
    auto& middle = Placed("Middle", root, {100, 100}, {100, 100}).AddComponent<Image>();
    Placed("Above", root, {300, 100}, {100, 100}).AddComponent<Image>().SetColor({0, 1, 0, 1});

    const Color blue{0, 0, 1, 1};
    const Color red{1, 0, 0, 1};
    const Color white{1, 1, 1, 1};
    struct Frame {
        Color below;
        Color middle;
    };
    // Runs of unchanged frames, then a change in the first command, in one in the middle, or in both.
    const Frame frames[] = {{blue, red},  {blue, red},  {blue, red},  {blue, red},   {red, red},    {red, red},
                            {red, red},   {red, red},   {blue, white}, {blue, white}, {blue, white}, {blue, white},
                            {red, red},   {blue, red},  {blue, red},  {blue, red},   {blue, red}};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        below.SetColor(frames[i].below);
        middle.SetColor(frames[i].middle);
        const Png png = Shot();
        ASSERT_TRUE(png.Ok());
        const Pixel shown = png.At(150, 150);
        EXPECT_EQ(shown.g > 200, frames[i].middle == white) << "frame " << i;
        EXPECT_GT(shown.r, 200) << "frame " << i;
        const Pixel faded = png.At(20, 20);  // half the background
        EXPECT_NEAR(faded.b, frames[i].below == blue ? 128 : 0, 3) << "frame " << i;
        EXPECT_NEAR(faded.r, frames[i].below == red ? 128 : 0, 3) << "frame " << i;
        EXPECT_GT(png.At(350, 150).g, 200) << "frame " << i;
    }
}

// A small change among the kept commands (a car passing behind a popup) is drawn again where it
// lies: it leaves no trail where it was, what is drawn over it still blends over it, and an
// object that appears or goes among them shows or goes at once.
TEST_F(WindowDrawing, SmallChangesBelowKeptCommandsShowWithoutTrails) {
    using engine::ui::Image;
    Placed("Below", root, {0, 0}, {540, 960}).AddComponent<Image>().SetColor({0, 0, 1, 1});
    engine::GameObject& car = Placed("Car", root, {0, 500}, {40, 40});
    car.AddComponent<Image>().SetColor({1, 0, 0, 1});
    engine::GameObject& extra = Placed("Extra", root, {400, 100}, {60, 60});
    extra.AddComponent<Image>().SetColor({0, 1, 0, 1});
    Placed("Fader", root, {0, 0}, {540, 960}).AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
    Placed("Panel", root, {100, 300}, {340, 400}).AddComponent<engine::ui::Image>().SetColor({1, 1, 1, 0.5f});

    struct Frame {
        float carX;
        bool extraShown;
    };
    // Unchanged runs that make the kept picture, then the car moves (under the see-through panel
    // too), stops, and an object among the kept ones comes and goes.
    const Frame frames[] = {{0, true},   {0, true},   {0, true},   {0, true},   {60, true},  {120, true}, {180, true},
                            {180, true}, {180, true}, {180, true}, {240, true}, {240, false}, {240, false},
                            {240, false}, {240, false}, {300, false}, {300, true}, {300, true}};
    float lastX = -1.0f;
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        engine::ui::Place(engine::ui::RectOf(car), {0.0f, 0.0f}, {frames[i].carX, 500}, {40, 40});
        extra.SetActive(frames[i].extraShown);
        const Png png = Shot();
        ASSERT_TRUE(png.Ok());
        const int x = static_cast<int>(frames[i].carX) + 20;
        const bool underPanel = x >= 100 && x < 440;
        const Pixel carShown = png.At(x, 520);
        EXPECT_NEAR(carShown.r, underPanel ? 192 : 128, 4) << "frame " << i << ": the car where it is";
        EXPECT_NEAR(carShown.b, underPanel ? 128 : 0, 4) << "frame " << i;
        if (lastX >= 0.0f && lastX != frames[i].carX) {
            const int was = static_cast<int>(lastX) + 20;
            const bool wasUnderPanel = was >= 100 && was < 440;
            const Pixel left = png.At(was, 520);
            EXPECT_NEAR(left.r, wasUnderPanel ? 128 : 0, 4) << "frame " << i << ": no car left where it was";
            EXPECT_NEAR(left.b, wasUnderPanel ? 192 : 128, 4) << "frame " << i;
        }
        const Pixel extraSpot = png.At(430, 130);
        EXPECT_NEAR(extraSpot.g, frames[i].extraShown ? 128 : 0, 4) << "frame " << i << ": the object that comes and goes";
        EXPECT_NEAR(extraSpot.b, frames[i].extraShown ? 0 : 128, 4) << "frame " << i;
        lastX = frames[i].carX;
    }
}

// A picture that grows about its middle from frame to frame (popping in) is drawn straight
// rather than from a copy of the frame before: every frame shows it at that frame's size, also
// when it stops growing, shrinks back, or comes back to an earlier size.
TEST_F(WindowDrawing, APicturePoppingInShowsAtEachFramesSize) {
    using engine::ui::Image;
    Placed("Below", root, {0, 0}, {540, 960}).AddComponent<Image>().SetColor({0, 0, 1, 1});
    engine::GameObject& pop = engine::ui::CreateUiObject("Pop", &root);
    Image& image = pop.AddComponent<Image>();
    image.SetSprite("star");
    image.SetColor({1, 0, 0, 1});
    const float sides[] = {40, 80, 120, 160, 200, 200, 200, 120, 200, 40};
    for (std::size_t i = 0; i < std::size(sides); ++i) {
        engine::ui::Place(engine::ui::RectOf(pop), {0.0f, 0.0f}, {270 - sides[i] / 2, 480 - sides[i] / 2}, {sides[i], sides[i]});
        const Png png = Shot();
        ASSERT_TRUE(png.Ok());
        auto red = [](Pixel p) { return p.r > 200 && p.b < 60; };
        // The star's points reach the top of its box: red up to there, none above it.
        const int top = 480 + static_cast<int>(sides[i] / 2);
        EXPECT_GT(png.Count(260, top - 12, 281, top - 2, red), 0) << "frame " << i << ": the top point at this frame's size";
        EXPECT_EQ(png.Count(200, top + 2, 341, top + 40, red), 0) << "frame " << i << ": nothing past this frame's box";
    }
}

// A canvas drawn into a texture shows where an image shows that texture, and nowhere else.
TEST_F(WindowDrawing, RenderTextureShowsInAnImage) {
    using engine::ui::Image;
    const engine::ui::RenderTexture texture{"picture", 64, 32};
    engine::GameObject& offscreen = engine::ui::CreateUiObject("Offscreen");
    auto& offscreenCanvas = offscreen.AddComponent<engine::ui::Canvas>();
    offscreenCanvas.SetTargetTexture(texture);
    offscreenCanvas.Refresh(true);
    Placed("Left", offscreen, {0, 0}, {32, 32}).AddComponent<Image>().SetColor({1, 0, 0, 1});
    Placed("Right", offscreen, {32, 0}, {32, 32}).AddComponent<Image>().SetColor({0, 0, 1, 1});

    Placed("Shown", root, {100, 100}, {200, 100}).AddComponent<Image>().SetSprite(texture.AsSprite());

    for (int frame = 0; frame < 2; ++frame) {  // the texture is made at the first frame, kept at the next
        const Png png = Shot();
        ASSERT_TRUE(png.Ok());
        EXPECT_TRUE(Near(png.At(150, 150), 255, 0, 0)) << frame;
        EXPECT_TRUE(Near(png.At(250, 150), 0, 0, 255)) << frame;
        EXPECT_LT(png.At(16, 16).r, 60) << "the canvas itself is not on the screen";
    }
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
