#include "shop/GlobalStoreHelper.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Log.h"

namespace {
constexpr float kGreyedAlpha = 0.45f;
}  // namespace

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

void GlobalStoreHelper::MarkBuyButton(engine::GameObject* button) {
    if (button == nullptr) {
        return;
    }
    const bool available = IsStoreAvailable();
    if (auto* press = button->GetComponent<engine::ui::Button>()) {
        press->SetInteractable(available);
    }
    if (auto* image = button->GetComponent<engine::ui::Image>()) {
        image->SetAlpha(available ? 1.0f : kGreyedAlpha);
    }
}
