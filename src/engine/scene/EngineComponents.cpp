// The engine's components as scene data names them, with the properties each reads.
#include "engine/scene/AnimatorData.h"
#include "engine/scene/SceneData.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::scene {
namespace {

using namespace engine::ui;

// The position in this list is cast to TextAnchor, so the order must match the enum: UpperLeft is
// 0, MiddleCenter 4, LowerRight 8. Reordering the names would change alignments without any error.
// Text alignment and the layout groups' child alignment both use it.
const std::vector<std::string_view> kAnchorNames{"UpperLeft",  "UpperCenter", "UpperRight",
                                                 "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                 "LowerLeft",  "LowerCenter", "LowerRight"};

// The part Image and Text have in common. As in the other readers here, a property that yields no
// value causes no setter call, so the component keeps its own default and the defaults are not
// repeated in this code.
void ReadGraphic(Graphic& graphic, const Properties& p) {
    if (const auto color = p.ColorOf("color")) graphic.SetColor(*color);
    // Comes after the color, so a separate "alpha" has the last word when both are given.
    if (const auto alpha = p.Float("alpha")) graphic.SetAlpha(*alpha);
    if (const auto target = p.Bool("raycastTarget")) graphic.SetRaycastTarget(*target);
}

void ReadImage(Image& image, const Properties& p) {
    ReadGraphic(image, p);
    if (const auto sprite = p.String("sprite")) image.SetSprite(*sprite);
    // The index of the matching name becomes the enum value, so the names must stay in the order
    // of Image::Type. The same holds for the other inline name lists in these readers.
    if (const auto type = p.Enum("imageType", {"Simple", "Filled", "Sliced"})) image.SetType(static_cast<Image::Type>(*type));
    if (const auto method = p.Enum("fillMethod", {"Horizontal", "Vertical", "Radial360"})) {
        image.SetFillMethod(static_cast<Image::FillMethod>(*method));
    }
    if (const auto origin = p.Int("fillOrigin")) image.SetFillOrigin(*origin);
    if (const auto clockwise = p.Bool("fillClockwise")) image.SetFillClockwise(*clockwise);
    if (const auto amount = p.Float("fillAmount")) image.SetFillAmount(*amount);
    // An action and not a stored setting: false does the same as leaving it out. It comes after
    // the sprite is set, since the native size is that of the sprite.
    if (p.Bool("nativeSize").value_or(false)) image.SetNativeSize();
}

void ReadText(Text& text, const Properties& p) {
    ReadGraphic(text, p);
    if (const auto value = p.String("text")) text.SetText(*value);
    if (const auto size = p.Float("fontSize")) text.SetFontSize(*size);
    if (const auto bold = p.Bool("bold")) text.SetBold(*bold);
    if (const auto alignment = p.Enum("alignment", kAnchorNames)) text.SetAlignment(static_cast<TextAnchor>(*alignment));
    if (const auto rich = p.Bool("richText")) text.SetRichText(*rich);
    if (const auto wrap = p.Bool("wrap")) text.SetWrap(*wrap);
    if (const auto spacing = p.Float("lineSpacing")) text.SetLineSpacing(*spacing);
    if (const auto bestFit = p.Bool("bestFit")) text.SetBestFit(*bestFit);
    if (const auto minSize = p.Float("minFontSize")) text.SetMinFontSize(*minSize);
    // Has tells a missing list from an empty one: without "sprites" the text keeps what it has,
    // while an empty list replaces it with none.
    if (p.Has("sprites")) {
        std::vector<Sprite> sprites;
        // The order of the ids is kept in the list handed to the text.
        for (const std::string& id : p.Strings("sprites")) sprites.push_back(Sprite{id});
        text.SetSprites(std::move(sprites));
    }
}

void ReadButton(Button& button, const Properties& p) {
    if (const auto interactable = p.Bool("interactable")) button.SetInteractable(*interactable);
    // The handlers are a temporary that lives until the loop ends, so each can be moved out and
    // not copied. They are added to the listeners, not put in their place, so reading the same
    // data twice onto one button would add them twice.
    for (BoundHandler& handler : p.Handlers("onClick")) {
        button.OnClick().AddListener(button, std::move(handler));
    }
}

void ReadCanvas(Canvas& canvas, const Properties& p) {
    if (const auto mode = p.Enum("renderMode", {"ScreenSpaceOverlay", "WorldSpace"})) {
        canvas.SetRenderMode(static_cast<Canvas::RenderMode>(*mode));
    }
    if (const auto order = p.Int("sortingOrder")) canvas.SetSortingOrder(*order);
    if (const auto overrideSorting = p.Bool("overrideSorting")) canvas.SetOverrideSorting(*overrideSorting);
}

// Settings are passed on whatever the scale mode is, so data may give a "referenceResolution" and
// a "scaleFactor" together; this reader does not check that they suit the mode.
void ReadScaler(CanvasScaler& scaler, const Properties& p) {
    if (const auto mode = p.Enum("scaleMode", {"ConstantPixelSize", "ScaleWithScreenSize"})) {
        scaler.SetScaleMode(static_cast<CanvasScaler::ScaleMode>(*mode));
    }
    if (const auto reference = p.Vec2("referenceResolution")) scaler.SetReferenceResolution(*reference);
    if (const auto match = p.Float("matchWidthOrHeight")) scaler.SetMatchWidthOrHeight(*match);
    if (const auto mode = p.Enum("screenMatchMode", {"MatchWidthOrHeight", "Expand"})) {
        scaler.SetScreenMatchMode(static_cast<CanvasScaler::ScreenMatchMode>(*mode));
    }
    if (const auto factor = p.Float("scaleFactor")) scaler.SetConstantScaleFactor(*factor);
}

void ReadGroup(CanvasGroup& group, const Properties& p) {
    if (const auto alpha = p.Float("alpha")) group.SetAlpha(*alpha);
    if (const auto interactable = p.Bool("interactable")) group.SetInteractable(*interactable);
    if (const auto blocks = p.Bool("blocksRaycasts")) group.SetBlocksRaycasts(*blocks);
    if (const auto ignore = p.Bool("ignoreParentGroups")) group.SetIgnoreParentGroups(*ignore);
}

void ReadScroll(ScrollRect& scroll, const Properties& p) {
    // The reference is only looked up when the property is there. A lookup that gives null leaves
    // the content unset here, and the rest of the properties are still read.
    if (p.Has("content")) {
        if (auto* content = p.ComponentRef<RectTransform>("content")) scroll.SetContent(*content);
    }
    if (p.Has("viewport")) {
        if (auto* viewport = p.ComponentRef<RectTransform>("viewport")) scroll.SetViewport(*viewport);
    }
    // SetAxes takes both axes at once, so an axis that is not given is filled in with its present
    // value. With only "horizontal": false, vertical scrolling stays as it was.
    const bool horizontal = p.Bool("horizontal").value_or(scroll.Horizontal());
    const bool vertical = p.Bool("vertical").value_or(scroll.Vertical());
    scroll.SetAxes(horizontal, vertical);
    if (const auto type = p.Enum("movementType", {"Unrestricted", "Elastic", "Clamped"})) {
        scroll.SetMovementType(static_cast<ScrollRect::MovementType>(*type));
    }
    if (const auto elasticity = p.Float("elasticity")) scroll.SetElasticity(*elasticity);
    if (const auto inertia = p.Bool("inertia")) scroll.SetInertia(*inertia);
    if (const auto rate = p.Float("decelerationRate")) scroll.SetDecelerationRate(*rate);
    if (const auto sensitivity = p.Float("scrollSensitivity")) scroll.SetScrollSensitivity(*sensitivity);
}

// Gives nothing both for missing padding and for a list of the wrong length, but only the latter
// is reported. There is no shorthand: a single number for all sides is rejected too.
std::optional<Padding> ReadPadding(const Properties& p) {
    if (!p.Has("padding")) return std::nullopt;
    const std::vector<float> values = p.Floats("padding");
    if (values.size() != 4) {
        p.Error("\"padding\" should be [left, right, top, bottom]");
        return std::nullopt;
    }
    // Left and right come first: [8, 8, 4, 0] means 8 at both sides, 4 on top and 0 at the bottom.
    return Padding{values[0], values[1], values[2], values[3]};
}

// Shared by the linear layouts and the grid. Spacing is left to them, because it is one number for
// a row or column but a pair for a grid.
void ReadLayoutBase(LayoutGroup& group, const Properties& p) {
    if (const auto padding = ReadPadding(p)) group.SetPadding(*padding);
    if (const auto alignment = p.Enum("childAlignment", kAnchorNames)) {
        group.SetChildAlignment(static_cast<TextAnchor>(*alignment));
    }
}

void ReadLinearLayout(HorizontalOrVerticalLayoutGroup& group, const Properties& p) {
    ReadLayoutBase(group, p);
    if (const auto spacing = p.Float("spacing")) group.SetSpacing(*spacing);
    // Width and height go through one setter, so the one not given keeps its present value. The
    // force-expand pair below works the same way.
    const bool controlWidth = p.Bool("childControlWidth").value_or(group.ChildControlWidth());
    const bool controlHeight = p.Bool("childControlHeight").value_or(group.ChildControlHeight());
    group.SetChildControl(controlWidth, controlHeight);
    const bool expandWidth = p.Bool("childForceExpandWidth").value_or(group.ChildForceExpandWidth());
    const bool expandHeight = p.Bool("childForceExpandHeight").value_or(group.ChildForceExpandHeight());
    group.SetChildForceExpand(expandWidth, expandHeight);
}

void ReadGrid(GridLayoutGroup& grid, const Properties& p) {
    ReadLayoutBase(grid, p);
    if (const auto cell = p.Vec2("cellSize")) grid.SetCellSize(*cell);
    if (const auto spacing = p.Vec2("spacing")) grid.SetSpacing(*spacing);
    const auto constraint = p.Enum("constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"});
    // Read before the constraint is applied because the setter takes both. "FixedColumnCount" with
    // a count of 3 gives three columns; without a count it gives one.
    const auto count = p.Int("constraintCount");
    if (constraint) {
        grid.SetConstraint(static_cast<GridLayoutGroup::Constraint>(*constraint), count.value_or(1));
    } else if (count) {
        // A count alone has no effect on the grid, so it is reported instead of being silently
        // dropped.
        p.Error("constraintCount", "\"constraintCount\" needs a \"constraint\"");
    }
}

void ReadElement(LayoutElement& element, const Properties& p) {
    if (const auto ignore = p.Bool("ignoreLayout")) element.SetIgnoreLayout(*ignore);
    if (const auto width = p.Float("preferredWidth")) element.SetPreferredWidth(*width);
    if (const auto height = p.Float("preferredHeight")) element.SetPreferredHeight(*height);
}

void ReadFitter(ContentSizeFitter& fitter, const Properties& p) {
    // One list serves both axes, and its order must match FitMode.
    const std::vector<std::string_view> modes{"Unconstrained", "PreferredSize"};
    const auto horizontal = p.Enum("horizontalFit", modes);
    const auto vertical = p.Enum("verticalFit", modes);
    // Both axes are set in one call, so the present mode stands in for one that is not given. With
    // only "verticalFit" in the data, the horizontal mode does not change.
    fitter.SetFit(horizontal ? static_cast<ContentSizeFitter::FitMode>(*horizontal) : fitter.HorizontalFit(),
                  vertical ? static_cast<ContentSizeFitter::FitMode>(*vertical) : fitter.VerticalFit());
}

void ReadCamera(Camera& camera, const Properties& p) {
    if (const auto size = p.Float("orthographicSize")) camera.SetOrthographicSize(*size);
    if (const auto color = p.ColorOf("backgroundColor")) camera.SetBackgroundColor(*color);
    if (const auto main = p.Bool("main")) camera.SetMain(*main);
}

// The part the box and the circle share; each adds its own measure after it.
void ReadCollider(Collider2D& collider, const Properties& p) {
    if (const auto trigger = p.Bool("isTrigger")) collider.SetTrigger(*trigger);
    if (const auto offset = p.Vec2("offset")) collider.SetOffset(*offset);
}

void ReadBox(BoxCollider2D& box, const Properties& p) {
    ReadCollider(box, p);
    if (const auto size = p.Vec2("size")) box.SetSize(*size);
}

void ReadCircle(CircleCollider2D& circle, const Properties& p) {
    ReadCollider(circle, p);
    if (const auto radius = p.Float("radius")) circle.SetRadius(*radius);
}

}  // namespace

// Ties each component type to its name in scene data and to the function that reads its
// properties. The names are part of the scene format: renaming one here means changing the scenes
// that use it. A new component needs an entry here before data can name it through this registry.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Image>("Image", ReadImage);
    registry.Register<Text>("Text", ReadText);
    registry.Register<Button>("Button", ReadButton);
    registry.Register<Canvas>("Canvas", ReadCanvas);
    registry.Register<CanvasScaler>("CanvasScaler", ReadScaler);
    registry.Register<CanvasGroup>("CanvasGroup", ReadGroup);
    // Registered without a reader, as no properties are read for it.
    registry.Register<Mask>("Mask");
    registry.Register<ScrollRect>("ScrollRect", ReadScroll);
    // The lambda takes the concrete type and passes it on to the reader written for the common
    // base, so vertical and horizontal groups accept the same properties.
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", [](VerticalLayoutGroup& g, const Properties& p) {
        ReadLinearLayout(g, p);
    });
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                             [](HorizontalLayoutGroup& g, const Properties& p) { ReadLinearLayout(g, p); });
    registry.Register<GridLayoutGroup>("GridLayoutGroup", ReadGrid);
    registry.Register<LayoutElement>("LayoutElement", ReadElement);
    registry.Register<ContentSizeFitter>("ContentSizeFitter", ReadFitter);
    registry.Register<Camera>("Camera", ReadCamera);
    // This reader lives in AnimatorData, as a controller needs far more checking than the flat
    // properties read here.
    registry.Register<Animator>("Animator", ReadAnimator);
    // Only the concrete shapes are registered; Collider2D itself has no entry, though its
    // properties are read for both.
    registry.Register<BoxCollider2D>("BoxCollider2D", ReadBox);
    registry.Register<CircleCollider2D>("CircleCollider2D", ReadCircle);
    // Tween::Start adds one where it is needed; placing one ahead changes nothing.
    registry.Register<TweenRunner>("TweenRunner");
}

}  // namespace engine::scene
