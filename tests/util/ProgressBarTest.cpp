/*
 * Sets progress values or activates objects, then reads back sizes, scales, active flags and
 * texture dimensions. No test runs a frame, so each effect has to be complete when the call
 * returns. Where a component reads its object on activation, the object is built inactive and
 * switched on once it is whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "util/ParticleCamera.h"
#include "util/SegmentedProgressBar.h"
#include "util/SimpleProgressBar.h"

namespace {

using engine::GameObject;

TEST(SimpleProgressBar, ShowsTheFractionClampedToTheBar) {
    engine::Engine world;
    GameObject& object = GameObject::Create("Bar");
    // Kept inactive until the rectangle has its size, so the bar starts up with 400 as its full
    // width.
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>().SetSizeDelta({400.0f, 30.0f});
    auto& bar = object.AddComponent<SimpleProgressBar>();
    object.SetActive(true);
    auto* rect = object.GetComponent<engine::RectTransform>();
    struct Case {
        float perc, width;
    };
    // 0.25 of 400 is 100, while 1.7 and -0.5 are clamped to 1 and 0. The final 1.0 follows a width
    // of 0 and must give 400 again, which works only if the full width is remembered and not read
    // from the shrunken bar.
    for (const Case c : {Case{0.25f, 100.0f}, Case{1.7f, 400.0f}, Case{-0.5f, 0.0f}, Case{1.0f, 400.0f}}) {
        bar.SetProgress(c.perc);
        EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{c.width, 30.0f})) << c.perc;
    }
    // In this mode the clamped fraction goes into the x scale alone: -2 gives 0 and 0.5 gives 0.5.
    bar.useScaleInsteadOfWidth = true;
    bar.SetProgress(-2.0f);
    EXPECT_EQ(object.transform().LocalScale(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
    bar.SetProgress(0.5f);
    EXPECT_EQ(object.transform().LocalScale(), (engine::Vector3{0.5f, 1.0f, 0.0f}));
}

// Ten filled segments and ten highlights are paired by index: highlight i lies over segment i.
// Members are initialised before the constructor body, so the world exists when the first object
// is created.
class SegmentedBarTest : public ::testing::Test {
protected:
    SegmentedBarTest() {
        auto controller = std::make_shared<engine::ui::AnimatorController>();
        controller->states[SegmentedProgressBar::kHighlightState] = {};
        controller->states["Idle"] = {};
        // Resting in another state lets a test tell a highlight that was played from one merely
        // switched on.
        controller->defaultState = "Idle";
        bar = &GameObject::Create("Bar").AddComponent<SegmentedProgressBar>();
        for (int i = 0; i < 10; ++i) {
            GameObject& full = GameObject::Create("Full", &bar->gameObject());
            GameObject& highlight = GameObject::Create("New", &bar->gameObject());
            highlight.AddComponent<engine::ui::Animator>().SetController(controller);
            highlight.SetActive(false);
            bar->segmentsFull.push_back(full.Handle());
            bar->segmentsNew.push_back(highlight.Handle());
        }
    }
    std::vector<int> Filled() const { return Active(bar->segmentsFull); }
    std::vector<int> Highlighted() const { return Active(bar->segmentsNew); }
    // Lists the indices of objects whose own active flag is set. The locked pointer is used
    // directly, so the objects must still be alive.
    static std::vector<int> Active(const std::vector<std::weak_ptr<GameObject>>& objects) {
        std::vector<int> active;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].lock()->ActiveSelf()) active.push_back(static_cast<int>(i));
        }
        return active;
    }

    engine::Engine world;
    SegmentedProgressBar* bar = nullptr;
};

// Only whole segments fill: 0.35 of ten gives three. With the last flag set, progress 0 shows a
// full bar, except at level 0, where it stays empty. Progress outside 0 to 1 is clamped.
TEST_F(SegmentedBarTest, FillsTheSegmentsOfTheProgress) {
    bar->SetProgress(0.35f, 3, 0.0f, true, false);
    EXPECT_EQ(Filled(), (std::vector<int>{0, 1, 2}));
    bar->SetProgress(0.0f, 5, 0.0f, true, true);
    EXPECT_EQ(Filled().size(), 10u);
    bar->SetProgress(0.0f, 0, 0.0f, true, true);
    EXPECT_TRUE(Filled().empty());
    bar->SetProgress(-0.3f, 2, 0.0f, true, false);
    EXPECT_TRUE(Filled().empty());
    bar->SetProgress(1.4f, 2, 0.0f, true, false);
    EXPECT_EQ(Filled().size(), 10u);
}

// The number of highlights is the rise in level, not in segments: going from 7 to 9 flashes two,
// counted back from the last filled index 4, although three segments were gained.
TEST_F(SegmentedBarTest, NewlyGainedSegmentsFlashFromTheLastFilledOne) {
    bar->SetProgress(0.2f, 7, 0.0f, true, false);
    bar->SetProgress(0.5f, 9, 0.0f, false, false);
    EXPECT_EQ(Highlighted(), (std::vector<int>{3, 4}));
    EXPECT_EQ(bar->segmentsNew[4].lock()->GetComponent<engine::ui::Animator>()->CurrentState(), "TapSegmentAnim");
    EXPECT_EQ(bar->lastTapLevel, 9);

    bar->HideSegementAnimations();
    EXPECT_TRUE(Highlighted().empty());
    // Restores the old level so the same rise from 7 to 9 happens again; now only the fourth
    // argument, true, holds the highlights back.
    bar->lastTapLevel = 7;
    bar->SetProgress(0.5f, 9, 0.0f, true, false);
    EXPECT_TRUE(Highlighted().empty());
}

// The level that completes a coin flashes the full bar's last segment; when the bar then starts
// over empty, no highlight stays behind over an empty segment.
TEST_F(SegmentedBarTest, AHighlightGoesWithTheSegmentItMarks) {
    bar->SetProgress(0.8f, 4, 0.0f, true, false);
    // One level gained on a bar shown full marks index 9, the last of ten.
    bar->SetProgress(0.0f, 5, 0.0f, false, true);
    EXPECT_EQ(Highlighted(), (std::vector<int>{9}));
    bar->SetProgress(0.0f, 5, 0.0f, false, false);
    EXPECT_TRUE(Filled().empty());
    EXPECT_TRUE(Highlighted().empty());
    bar->SetProgress(0.4f, 7, 0.0f, false, false);
    EXPECT_EQ(Highlighted(), (std::vector<int>{2, 3}));
    bar->SetProgress(0.3f, 7, 0.0f, false, false);  // fewer segments: the highlight over the one lost goes
    EXPECT_EQ(Highlighted(), (std::vector<int>{2}));
}

// An orthographic size is half the visible height, so 1080 shows 2160 units on 2160 pixels. The
// texture takes half of each side, 540 by 1080. Activation does all this and then leaves the
// object inactive.
TEST(ParticleCamera, CoversOnePixelPerUnitAtHalfResolution) {
    engine::Engine world{engine::ScreenSize{1080, 2160}};
    GameObject& object = GameObject::Create("ParticleCamera");
    object.SetActive(false);
    auto& camera = object.AddComponent<engine::ui::Camera>();
    auto& particles = object.AddComponent<ParticleCamera>();
    object.SetActive(true);
    EXPECT_EQ(camera.OrthographicSize(), 1080.0f);
    EXPECT_EQ(particles._renderTexture.width, 540);
    EXPECT_EQ(particles._renderTexture.height, 1080);
    EXPECT_EQ(particles._renderTexture.depthBits, 16);
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
