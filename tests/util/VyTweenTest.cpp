/*
 * Covers the path from a VyTweenObject record to a running tween. The table tests convert a record
 * with createHashtable and check which keys appear, without running a frame. The others start
 * tweens through VyTween or PopupAnimations, step the engine in fixed frames and then compare
 * transforms and graphic alphas. Since a tween moves only while frames run, the length passed to
 * Run decides whether a check sees the delay, the motion or the final value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "support/TestGraphic.h"
#include "util/PopupAnimations.h"
#include "util/VyTween.h"
#include "util/VyTweenObject.h"

namespace {

using engine::GameObject;
using testing_support::TestGraphic;

VyTweenObject Record() { return VyTweenObject(1.0f, 2.0f, 3.0f, 0.5f, 0.25f, "easeOutBack", true, false); }

TEST(VyTweenTable, AConstructorOnlyRecordHasNoAlphaAndNoCallbacks) {
    const engine::TweenArgs table = VyTween::createHashtable(Record());
    // Comparing vectors also fixes the order in which the keys are entered. Alpha is missing
    // because this constructor leaves it unset.
    EXPECT_EQ(table.Keys(),
              (std::vector<std::string>{"x", "y", "z", "time", "delay", "easeType", "islocal", "ignoretimescale"}));
    EXPECT_EQ(*table.Float("x"), 1.0f);
    EXPECT_EQ(*table.Float("time"), 0.5f);
    EXPECT_EQ(*table.Float("delay"), 0.25f);
    EXPECT_EQ(*table.Get<std::string>("easeType"), "easeOutBack");
    EXPECT_EQ(*table.Get<bool>("islocal"), true);
    EXPECT_EQ(*table.Get<bool>("ignoretimescale"), false);
}

TEST(VyTweenTable, TheExtremeFloatsAreLeftOutAndZeroIsEntered) {
    struct Case {
        float value;
        bool entered;
    };
    // Both ends of the float range mean "not set". The match is exact: -3.4e38 lies close to the
    // lower end but is still entered, and so is 0, a normal target value.
    for (const Case c : {Case{-3.4028235e38f, false}, Case{3.4028235e38f, false}, Case{0.0f, true},
                         Case{-3.4e38f, true}}) {
        VyTweenObject record = Record();
        record.x = c.value;
        record.alpha = c.value;
        const engine::TweenArgs table = VyTween::createHashtable(record);
        EXPECT_EQ(table.Has("x"), c.entered) << c.value;
        EXPECT_EQ(table.Has("alpha"), c.entered) << c.value;
        // A key that was left out has no value to dereference.
        if (c.entered) {
            EXPECT_EQ(*table.Float("x"), c.value);
        }
    }
    EXPECT_EQ(VyTween::NULL_VALUE, -3.4028235e38f);
    EXPECT_FALSE(VyTween::createHashtable(VyTweenObject(0, 0, 0, 0, 0, "", true, false)).Get<std::string>("easeType")->size());
}

TEST(VyTweenTable, CallbackFieldsGiveThreeDistinctKeysAndGoneReceiversAreLeftOut) {
    engine::Engine world;
    GameObject& receiver = GameObject::Create("Receiver");
    VyTweenObject record = Record();
    record.oncomplete = [] {};
    record.oncompletetarget = receiver.Handle();
    record.oncompleteparams = std::string("done");
    const engine::TweenArgs table = VyTween::createHashtable(record);
    EXPECT_TRUE(table.Get<engine::TweenCallback>("oncomplete") != nullptr);
    EXPECT_TRUE(table.Get<engine::TweenTarget>("oncompletetarget") != nullptr);
    EXPECT_TRUE(table.Get<std::any>("oncompleteparams") != nullptr);
    EXPECT_FALSE(table.Has("onstart"));

    GameObject::DestroyImmediate(receiver);
    // The record still carries its handle, but the object behind it is gone, so the same record
    // now gives a table without the target key.
    EXPECT_FALSE(VyTween::createHashtable(record).Has("oncompletetarget"));
}

class VyTweenRun : public ::testing::Test {
protected:
    void Run(float seconds) {
        // The small tolerance absorbs rounding in the summed time: 0.1 s must give five frames of
        // 0.02, and a sum that ends just under 0.1 would otherwise add a sixth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) world.RunFrame(kFrame);
    }
    static constexpr float kFrame = 0.02f;
    engine::Engine world;
};

TEST_F(VyTweenRun, ACallbackWhoseReceiverIsDestroyedDoesNotRun) {
    GameObject& object = GameObject::Create("Mover");
    GameObject& receiver = GameObject::Create("Receiver");
    int calls = 0;
    VyTweenObject record(1.0f, 0.0f, 0.0f, 0.1f, 0.0f, "linear", true, false);
    record.oncomplete = [&] { ++calls; };
    record.oncompletetarget = receiver.Handle();
    VyTween::MoveTo(object, record);
    // The receiver goes after the tween has started but before its first frame. The move still
    // reaches x = 1, so only the callback is dropped, not the tween.
    GameObject::DestroyImmediate(receiver);
    Run(0.3f);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(object.transform().LocalPosition().x, 1.0f);
}

TEST_F(VyTweenRun, ShortcutsScaleAndFadeToTheirFixedValues) {
    GameObject& object = GameObject::Create("Badge");
    auto& graphic = object.AddComponent<TestGraphic>();
    VyTween::ScaleOut(object, 0.1f, 0.0f, VyTween::EaseType_easeInBack, false);
    VyTween::FadeOut(object, 0.1f, 0.1f, VyTween::EaseType_linear, 0.0f, false);
    // The fade needs 0.1 s of delay and 0.1 s of running time, so 0.3 s leaves room for both
    // tweens to end.
    Run(0.3f);
    EXPECT_EQ(object.transform().LocalScale(), engine::Vector3::Zero());
    EXPECT_EQ(graphic.GetAlpha(), 0.0f);

    // These start from the scale and alpha of 0 left by the first pair, so reaching 1 and 0.9
    // shows that the values really changed.
    VyTween::ScaleIn(object, 0.1f, 0.0f, VyTween::EaseType_easeOutBack, false);
    VyTween::FadeIn(object, 0.1f, 0.0f, VyTween::EaseType_linear, 0.9f, false);
    Run(0.2f);
    EXPECT_EQ(object.transform().LocalScale(), engine::Vector3::One());
    EXPECT_FLOAT_EQ(graphic.GetAlpha(), 0.9f);
}

TEST_F(VyTweenRun, StopHaltsEveryTweenOfTheObject) {
    GameObject& object = GameObject::Create("Badge");
    VyTween::MoveTo(object, VyTweenObject(5.0f, 5.0f, 0.0f, 1.0f, 0.5f, "linear", true, false));
    VyTween::ScaleIn(object, 1.0f, 0.0f, "linear", false);
    Run(0.1f);
    // After 0.1 s the scale tween is halfway through its work while the move is still waiting out
    // its 0.5 s delay. Stop has to cancel both; a surviving move would start during the next
    // second and shift the position away from zero.
    VyTween::Stop(object);
    const engine::Vector3 scale = object.transform().LocalScale();
    Run(1.0f);
    EXPECT_EQ(object.transform().LocalScale(), scale);
    EXPECT_EQ(object.transform().LocalPosition(), engine::Vector3::Zero());
}

// A popup as the game builds them: a backdrop and a panel with a title label below a plain holder.
struct Popup {
    // Members are initialised in the order of declaration, so each parent must stand above its
    // children and each object above its graphic. The struct holds references only, and an engine
    // must exist before it is built.
    GameObject& fader = GameObject::Create("Fader");
    GameObject& holder = GameObject::Create("Holder");
    GameObject& body = GameObject::Create("Body", &holder);
    GameObject& title = GameObject::Create("Title", &body);
    TestGraphic& faderGraphic = fader.AddComponent<TestGraphic>();
    TestGraphic& panelGraphic = holder.AddComponent<TestGraphic>();
    TestGraphic& titleGraphic = title.AddComponent<TestGraphic>();
};

TEST_F(VyTweenRun, PopupWithoutDelayScalesInAndLeavesThePanelOpaque) {
    Popup popup;
    PopupAnimations::Show(popup.fader, popup.holder, 0.0f);
    // No frame has run yet, so Show itself must set the starting state. The scale starts at 0.9 in
    // x and y but at 0 in z.
    EXPECT_EQ(popup.faderGraphic.GetAlpha(), 0.0f);
    EXPECT_EQ(popup.holder.transform().LocalScale(), (engine::Vector3{0.9f, 0.9f, 0.0f}));

    Run(0.1f);
    EXPECT_EQ(popup.panelGraphic.GetAlpha(), 1.0f);
    EXPECT_EQ(popup.titleGraphic.GetAlpha(), 1.0f);
    // At 0.1 s the panel and title are already opaque while the backdrop is still on its way to
    // 0.9.
    EXPECT_GT(popup.faderGraphic.GetAlpha(), 0.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(popup.faderGraphic.GetAlpha(), 0.9f);
    EXPECT_EQ(popup.holder.transform().LocalScale(), engine::Vector3::One());
}

TEST_F(VyTweenRun, PopupWithDelayStaysInvisibleThenOvershootsIntoPlace) {
    Popup popup;
    PopupAnimations::Show(popup.fader, popup.holder, 0.3f);
    // Fourteen frames end at 0.28 s, just before the 0.3 s delay is over; the two frames run below
    // end at 0.32 s, just after it.
    Run(0.28f);
    EXPECT_EQ(popup.panelGraphic.GetAlpha(), 0.0f);
    // The title sits two levels below the holder, under a body without a graphic, so hiding has to
    // reach through that gap.
    EXPECT_EQ(popup.titleGraphic.GetAlpha(), 0.0f);
    EXPECT_EQ(popup.faderGraphic.GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(popup.holder.transform().LocalScale().x, 0.9f);

    Run(0.04f);
    EXPECT_EQ(popup.panelGraphic.GetAlpha(), 1.0f);
    EXPECT_EQ(popup.titleGraphic.GetAlpha(), 1.0f);
    float largest = 0.0f;
    // The scale rises above 1 and then comes back, so it is sampled after each frame; the end
    // value alone would not show it. Fifteen frames add 0.3 s, which is enough for the motion to
    // finish.
    for (int i = 0; i < 15; ++i) {
        Run(kFrame);
        largest = std::max(largest, popup.holder.transform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f);  // the easeOutBack overshoot
    EXPECT_EQ(popup.holder.transform().LocalScale(), engine::Vector3::One());
    EXPECT_FLOAT_EQ(popup.faderGraphic.GetAlpha(), 0.9f);
}

}  // namespace
