#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Text;
}

// The local store's question in the game window: buy this product for this price, or cancel.
// A real store draws its own; the desktop stand-in asks through the game's popup.
class StoreConfirmDialog : public engine::ComponentOf<StoreConfirmDialog, StandardPopup> {
public:
    StoreConfirmDialog() = default;
    StoreConfirmDialog(const StoreConfirmDialog&) = default;

    // Shows the question for one transaction; one at a time, a second answer cancels the first.
    void Ask(const std::string& transactionId, const std::string& key, const std::string& price);
    void OnConfirmPressed();
    void OnCloseButtonPressed() override;

    engine::Ref<engine::ui::Text> productText;
    engine::Ref<engine::ui::Text> priceText;

    std::string transactionId;

private:
    void Answer(bool confirmed);
};
