#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The price-and-amount button of the miner rows, the Crypto tab and the hype screen. It keeps
// an active and an inactive look side by side and shows exactly one of them.
class BuyButton : public engine::ComponentOf<BuyButton> {
public:
    // "$" and the short value on both price texts, the size name beside them; the two-line
    // holder shows only when there is a name.
    void SetPrice(double price);
    // The hype screen's form: only the first price text and the name, holders untouched.
    void SetHypePrice(double price);
    // Amount 1 reads just the prefix at index 0 ("BUY"), else prefix and amount; the inactive
    // look always reads the bare prefix for 1.
    void SetBuyAmount(int amount, int index, const std::string& prefix);
    void EnableButton();
    void DisableButton();

    // Scene references.
    engine::ui::Text* price1 = nullptr;
    engine::ui::Text* price2 = nullptr;
    engine::ui::Text* priceName = nullptr;
    engine::ui::Text* buyAmount = nullptr;
    engine::GameObject* holder1 = nullptr;
    engine::GameObject* holder2 = nullptr;
    engine::GameObject* main_holder = nullptr;
    engine::GameObject* background = nullptr;
    engine::ui::Text* inactive_price1 = nullptr;
    engine::ui::Text* inactive_price2 = nullptr;
    engine::ui::Text* inactive_priceName = nullptr;
    engine::ui::Text* inactive_buyAmount = nullptr;
    engine::GameObject* inactive_holder1 = nullptr;
    engine::GameObject* inactive_holder2 = nullptr;
    engine::GameObject* inactive_main_holder = nullptr;
    engine::GameObject* inactive_background = nullptr;
    // The pressable part; when unset the button on this object.
    engine::ui::Button* button = nullptr;

private:
    engine::ui::Button* PressTarget() const;
};

// The same two looks without texts.
class BuyButtonNoText : public engine::ComponentOf<BuyButtonNoText> {
public:
    void EnableButton();
    void DisableButton();

    engine::GameObject* main_holder = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* inactive_main_holder = nullptr;
    engine::GameObject* inactive_background = nullptr;
    engine::ui::Button* button = nullptr;
};
