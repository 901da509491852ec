#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiObject.h"

namespace testing_support {

// Drives the screens as a player would: presses land through the engine's pointer routing at a
// point of the screen, so an overlay in front of a button takes the press instead.
class UiDriver {
public:
    explicit UiDriver(engine::Engine& world, float step = engine::HeadlessBackend::kStepSeconds)
        : world_(world), step_(step) {}

    // The centre of an object's rectangle on the screen.
    static engine::Vector2 CentreOf(engine::GameObject& object) {
        return engine::ui::WorldBounds(engine::ui::RectOf(object)).Center();
    }

    void Down(engine::Vector2 at, int finger = 0) { Pointer(engine::PointerEvent::Kind::Down, at, finger); }
    void Up(engine::Vector2 at, int finger = 0) { Pointer(engine::PointerEvent::Kind::Up, at, finger); }
    void Cancel(engine::Vector2 at, int finger = 0) { Pointer(engine::PointerEvent::Kind::Cancel, at, finger); }
    void Tap(engine::Vector2 at, int finger = 0) {
        Down(at, finger);
        Up(at, finger);
    }
    // Holds the back key for one frame.
    void Back() {
        engine::RawInput input;
        input.backKeyHeld = true;
        world_.RunFrame(step_, input);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_.RunFrame(step_);
    }

    // Presses the active, interactable button on the object of that name at its centre (down in
    // one frame, up in the next). False, with nothing pressed, when no such button is there.
    bool Press(std::string_view objectName, int finger = 0) {
        engine::ui::Button* button = engine::ui::Button::FindActive(objectName);
        if (button == nullptr) return false;
        Tap(CentreOf(button->gameObject()), finger);
        return true;
    }

    // The same for the button at a scene path, when it is active and interactable there.
    bool PressPath(const std::string& path, int finger = 0) {
        engine::GameObject* object = engine::scene::ResolvePath(path);
        auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
        if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
        Tap(CentreOf(*object), finger);
        return true;
    }

private:
    void Pointer(engine::PointerEvent::Kind kind, engine::Vector2 at, int finger) {
        engine::RawInput input;
        input.pointers.push_back({kind, finger, at});
        world_.RunFrame(step_, input);
    }

    engine::Engine& world_;
    float step_;
};

}  // namespace testing_support
