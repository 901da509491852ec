#include "shop/GlobalStoreHelper.h"

#include "platform/Log.h"

engine::EngineStatic<GlobalStoreHelper::ProductPurchased> GlobalStoreHelper::productPurchased_;

void GlobalStoreHelper::Init(ProductPurchased productPurchased) { productPurchased_ = std::move(productPurchased); }

bool GlobalStoreHelper::IsStoreAvailable() { return false; }

bool GlobalStoreHelper::PurchaseItem(const std::string& key) {
    if (!IsStoreAvailable()) {
        platform::Log::Info("Store not available: \"" + key + "\" cannot be bought");
        return false;
    }
    return true;
}
