/*
 * Checks that Camera::Main and Canvas::Layers give up-to-date answers after the scene changes.
 * Both tests run a table of cases: each case builds a small scene in its own engine, queries it,
 * applies its change through a callback and compares the second answer with the expected one. The
 * first query has to come before the change, or a stale answer could not show up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObject.h"

namespace {

using engine::GameObject;
using engine::ui::Camera;
using engine::ui::Canvas;

// The main camera and the canvases to draw are looked up once and kept: each case asks first,
// then makes one change and asks again, so a kept answer that missed the change shows.
TEST(HierarchyLookups, TheMainCameraFollowsEveryChangeAfterItWasAsked) {
    struct Case {
        const char* name;
        std::function<void(Camera& first, Camera& second)> change;
        // False only for the added camera: a newcomer must not displace the first one, which is
        // still eligible.
        bool secondIsMain;
    };
    const Case cases[] = {
        {"first no longer tagged main", [](Camera& first, Camera&) { first.SetMain(false); }, true},
        {"first turned off", [](Camera& first, Camera&) { first.SetEnabled(false); }, true},
        {"first's object hidden", [](Camera& first, Camera&) { first.gameObject().SetActive(false); }, true},
        {"first draws into a texture",
         [](Camera& first, Camera&) { first.SetTargetTexture(engine::ui::RenderTexture{"view", 8, 8}); }, true},
        {"first destroyed", [](Camera& first, Camera&) { GameObject::DestroyImmediate(first.gameObject()); }, true},
        {"a camera added", [](Camera&, Camera&) { GameObject::Create("Third").AddComponent<Camera>(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookups are static, so each case needs a fresh engine; a camera left from an earlier
        // case could be returned instead of this one's first.
        const engine::Engine world;
        Camera& first = GameObject::Create("First").AddComponent<Camera>();
        Camera& second = GameObject::Create("Second").AddComponent<Camera>();
        EXPECT_EQ(Camera::Main(), &first);
        c.change(first, second);
        // After the case that destroys it, first no longer refers to a live camera; secondIsMain
        // is true there, so only second is used.
        EXPECT_EQ(Camera::Main(), c.secondIsMain ? &second : &first);
    }
}

TEST(HierarchyLookups, TheDrawnCanvasesFollowEveryChangeAfterTheyWereAsked) {
    struct Case {
        const char* name;
        std::function<void(Canvas& nested, Canvas& other)> change;
        std::vector<const char*> expected;  // the layers' objects, bottom first
    };
    // Before any change the order from the bottom is Canvas, Other (1), Nested (3). At -1 Nested
    // drops below Canvas, while Other moved under Nested stops being a layer of its own despite
    // its order.
    const Case cases[] = {
        {"nested one sorted below", [](Canvas& nested, Canvas&) { nested.SetSortingOrder(-1); },
         {"Nested", "Canvas", "Other"}},
        {"nested one draws with its parent", [](Canvas& nested, Canvas&) { nested.SetOverrideSorting(false); },
         {"Canvas", "Other"}},
        {"other turned off", [](Canvas&, Canvas& other) { other.SetEnabled(false); }, {"Canvas", "Nested"}},
        {"other's object hidden", [](Canvas&, Canvas& other) { other.gameObject().SetActive(false); },
         {"Canvas", "Nested"}},
        {"other moved under the nested one",
         [](Canvas& nested, Canvas& other) { other.gameObject().SetParent(&nested.gameObject()); },
         {"Canvas", "Nested"}},
        {"other destroyed", [](Canvas&, Canvas& other) { GameObject::DestroyImmediate(other.gameObject()); },
         {"Canvas", "Nested"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Engine world;
        GameObject& canvasObject = engine::ui::CreateUiObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        GameObject& nestedObject = engine::ui::CreateUiObject("Nested", &canvasObject);
        Canvas& nested = nestedObject.AddComponent<Canvas>();
        nested.SetSortingOrder(3);
        Canvas& other = engine::ui::CreateUiObject("Other").AddComponent<Canvas>();
        other.SetSortingOrder(1);
        // Also serves as the query before the change.
        ASSERT_EQ(Canvas::Layers().size(), 3u);
        c.change(nested, other);
        std::vector<const char*> names;
        for (const Canvas* layer : Canvas::Layers()) names.push_back(layer->gameObject().Name().c_str());
        // Stops the test on a length mismatch, since the loop below indexes expected by the
        // positions in names.
        ASSERT_EQ(names.size(), c.expected.size());
        // Compares the text, as the two lists hold different pointers for equal names.
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_STREQ(names[i], c.expected[i]) << i;
    }
}

}  // namespace
