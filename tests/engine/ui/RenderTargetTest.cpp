#include <gtest/gtest.h>

#include "engine/ui/Camera.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRenderPass.h"
#include "UiFixture.h"

namespace {

using engine::Vector2;
using engine::ui::Canvas;
using engine::ui::DrawCommand;
using engine::ui::DrawList;
using engine::ui::Image;
using engine::ui::RenderTexture;
using engine::ui::TextureSource;

const RenderTexture kTexture{"view", 128, 64};

// The box a quad's corners span.
engine::Rect Bounds(const DrawCommand& command) {
    Vector2 min = command.vertices[0].position;
    Vector2 max = min;
    for (const auto& v : command.vertices) {
        min = {std::min(min.x, v.position.x), std::min(min.y, v.position.y)};
        max = {std::max(max.x, v.position.x), std::max(max.y, v.position.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

class RenderTargetTest : public uitest::UiFixture {
protected:
    // A second root canvas, drawn into the texture, holding one red image stretched over it.
    engine::GameObject& TargetCanvas(Canvas::RenderMode mode) {
        engine::GameObject& root = engine::ui::CreateUiObject("Offscreen");
        auto& offscreen = root.AddComponent<Canvas>();
        offscreen.SetRenderMode(mode);
        offscreen.SetTargetTexture(kTexture);
        engine::GameObject& fill = engine::ui::CreateUiObject("Fill", &root);
        engine::ui::RectOf(fill).SetAnchors({0, 0}, {1, 1});
        engine::ui::RectOf(fill).SetSizeDelta({0, 0});
        fill.AddComponent<Image>().SetColor({1, 0, 0, 1});
        return root;
    }
};

TEST_F(RenderTargetTest, ScreenCanvasDrawsIntoItsTextureAndAnImageShowsIt) {
    TargetCanvas(Canvas::RenderMode::ScreenSpaceOverlay);
    engine::GameObject& shown = Box("Shown", {10, 20}, {200, 100});
    shown.GetComponent<Image>()->SetSprite(kTexture.AsSprite());
    Frame();

    DrawList list;
    engine::ui::BuildDrawList(list);
    ASSERT_EQ(list.Targets().size(), 1u);
    const auto& pass = list.Targets()[0];
    EXPECT_EQ(pass.texture, kTexture);
    ASSERT_EQ(pass.list.Size(), 1u);
    // Sized to the texture, not to the screen.
    EXPECT_EQ(Bounds(pass.list.Commands()[0]), (engine::Rect{0, 0, 128, 64}));
    EXPECT_EQ(pass.list.Commands()[0].vertices[0].color, (engine::Color{1, 0, 0, 1}));

    // The screen shows only the image, which names the texture as its sprite.
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, (TextureSource{TextureSource::Kind::Sprite, "view", 0, false}));
    EXPECT_EQ(Bounds(list.Commands()[0]), (engine::Rect{10, 20, 200, 100}));

    // What draws into a texture is not where a finger is: the screen's image takes the press.
    EXPECT_EQ(engine::ui::UiRaycaster::HitObject({50, 50}), &shown);
    EXPECT_EQ(engine::ui::UiRaycaster::HitObject({300, 500}), nullptr);
}

TEST_F(RenderTargetTest, CameraWithATextureSeesTheWorldCanvasesThatTargetIt) {
    engine::GameObject& mainCamera = engine::GameObject::Create("Main");
    mainCamera.AddComponent<engine::ui::Camera>();
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    auto& camera = eye.AddComponent<engine::ui::Camera>();
    camera.SetOrthographicSize(32.0f);  // one world unit per texture pixel
    camera.SetTargetTexture(kTexture);
    EXPECT_EQ(engine::ui::Camera::Main(), mainCamera.GetComponent<engine::ui::Camera>());

    engine::GameObject& world = TargetCanvas(Canvas::RenderMode::WorldSpace);
    engine::ui::Place(engine::ui::RectOf(world), {0.5f, 0.5f}, {}, {16, 8});
    world.transform().SetPosition(engine::Vector3{4, 2, 0});
    Frame();

    DrawList list;
    engine::ui::BuildDrawList(list);
    ASSERT_EQ(list.Targets().size(), 1u);
    ASSERT_EQ(list.Targets()[0].list.Size(), 1u);
    // Centred at (4, 2) world units from the camera, seen at the texture's size.
    EXPECT_EQ(Bounds(list.Targets()[0].list.Commands()[0]), (engine::Rect{64 + 4 - 8, 32 + 2 - 4, 16, 8}));
    EXPECT_EQ(list.Size(), 0u);

    // Without a camera drawing into the texture, nothing sees the canvas.
    eye.SetActive(false);
    engine::ui::BuildDrawList(list);
    EXPECT_TRUE(list.Targets().empty());
    EXPECT_EQ(list.Size(), 0u);
}

}  // namespace
