#pragma once

#include <array>
#include <string>

#include "engine/Coroutine.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Text;
}

// Tells the player that the gems do not cover a price and offers the shop's gem packs; going
// there closes the screen that asked.
class NotEnoughGemsPopup : public engine::ComponentOf<NotEnoughGemsPopup, StandardPopup> {
public:
    NotEnoughGemsPopup() = default;
    NotEnoughGemsPopup(const NotEnoughGemsPopup&) = default;

    void Show(bool isAlreadyInShop, bool eventIsOpen, bool recieveOfflineCashIsOpen);
    void OnOpenShop();

    bool isAlreadyInShop = false;
    bool eventIsOpen = false;
    bool recieveOfflineCashIsOpen = false;
};

// The day's free-gem limit is reached: offers the product that raises it. It waits for the end
// of a gift fiesta and an empty street, and cannot be used for its first half second.
class FreeGemsReachedPopup : public engine::ComponentOf<FreeGemsReachedPopup, StandardPopup> {
public:
    static constexpr int Levels = 5;

    FreeGemsReachedPopup() = default;
    FreeGemsReachedPopup(const FreeGemsReachedPopup&) = default;

    void ShowAsSoonAsPossible();
    void Hide() override;
    void OnOpenShop();
    // The product key that raises daily free-gem level LEVEL by one; empty at the top.
    static std::string NextProductKey(int level);

    // Scene data: headline and icon per daily free-gem level 1..5, for the confirmation.
    std::array<std::string, Levels> dailyGemsHeadlines;
    std::array<engine::ui::Sprite, Levels> dailyGemsIcons;
    engine::Ref<engine::ui::Text> gemAmountText;
    engine::Ref<engine::ui::Text> buyButtonText;

    bool canBeBoughtOrClosed = false;

private:
    void InternalShow();
    void ProductPurchased();
    // Runs on the game core: the popup is reached through a checked reference.
    static engine::Coroutine WaitForQuietStreet(engine::Ref<FreeGemsReachedPopup> popup);
    engine::Coroutine UnlockAfterDelay();
    engine::Coroutine ConfirmLater();
};
