#include "engine/ui/Camera.h"

#include "engine/SceneManager.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

void Camera::SetOrthographicSize(float size) {
    if (size > 0.0f) orthographicSize_ = size;
}

float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::Height()) / (2.0f * orthographicSize_); }

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().Position();
    const float scale = PixelsPerUnit();
    return {(world.x - eye.x) * scale + static_cast<float>(Screen::Width()) * 0.5f,
            (world.y - eye.y) * scale + static_cast<float>(Screen::Height()) * 0.5f};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Vector3 eye = transform().Position();
    const float scale = PixelsPerUnit();
    return {(screen.x - static_cast<float>(Screen::Width()) * 0.5f) / scale + eye.x,
            (screen.y - static_cast<float>(Screen::Height()) * 0.5f) / scale + eye.y, 0.0f};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector2 world = ScreenToWorldPoint(screen).XY();
    return {{world.x, world.y, transform().Position().z}, {0.0f, 0.0f, 1.0f}};
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : SceneManager::FindObjectsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->IsMain()) return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

}  // namespace engine::ui
