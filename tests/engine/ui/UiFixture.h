/*
 * Gives UI tests a running engine, a canvas and helpers to place images and send touches. Each
 * pointer event is delivered in a frame of its own, so a tap takes two frames and a press is
 * processed before its release.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiObject.h"

namespace uitest {

// An engine with one screen canvas at one canvas unit per pixel on a 540 × 960 screen.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        canvasObject = &engine::ui::CreateUiObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
        canvas->Refresh(true);
    }

    void Frame(const engine::RawInput& input = {}) { engine.RunFrame(1.0f / 60.0f, input); }
    void Pointer(engine::PointerEvent::Kind kind, engine::Vector2 at, int finger = 0) {
        engine::RawInput input;
        input.pointers.push_back({kind, finger, at});
        Frame(input);
    }
    void Tap(engine::Vector2 at) {
        Pointer(engine::PointerEvent::Kind::Down, at);
        Pointer(engine::PointerEvent::Kind::Up, at);
    }

    // A raycast-target image at a place of the screen (bottom-left corner, size), under parent.
    engine::GameObject& Box(const std::string& name, engine::Vector2 corner, engine::Vector2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine::ui::CreateUiObject(name, parent != nullptr ? parent : canvasObject);
        engine::ui::Place(engine::ui::RectOf(object), {0.0f, 0.0f}, {}, size);
        // This sets a world position, so the corner is in screen pixels even under a nested
        // parent. It follows Place, which puts the pivot at the bottom left.
        object.transform().SetPosition(engine::Vector3{corner.x, corner.y, 0.0f});
        object.AddComponent<engine::ui::Image>();
        return object;
    }

    // Held by value, so it exists before the constructor body creates the canvas.
    engine::Engine engine;
    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace uitest
