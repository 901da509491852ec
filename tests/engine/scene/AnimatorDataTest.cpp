#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::ui::Animator;

class AnimatorDataTest : public ::testing::Test {
protected:
    AnimatorDataTest() {
        engine::scene::RegisterEngineComponents(registry);
    }

    // An object "Badge" with a child "Glow" and an animator with the given entry fields.
    engine::scene::LoadReport Load(const std::string& animatorFields) {
        const std::string text = R"({"objects": [{"name": "Badge", "children": [
            {"name": "Glow", "components": [{"type": "CanvasGroup"}]}],
            "components": [{"type": "Animator", )" + animatorFields + "}]}]}";
        return engine::scene::LoadSceneData(nlohmann::json::parse(text), ".", registry);
    }
    static Animator& BadgeAnimator() { return *engine::scene::ResolvePath("Badge")->GetComponent<Animator>(); }
    static float BadgeScale() { return engine::scene::ResolvePath("Badge")->transform().LocalScale().x; }
    static float GlowAlpha() {
        return engine::scene::ResolvePath("Badge/Glow")->GetComponent<engine::ui::CanvasGroup>()->Alpha();
    }

    engine::scene::ComponentRegistry registry;
    engine::Engine world;
};

// A pop on a trigger that settles back by exit time, and a glow held on by a bool: the three
// kinds of transition the engine's animator knows, with tracks on the object and a child.
TEST_F(AnimatorDataTest, AControllerFromDataPlaysItsStatesAndTransitions) {
    const auto report = Load(R"("speed": 2, "controller": {
        "defaultState": "Idle",
        "states": {
          "Idle": {"length": 1, "loop": true,
                   "tracks": [{"property": "Scale", "keys": [[0, 1]]}, {"path": "Glow", "property": "Alpha", "keys": [[0, 0]]}]},
          "Pop": {"tracks": [{"property": "Scale", "keys": [[0, 0.5], [0.2, 1.5], [0.4, 1]]}]},
          "Glowing": {"length": 1, "loop": true, "tracks": [{"path": "Glow", "property": "Alpha", "keys": [[0, 1]]}]}
        },
        "transitions": [
          {"to": "Pop", "trigger": "pop"},
          {"from": "Pop", "to": "Idle", "exitTime": true},
          {"from": "Idle", "to": "Glowing", "bool": "lit"},
          {"from": "Glowing", "to": "Idle", "bool": "lit", "value": false}
        ]})");
    ASSERT_TRUE(report.Ok()) << report.errors.front();
    Animator& animator = BadgeAnimator();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(animator.Speed(), 2.0f);

    animator.SetTrigger("pop");
    animator.Advance(0.0f);
    EXPECT_EQ(animator.CurrentState(), "Pop");
    animator.Advance(0.05f);  // at speed 2: 0.1 s into the clip, half way up
    EXPECT_NEAR(BadgeScale(), 1.0f, 1e-4);
    animator.Advance(0.05f);
    EXPECT_NEAR(BadgeScale(), 1.5f, 1e-4);
    animator.Advance(0.1f);  // the clip (length = its last key, 0.4 s) has played through
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetBool("lit", true);
    animator.Advance(0.01f);
    EXPECT_EQ(animator.CurrentState(), "Glowing");
    EXPECT_FLOAT_EQ(GlowAlpha(), 1.0f);
    animator.SetBool("lit", false);
    animator.Advance(0.01f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

// A broken controller is reported and not half-installed: the animator keeps none, so the
// code's Play warns instead of posing half a clip.
TEST_F(AnimatorDataTest, ABrokenControllerIsReportedAndNotInstalled) {
    testing_support::LogCapture log;
    struct Case {
        const char* fields;
        const char* expected;
    };
    const Case cases[] = {
        {R"("controller": {"states": {}})", "needs \"states\""},
        {R"("controller": {"states": {"A": {"length": 1}}, "defaultState": "B"})", "\"defaultState\" should name"},
        {R"("controller": {"states": {"A": {"lenght": 1}}})", "unknown field \"lenght\" of the state A"},
        {R"("controller": {"states": {"A": {"tracks": [{"property": "Colour", "keys": [[0, 1]]}]}}})", "needs a \"property\""},
        {R"("controller": {"states": {"A": {"tracks": [{"property": "Scale", "keys": [[1, 1], [0, 2]]}]}}})", "time order"},
        {R"("controller": {"states": {"A": {"tracks": [{"property": "Scale", "keys": [1, 2]}]}}})", "[time, value]"},
        {R"("controller": {"states": {"A": {"tracks": [{"property": "Scale", "keys": [[0, 1]]}]}}})", "\"length\" above 0"},
        {R"("controller": {"states": {"A": {"length": 1}}, "transitions": [{"to": "B", "trigger": "t"}]})", "\"to\" one of the states"},
        {R"("controller": {"states": {"A": {"length": 1}}, "transitions": [{"to": "A"}]})", "exactly one of"},
        {R"("controller": {"states": {"A": {"length": 1}}, "transitions": [{"to": "A", "trigger": "t", "bool": "b"}]})",
         "exactly one of"},
        {R"("controller": {"states": {"A": {"length": 1}}, "transitions": [{"to": "A", "exitTime": true}]})", "needs the state it leaves"},
        {R"("controller": {"states": {"A": {"length": 1}}, "layers": 2})", "unknown field \"layers\" of the controller"},
    };
    for (const Case& c : cases) {
        const auto report = Load(c.fields);
        ASSERT_FALSE(report.Ok()) << c.fields;
        EXPECT_NE(report.errors.front().find(c.expected), std::string::npos) << report.errors.front();
        EXPECT_EQ(BadgeAnimator().Controller(), nullptr) << c.fields;
        for (GameObject* root : report.roots) GameObject::DestroyImmediate(*root);
    }
}

// Copies of one animation (the stars of a row, the segments of a bar) name one controller of the
// file's "controllers" and share it; a name no file defines is an error at the naming entry.
TEST_F(AnimatorDataTest, AnimatorsNamingOneControllerShareIt) {
    testing_support::LogCapture log;
    const auto report = engine::scene::LoadSceneData(nlohmann::json::parse(R"({
        "controllers": {"Pulse": {"states": {"Beat": {"tracks": [{"property": "Scale", "keys": [[0, 1], [0.2, 1.3], [0.4, 1]]}]}}}},
        "objects": [
          {"name": "A", "components": [{"type": "Animator", "controller": "Pulse"}]},
          {"name": "B", "components": [{"type": "Animator", "controller": "Pulse"}]},
          {"name": "C", "components": [{"type": "Animator", "controller": "Throb"}]}]})"),
                                                     ".", registry);
    const auto* a = engine::scene::ResolvePath("A")->GetComponent<Animator>();
    const auto* b = engine::scene::ResolvePath("B")->GetComponent<Animator>();
    ASSERT_NE(a->Controller(), nullptr);
    EXPECT_EQ(a->Controller(), b->Controller());
    EXPECT_EQ(a->Controller()->states.count("Beat"), 1u);
    EXPECT_EQ(engine::scene::ResolvePath("C")->GetComponent<Animator>()->Controller(), nullptr);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors.front().find("names no controller of the \"controllers\": Throb"), std::string::npos)
        << report.errors.front();
}

}  // namespace
