#include "shop/ShopUi.h"

ShopUi* ShopUi::instance = nullptr;

ShopUi::~ShopUi() {
    if (instance == this) {
        instance = nullptr;
    }
}
