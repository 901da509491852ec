/*
 * Shows how many cars a gift fiesta has left, polling the gift manager on each update and hiding
 * itself at zero. Show only supplies the first count and the colour.
 */
#include "core/GiftFiestaOverlay.h"

#include "core/GameCore.h"
#include "rewards/RandomGiftManager.h"
#include "util/ColorHelper.h"

// The colour must be set before SetText, because BodyText builds it into the markup.
void GiftFiestaOverlay::Show(int cars, int giftLevel) {
    gameObject().SetActive(true);
    carCount = cars;
    level = giftLevel;
    color = ColorHelper::GetHex(ColorHelper::GetColorForLevel(level, true));
    SetText();
    isRunning = true;
}

void GiftFiestaOverlay::Hide() { gameObject().SetActive(false); }

std::string GiftFiestaOverlay::BodyText() const {
    return "<color=" + color + ">" + std::to_string(carCount) + "</color> " + (carCount > 1 ? "cars" : "car") + " left";
}

void GiftFiestaOverlay::SetText() {
    if (body != nullptr) {
        body->SetRichText(true);
        body->SetText(BodyText());
    }
}

void GiftFiestaOverlay::Update() {
    GameCore* core = GameCore::instance;
    const RandomGiftManager* timers = core != nullptr ? core->GetRandomGiftManager() : nullptr;
    // Without a core or gift manager the count is 0, which hides the banner.
    carCount = timers != nullptr ? timers->remainingGiftsInFiesta : 0;
    if (carCount <= 0) {
        Hide();
        return;
    }
    SetText();
}
