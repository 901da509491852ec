/*
 * Fills and toggles a buy button that exists twice, in an active and an inactive look. The text
 * setters write to both looks whichever one is showing, so EnableButton and DisableButton only
 * swap objects and switch the press target, with no text refresh. The textless variant at the end
 * does the same swap on its own references.
 */
#include "ui/BuyButton.h"

#include "core/LargeNumberConverter.h"
#include "engine/ui/Button.h"
#include "util/UiRefs.h"

using ui_refs::SetActive;
using ui_refs::SetText;

void BuyButton::SetPrice(double price) {
    const std::string value = "$" + LargeNumberConverter::GetValue(price, true);
    const std::string name = LargeNumberConverter::GetName(price);
    // An empty name selects the one-line holder. Both price texts get the value anyway, so the
    // holder that shows is always filled.
    const bool withName = !name.empty();
    SetText(price1, value);
    SetText(price2, value);
    SetText(priceName, name);
    SetActive(holder1, withName);
    SetActive(holder2, !withName);
    SetText(inactive_price1, value);
    SetText(inactive_price2, value);
    SetText(inactive_priceName, name);
    SetActive(inactive_holder1, withName);
    SetActive(inactive_holder2, !withName);
}

// An empty name is still written, which clears the one left by an earlier price.
void BuyButton::SetHypePrice(double price) {
    const std::string value = "$" + LargeNumberConverter::GetValue(price, true);
    const std::string name = LargeNumberConverter::GetName(price);
    SetText(price1, value);
    SetText(priceName, name);
    SetText(inactive_price1, value);
    SetText(inactive_priceName, name);
}

void BuyButton::SetBuyAmount(int amount, int index, const std::string& prefix) {
    const std::string withAmount = prefix + " " + std::to_string(amount);
    if (amount == 1) {
        // With prefix "BUY" and amount 1, index 0 gives "BUY" and index 2 gives "BUY 1". Amount 10
        // gives "BUY 10" in both looks at any index.
        SetText(buyAmount, index == 0 ? prefix : withAmount);
        SetText(inactive_buyAmount, prefix);
        return;
    }
    SetText(buyAmount, withAmount);
    SetText(inactive_buyAmount, withAmount);
}

// Can return null, so callers check the result. The attachment test comes first because the
// fallback searches the owning object.
engine::ui::Button* BuyButton::PressTarget() const {
    if (button != nullptr) {
        return button;
    }
    return ui_refs::IsAttached(*this) ? gameObject().GetComponent<engine::ui::Button>() : nullptr;
}

void BuyButton::EnableButton() {
    SetActive(main_holder, true);
    SetActive(background, true);
    SetActive(inactive_main_holder, false);
    SetActive(inactive_background, false);
    if (engine::ui::Button* target = PressTarget()) {
        target->SetInteractable(true);
    }
}

void BuyButton::DisableButton() {
    SetActive(main_holder, false);
    SetActive(background, false);
    SetActive(inactive_main_holder, true);
    SetActive(inactive_background, true);
    if (engine::ui::Button* target = PressTarget()) {
        target->SetInteractable(false);
    }
}

void BuyButtonNoText::EnableButton() {
    SetActive(main_holder, true);
    SetActive(background, true);
    SetActive(inactive_main_holder, false);
    SetActive(inactive_background, false);
    // No fallback to a button on the same object here: with the reference unset, only the look
    // changes.
    if (button != nullptr) {
        button->SetInteractable(true);
    }
}

void BuyButtonNoText::DisableButton() {
    SetActive(main_holder, false);
    SetActive(background, false);
    SetActive(inactive_main_holder, true);
    SetActive(inactive_background, true);
    if (button != nullptr) {
        button->SetInteractable(false);
    }
}
