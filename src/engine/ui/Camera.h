#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RenderTexture.h"

#include <optional>

namespace engine::ui {

// A half line in world space: origin and a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const {
        return {origin.x + direction.x * distance, origin.y + direction.y * distance, origin.z + direction.z * distance};
    }
};

// An orthographic 2D camera: it looks at its transform's x and y and shows orthographicSize
// world units from the centre to the top edge of the screen (so 2 × size units of height).
class Camera : public ComponentOf<Camera> {
public:
    float OrthographicSize() const { return orthographicSize_; }
    // Sizes at or below zero are refused (kept).
    void SetOrthographicSize(float size);
    bool Orthographic() const { return true; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    // The main camera is the one world canvases and the frame's clear colour use.
    bool IsMain() const { return isMain_; }
    void SetMain(bool main) { SetHierarchySetting(isMain_, main); }
    // A camera with a target texture draws into it instead of onto the screen: it sees the world
    // canvases that target the same texture, at the texture's size, and is never the main camera.
    const std::optional<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::optional<RenderTexture> texture) { SetHierarchySetting(target_, std::move(texture)); }
    // The pixels the camera draws: its target texture's size, else the screen's.
    Vector2 ViewSize() const;

    // View pixels per world unit.
    float PixelsPerUnit() const;
    // z is kept, as the 2D engine the game was written for does for orthographic cameras.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    // The ray from the camera's plane through a screen point, straight into the scene (+z): for an
    // orthographic camera every ray is parallel, so its x and y parts carry no direction.
    Ray ScreenPointToRay(Vector2 screen) const;

    // The first active, enabled camera marked main, else the first active camera, or nullptr;
    // cameras that draw into a texture are left out.
    static Camera* Main();
    // The first active, enabled camera that draws into the texture with this id, or nullptr.
    static Camera* Targeting(const std::string& textureId);

private:
    float orthographicSize_ = 5.0f;
    Color background_{0.09f, 0.10f, 0.16f, 1.0f};
    bool isMain_ = true;
    std::optional<RenderTexture> target_;
};

}  // namespace engine::ui
