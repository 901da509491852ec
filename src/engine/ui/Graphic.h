#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {

class Camera;

// What the drawing pass hands every visual: the alpha of the canvas groups above it, the clip
// box of the masks above it, how many screen pixels one local unit covers (for crisp text), and
// for a canvas in the world the camera that maps world points to the screen.
struct DrawContext {
    float alpha = 1.0f;
    std::optional<Rect> clip;
    float pixelsPerUnit = 1.0f;
    const Camera* camera = nullptr;

    Vector2 ToScreen(Vector3 point) const;
};

// The common base of everything that draws on a canvas (images, texts, particles): a colour
// with alpha and whether the visual catches pointer presses. Fades set the colour's alpha of
// every Graphic in a subtree, or the alpha of a CanvasGroup above them.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // A raycast target catches presses at its rectangle (and so hides what lies beneath).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The colour's alpha times the alpha of every enabled CanvasGroup above (up to one that
    // ignores its parents).
    float EffectiveAlpha() const;

    RectTransform& rectTransform() const;

    // Whether a point in the canvas's space (screen pixels on a screen canvas, world units on a
    // world canvas) lands on this visual. The base tests the rectangle.
    virtual bool HitTest(Vector2 canvasPoint) const;
    // Appends this visual's geometry; the base draws nothing.
    virtual void Populate(DrawList& out, const DrawContext& context) const;

protected:
    void Awake() override;

    // The four corners of the own rectangle on screen: bottom left, top left, top right, bottom right.
    void ScreenCorners(const DrawContext& context, Vector2 (&corners)[4]) const;
    // The colour to draw with: own colour, alpha times the context's.
    Color DrawColor(const DrawContext& context) const;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
