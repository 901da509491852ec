#include "shop/ShopUi.h"

engine::Ref<ShopUi> ShopUi::instance;

ShopUi::~ShopUi() {
    if (instance == this) {
        instance = nullptr;
    }
}
