#pragma once

#include "engine/Component.h"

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

    engine::GameObject* fader = nullptr;
    engine::GameObject* holder = nullptr;
    engine::ui::Text* coinNameText = nullptr;
    engine::ui::Text* coinValueText = nullptr;
    engine::ui::Image* coinImage = nullptr;
    // The Crypto tab, shown again with the new level when the overlay closes.
    TapUpgradeUIManager* tapUI = nullptr;
    double currentCoinValue = 0;
    double targetCoinValue = 0;

protected:
    void Update() override;
};
