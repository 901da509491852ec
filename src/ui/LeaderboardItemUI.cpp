/*
 * Fills one reusable row from values the caller has already formatted, and switches it on or off;
 * unset widgets are skipped. SetAsPlayer has to follow Show, because Show repaints the background
 * by index.
 */
#include "ui/LeaderboardItemUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/LeaderboardRules.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void LeaderboardItemUI::Show(const engine::ui::Sprite& characterSprite, int placement, const std::string& name,
                             const std::string& cash, int index) {
    gameObject().SetActive(true);
    if (character != nullptr) character->SetSprite(characterSprite);
    // placement counts from 0: 0, 1 and 2 pick one medal, other values hide all three.
    SetShown(place1, placement == 0);
    SetShown(place2, placement == 1);
    SetShown(place3, placement == 2);
    if (placementText != nullptr) {
        // Cleared for a medal place, or a reused row would keep its old number.
        placementText->SetText(LeaderboardRules::HasMedal(placement) ? "" : LeaderboardRules::PlacementText(placement));
    }
    if (nameText != nullptr) nameText->SetText(name);
    if (cashText != nullptr) cashText->SetText(cash);
    if (backgroundImage != nullptr) backgroundImage->SetColor(RowColor(index));
}

void LeaderboardItemUI::SetAsPlayer() {
    if (backgroundImage != nullptr) backgroundImage->SetColor(playerColor);
}

void LeaderboardItemUI::Hide() { gameObject().SetActive(false); }
