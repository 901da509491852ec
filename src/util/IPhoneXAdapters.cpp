/*
 * Adjusts single UI elements for tall screens, each through its own ApplyRescaling. Awake first
 * records the designed value where the adapter has one, then applies the change and registers it
 * to run again when the intro logos hide. Later runs compute from that recorded value, not from
 * the element's current one, so offsets do not pile up.
 */
#include "util/IPhoneXAdapters.h"

#include "core/IntroLogos.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "util/IPhoneXResize.h"

namespace {

// Call this last in Awake: it applies at once, so a base value must already be recorded. The
// listener holds the adapter by reference, so it must not run after the adapter is gone.
template <typename Adapter>
void ApplyNowAndWhenTheLogosHide(Adapter& adapter) {
    adapter.ApplyRescaling();
    IntroLogos::OnHideLogos.AddListener(adapter, [&adapter] { adapter.ApplyRescaling(); });
}

// With translate, a base left of 10 and an offset of 20 give 30; without it the result is 20 and
// the base is ignored.
engine::ui::Padding Offset(engine::ui::Padding base, bool translate, int left, int right, int top, int bottom) {
    const auto f = [](int v) { return static_cast<float>(v); };
    if (!translate) return {f(left), f(right), f(top), f(bottom)};
    return {base.left + f(left), base.right + f(right), base.top + f(top), base.bottom + f(bottom)};
}

}  // namespace

void IPhoneXCanvas::Awake() { ApplyNowAndWhenTheLogosHide(*this); }

void IPhoneXCanvas::ApplyRescaling() {
    if (overwriteForAndroid) matchWidthOrHeight = androidOverwrite;
    if (!IPhoneXResize::IsLargeScreen()) return;
    if (auto* scaler = GetComponentInParent<engine::ui::CanvasScaler>()) scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
}

// The base is read before the first apply overwrites the same padding. Without a group it keeps
// its default, and ApplyRescaling then returns early.
void IPhoneXLayoutGroup::Awake() {
    if (const auto* group = GetComponent<engine::ui::HorizontalLayoutGroup>()) baseOffset = group->GetPadding();
    ApplyNowAndWhenTheLogosHide(*this);
}

void IPhoneXLayoutGroup::ApplyRescaling() {
    if (!IPhoneXResize::IsLargeScreen()) return;
    auto* group = GetComponent<engine::ui::HorizontalLayoutGroup>();
    if (group == nullptr) return;
    group->SetPadding(Offset(baseOffset, translate, offsetLeft, offsetRight, offsetTop, offsetBottom));
}

// The order decides which group is used when several are present: vertical, then horizontal, then
// grid. The result is null when there is none, which both callers check.
engine::ui::LayoutGroup* iPhoneXLayoutGroupPadding::Group() const {
    if (auto* vertical = GetComponent<engine::ui::VerticalLayoutGroup>()) return vertical;
    if (auto* horizontal = GetComponent<engine::ui::HorizontalLayoutGroup>()) return horizontal;
    return GetComponent<engine::ui::GridLayoutGroup>();
}

void iPhoneXLayoutGroupPadding::Awake() {
    if (const auto* group = Group()) baseOffset = group->GetPadding();
    ApplyNowAndWhenTheLogosHide(*this);
}

void iPhoneXLayoutGroupPadding::ApplyRescaling() {
    if (!IPhoneXResize::IsLargeScreen()) return;
    engine::ui::LayoutGroup* group = Group();
    if (group == nullptr) return;
    group->SetPadding(Offset(baseOffset, translate, left, right, top, bottom));
}

void IPhoneXPosition::Awake() {
    if (const auto* rect = GetComponent<engine::RectTransform>()) basePosition = rect->AnchoredPosition();
    ApplyNowAndWhenTheLogosHide(*this);
}

// With translate, a base of (10, 0) and a value of (0, -40) give (10, -40) on each run.
void IPhoneXPosition::ApplyRescaling() {
    if (!IPhoneXResize::IsLargeScreen()) return;
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const engine::Vector2 value{posX, posY};
    rect->SetAnchoredPosition(translate ? basePosition + value : value);
}

// Records the rectangle's actual size, which ApplyRescaling later uses as the base for a size
// delta.
void IPhoneXRectSize::Awake() {
    if (const auto* rect = GetComponent<engine::RectTransform>()) baseSize = rect->GetRect().Size();
    ApplyNowAndWhenTheLogosHide(*this);
}

void IPhoneXRectSize::ApplyRescaling() {
    if (!IPhoneXResize::IsLargeScreen() || stretched) return;
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const engine::Vector2 value{sizeX, sizeY};
    rect->SetSizeDelta(translate ? baseSize + value : value);
}

void iPhoneXSetActive::Awake() { ApplyNowAndWhenTheLogosHide(*this); }

// The equality covers both modes: on a tall screen the object is shown if WillSetActive is true,
// on other screens if it is false. Unlike the other adapters it acts on every screen.
void iPhoneXSetActive::ApplyRescaling() { gameObject().SetActive(IPhoneXResize::IsLargeScreen() == WillSetActive); }
