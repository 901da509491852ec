/*
 * Fits root screen canvases to their screen or texture, has their trees laid out, and works out
 * which canvases draw and in what order. Refresh, run from LateUpdate, first fits the root
 * rectangle and then rebuilds the tree if the engine's layout version has moved. OnEnable and
 * OnDisable maintain a shared list that Layers filters and sorts, keeping the result for as long
 * as the hierarchy version stands. Camera, texture and scale are read from the topmost canvas, so
 * nested ones follow it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/EngineStatic.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::ui {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    // A reference side of zero or less cannot be divided by, so such a scaler falls back to the
    // constant factor, and to 1 if that is not positive either.
    if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0.0f || reference_.y <= 0.0f) {
        return constant_ > 0.0f ? constant_ : 1.0f;
    }
    if (matchMode_ == ScreenMatchMode::Expand) {
        // The smaller ratio is the one at which both sides fit: 2160 x 1920 against 1080 x 1920
        // gives min(2, 1) = 1.
        return std::min(screenSize.x / reference_.x, screenSize.y / reference_.y);
    }
    // A blend in log space, so that halving one side and doubling the other cancels out.
    const float logWidth = std::log2(screenSize.x / reference_.x);
    const float logHeight = std::log2(screenSize.y / reference_.y);
    const float match = std::clamp(match_, 0.0f, 1.0f);
    // For the same 2160 x 1920 screen the logs are 1 and 0, so a match of 0.5 gives 2^0.5, about
    // 1.41, between the width's factor 2 and the height's factor 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::Awake() {
    RectOf(gameObject());
    UiRaycaster::Install(Engine::Current().Events());
}

void Canvas::SetSortingOrder(int order) {
    SetHierarchySetting(sortingOrder_, order);
    // A root leaves the flag as it is: it already draws separately, and if it is later put under
    // another canvas it should not override that one merely because it once had an order.
    if (!IsRootCanvas()) SetHierarchySetting(overrideSorting_, true);
}

Canvas* Canvas::ParentCanvas() const {
    for (const GameObject* at = gameObject().Parent(); at != nullptr; at = at->Parent()) {
        Canvas* canvas = at->GetComponent<Canvas>();
        // Disabled canvases are passed over, so a canvas whose ancestors are all disabled counts
        // as a root.
        if (canvas != nullptr && canvas->Enabled()) return canvas;
    }
    return nullptr;
}

int Canvas::EffectiveSortingOrder() const {
    // The recursion climbs until a canvas draws separately, which a root does by definition. A
    // nested canvas of order 7 without override, under a root of order 3, answers 3.
    if (DrawsSeparately()) return sortingOrder_;
    const Canvas* parent = ParentCanvas();
    return parent != nullptr ? parent->EffectiveSortingOrder() : sortingOrder_;
}

const Camera* Canvas::WorldCamera() const {
    const Canvas* root = this;
    while (const Canvas* up = root->ParentCanvas()) root = up;
    if (root->renderMode_ != RenderMode::WorldSpace) return nullptr;
    // Either search can come back empty, so nullptr may also mean a world canvas that no camera
    // currently sees.
    return root->target_ ? Camera::Targeting(root->target_->id) : Camera::Main();
}

const std::optional<RenderTexture>& Canvas::TargetTexture() const {
    const Canvas* root = this;
    while (const Canvas* up = root->ParentCanvas()) root = up;
    return root->target_;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    while (const Canvas* up = root->ParentCanvas()) root = up;
    if (const Camera* camera = root->WorldCamera()) {
        // Camera pixels per world unit times world units per canvas unit: 192 pixels and a root
        // scale of 0.01 give 1.92 pixels per canvas unit. The sign is dropped so that a flipped
        // canvas still has a positive factor.
        return camera->PixelsPerUnit() * std::abs(root->transform().LossyScale().y);
    }
    return std::abs(root->transform().LossyScale().y);
}

void Canvas::Refresh(bool force) {
    const std::uint64_t frame = Time::FrameCount();
    // Frame 0 is exempt because refreshedFrame_ also starts at 0, and a new canvas would otherwise
    // look already refreshed.
    if (!force && refreshedFrame_ == frame && frame != 0) return;
    refreshedFrame_ = frame;
    if (IsRootCanvas() && renderMode_ == RenderMode::ScreenSpaceOverlay) {
        const Vector2 screen = target_ && target_->Valid()
                                   ? Vector2{static_cast<float>(target_->width), static_cast<float>(target_->height)}
                                   : Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        const CanvasScaler* scaler = GetComponent<CanvasScaler>();
        const float scale = scaler != nullptr ? scaler->ScaleFactorFor(screen) : 1.0f;
        // Fitted to this screen at this scale with nothing changed since: the rectangle is
        // as it was left, so the frame costs no setter calls.
        const bool fitted = !force && fittedTo_ == screen && scale == scaleFactor_ &&
                            laidOutAt_ == Engine::Current().LayoutVersion();
        // The layout version was compared as well, so returning here also rightly skips the
        // rebuild below.
        if (fitted) return;
        scaleFactor_ = scale;
        fittedTo_ = screen;
        RectTransform& rect = RectOf(gameObject());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        // Size times local scale gives the screen back: 540 x 960 with the default reference has a
        // scale of 0.5 and a size of 1080 x 1920 units.
        rect.SetSizeDelta(screen / scaleFactor_);
        transform().SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
        transform().SetLocalEulerAngles({});
        // With the pivot in the middle, this puts the rectangle's lower left corner at (0, 0), so
        // positions in the tree come out in screen pixels.
        transform().SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    }
    // Nested canvases stop here, as their root's rebuild covers the subtree they are in. World
    // roots skip the fitting above but are still laid out.
    if (!IsRootCanvas()) return;
    // Read after the fitting and before the rebuild: changes made by the fitting belong to this
    // pass, while any made by the rebuild leave the version ahead of laidOutAt_ and so bring
    // another pass.
    const std::uint64_t version = Engine::Current().LayoutVersion();
    if (!force && laidOutAt_ == version) return;
    LayoutRebuilder::RebuildSubtree(gameObject());
    laidOutAt_ = version;
}

namespace {

// The last answer of Layers and the hierarchy it was found in.
struct LayerLookup {
    std::uint64_t at = 0;
    std::vector<Canvas*> layers;
};
EngineStatic<LayerLookup> lastLayers;
// Bare pointers in the order of enabling, which says nothing about drawing order; Layers sorts
// them.
EngineStatic<std::vector<Canvas*>> enabledCanvases;

// Where an object comes in the walk of all objects (the active scene's, then the kept ones,
// each root before its children): compared as texts of indices, earlier is smaller.
std::vector<std::size_t> HierarchyPlace(const GameObject& object) {
    std::vector<std::size_t> place;
    const GameObject* at = &object;
    for (; at->Parent() != nullptr; at = at->Parent()) place.push_back(at->SiblingIndex());
    place.push_back(at->SiblingIndex());
    place.push_back(at->GetScene() == &Engine::Current().ActiveScene() ? 0 : 1);
    // The indices were gathered from the object upwards but must compare from the scene down.
    // Child 2 of child 0 of root 1 in the active scene becomes 0, 1, 0, 2, and a parent, being a
    // prefix of its child's place, sorts before it.
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

void Canvas::OnEnable() { enabledCanvases.Get().push_back(this); }

void Canvas::OnDisable() { std::erase(enabledCanvases.Get(), this); }

std::vector<Canvas*> Canvas::Layers() {
    LayerLookup& last = lastLayers.Get();
    const std::uint64_t now = Engine::Current().HierarchyVersion();
    if (last.at == now) return last.layers;
    struct Layer {
        int order;
        std::vector<std::size_t> place;
        Canvas* canvas;
    };
    std::vector<Layer> found;
    for (Canvas* canvas : enabledCanvases.Get()) {
        // Canvases that draw with their parent are left out here, since their widgets belong to
        // the parent's layer.
        if (!canvas->IsActiveAndEnabled() || !canvas->DrawsSeparately()) continue;
        found.push_back({canvas->EffectiveSortingOrder(), HierarchyPlace(canvas->gameObject()), canvas});
    }
    // By order, and at equal order later in the hierarchy on top.
    std::sort(found.begin(), found.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.place < b.place;
    });
    std::vector<Canvas*> layers;
    layers.reserve(found.size());
    for (const Layer& layer : found) layers.push_back(layer.canvas);
    last = {now, layers};
    return layers;
}

Canvas* Canvas::Of(const GameObject& object) {
    // Starts at the object itself, unlike ParentCanvas, which starts one level higher.
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->Enabled()) return canvas;
    }
    return nullptr;
}

}  // namespace engine::ui
