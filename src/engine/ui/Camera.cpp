/*
 * Converts between world units and view pixels for an orthographic camera and picks the camera
 * that draws the screen or a given texture. Both conversions use one scale and put the camera's
 * position at the centre of the view, so each undoes the other in x and y. Main keeps its answer
 * until the engine's hierarchy version changes, while Targeting searches again on each call.
 */
#include "engine/ui/Camera.h"

#include "engine/Engine.h"
#include "engine/EngineStatic.h"
#include "engine/SceneManager.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

void Camera::SetOrthographicSize(float size) {
    if (size > 0.0f) orthographicSize_ = size;
}

Vector2 Camera::ViewSize() const {
    if (target_ && target_->Valid()) return {static_cast<float>(target_->width), static_cast<float>(target_->height)};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// With the default size of 5, a view 1920 pixels high gives 1920 / 10 = 192 pixels per unit.
// SetOrthographicSize refuses zero, so the divisor stays positive.
float Camera::PixelsPerUnit() const { return ViewSize().y / (2.0f * orthographicSize_); }

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().Position();
    const float scale = PixelsPerUnit();
    const Vector2 view = ViewSize();
    return {(world.x - eye.x) * scale + view.x * 0.5f, (world.y - eye.y) * scale + view.y * 0.5f};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Vector3 eye = transform().Position();
    const float scale = PixelsPerUnit();
    const Vector2 view = ViewSize();
    return {(screen.x - view.x * 0.5f) / scale + eye.x, (screen.y - view.y * 0.5f) / scale + eye.y, 0.0f};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector2 world = ScreenToWorldPoint(screen).XY();
    return {{world.x, world.y, transform().Position().z}, {0.0f, 0.0f, 1.0f}};
}

namespace {

Camera* FindMain() {
    Camera* first = nullptr;
    for (Camera* camera : SceneManager::FindObjectsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled() || camera->TargetTexture()) continue;
        if (camera->IsMain()) return camera;
        // Remembered as the fallback, but the walk goes on because a camera marked main may still
        // follow.
        if (first == nullptr) first = camera;
    }
    return first;
}

// The last answer of Main and the hierarchy it was found in.
struct MainLookup {
    std::uint64_t at = 0;
    Camera* camera = nullptr;
};
EngineStatic<MainLookup> lastMain;

}  // namespace

Camera* Camera::Main() {
    MainLookup& last = lastMain.Get();
    const std::uint64_t now = Engine::Current().HierarchyVersion();
    // A nullptr answer is kept too, so a scene without a fitting camera is not searched again
    // until its hierarchy changes.
    if (last.at != now) last = {now, FindMain()};
    return last.camera;
}

Camera* Camera::Targeting(const std::string& textureId) {
    for (Camera* camera : SceneManager::FindObjectsOfType<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->TargetTexture() && camera->TargetTexture()->id == textureId) return camera;
    }
    return nullptr;
}

}  // namespace engine::ui
