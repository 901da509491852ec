#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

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
    engine::Ref<engine::ui::Text> price1;
    engine::Ref<engine::ui::Text> price2;
    engine::Ref<engine::ui::Text> priceName;
    engine::Ref<engine::ui::Text> buyAmount;
    engine::Ref<engine::GameObject> holder1;
    engine::Ref<engine::GameObject> holder2;
    engine::Ref<engine::GameObject> main_holder;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::ui::Text> inactive_price1;
    engine::Ref<engine::ui::Text> inactive_price2;
    engine::Ref<engine::ui::Text> inactive_priceName;
    engine::Ref<engine::ui::Text> inactive_buyAmount;
    engine::Ref<engine::GameObject> inactive_holder1;
    engine::Ref<engine::GameObject> inactive_holder2;
    engine::Ref<engine::GameObject> inactive_main_holder;
    engine::Ref<engine::GameObject> inactive_background;
    // The pressable part; when unset the button on this object.
    engine::Ref<engine::ui::Button> button;

private:
    engine::ui::Button* PressTarget() const;
};

// The same two looks without texts.
class BuyButtonNoText : public engine::ComponentOf<BuyButtonNoText> {
public:
    void EnableButton();
    void DisableButton();

    engine::Ref<engine::GameObject> main_holder;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> inactive_main_holder;
    engine::Ref<engine::GameObject> inactive_background;
    engine::Ref<engine::ui::Button> button;
};
