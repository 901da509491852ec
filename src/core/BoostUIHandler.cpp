/*
 * Passes display requests from the boost code on to popups and overlays that a scene may or may
 * not have. Each call does nothing when its target is null, so boosts also work in a scene that
 * lacks some displays. Awake first hides what should not be visible at startup. Some boosts use
 * these methods, while others reach the overlay fields directly.
 */
#include "core/BoostUIHandler.h"

#include "core/AddCashOverlay.h"
#include "core/AddGemsOverlay.h"
#include "core/GiftFiestaOverlay.h"
#include "core/ProductionBoostOverlay.h"
#include "core/TapSpeedOverlay.h"
#include "core/TapSpeedPopup.h"
#include "core/TapValueOverlay.h"
#include "ui/TapValuePopup.h"
#include "util/UiRefs.h"

void BoostUIHandler::Awake() {
    // The qualified name calls the base class version directly, so an override of Hide in the
    // popup itself would not run here.
    if (tapValuePopup != nullptr) tapValuePopup->StandardPopup::Hide();
    if (tapSpeedPopup != nullptr) tapSpeedPopup->StandardPopup::Hide();
    if (tapValueOverlay != nullptr) tapValueOverlay->Hide();
    if (giftFiestaOverlay != nullptr) giftFiestaOverlay->Hide();
    if (addGemsOverlay != nullptr) addGemsOverlay->Hide();
    if (tapSpeedOverlay != nullptr) tapSpeedOverlay->Hide();
    if (productionBoostOverlay != nullptr) productionBoostOverlay->Hide();
}

void BoostUIHandler::ShowGiftFiestaOverlay(int carCount, int level) {
    if (giftFiestaOverlay != nullptr) giftFiestaOverlay->Show(carCount, level);
}

// A missing popup counts as not shown.
bool BoostUIHandler::IsTapValuePopupShown() const { return tapValuePopup != nullptr && tapValuePopup->IsOpen(); }

void BoostUIHandler::ShowInstantCash(double cash, int level) {
    if (addCashOverlay != nullptr) addCashOverlay->Show(cash, level);
}

void BoostUIHandler::ShowAddGems(int gems, int level) {
    if (addGemsOverlay != nullptr) addGemsOverlay->Show(gems, level);
}

void BoostUIHandler::ShowProductionBoostOverlay(int value, float timeInSeconds, int level) {
    if (productionBoostOverlay != nullptr) productionBoostOverlay->Show(value, timeInSeconds, level);
}

void BoostUIHandler::ShowTapSpeedPopup(int value, float timeInSeconds) {
    if (tapSpeedPopup != nullptr) tapSpeedPopup->Show(value, timeInSeconds);
}

void BoostUIHandler::ShowTapValuePopup(int value, float timeInSeconds, int level, bool diableDecline) {
    if (tapValuePopup != nullptr) tapValuePopup->Show(value, timeInSeconds, level, diableDecline);
}
