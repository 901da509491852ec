#pragma once

#include <string>

#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Text;
}

// The information before a reset: the bonus the next reset brings and two notes about offline
// levels. From the reset button of a first reset it continues to a confirmation; from the hype
// screen's info button it only closes.
class ResetInfoPopup : public engine::ComponentOf<ResetInfoPopup, StandardPopup> {
public:
    // "With your next reset you will start over with <color=yellow>" + N0 + "%</color> increased income!"
    static std::string BonusLine(double value);

    using StandardPopup::Show;
    void Show(bool firstReset);
    void UpdateHypeBonus(double value);
    void OnContinuePressed();

    engine::Ref<engine::ui::Text> bonusText;
    engine::Ref<engine::GameObject> closeButton1;
    engine::Ref<engine::GameObject> closeButton2;
    engine::Ref<engine::GameObject> continueButton;
    engine::Ref<engine::GameObject> icon_offlinelevel_1;
    engine::Ref<engine::GameObject> icon_offlinelevel_2;
};

// What both confirmations do: the reset itself, the hype screen closed (which saves), the
// add-ons taken off their miners and the result saved again, so that a quit right after the
// reset cannot bring the add-ons back on their miners.
class ResetConfirmation {
public:
    static void PerformReset();

    ResetConfirmation() = delete;
};

// The plain confirmation.
class ResetProgress2Popup : public engine::ComponentOf<ResetProgress2Popup, StandardPopup> {
public:
    void OnReset();
};

// The first confirmation, for a player who would lose supercharged offline levels: it also
// offers the permanent offline levels.
class ResetProgress1Popup : public engine::ComponentOf<ResetProgress1Popup, StandardPopup> {
public:
    void Show() override;
    void OnReset();
    void OnMakePurchase();
    // The store granted the permanent offline levels: the plain confirmation takes over.
    void ProductPurchased();

    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> permaOfflineShopItem;
    engine::Ref<ResetProgress2Popup> resetProgress2Popup;

private:
    engine::Coroutine PurchaseConfirmationStep();
};

