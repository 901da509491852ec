/*
 * Loads scenes from JSON and checks the result: objects, rectangles, widgets, references between
 * components, button bindings, part files and error reports. The fixture registers the engine's
 * components plus a small Counter with a setter and two handlers, so the data can name a game-side
 * type and its methods. Load takes inline text, while the tests about part files and line numbers
 * write files into a temporary directory and go through LoadSceneFile. Each test then finds its
 * objects by path in the world, or reads the mistakes from the report's error list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;
using engine::scene::ComponentRegistry;
using engine::scene::Properties;

// A game-side component: a reference to another component, a number, and handlers.
class Counter : public engine::ComponentOf<Counter> {
public:
    // Not owned. It stays null until the setter resolves the path given in the data.
    engine::ui::Text* label = nullptr;
    int step = 1;
    int value = 0;
    // -1 means that Awake has not run, 0 that it ran without the label and 1 that it ran with it.
    int labelSeenAtAwake = -1;  // whether the reference was set when Awake ran
    std::vector<std::string> arguments;

    void Add() { value += step; }
    void Named(const std::string& argument) { arguments.push_back(argument); }

protected:
    void Awake() override { labelSeenAtAwake = label != nullptr ? 1 : 0; }
};

class SceneDataTest : public ::testing::Test {
protected:
    SceneDataTest() {
        engine::scene::RegisterEngineComponents(registry);
        // The setter turns one data entry into member values. A field it does not read is reported
        // as unknown, so a new Counter field has to be read here before any data may use it.
        registry.Register<Counter>("Counter", [](Counter& c, const Properties& p) {
            c.label = p.ComponentRef<engine::ui::Text>("label");
            // Without a "step" in the data the member keeps its default of 1.
            c.step = p.Int("step").value_or(c.step);
        });
        registry.RegisterHandler<Counter>("Counter", "Add", [](Counter& c) { c.Add(); });
        // This handler takes the binding's "argument" as a second parameter; Add is registered
        // without one.
        registry.RegisterHandler<Counter>("Counter", "Named",
                                          [](Counter& c, const std::string& argument) { c.Named(argument); });
    }

    engine::scene::LoadReport Load(const std::string& text) {
        // The parse call throws on malformed text before the loader sees it, so the syntax error
        // case has to go through LoadSceneFile.
        return engine::scene::LoadSceneData(nlohmann::json::parse(text), dir.Path(), registry);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // test loads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.Path() / name) << text; }

    // Members are destroyed in reverse order: the world goes first, while the registry and the
    // directory still exist.
    testing_support::TempDir dir;
    ComponentRegistry registry;
    engine::Engine world;
};

TEST_F(SceneDataTest, BuildsObjectsRectanglesAndWidgetsFromData) {
    const auto report = Load(R"({"objects": [{
        "name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [
          {"name": "Panel", "rect": {"anchor": [0.5, 1], "pos": [0, -20], "size": [300, 100]},
           "components": [{"type": "Image", "sprite": "panel", "color": "#FF000080"}],
           "children": [{"name": "Label", "active": false, "rect": {"stretch": [10, 10, 5, 5]},
                         "components": [{"type": "Text", "text": "<b>Hi</b>", "fontSize": 40,
                                         "alignment": "MiddleCenter"}]}]}
        ]}]})");
    // The message after << is evaluated only when the assertion fails, so front() is not called on
    // an empty error list.
    ASSERT_TRUE(report.Ok()) << report.errors.front();
    ASSERT_EQ(report.roots.size(), 1u);

    GameObject* panel = engine::scene::ResolvePath("Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    const auto* rect = panel->GetComponent<engine::RectTransform>();
    // The data gives no pivot, so the expected value shows that "anchor" sets the pivot as well.
    EXPECT_EQ(rect->Pivot(), (engine::Vector2{0.5f, 1.0f}));
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{0.0f, -20.0f}));
    EXPECT_EQ(rect->Size(), (engine::Vector2{300.0f, 100.0f}));
    const auto* image = panel->GetComponent<engine::ui::Image>();
    EXPECT_EQ(image->GetSprite().id, "panel");
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(image->GetColor().a, 128.0f / 255.0f, 1e-6);

    GameObject* label = engine::scene::ResolvePath("./Label", panel);
    ASSERT_NE(label, nullptr);
    // The lookup above found the label although it is inactive, so paths are not limited to active
    // objects.
    EXPECT_FALSE(label->ActiveSelf());
    // The stretch values are insets from the parent's edges: 300 - 10 - 10 = 280 wide and 90 high,
    // from 100 - 5 - 5.
    EXPECT_EQ(label->GetComponent<engine::RectTransform>()->Size(), (engine::Vector2{280.0f, 90.0f}));
    EXPECT_EQ(label->GetComponent<engine::ui::Text>()->VisibleText(), "Hi");
    EXPECT_EQ(engine::scene::ResolvePath("..", label), panel);
    EXPECT_EQ(engine::scene::PathOf(*label), "Canvas/Panel/Label");
}

TEST_F(SceneDataTest, ReferencesMayPointForwardAndAreSetBeforeAwake) {
    // Logic is listed before the object its label refers to, so the reference cannot be resolved
    // in a single pass from top to bottom. It still has to be set by the time Awake runs.
    const auto report = Load(R"({"objects": [
        {"name": "Logic", "components": [{"type": "Counter", "label": "Later/Label", "step": 5}]},
        {"name": "Later", "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]})");
    ASSERT_TRUE(report.Ok()) << report.errors.front();
    auto* counter = engine::scene::ResolvePath("Logic")->GetComponent<Counter>();
    EXPECT_EQ(counter->label, engine::scene::ResolvePath("Later/Label")->GetComponent<engine::ui::Text>());
    EXPECT_EQ(counter->step, 5);
    EXPECT_EQ(counter->labelSeenAtAwake, 1);
}

TEST_F(SceneDataTest, ButtonBindingsCallRegisteredHandlersWithTheirArgument) {
    const auto report = Load(R"({"objects": [
        {"name": "Logic", "components": [{"type": "Counter"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Plus", "components": [{"type": "Image"}, {"type": "Button",
             "onClick": [{"target": "Logic", "method": "Counter.Add"},
                         {"target": "Logic", "method": "Counter.Named", "argument": "GEN"}]}]}]}]})");
    ASSERT_TRUE(report.Ok()) << report.errors.front();
    world.RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(engine::ui::Button::FindActive("Plus")->Press());
    const auto* counter = engine::scene::ResolvePath("Logic")->GetComponent<Counter>();
    // One press runs both bindings: Add raises the value by the default step of 1, and Named
    // records its argument.
    EXPECT_EQ(counter->value, 1);
    EXPECT_EQ(counter->arguments, std::vector<std::string>{"GEN"});
}

TEST_F(SceneDataTest, ABindingToADestroyedTargetDoesNothing) {
    ASSERT_TRUE(Load(R"({"objects": [
        {"name": "Logic", "components": [{"type": "Counter"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Plus", "components": [{"type": "Image"},
             {"type": "Button", "onClick": {"target": "Logic", "method": "Counter.Add"}}]}]}]})")
                    .Ok());
    // Only the target goes away; the button keeps its binding, and Press still returns true.
    GameObject::DestroyImmediate(*engine::scene::ResolvePath("Logic"));
    EXPECT_TRUE(engine::ui::Button::FindActive("Plus")->Press());  // no crash, nothing to call
}

TEST_F(SceneDataTest, PartFilesLoadUnderTheirParentInListedOrder) {
    Write("a.json", R"({"parent": "Root/Layer", "objects": [{"name": "First"}]})");
    Write("b.json", R"({"parent": "Root/Layer", "objects": [{"name": "Second"}]})");
    // The parts hang under Root/Layer, which this file defines itself, so its own objects must
    // exist before the parts are attached.
    Write("scene.json", R"({"objects": [{"name": "Root", "children": [{"name": "Layer"}]}],
                            "parts": ["a.json", "b.json"]})");
    const auto report = engine::scene::LoadSceneFile(dir.Path() / "scene.json", registry);
    ASSERT_TRUE(report.Ok()) << report.errors.front();
    GameObject* layer = engine::scene::ResolvePath("Root/Layer");
    ASSERT_EQ(layer->ChildCount(), 2u);
    // Child order follows the "parts" list, so swapping the two names there would swap the
    // children.
    EXPECT_EQ(layer->Child(0).Name(), "First");
    EXPECT_EQ(layer->Child(1).Name(), "Second");
    EXPECT_TRUE(layer->Child(1).ActiveInHierarchy());
}

TEST_F(SceneDataTest, MistakesInTheDataAreReportedNotFatal) {
    testing_support::LogCapture log;
    // The expected text is looked for in the first error only, so the mistake under test has to be
    // the first one its data produces.
    struct Case {
        const char* data;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Counter", "label": "Missing"}]}]})", "names no object"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Counter", "label": "A"}]}]})", "lacks the component"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Counter", "step": "x"}]}]})", "whole number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "color": "red"}]}]})", "#RRGGBB"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button",
             "onClick": {"target": "A", "method": "Counter.Missing"}}]}]})", "no handler is registered"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button",
             "onClick": {"target": "A", "method": "Counter.Add"}}]}]})", "has no Counter"},
        {R"({"parent": "Nowhere", "objects": [{"name": "A"}]})", "does not exist"},
        {R"({"parts": ["missing.json"]})", "cannot read"},
        // A field no setter reads is a typo or a stale name, never silently dropped.
        {R"({"objects": [{"name": "A", "components": [{"type": "Counter", "stpe": 2}]}]})",
         "unknown field \"stpe\" of Counter"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Mask", "alpha": 1}]}]})", "unknown field \"alpha\" of Mask"},
        {R"({"objects": [{"name": "A", "colour": "#FFFFFF"}]})", "unknown field \"colour\""},
        {R"({"objects": [{"name": "A", "rect": {"position": [0, 0]}}]})", "unknown field \"position\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button",
             "onClick": {"target": "A", "method": "Counter.Add", "arg": "x"}}]}]})", "unknown field \"arg\""},
        {R"({"object": []})", "unknown field \"object\""},
    };
    for (const Case& c : cases) {
        const auto report = Load(c.data);
        ASSERT_FALSE(report.Ok()) << c.data;
        EXPECT_NE(report.errors.front().find(c.expected), std::string::npos) << report.errors.front();
        // A scene with mistakes can still leave objects behind. They are removed because the cases
        // reuse the name A, and a leftover could answer the next case's path lookup.
        for (GameObject* root : report.roots) GameObject::DestroyImmediate(*root);
    }
}

// Every mistake names the file and the line the designer has to fix, however late it is found:
// a binding is checked only once every object exists, an unknown field only after the setter.
TEST_F(SceneDataTest, MistakesNameTheirFileAndLine) {
    testing_support::LogCapture log;
    Write("broken.json", R"({
  "objects": [
    {"name": "Logic", "components": [{"type": "Counter"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Plus",
       "components": [
         {"type": "Image",
          "sprite": "panel", "color": "blue"},
         {"type": "Button",
          "onClick": {"target": "Logic", "method": "Counter.Subtract"}},
         {"type": "Counter", "label": "Nowhere/Label",
          /* a comment moves nothing */
          "steps": 3}
       ]},
      {"name": "Nameless", "components": [{"type": "Sparkle"}]}
    ]}
  ]
})");
    Write("scene.json", R"({"objects": [{"name": "Root"}],
  "parts": ["broken.json",
            "missing.json"]})");
    Write("notjson.json", "{\n  \"objects\": [\n    {\"name\": }\n  ]\n}\n");

    auto report = engine::scene::LoadSceneFile(dir.Path() / "scene.json", registry);
    const auto notJson = engine::scene::LoadSceneFile(dir.Path() / "notjson.json", registry);
    // Both reports are merged so that one table can check them; the count below covers the two
    // loads together.
    report.errors.insert(report.errors.end(), notJson.errors.begin(), notJson.errors.end());
    // Each pair holds how an error must begin, with file, line and mostly the object's path, and a
    // text that must appear somewhere in it.
    const std::pair<const char*, const char*> expected[] = {
        {"broken.json:8: Canvas/Plus: ", "\"color\" should be"},
        {"broken.json:10: Canvas/Plus \"onClick\": ", "no handler is registered as Counter.Subtract"},
        {"broken.json:11: Canvas/Plus: ", "\"label\" names no object: Nowhere/Label"},
        {"broken.json:13: Canvas/Plus: ", "unknown field \"steps\" of Counter"},
        {"broken.json:15: Canvas/Nameless: ", "unknown component type \"Sparkle\""},
        {"scene.json:3: cannot read ", "missing.json"},
        {"notjson.json:3: not valid JSON: ", "syntax error"},
    };
    for (const auto& [prefix, text] : expected) {
        const bool found = std::any_of(report.errors.begin(), report.errors.end(), [&](const std::string& error) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a starts-with test.
            return error.rfind(prefix, 0) == 0 && error.find(text) != std::string::npos;
        });
        EXPECT_TRUE(found) << prefix << text;
    }
    // The search above would not notice surplus errors. The exact count does, for instance when
    // one mistake is reported twice.
    EXPECT_EQ(report.errors.size(), std::size(expected));
    // Every reported error must also reach the log, with its file and line intact.
    for (const std::string& error : report.errors) EXPECT_TRUE(log.Contains("Scene data: " + error)) << error;
}

}  // namespace
