/*
 * Checks how dropped miner icons are staggered, counted and placed. DropWorld wires a drop holder
 * by hand on a running core world; its Drop() adds an icon under that holder, and the tests run
 * the engine for short spans, then read icon scale, the holder's child count and the static
 * counter MinerDropUI::curAnimationsNum. The counter belongs to no single canvas, so one test
 * rebuilds the canvas to see it start again at 0. The last test calls the static position
 * conversion with an engine, camera and canvas of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameCoreWorld.h"
#include "core/Generator.h"
#include "engine/GameObject.h"
#include "support/EngineFrames.h"
#include "ui/VehicleMinerDropUI.h"

namespace {

// The home canvas's drop holder with an icon template, a target and the miners button.
struct DropWorld {
    DropWorld() {
        world.StartedCore();
        Build();
    }
    // Can be called again once the old canvas is destroyed: it replaces canvas, drops and button
    // while the same world keeps running.
    void Build() {
        engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
        canvas = &canvasObject.AddComponent<engine::RectTransform>();
        canvas->SetSizeDelta({1080, 1920});
        engine::GameObject& holder = engine::GameObject::Create("Drops", &canvasObject);
        // Inactive until the end of Build, so that activation finds the template, canvas, target
        // and button already set.
        holder.SetActive(false);
        drops = &holder.AddComponent<VehicleMinerDropUI>();
        engine::GameObject& prefab = engine::GameObject::Create("Icon", &canvasObject);
        prefab.SetActive(false);
        prefab.AddComponent<engine::RectTransform>();
        MinerDropUI& icon = prefab.AddComponent<MinerDropUI>();
        icon.Image = &prefab.AddComponent<engine::ui::Image>();
        drops->MinerDropPrefab = &icon;
        drops->Canvas = canvas;
        engine::GameObject& target = engine::GameObject::Create("Target", &canvasObject);
        drops->AnimationTarget = &target.AddComponent<engine::RectTransform>();
        button = &engine::GameObject::Create("MinersButton", &canvasObject);
        drops->MinerButtonImage = button;
        holder.SetActive(true);
    }
    MinerDropUI& Drop() { return *drops->Drop(world.miner(0), {0, 0, 0}); }
    // The icon template and the target hang under the canvas instead, so 0 means that no dropped
    // icon is left.
    int Live() const { return static_cast<int>(drops->transform().ChildCount()); }

    core_test::GameCoreWorld world;
    engine::Ref<engine::RectTransform> canvas;
    engine::Ref<VehicleMinerDropUI> drops;
    engine::Ref<engine::GameObject> button;
};

float ScaleOf(const MinerDropUI& icon) { return icon.transform().LocalScale().x; }

TEST(MinerDropIcons, ThreeDropsInOneFrameLeaveAFifthOfASecondApart) {
    DropWorld w;
    // A braced list is evaluated left to right, so icons[0] is the first drop.
    std::vector<engine::Ref<MinerDropUI>> icons{&w.Drop(), &w.Drop(), &w.Drop()};
    EXPECT_EQ(MinerDropUI::curAnimationsNum, 3);
    EXPECT_EQ(w.Live(), 3);
    EXPECT_EQ(icons[0]->Image->GetSprite().id, "miner_1_0");
    // The starts lie at 0, 0.2 and 0.4 s. Sampling at 0.15, 0.35 and 0.55 s falls 0.15 s after one
    // start and 0.05 s before the next.
    testing_support::RunSeconds(w.world.engine, 0.15);
    // The first has started growing; the others still wait out their delay.
    EXPECT_GT(ScaleOf(*icons[0]), 0.0f);
    EXPECT_EQ(ScaleOf(*icons[1]), 0.0f);
    EXPECT_EQ(ScaleOf(*icons[2]), 0.0f);
    testing_support::RunSeconds(w.world.engine, 0.2);
    EXPECT_GT(ScaleOf(*icons[1]), 0.0f);
    EXPECT_EQ(ScaleOf(*icons[2]), 0.0f);
    testing_support::RunSeconds(w.world.engine, 0.2);
    EXPECT_GT(ScaleOf(*icons[2]), 0.0f);
    testing_support::RunSeconds(w.world.engine, 1.0);
    EXPECT_EQ(MinerDropUI::curAnimationsNum, 0);
    EXPECT_EQ(w.Live(), 0);
}

TEST(MinerDropIcons, ALaterDropStartsAtOnceAndANewSceneCountsAnew) {
    DropWorld w;
    w.Drop();
    testing_support::RunSeconds(w.world.engine, 0.4);
    EXPECT_EQ(MinerDropUI::curAnimationsNum, 0);
    MinerDropUI& second = w.Drop();
    // Shorter than the 0.2 s stagger, so growth by now proves that no delay was applied.
    testing_support::RunSeconds(w.world.engine, 0.05);
    EXPECT_GT(ScaleOf(second), 0.0f);

    // Icons destroyed with their scene never count down; the next scene's holder starts at 0.
    w.Drop();
    w.Drop();
    EXPECT_EQ(MinerDropUI::curAnimationsNum, 3);
    engine::GameObject::Destroy(w.canvas->gameObject());
    testing_support::RunFrames(w.world.engine, 1);
    w.Build();
    EXPECT_EQ(MinerDropUI::curAnimationsNum, 0);
    EXPECT_TRUE(VehicleMinerDropUI::Instance.Get() == w.drops);
}

TEST(MinerDropIcons, TheStartIsTheVehiclesPlaceOnTheCanvas) {
    engine::Engine engine;
    engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::ui::Camera>();
    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::RectTransform>();
    canvas.SetSizeDelta({1000, 2000});
    // With the pivot in the middle, x runs from -500 to 500 on this canvas.
    canvas.SetPivot({0.5f, 0.5f});
    // The camera's middle is the canvas's middle; its right edge is the canvas's right edge.
    EXPECT_NEAR(VehicleMinerDropUI::WorldToCanvasPosition(canvas, &camera, {0, 0, 0}).x, 0.0f, 1e-3f);
    // Half the view in pixels, divided by pixels per unit, is the world distance from the middle
    // to the right edge.
    const float halfWidth = camera.ViewSize().x * 0.5f / camera.PixelsPerUnit();
    const engine::Vector2 edge = VehicleMinerDropUI::WorldToCanvasPosition(canvas, &camera, {halfWidth, 0, 0});
    EXPECT_NEAR(edge.x, 500.0f, 1e-2f);
    EXPECT_NEAR(edge.y, 0.0f, 1e-2f);
}

}  // namespace
