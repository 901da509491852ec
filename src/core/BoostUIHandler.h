#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class AddCashOverlay;
class AddGemsOverlay;
class GiftFiestaOverlay;
class ProductionBoostOverlay;
class TapSpeedOverlay;
class TapSpeedPopup;
class TapValueOverlay;
class TapValuePopup;

namespace engine {
class GameObject;
}

// Holds the boost popups, banners and gain displays so the boost kinds can reach them through
// BoostManager::uiHandler. At creation it closes and hides all of them but the cash display,
// whose lines come and go on their own.
class BoostUIHandler : public engine::ComponentOf<BoostUIHandler> {
public:
    void ShowGiftFiestaOverlay(int carCount, int level);
    void ShowInstantCash(double cash, int level);
    void ShowAddGems(int gems, int level);
    void ShowProductionBoostOverlay(int value, float timeInSeconds, int level);
    void ShowTapSpeedPopup(int value, float timeInSeconds);
    void ShowTapValuePopup(int value, float timeInSeconds, int level, bool diableDecline);
    bool IsTapValuePopupShown() const;

    engine::Ref<TapValuePopup> tapValuePopup;
    engine::Ref<TapValueOverlay> tapValueOverlay;
    engine::Ref<GiftFiestaOverlay> giftFiestaOverlay;
    engine::Ref<AddCashOverlay> addCashOverlay;
    engine::Ref<AddGemsOverlay> addGemsOverlay;
    engine::Ref<TapSpeedPopup> tapSpeedPopup;
    engine::Ref<TapSpeedOverlay> tapSpeedOverlay;
    engine::Ref<ProductionBoostOverlay> productionBoostOverlay;

protected:
    void Awake() override;
};
