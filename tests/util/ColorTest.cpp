/*
 * Checks how colours are written, chosen, converted and changed on objects, and how a button's
 * label fades between two of them. The tool tests share a small object tree in which an object
 * without a visual stands between the panel and a label, so a walk that stopped there would miss
 * the label. Results that pass through hue, saturation and brightness, or through a fade, are
 * compared with a small tolerance by one shared helper, which the fader test near the end uses
 * too.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/TestGraphic.h"
#include "util/ColorHelper.h"
#include "util/ColorTool.h"
#include "util/HSBColor.h"

namespace {

using engine::Color;
using engine::GameObject;
using testing_support::TestGraphic;

// The tolerance absorbs float rounding but is far below one step of an 8-bit channel, 1/255 or
// about 0.004.
void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(ColorHelper, WritesRichTextHex) {
    EXPECT_EQ(ColorHelper::GetHex(ColorHelper::RedTextColor), "#FF3210");
    EXPECT_EQ(ColorHelper::GetHex(ColorHelper::AddonRareColor), "#00C6FF");
    // Alpha is left out: a fully transparent black still gives six digits.
    EXPECT_EQ(ColorHelper::GetHex(Color{0.0f, 0.0f, 0.0f, 0.0f}), "#000000");
}

TEST(ColorHelper, PicksTheTextColourOfARewardLevel) {
    struct Case {
        int level;
        bool tooltip;
        Color expected;
    };
    // Level 0 is tried with both flags because the tooltip has its own shade there. Levels outside
    // the table, 5 and -1, fall back to plain white, and for -1 this holds even in a tooltip.
    for (const Case c : {Case{0, false, ColorHelper::WhiteTextColor}, Case{0, true, ColorHelper::WhitishTextColor},
                         Case{1, true, ColorHelper::YellowTextColor}, Case{2, false, ColorHelper::PurpleTextColor},
                         Case{3, false, ColorHelper::GreenTextColor}, Case{4, false, ColorHelper::RedTextColor},
                         Case{5, false, ColorHelper::WhiteTextColor}, Case{-1, true, ColorHelper::WhiteTextColor}}) {
        EXPECT_EQ(ColorHelper::GetColorForLevel(c.level, c.tooltip), c.expected) << c.level << " " << c.tooltip;
    }
    EXPECT_EQ(ColorHelper::GetHex(ColorHelper::WhitishTextColor), "#FDFFBA");
}

TEST(HSBColor, RoundTripsThroughTheHsvModel) {
    // The grey and the black have no hue of their own, yet must come back unchanged: with zero
    // saturation the hue has no effect. The differing alphas show that it is carried through.
    for (const Color c : {Color{1, 0, 0, 1}, Color{0.2f, 0.4f, 0.6f, 0.5f}, Color{0.9f, 0.9f, 0.1f, 1},
                          Color{0.5f, 0.5f, 0.5f, 1}, Color{0, 0, 0, 0}, Color{0.7f, 0.1f, 0.8f, 1}}) {
        ExpectColorNear(HSBColor(c).ToColor(), c);
    }
    const HSBColor blue(Color{0, 0, 1, 1});
    // Hue runs from 0 to 1, so blue at 240 of 360 degrees is 2/3.
    EXPECT_NEAR(blue.h, 2.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(blue.s, 1.0f);
    EXPECT_FLOAT_EQ(blue.b, 1.0f);
}

// The members are initialised in the order written, and that order matters: the engine before the
// objects, each parent before its children, and the objects before their graphics.
class ColorToolTest : public ::testing::Test {
protected:
    engine::Engine world;
    GameObject& panel = GameObject::Create("Panel");
    GameObject& image = GameObject::Create("Image", &panel);
    GameObject& plain = GameObject::Create("Plain", &panel);  // no visual
    GameObject& label = GameObject::Create("Label", &plain);
    TestGraphic& panelGraphic = panel.AddComponent<TestGraphic>();
    TestGraphic& imageGraphic = image.AddComponent<TestGraphic>();
    TestGraphic& labelGraphic = label.AddComponent<TestGraphic>();
};

TEST_F(ColorToolTest, SetAlphaReachesTheWholeTreeAndKeepsTheColours) {
    labelGraphic.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    // The label is switched off and lies below the object without a visual, so the walk has to
    // pass both obstacles.
    label.SetActive(false);
    ColorTool::SetAlpha(panel, 0.25f);
    EXPECT_EQ(panelGraphic.GetAlpha(), 0.25f);
    EXPECT_EQ(imageGraphic.GetAlpha(), 0.25f);
    EXPECT_EQ(labelGraphic.GetColor(), (Color{1.0f, 0.0f, 0.0f, 0.25f}));
}

TEST_F(ColorToolTest, SingleObjectChangesLeaveTheChildrenAlone) {
    ColorTool::SetAlphaForGO(panel, 0.5f);
    ColorTool::SetAlphaForGO(plain, 0.5f);  // nothing to change, nothing breaks
    EXPECT_EQ(panelGraphic.GetAlpha(), 0.5f);
    EXPECT_EQ(imageGraphic.GetAlpha(), 1.0f);
}

TEST_F(ColorToolTest, BrightnessAndSaturationReplaceOneHsbComponentKeepingAlpha) {
    imageGraphic.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    // Pure red has brightness 1, so replacing it with 0.5 halves the red channel. The label has no
    // saturation and turns into an even grey.
    ColorTool::SetBrightness(panel, 0.5f);
    ExpectColorNear(imageGraphic.GetColor(), {0.5f, 0.0f, 0.0f, 0.5f});
    ExpectColorNear(labelGraphic.GetColor(), {0.5f, 0.5f, 0.5f, 1.0f});
    ColorTool::SetSaturation(image, 0.0f);
    // Without saturation the three channels all equal the brightness set before, 0.5, and alpha
    // stays.
    ExpectColorNear(imageGraphic.GetColor(), {0.5f, 0.5f, 0.5f, 0.5f});
}

}  // namespace

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "util/ButtonTextFader.h"

namespace {

TEST(ButtonTextFader, DisablesAtOnceAndFadesTheLabelWithinItsDuration) {
    engine::Engine world;
    GameObject& object = GameObject::Create("BuyButton");
    object.SetActive(false);
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& label = GameObject::Create("Label", &object).AddComponent<engine::ui::Text>();
    auto& fader = object.AddComponent<ButtonTextFader>();
    fader.buttonText = label.WeakSelf<engine::ui::Text>();
    fader.activeColor = {1.0f, 1.0f, 1.0f, 1.0f};
    fader.inactiveColor = {0.4f, 0.4f, 0.4f, 0.5f};
    // Activated only once the label and both colours are set.
    object.SetActive(true);

    fader.SetInteractible(false);
    EXPECT_FALSE(button.Interactable());
    // After 0.05 s the red channel must lie strictly between the two colours, so the change is
    // neither instant nor late to start. The next two frames, 0.15 s in all, must finish it.
    world.RunFrame(0.05f);
    EXPECT_GT(label.GetColor().r, 0.4f);
    EXPECT_LT(label.GetColor().r, 1.0f);
    world.RunFrame(0.05f);
    world.RunFrame(0.05f);
    ExpectColorNear(label.GetColor(), fader.inactiveColor);

    fader.SetInteractible(true);
    EXPECT_TRUE(button.Interactable());
    for (int i = 0; i < 4; ++i) world.RunFrame(0.05f);
    ExpectColorNear(label.GetColor(), fader.activeColor);
}

}  // namespace
