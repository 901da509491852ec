#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class TapUpgradeUIManager;

// Celebrates the coin a tap-level purchase unlocked, modal over the Crypto tab until closed.
class NewCoinUnlockOverlay : public engine::ComponentOf<NewCoinUnlockOverlay> {
public:
    void Show();
    void OnCloseButtonPressed();

    engine::Ref<engine::GameObject> fader;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::ui::Text> coinNameText;
    engine::Ref<engine::ui::Text> coinValueText;
    engine::Ref<engine::ui::Image> coinImage;
    // The Crypto tab, shown again with the new level when the overlay closes.
    engine::Ref<TapUpgradeUIManager> tapUI;
    double currentCoinValue = 0;
    double targetCoinValue = 0;

protected:
    void Update() override;
};
