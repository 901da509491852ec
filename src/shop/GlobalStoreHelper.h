#pragma once

#include <functional>
#include <string>

#include "engine/EngineStatic.h"

namespace engine {
class GameObject;
}

// The store service the screens sell products through: a screen registers its product-taken
// callback, then asks for a product by its catalogue key. Until a store exists no product can be
// bought: PurchaseItem logs that and grants nothing, and screens grey their buy buttons.
class GlobalStoreHelper {
public:
    // Receives the catalogue key of the product the player took.
    using ProductPurchased = std::function<void(const std::string& key)>;

    // The product-taken callback, replacing the previous one (the other notifications of a store
    // have no listener among the screens yet).
    static void Init(ProductPurchased productPurchased);
    static bool IsStoreAvailable();
    // False (and a logged line) when the product cannot be bought now.
    static bool PurchaseItem(const std::string& key);
    // Greys a buy button (not interactable, faded) while nothing can be bought.
    static void MarkBuyButton(engine::GameObject* button);

    static constexpr const char* PermaOfflineLevels = "PermaOfflineLevels";

    GlobalStoreHelper() = delete;

private:
    static engine::EngineStatic<ProductPurchased> productPurchased_;
};
