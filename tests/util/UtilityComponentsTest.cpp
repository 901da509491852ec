/*
 * Loads scene descriptions from JSON and checks what reaches the helper components. The fixture
 * registers the engine's component types and the utility ones in a single registry, which
 * LoadSceneData uses to turn type names and fields into components. One test reads the loaded
 * objects back by path and compares fields, references and a bound callback; the other feeds in
 * faulty pool entries and looks for the matching error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "util/ButtonTextFader.h"
#include "util/EngineEventForwarder.h"
#include "util/ForcePosition.h"
#include "util/IPhoneXAdapters.h"
#include "util/OnButtonDown.h"
#include "util/SceneObjectMultiPool.h"
#include "util/ScrollScript.h"
#include "util/UtilityComponents.h"

namespace {

using engine::scene::ResolvePath;

class UtilityComponentsTest : public ::testing::Test {
protected:
    // Both members exist before this body runs, and a type has to be registered before a scene
    // that names it is loaded.
    UtilityComponentsTest() {
        engine::scene::RegisterEngineComponents(registry);
        RegisterUtilityComponents(registry);
    }

    template <typename T>
    static T& On(const std::string& path) {
        // The path must lead to an existing object that has a T, since both lookups are
        // dereferenced without a check.
        return *ResolvePath(path)->GetComponent<T>();
    }

    engine::scene::ComponentRegistry registry;
    engine::Engine world{engine::ScreenSize{540, 1080}};
};

// The designer fields of the helpers land in their components: plain values, colours, component
// and object references (kept as handles), bindings and lists of records.
TEST_F(UtilityComponentsTest, HelpersTakeTheirDesignerFieldsFromData) {
    // References may point forwards: Pool names Car and Truck, which come later in the list. A
    // single dot stands for the object that holds the component, and "./Content" for a child of
    // it.
    const auto report = engine::scene::LoadSceneData(nlohmann::json::parse(R"({"objects": [
        {"name": "Events", "components": [{"type": "EngineEventForwarder"}]},
        {"name": "Label", "components": [{"type": "Text"}]},
        {"name": "Play", "components": [
          {"type": "ButtonTextFader", "buttonText": "Label", "inactiveColor": "#80808080", "fadeDuration": 0.25},
          {"type": "ForcePosition", "y": true, "yPos": 5, "LocalPosition": true},
          {"type": "IPhoneXPosition", "posX": 3, "posY": -40, "translate": true},
          {"type": "OnButtonDown", "Callback": {"target": "Events", "method": "EngineEventForwarder.InvokeEvent"}}]},
        {"name": "View", "components": [{"type": "ScrollRect"}, {"type": "ScrollScript", "scrollRect": ".", "contentPanel": "./Content"}],
         "children": [{"name": "Content"}]},
        {"name": "Pool", "components": [{"type": "SceneObjectMultiPool", "amount": 0, "willGrow": true,
          "holderObject": ".", "objectsToPool": [{"sceneObject": "Car"}, {"sceneObject": "Truck", "propabilityRatio": 3}]}]},
        {"name": "Car", "active": false}, {"name": "Truck", "active": false}]})"),
                                                     ".", registry);
    // The message is built only on failure, so front() is not called on an empty error list.
    // Stopping here also keeps the lookups below from dereferencing objects that were not loaded.
    ASSERT_TRUE(report.Ok()) << report.errors.front();

    const auto& fader = On<ButtonTextFader>("Play");
    EXPECT_EQ(fader.buttonText.lock().get(), &On<engine::ui::Text>("Label"));
    // The last two hex digits are the alpha: 0x80 is 128, so about 0.502 of full opacity.
    EXPECT_NEAR(fader.inactiveColor.a, 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(fader.fadeDuration, 0.25f);

    const auto& force = On<ForcePosition>("Play");
    EXPECT_TRUE(force.y && force.LocalPosition);
    // x and z are absent from the data and keep their default of false.
    EXPECT_FALSE(force.x || force.z);
    EXPECT_FLOAT_EQ(force.yPos, 5.0f);

    const auto& tall = On<IPhoneXPosition>("Play");
    EXPECT_FLOAT_EQ(tall.posX, 3.0f);
    EXPECT_FLOAT_EQ(tall.posY, -40.0f);
    EXPECT_TRUE(tall.translate);

    int raised = 0;
    On<EngineEventForwarder>("Events").Event.AddListener(On<EngineEventForwarder>("Events"), [&raised] { ++raised; });
    ASSERT_TRUE(On<OnButtonDown>("Play").Callback);
    // The binding names a component type and a method on the target object, so this call runs
    // InvokeEvent on Events, which in turn reaches the listener added above.
    On<OnButtonDown>("Play").Callback();
    EXPECT_EQ(raised, 1);

    const auto& snap = On<ScrollScript>("View");
    EXPECT_EQ(snap.scrollRect.lock().get(), &On<engine::ui::ScrollRect>("View"));
    EXPECT_EQ(snap.contentPanel.lock().get(), &On<engine::RectTransform>("View/Content"));

    const auto& pool = On<SceneObjectMultiPool>("Pool");
    ASSERT_EQ(pool.objectsToPool.size(), 2u);
    EXPECT_EQ(pool.objectsToPool[0].sceneObject.lock().get(), ResolvePath("Car"));
    // Car gives no propabilityRatio, so it gets the default weight of 1.
    EXPECT_EQ(pool.objectsToPool[0].propabilityRatio, 1);
    EXPECT_EQ(pool.objectsToPool[1].propabilityRatio, 3);
    EXPECT_TRUE(pool.willGrow);
    EXPECT_EQ(pool.holderObject.lock().get(), ResolvePath("Pool"));
}

TEST_F(UtilityComponentsTest, APooledTemplateThatNamesNothingOrHasABadWeightIsReported) {
    struct Case {
        const char* item;
        const char* expected;
    };
    // Each entry breaks one rule: an unknown object, a negative weight, a misnamed field and a
    // missing reference. Where "." is used it resolves to the pool itself, so the reference adds
    // no error of its own.
    const Case cases[] = {
        {R"({"sceneObject": "Nowhere"})", "names no object: Nowhere"},
        {R"({"sceneObject": ".", "propabilityRatio": -1})", "whole number from 0"},
        {R"({"sceneObject": ".", "weight": 2})", "unknown field \"weight\""},
        {R"({"propabilityRatio": 2})", "needs \"sceneObject\""},
    };
    for (const Case& c : cases) {
        const auto report = engine::scene::LoadSceneData(
            nlohmann::json::parse(std::string(R"({"objects": [{"name": "Pool", "active": false, "components": [
                {"type": "SceneObjectMultiPool", "objectsToPool": [)") + c.item + "]}]}]}"),
            ".", registry);
        ASSERT_FALSE(report.Ok()) << c.item;
        // Only a fragment of the first error is compared, so the wording around it may change.
        EXPECT_NE(report.errors.front().find(c.expected), std::string::npos) << report.errors.front();
        // Each case builds an object called Pool in the same world, so the roots of this load are
        // removed before the next one.
        for (engine::GameObject* root : report.roots) engine::GameObject::DestroyImmediate(*root);
    }
}

}  // namespace
