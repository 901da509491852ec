#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RichSpan;
using engine::ui::RichText;

class VisualsTest : public uitest::UiFixture {};

TEST_F(VisualsTest, CanvasGroupsMultiplyAlphaOverTheirSubtree) {
    engine::GameObject& outer = engine::ui::CreateUiObject("Outer", canvasObject);
    engine::GameObject& inner = engine::ui::CreateUiObject("Inner", &outer);
    auto& outerGroup = outer.AddComponent<engine::ui::CanvasGroup>();
    auto& innerGroup = inner.AddComponent<engine::ui::CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    auto& image = *Box("Leaf", {0, 0}, {10, 10}, &inner).GetComponent<engine::ui::Image>();
    image.SetColor({1, 0, 0, 0.8f});

    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.2f);
    engine::ui::DrawList list;
    engine::ui::BuildDrawList(list);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_FLOAT_EQ(list.Commands()[0].vertices[0].color.a, 0.2f);

    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.4f);
    outerGroup.SetAlpha(0.0f);  // ignored below the inner group
    engine::ui::BuildDrawList(list);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_FLOAT_EQ(list.Commands()[0].vertices[0].color.a, 0.4f);

    innerGroup.SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.0f);
}

// A sliced panel keeps its corners square and at the picture's size, shrunk only to fit, and
// stretches its middle.
struct SliceCase {
    Vector2 size;
    float corner;  // expected corner side on screen
    std::size_t pieces;
};

class SlicedImage : public uitest::UiFixture, public ::testing::WithParamInterface<SliceCase> {};

INSTANTIATE_TEST_SUITE_P(Sizes, SlicedImage, ::testing::Values(
    SliceCase{{300, 200}, 63.0f, 9},        // the 128 px panel's corners (half less a pixel) at full size
    SliceCase{{80, 300}, 40.0f, 6},        // narrower than two corners: shrunk to meet in the middle
    SliceCase{{126, 126}, 63.0f, 4}));        // exactly two corners: no middle left to stretch

TEST_P(SlicedImage, KeepsItsCornersAndStretchesItsMiddle) {
    const SliceCase c = GetParam();
    auto& image = *Box("Panel", {10, 20}, c.size).GetComponent<engine::ui::Image>();
    image.SetSprite("panel");
    image.SetType(engine::ui::Image::Type::Sliced);
    engine::ui::DrawList list;
    engine::ui::BuildDrawList(list);
    // One quad that stands for its pieces, so a back end can keep the panel drawn as one.
    ASSERT_EQ(list.Size(), 1u);
    ASSERT_TRUE(list.Commands()[0].slice.has_value());
    const std::vector<engine::ui::DrawCommand> pieces = engine::ui::ExpandSlices(list.Commands()[0]);
    ASSERT_EQ(pieces.size(), c.pieces);
    // Quads run bottom left, top left, top right, bottom right; the first piece is the bottom
    // left corner, the last the top right one.
    const auto& first = pieces.front().vertices;
    const auto& last = pieces.back().vertices;
    EXPECT_FLOAT_EQ(first[0].position.x, 10.0f);
    EXPECT_FLOAT_EQ(first[0].position.y, 20.0f);
    EXPECT_FLOAT_EQ(first[2].position.x - first[0].position.x, c.corner);
    EXPECT_FLOAT_EQ(first[2].position.y - first[0].position.y, c.corner);
    EXPECT_FLOAT_EQ(last[2].position.x - last[0].position.x, c.corner);
    EXPECT_FLOAT_EQ(last[2].position.y - last[0].position.y, c.corner);
    EXPECT_FLOAT_EQ(last[2].position.x, 10.0f + c.size.x);
    EXPECT_FLOAT_EQ(last[2].position.y, 20.0f + c.size.y);
    // The corners sample the picture's corners whatever their size on screen (v grows down).
    EXPECT_FLOAT_EQ(first[0].uv.x, 0.0f);
    EXPECT_FLOAT_EQ(first[0].uv.y, 1.0f);
    EXPECT_FLOAT_EQ(first[2].uv.x, 63.0f / 128.0f);
    EXPECT_FLOAT_EQ(first[2].uv.y, 65.0f / 128.0f);
    EXPECT_FLOAT_EQ(last[2].uv.x, 1.0f);
    EXPECT_FLOAT_EQ(last[2].uv.y, 0.0f);
}

struct RichCase {
    const char* markup;
    std::vector<RichSpan> expected;
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

const Color kWhite = Color::White();
const Color kRed{1, 0, 0, 1};
const Color kCyan{0x69 / 255.0f, 0xE9 / 255.0f, 1.0f, 1.0f};
const Color kHalfGreen{0, 1, 0, 0x80 / 255.0f};

INSTANTIATE_TEST_SUITE_P(Tags, RichTextParse, ::testing::Values(
    RichCase{"plain", {{"plain", kWhite, 40, false, -1}}},
    RichCase{"$12.5\n<size=70%>Million</size>", {{"$12.5\n", kWhite, 40, false, -1}, {"Million", kWhite, 28, false, -1}}},
    RichCase{"<color=#69E9FF>30</color>", {{"30", kCyan, 40, false, -1}}},
    RichCase{"a<color=red>b<b>c<size=20>d</size>e</b>f</color>g",
             {{"a", kWhite, 40, false, -1}, {"b", kRed, 40, false, -1}, {"c", kRed, 40, true, -1},
              {"d", kRed, 20, true, -1}, {"e", kRed, 40, true, -1}, {"f", kRed, 40, false, -1}, {"g", kWhite, 40, false, -1}}},
    RichCase{"<color=\"#00FF0080\">x</color>", {{"x", kHalfGreen, 40, false, -1}}},
    RichCase{"<sprite=2> gems", {{"", kWhite, 40, false, 2}, {" gems", kWhite, 40, false, -1}}},
    RichCase{"1 < 2 <color=nope>x</b>", {{"1 < 2 <color=nope>x", kWhite, 40, false, -1}}}));

TEST_P(RichTextParse, SplitsIntoStyledSpans) {
    EXPECT_EQ(RichText::Parse(GetParam().markup, kWhite, 40.0f, false), GetParam().expected);
}

TEST_F(VisualsTest, TextMeasuresItsVisibleTextAndWraps) {
    engine::GameObject& label = engine::ui::CreateUiObject("Label", canvasObject);
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetFontSize(30);
    text.SetText("<color=red>Hello</color> world");
    engine::ui::RectOf(label).SetSizeDelta({1000, 100});
    EXPECT_EQ(text.VisibleText(), "Hello world");
    const Vector2 oneLine = text.PreferredSize();
    EXPECT_GT(oneLine.x, 100.0f);

    engine::ui::RectOf(label).SetSizeDelta({oneLine.x * 0.7f, 100});
    const engine::ui::TextLayoutResult wrapped = text.Layout();
    EXPECT_NEAR(wrapped.size.y, oneLine.y * 2.0f, 1.0f);  // "world" moved to a second line
    EXPECT_LT(wrapped.size.x, oneLine.x);
}

// On a canvas scaled down to the screen a run is rasterised at fewer pixels than it was laid
// out at, and small glyphs are relatively wider: every run must still start where the one
// before it ends as drawn, or a styled word swallows the space after it ("20 timesa second").
// A line drawn wider than laid out is squeezed back into its box, but only by a few percent.
class ScaledTextRuns : public uitest::UiFixture, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Markups, ScaledTextRuns, ::testing::Values(
    "Tap and hold to automatically tap <color=#00FFFF><b>20 times</b></color> a second.",
    "Your overall income gets <color=#00FFFF><b>doubled</b></color> forever.",
    "<b>HH</b> HH <size=60%>HH</size> HH <color=red>HH</color>",
    "<color=#FFFF00>RESETS: </color>12 and <color=#FF0000>3</color> left"));

TEST_P(ScaledTextRuns, EachRunStartsWhereTheOneBeforeEndsAsDrawn) {
    auto& scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
    scaler.SetScaleMode(engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});  // half the units on the 540 x 960 screen
    canvas->Refresh(true);
    engine::GameObject& label = engine::ui::CreateUiObject("Label", canvasObject);
    engine::ui::RectOf(label).SetSizeDelta({460, 200});
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetFontSize(28);
    text.SetText(GetParam());

    engine::ui::DrawList list;
    engine::ui::BuildDrawList(list);
    struct Quad {
        float left, right, bottom, top;
        float glyphs = 0.0f;  // the run's width at the size it is rasterised at
    };
    std::vector<Quad> quads;
    for (const engine::ui::DrawCommand& command : list.Commands()) {
        ASSERT_EQ(command.texture.kind, engine::ui::TextureSource::Kind::TextRun);
        Quad q{1e9f, -1e9f, 1e9f, -1e9f, 0.0f};
        for (const engine::ui::UiVertex& v : command.vertices) {
            q.left = std::min(q.left, v.position.x);
            q.right = std::max(q.right, v.position.x);
            q.bottom = std::min(q.bottom, v.position.y);
            q.top = std::max(q.top, v.position.y);
        }
        const float glyphs = engine::ui::FontLibrary::Shared().Width(command.texture.key, command.texture.pixelSize, command.texture.bold);
        EXPECT_LE(q.right - q.left, glyphs + 1.0f) << "'" << command.texture.key << "'";
        EXPECT_GE(q.right - q.left, glyphs * 0.95f) << "'" << command.texture.key << "'";
        q.glyphs = glyphs;
        quads.push_back(q);
    }
    ASSERT_GE(quads.size(), 2u);
    for (std::size_t i = 1; i < quads.size(); ++i) {
        const bool sameLine = quads[i].bottom < quads[i - 1].top && quads[i - 1].bottom < quads[i].top;
        if (!sameLine) continue;
        EXPECT_NEAR(quads[i].left, quads[i - 1].right, 0.01f) << "run " << i;
        // The glyphs before, drawn at their own width, reach at most a pixel into the next run.
        EXPECT_GE(quads[i].left, quads[i - 1].left + quads[i - 1].glyphs - 1.0f) << "run " << i;
    }
}

// Layouts are kept between frames: each thing a layout depends on must still change it.
TEST_F(VisualsTest, TextLayoutFollowsEveryChangeOfWhatItDependsOn) {
    using engine::ui::Text;
    engine::GameObject& label = engine::ui::CreateUiObject("Label", canvasObject);
    auto& text = label.AddComponent<Text>();
    struct Case {
        const char* name;
        std::function<void(Text&, engine::RectTransform&)> change;
    };
    const Case cases[] = {
        {"text", [](Text& t, engine::RectTransform&) { t.SetText("Hullo world"); }},
        {"size", [](Text& t, engine::RectTransform&) { t.SetFontSize(40); }},
        {"bold", [](Text& t, engine::RectTransform&) { t.SetBold(true); }},
        {"markup off", [](Text& t, engine::RectTransform&) { t.SetRichText(false); }},
        {"line spacing", [](Text& t, engine::RectTransform&) { t.SetLineSpacing(2.0f); }},
        {"colour", [](Text& t, engine::RectTransform&) { t.SetColor({0, 0, 1, 1}); }},
        {"width", [](Text&, engine::RectTransform& r) { r.SetSizeDelta({1000, 100}); }},
        {"wrapping off", [](Text& t, engine::RectTransform&) { t.SetWrap(false); }},
    };
    for (const Case& c : cases) {
        text.SetText("<b>Hello</b> world");
        text.SetFontSize(30);
        text.SetBold(false);
        text.SetRichText(true);
        text.SetWrap(true);
        text.SetLineSpacing(1.0f);
        text.SetColor({1, 1, 1, 1});
        engine::ui::RectOf(label).SetSizeDelta({120, 100});  // wraps onto two lines
        const engine::ui::TextLayoutResult before = text.Layout();
        text.PreferredSize();
        c.change(text, engine::ui::RectOf(label));
        const engine::ui::TextLayoutResult after = text.Layout();
        const bool changed = after.size != before.size || after.runs.size() != before.runs.size() ||
                             after.runs[0].text != before.runs[0].text || after.runs[0].color != before.runs[0].color;
        EXPECT_TRUE(changed) << c.name;
    }
}

// Best fit shrinks a text only where its rectangle leaves no room, to the largest size that
// fits, and never below its minimum; the fitted size follows the text and the rectangle.
TEST_F(VisualsTest, BestFitShrinksTextToTheLargestSizeThatFits) {
    engine::GameObject& label = engine::ui::CreateUiObject("Label", canvasObject);
    auto& text = label.AddComponent<engine::ui::Text>();
    text.SetFontSize(80);
    text.SetBold(true);
    text.SetBestFit(true);
    text.SetMinFontSize(20);
    text.SetText("$25,002");
    engine::ui::RectOf(label).SetSizeDelta({2000, 200});
    EXPECT_EQ(text.FittedFontSize(), 80.0f);  // room to spare: the font size itself
    const float fullWidth = text.Layout().size.x;

    struct Case {
        const char* text;
        Vector2 rect;
    };
    const Case cases[] = {
        {"$25,002", {fullWidth * 0.6f, 200}},                       // too wide
        {"$91.339\n<size=70%>Billion</size>", {2000, 120}},          // two lines, too tall
        {"Quattuorvigintillion and more words to wrap", {300, 150}},  // wraps, then too tall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text.SetText(c.text);
        engine::ui::RectOf(label).SetSizeDelta(c.rect);
        const float fitted = text.FittedFontSize();
        EXPECT_LT(fitted, 80.0f);
        EXPECT_GE(fitted, 20.0f);
        const Vector2 laidOut = text.Layout().size;
        EXPECT_LE(laidOut.x, c.rect.x + 0.5f);
        EXPECT_LE(laidOut.y, c.rect.y + 0.5f);
        text.SetFontSize(fitted + 1.0f);  // one size larger no longer fits
        text.SetBestFit(false);
        const Vector2 larger = text.Layout().size;
        EXPECT_TRUE(larger.x > c.rect.x + 0.5f || larger.y > c.rect.y + 0.5f);
        text.SetFontSize(80);
        text.SetBestFit(true);
    }

    text.SetText("$25,002");
    engine::ui::RectOf(label).SetSizeDelta({5, 5});
    EXPECT_EQ(text.FittedFontSize(), 20.0f);  // no room at all: the minimum
    text.SetBestFit(false);
    EXPECT_EQ(text.FittedFontSize(), 80.0f);
}

TEST_F(VisualsTest, AnimatorPlaysAStateFromANormalisedTimeAndFollowsTriggers) {
    auto controller = std::make_shared<engine::ui::AnimatorController>();
    engine::ui::AnimatorState slide;
    slide.clip.length = 2.0f;
    slide.clip.tracks.push_back({"", engine::ui::AnimatedProperty::PositionX, {{0.0f, 0.0f}, {2.0f, 100.0f}}});
    slide.clip.tracks.push_back({"Badge", engine::ui::AnimatedProperty::Active, {{0.0f, 0.0f}, {1.0f, 1.0f}}});
    engine::ui::AnimatorState pop;
    pop.clip.tracks.push_back({"", engine::ui::AnimatedProperty::Scale, {{0.0f, 2.0f}}});
    controller->states = {{"Slide", slide}, {"Pop", pop}, {"Idle", {}}};
    controller->defaultState = "Idle";
    controller->transitions = {{"", "Pop", "Bling", "", true}, {"Pop", "Idle", "", "", true}};

    engine::GameObject& object = engine::ui::CreateUiObject("Anim", canvasObject);
    engine::GameObject& badge = engine::ui::CreateUiObject("Badge", &object);
    auto& animator = object.AddComponent<engine::ui::Animator>();
    animator.SetController(controller);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.Play("Slide", 0, 0.25f);
    EXPECT_NEAR(object.transform().LocalPosition().x, 25.0f, 1e-3f);
    EXPECT_FALSE(badge.ActiveSelf());
    animator.SetSpeed(0.5f);
    animator.Advance(1.0f);  // half speed: half a second of clip
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(object.transform().LocalPosition().x, 50.0f, 1e-3f);
    EXPECT_TRUE(badge.ActiveSelf());

    animator.SetTrigger("Bling");
    animator.Advance(0.0f);
    EXPECT_EQ(animator.CurrentState(), "Pop");
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 2.0f);
    animator.Advance(2.0f);  // Pop ran through: back to Idle on exit time
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(VisualsTest, ParticleBurstsEmitAndDie) {
    engine::Random::InitState(7);
    engine::GameObject& object = engine::ui::CreateUiObject("Sparks", canvasObject);
    auto& particles = object.AddComponent<engine::ui::ParticleSystem>();
    particles.SetBurstCount(12);
    particles.SetLifetime(0.5f, 0.5f);
    particles.Play();
    EXPECT_EQ(particles.ParticleCount(), 12);
    particles.Emit(3);
    EXPECT_EQ(particles.ParticleCount(), 15);
    particles.Simulate(0.6f);
    EXPECT_EQ(particles.ParticleCount(), 0);
    EXPECT_FALSE(particles.IsPlaying());
}

// Sparks drawn from pictures turned in steps are upright quads kept out of any scaled-copy
// cache; without steps each is a quad turned by its own angle.
TEST_F(VisualsTest, ParticlesWithTurnStepsAreUprightPicturesTurnedToTheNearestStep) {
    engine::Random::InitState(3);
    engine::GameObject& object = engine::ui::CreateUiObject("Sparks", canvasObject);
    auto& particles = object.AddComponent<engine::ui::ParticleSystem>();
    particles.SetSprite(engine::ui::Sprite{"circle"});
    particles.SetBurstCount(8);
    particles.SetLifetime(2.0f, 2.0f);
    particles.Play();
    particles.Simulate(0.3f);  // spun by up to 54 degrees either way

    auto isUpright = [](const engine::ui::DrawCommand& c) {
        return c.vertices.size() == 4 && c.vertices[0].position.x == c.vertices[1].position.x &&
               c.vertices[0].position.y == c.vertices[3].position.y;
    };
    engine::ui::DrawList list;
    engine::ui::BuildDrawList(list);
    ASSERT_EQ(list.Size(), 8u);
    EXPECT_FALSE(std::all_of(list.Commands().begin(), list.Commands().end(), isUpright));
    for (const auto& c : list.Commands()) EXPECT_FALSE(c.transient);

    particles.SetTurnSteps(24);
    // The system's own turn (a spinning parent's) counts as well, and the quads stay upright.
    for (const float systemTurn : {0.0f, 30.0f, 100.0f}) {
        SCOPED_TRACE(systemTurn);
        object.transform().SetLocalEulerAngles({0.0f, 0.0f, systemTurn});
        engine::ui::BuildDrawList(list);
        ASSERT_EQ(list.Size(), 8u);
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const engine::ui::DrawCommand& c = list.Commands()[i];
            EXPECT_TRUE(isUpright(c));
            EXPECT_TRUE(c.transient);
            const int step = static_cast<int>(std::lround((particles.Particles()[i].rotation + systemTurn) / 15.0f));
            EXPECT_EQ(c.texture.key, engine::ui::SpriteLibrary::Shared().TurnedId("circle", step, 24));
            const float side = c.vertices[2].position.x - c.vertices[0].position.x;
            EXPECT_NEAR(side, c.vertices[2].position.y - c.vertices[0].position.y, 1e-3f) << "square";
            EXPECT_GT(side, 0.0f);
        }
    }
}

// A marked corner pixel shows where a turn takes the picture; what is turned follows the
// picture registered under the id, also after it is replaced.
TEST(SpriteLibraryTurn, TurnsAnticlockwiseOnScreenAndFollowsItsPicture) {
    engine::ui::SpriteLibrary library;
    auto marked = [](int x, int y) {
        return [x, y] {
            engine::ui::PixelImage image(4, 4);
            image.Set(x, y, 0xFF0000FFu);
            return image;
        };
    };
    library.Register("mark", marked(0, 0));  // top left
    struct Case {
        int step;
        int steps;
        int x;
        int y;
    };
    for (const Case& c : {Case{1, 4, 0, 3}, Case{2, 4, 3, 3}, Case{3, 4, 3, 0}, Case{-1, 4, 3, 0}, Case{6, 12, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.steps));
        const std::string id = library.TurnedId("mark", c.step, c.steps);
        ASSERT_NE(id, "mark");
        const engine::ui::PixelImage* turned = library.Pixels(id);
        ASSERT_NE(turned, nullptr);
        EXPECT_EQ(turned->width, 4);
        EXPECT_EQ(turned->At(c.x, c.y), 0xFF0000FFu);
        EXPECT_EQ(std::count(turned->pixels.begin(), turned->pixels.end(), 0xFF0000FFu), 1);
    }
    EXPECT_EQ(library.TurnedId("mark", 0, 24), "mark");
    EXPECT_EQ(library.TurnedId("mark", 24, 24), "mark");
    EXPECT_EQ(library.TurnedId("mark", 3, 0), "mark");
    EXPECT_EQ(library.TurnedId("nothing", 3, 24), "nothing");

    const std::string half = library.TurnedId("mark", 2, 4);
    ASSERT_EQ(library.Pixels(half)->At(3, 3), 0xFF0000FFu);
    library.Register("mark", marked(1, 0));
    EXPECT_FALSE(library.Contains(half));
    EXPECT_EQ(library.Pixels(library.TurnedId("mark", 2, 4))->At(2, 3), 0xFF0000FFu);
}

class ColliderTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

// Counts contacts and remembers the name of the other object.
class ContactLog : public engine::ComponentOf<ContactLog>, public engine::ui::ITriggerListener {
public:
    void OnTriggerEnter2D(engine::ui::Collider2D& other) override { names.push_back(other.gameObject().Name()); }
    std::vector<std::string> names;
};

TEST_F(ColliderTest, TriggerEnterIsReportedOncePerContact) {
    engine::GameObject& car = engine::GameObject::Create("Car");
    car.AddComponent<engine::ui::BoxCollider2D>().SetSize({2, 1});
    auto& log = car.AddComponent<ContactLog>();
    engine::GameObject& marker = engine::GameObject::Create("VehicleEndPoint");
    marker.AddComponent<engine::ui::CircleCollider2D>().SetRadius(0.5f);
    int markerHits = 0;
    marker.GetComponent<engine::ui::CircleCollider2D>()->OnTriggerEnter().AddListener([&](engine::ui::Collider2D&) { ++markerHits; });
    marker.transform().SetPosition({10, 0, 0});

    for (float x = 0.0f; x <= 12.0f; x += 0.5f) {  // drive through the marker
        car.transform().SetPosition({x, 0, 0});
        engine.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(log.names, std::vector<std::string>{"VehicleEndPoint"});
    EXPECT_EQ(markerHits, 1);

    for (float x = 12.0f; x >= 8.0f; x -= 0.5f) {  // and back: a new contact
        car.transform().SetPosition({x, 0, 0});
        engine.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(log.names.size(), 2u);
}

TEST_F(ColliderTest, PointQueryTakesTheNearestThenTheLaterCollider) {
    engine::GameObject& back = engine::GameObject::Create("Back");
    back.AddComponent<engine::ui::BoxCollider2D>().SetSize({4, 4});
    back.transform().SetPosition({0, 0, 1});
    engine::GameObject& first = engine::GameObject::Create("First");
    first.AddComponent<engine::ui::CircleCollider2D>().SetRadius(1);
    engine::GameObject& second = engine::GameObject::Create("Second");
    second.AddComponent<engine::ui::BoxCollider2D>();
    engine::GameObject& off = engine::GameObject::Create("Off");
    off.AddComponent<engine::ui::BoxCollider2D>().SetSize({10, 10});
    off.SetActive(false);

    std::vector<std::string> order;
    for (auto* hit : engine::ui::Physics2D::OverlapPointAll({0.2f, 0.2f})) order.push_back(hit->gameObject().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Second", "First", "Back"}));
    EXPECT_EQ(&engine::ui::Physics2D::OverlapPoint({1.5f, 1.5f})->gameObject(), &back);
    EXPECT_EQ(engine::ui::Physics2D::OverlapPoint({5, 5}), nullptr);
}

}  // namespace

// A tinted image draws a picture of its own: the sprite's shape and transparency in the effect
// colour; switching the effect off draws the original again.
TEST_F(VisualsTest, TheTintEffectDrawsTheSpritesShapeInTheEffectColour) {
    auto& library = engine::ui::SpriteLibrary::Shared();
    library.Register("tint_test", [] {
        engine::ui::PixelImage image(2, 1);
        image.Set(0, 0, 0x10203040u);
        image.Set(1, 0, 0xFFFFFF00u);
        return image;
    });
    auto& image = *Box("Icon", {0, 0}, {10, 10}).GetComponent<engine::ui::Image>();
    image.SetSprite("tint_test");
    image.SetTintEffect(true, {1.0f, 0.0f, 0.0f, 0.5f});
    engine::ui::DrawList list;
    engine::ui::BuildDrawList(list);
    ASSERT_EQ(list.Size(), 1u);
    const std::string tinted = list.Commands()[0].texture.key;
    EXPECT_EQ(tinted, engine::ui::Image::TintedSpriteId("tint_test", {1.0f, 0.0f, 0.0f, 0.5f}));
    const engine::ui::PixelImage* pixels = library.Pixels(tinted);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->At(0, 0), 0xFF000020u);
    EXPECT_EQ(pixels->At(1, 0), 0xFF000000u);

    image.SetTintEffect(false, {1.0f, 0.0f, 0.0f, 0.5f});
    engine::ui::BuildDrawList(list);
    EXPECT_EQ(list.Commands()[0].texture.key, "tint_test");
}
