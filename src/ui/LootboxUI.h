#pragma once

#include "addons/LootboxesDataAccessor.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Text;
}

namespace Lootboxes {

// A counter button of one box kind: shows how many are waiting and opens the overlay on them;
// hidden while none are.
class LootboxUI : public engine::ComponentOf<LootboxUI> {
public:
    void Refresh();
    void OpenBoxButtonPressed();

    LootboxType Type = LootboxType::Normal;
    engine::Ref<engine::ui::Text> NumText;

protected:
    void Start() override;

private:
    engine::Subscription amountChanged_;
    engine::Subscription dataLoaded_;
};

// A box row of the shop: buys one box with gems and shows it closed on the overlay.
class LootboxShopUI : public engine::ComponentOf<LootboxShopUI> {
public:
    void BuyWithGems();
    void OnInfoButtonPressed(int boxId);

    LootboxType Type = LootboxType::Normal;
    // Scene data; a row without a price sells nothing.
    int GemCost = 0;
};

}  // namespace Lootboxes

// The drop chances of a box kind: the first pair of texts for Normal boxes, the second for Epic.
class AddonDropChancePopup : public engine::ComponentOf<AddonDropChancePopup, StandardPopup> {
public:
    AddonDropChancePopup() = default;
    AddonDropChancePopup(const AddonDropChancePopup&) = default;

    using StandardPopup::Show;
    void Show(int boxID);

    engine::Ref<engine::GameObject> text1_1;
    engine::Ref<engine::GameObject> text1_2;
    engine::Ref<engine::GameObject> text2_1;
    engine::Ref<engine::GameObject> text2_2;
};
