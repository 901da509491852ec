#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
}
}  // namespace engine

// The shop's sections in list order.
enum class ShopScrollPosition { Bundle = 0, Gems = 1, Addons = 2, Permanents = 3, Characters = 4, Boosts = 5, Casino = 6 };
inline constexpr int ShopSectionCount = 7;

// Brings a section of the shop's list to the top of its view.
class ShopScroller : public engine::ComponentOf<ShopScroller> {
public:
    ShopScroller() = default;
    ShopScroller(const ShopScroller& other)
        : ComponentOf(other), ScrollRect(other.ScrollRect), sections(other.sections) {}

    void ScrollTo(ShopScrollPosition position);
    engine::GameObject* Section(ShopScrollPosition position) const;

    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    // By ShopScrollPosition: Bundle, Gems, Addons, Permanents, Characters, Boosts, Casino.
    std::array<engine::Ref<engine::GameObject>, ShopSectionCount> sections;

private:
    void ScrollNow(ShopScrollPosition position);
    // Once more at the end of the frame, after the list's layout has settled.
    engine::Coroutine ScrollAfterLayout(ShopScrollPosition position);
};

// The section buttons over the list. Bundles and casino share a place: the bundles button while
// any bundle row is on offer, the casino button otherwise.
class ShopNavigationButtonUI : public engine::ComponentOf<ShopNavigationButtonUI> {
public:
    ShopNavigationButtonUI() = default;
    ShopNavigationButtonUI(const ShopNavigationButtonUI&) = default;

    void RefreshButtons();
    void SwitchToGemsPressed();
    void SwitchToPermaBoostsPressed();
    void SwitchToBoostsPressed();
    void SwitchedToAddOnsPressed();
    void SwitchToCasinoPressed();
    void SwitchToBundlesPressed();

    engine::Ref<engine::GameObject> SwitchToGemsButton;
    engine::Ref<engine::GameObject> SwitchToPermaBoostsButton;
    engine::Ref<engine::GameObject> SwitchToBoostsButton;
    engine::Ref<engine::GameObject> SwitchToAddonsButton;
    engine::Ref<engine::GameObject> SwitchToCasinoButton;
    engine::Ref<engine::GameObject> SwitchToBundlesButton;
    engine::Ref<ShopScroller> shopScroller;

protected:
    void OnEnable() override { RefreshButtons(); }

private:
    void ScrollTo(ShopScrollPosition position);
};
