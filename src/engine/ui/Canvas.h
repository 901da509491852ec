#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RenderTexture.h"

#include <optional>

namespace engine::ui {

class Camera;

// The root of a tree of widgets. A root canvas on the screen covers the whole screen (scaled by
// its CanvasScaler); a canvas in the world maps its tree through the main camera. Canvases draw
// in ascending sorting order (later in the hierarchy on top at equal order); a canvas nested in
// another draws with its parent unless it overrides the sorting.
class Canvas : public ComponentOf<Canvas> {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { SetHierarchySetting(renderMode_, mode); }
    int SortingOrder() const { return sortingOrder_; }
    // Setting an order on a nested canvas makes it override its parent's sorting.
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrideSorting) { SetHierarchySetting(overrideSorting_, overrideSorting); }

    // The nearest enabled canvas above this one, or nullptr for a root canvas.
    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // Whether this canvas draws as its own layer (a root, or nested with its own sorting).
    bool DrawsSeparately() const { return IsRootCanvas() || overrideSorting_; }
    // The order of the layer this canvas's widgets draw in.
    int EffectiveSortingOrder() const;
    // Screen pixels per canvas unit (the scaler's factor, on the world canvas the camera's).
    float ScaleFactor() const;
    // The camera of a world canvas (the one drawing into its target texture, else the main
    // camera), nullptr on the screen.
    const Camera* WorldCamera() const;
    // A root canvas with a target texture draws its tree into that texture instead of onto the
    // screen (a screen canvas is sized to the texture; a world canvas is seen by the camera
    // targeting the same texture) and takes no presses. Nested canvases follow their root.
    void SetTargetTexture(std::optional<RenderTexture> texture) { SetHierarchySetting(target_, std::move(texture)); }
    // The texture this canvas's tree draws into (its root's), or none for the screen.
    const std::optional<RenderTexture>& TargetTexture() const;

    // Sizes a root screen canvas to the screen and lays out its tree; done in LateUpdate and
    // before drawing, at most once per frame unless forced. The tree is laid out again only
    // after something it reads changed (a pass that moved anything is followed by another, until
    // one moves nothing), so a settled canvas costs nothing.
    void Refresh(bool force = false);
    // A root screen canvas fits its own rectangle to the screen.
    bool PlacesInLayout(const GameObject& object) const override { return &object == &gameObject(); }

    // Every active canvas that draws as its own layer, in drawing order (bottom first).
    static std::vector<Canvas*> Layers();
    // The canvas an object draws with: the nearest enabled canvas on it or above it.
    static Canvas* Of(const GameObject& object);

protected:
    void Awake() override;
    // Active and enabled canvases are listed, so that finding the layers never walks the scene.
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Refresh(); }

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::uint64_t refreshedFrame_ = 0;
    std::optional<std::uint64_t> laidOutAt_;  // the engine's layout version before the last pass
    float scaleFactor_ = 1.0f;
    std::optional<Vector2> fittedTo_;  // the screen the root rectangle was last fitted to
    std::optional<RenderTexture> target_;
};

// How a root screen canvas scales: from a reference resolution, matching the screen's width
// (0), height (1) or a blend, as the 2D engine the game was written for does; or one canvas
// unit per pixel.
class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // How a screen of another shape than the reference is met: a blend of width and height, or
    // expanded so the whole reference always fits (nothing of a portrait layout is cut).
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode GetScaleMode() const { return mode_; }
    void SetScaleMode(ScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution) { reference_ = resolution; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    float ConstantScaleFactor() const { return constant_; }
    void SetConstantScaleFactor(float factor) { constant_ = factor; }

    float ScaleFactorFor(Vector2 screenSize) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1080.0f, 1920.0f};
    float match_ = 0.5f;
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float constant_ = 1.0f;
};

}  // namespace engine::ui
