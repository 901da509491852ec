/*
 * Moves the shop list to a section and shows the matching navigation buttons. A button press goes
 * through ShopNavigationButtonUI::ScrollTo to ShopScroller, which scrolls at once and then again
 * at the end of the frame, when the section's position may have changed with the layout.
 */
#include "shop/ShopScroller.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shop/ShopUi.h"
#include "util/ScrollRectExtension.h"
#include "util/UiRefs.h"

// Null stands for a position out of range as well as for an unset section, so callers need a
// single check.
engine::GameObject* ShopScroller::Section(ShopScrollPosition position) const {
    const int index = static_cast<int>(position);
    if (index < 0 || index >= ShopSectionCount) return nullptr;
    return sections[index].Get();
}

void ShopScroller::ScrollTo(ShopScrollPosition position) {
    ScrollNow(position);
    // The second pass is started just for an attached component on an active object; otherwise the
    // immediate scroll is the whole effect.
    if (ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy()) StartCoroutine(ScrollAfterLayout(position));
}

void ShopScroller::ScrollNow(ShopScrollPosition position) {
    engine::GameObject* section = Section(position);
    if (ScrollRect == nullptr || section == nullptr) return;
    if (const auto* rect = section->GetComponent<engine::RectTransform>()) {
        ScrollRectExtension::ScrollElementToTopOfView(*ScrollRect, *rect);
    }
}

// The position is taken by value, so the coroutine keeps its own copy across the wait. The section
// is looked up again afterwards.
engine::Coroutine ShopScroller::ScrollAfterLayout(ShopScrollPosition position) {
    co_await engine::WaitForEndOfFrame();
    ScrollNow(position);
}

void ShopNavigationButtonUI::RefreshButtons() {
    // Without a ShopUi the casino button is shown. The state is read at the time of the call, so a
    // later change of bundles needs another call.
    const bool bundles = ShopUi::instance != nullptr && ShopUi::instance->IsBundleActive();
    ui_refs::SetActive(SwitchToBundlesButton, bundles);
    ui_refs::SetActive(SwitchToCasinoButton, !bundles);
}

void ShopNavigationButtonUI::ScrollTo(ShopScrollPosition position) {
    if (shopScroller != nullptr) shopScroller->ScrollTo(position);
}

void ShopNavigationButtonUI::SwitchToGemsPressed() { ScrollTo(ShopScrollPosition::Gems); }
void ShopNavigationButtonUI::SwitchToPermaBoostsPressed() { ScrollTo(ShopScrollPosition::Permanents); }
void ShopNavigationButtonUI::SwitchToBoostsPressed() { ScrollTo(ShopScrollPosition::Boosts); }
void ShopNavigationButtonUI::SwitchedToAddOnsPressed() { ScrollTo(ShopScrollPosition::Addons); }
void ShopNavigationButtonUI::SwitchToCasinoPressed() { ScrollTo(ShopScrollPosition::Casino); }
void ShopNavigationButtonUI::SwitchToBundlesPressed() { ScrollTo(ShopScrollPosition::Bundle); }
