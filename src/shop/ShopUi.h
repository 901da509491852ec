#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

// The shop screen. Still to be completed: the catalogue rows, scrolling to a section, the
// gem counter and the daily-deal rows; for now it remembers which deal it was told to show.
class ShopUi : public engine::ComponentOf<ShopUi> {
public:
    static engine::Ref<ShopUi> instance;

    ShopUi() = default;
    ShopUi(const ShopUi& other) : ComponentOf(other) {}
    ~ShopUi() override;

    // 1 to 4 replaces that boost row by its daily-deal row; 0 shows no deal.
    void ShowDailyBoosterDeal(int deal) { shownDailyDeal = deal; }
    void RefreshGemAmount() {}

    int shownDailyDeal = 0;

protected:
    void Awake() override { instance = this; }
};
