/*
 * Polls the local ad service each frame and shows or hides the cover, countdown and close button
 * to match; the button only tells the service to close, and the next Update hides the cover.
 */
#include "norvane/AdVideoOverlay.h"

#include <cmath>
#include <string>

#include "norvane/AdManager.h"
#include "norvane/LocalAdService.h"

namespace {

Norvane::Ads::LocalAdService* LocalService() {
    // Null for any other service, which Update treats as not showing.
    return dynamic_cast<Norvane::Ads::LocalAdService*>(Norvane::Ads::AdManager::instance->Service());
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    engine::GameObject* target = object.Get();
    if (target != nullptr && target->ActiveSelf() != active) target->SetActive(active);
}

}  // namespace

void AdVideoOverlay::Update() {
    const Norvane::Ads::LocalAdService* service = LocalService();
    const bool showing = service != nullptr && service->IsShowing();
    SetActive(content, showing);
    if (!showing) return;
    SetActive(closeButton, service->CanClose());
    if (engine::ui::Text* text = countdownText.Get()) {
        // Rounded up, so 4.2 shows 5 and the thanks appear only at zero.
        const int seconds = static_cast<int>(std::ceil(service->SecondsLeft()));
        text->SetText(seconds > 0 ? "Reward in " + std::to_string(seconds) : "Thanks for watching!");
    }
}

void AdVideoOverlay::CloseButtonPressed() {
    if (Norvane::Ads::LocalAdService* service = LocalService()) service->Close();
}
