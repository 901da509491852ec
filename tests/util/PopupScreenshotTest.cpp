// The popup entrance as a player sees it: drawn by the SDL renderer (offscreen driver) part way
// in and after it ends, with both frames kept as screenshots beside the build.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObject.h"
#include "support/PngImage.h"
#include "util/PopupAnimations.h"

namespace {

using testing_support::Pixel;
using Png = testing_support::PngImage;

bool IsRed(Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; }

TEST(PopupScreenshot, ThePanelGrowsIntoPlaceWhileTheBackdropDarkens) {
    engine::Engine world;
    engine::sdl::SdlWindowBackend window;  // 540 × 960
    ASSERT_TRUE(window.Ok()) << SDL_GetError();

    engine::GameObject& root = engine::ui::CreateUiObject("Canvas");
    root.AddComponent<engine::ui::Canvas>().Refresh(true);
    engine::GameObject& game = engine::ui::CreateUiObject("Game", &root);  // what the popup covers
    engine::ui::Stretch(engine::ui::RectOf(game));
    game.AddComponent<engine::ui::Image>().SetColor({1, 1, 1, 1});
    engine::GameObject& fader = engine::ui::CreateUiObject("Fader", &root);
    engine::ui::Stretch(engine::ui::RectOf(fader));
    fader.AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 1});
    engine::GameObject& holder = engine::ui::CreateUiObject("Holder", &root);
    engine::ui::Place(engine::ui::RectOf(holder), {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f});
    holder.AddComponent<engine::ui::Image>().SetColor({1, 0, 0, 1});

    PopupAnimations::Show(fader, holder, 0.0f);
    for (int i = 0; i < 3; ++i) world.RunFrame(1.0f / 60.0f);  // 0.05 s in

    const std::filesystem::path dir = std::filesystem::path(GF_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(window.SaveScreenshot(dir / "popup-entrance-mid.png"));
    for (int i = 0; i < 30; ++i) world.RunFrame(1.0f / 60.0f);  // 0.55 s: done
    ASSERT_TRUE(window.SaveScreenshot(dir / "popup-entrance-end.png"));

    const Png mid(dir / "popup-entrance-mid.png");
    const Png end(dir / "popup-entrance-end.png");
    ASSERT_TRUE(mid.Ok());
    ASSERT_TRUE(end.Ok());

    // The backdrop: a third of the way to its 0.9 darkening, then there.
    EXPECT_GT(mid.At(20, 20).r, 120);
    EXPECT_LT(end.At(20, 20).r, 60);
    EXPECT_GT(mid.At(20, 20).r, end.At(20, 20).r + 60);

    // Near the panel's final edge: still backdrop part way in (the panel is about 0.97 of
    // its size), panel once it has settled at full size.
    const int nearEdge = 270 + 147;
    EXPECT_FALSE(IsRed(mid.At(nearEdge, 480)));
    EXPECT_TRUE(IsRed(end.At(nearEdge, 480)));
    EXPECT_TRUE(IsRed(mid.At(270, 480)));  // the panel itself shows from the start
    EXPECT_FALSE(IsRed(end.At(270 + 155, 480)));  // and ends at its designed size
}

}  // namespace
