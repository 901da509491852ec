/*
 * Runs the shop screen: opening it, scrolling it, closing it, and refreshing its rows and gem
 * count. Show and ShowCategory both begin with OpenCommon and end with Opened; between the two,
 * the rows are settled first and the list is scrolled after. Every opening registers the store
 * callbacks anew, because another screen may have replaced them. The state kept from one opening
 * to the next is firstOpen and wasBundleActiveOnHide, which together decide whether Show scrolls
 * by itself.
 */
#include "shop/ShopUi.h"

#include "core/GameCore.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "shop/BundleItem.h"
#include "shop/GlobalStoreHelper.h"
#include "shop/LimitedOfferManager.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemManager.h"
#include "ui/DailyRewardsPopup.h"
#include "shop/SlotMachine.h"
#include "ui/GameUIManager.h"
#include "ui/HomeUIManager.h"
#include "ui/TabUIState.h"
#include "util/AudioIDs.h"
#include "util/PopupAnimations.h"
#include "util/UiRefs.h"

engine::EngineStatic<engine::Ref<ShopUi>> ShopUi::instance;

void ShopUi::Awake() { instance = this; }

bool ShopUi::IsOpen() const { return ui_refs::IsAttached(*this) && gameObject().ActiveInHierarchy(); }

// A bundle that appeared since the last close (false, false, true) gives Bundle. A first opening
// without one (true, false, false) gives Gems. A later opening with the bundle already seen
// (false, true, true) gives nullopt, which leaves the list where the player left it.
std::optional<ShopScrollPosition> ShopUi::OpeningScroll(bool firstOpen, bool wasBundleActiveOnHide, bool bundleActive) {
    if (!firstOpen && (wasBundleActiveOnHide || !bundleActive)) return std::nullopt;
    return bundleActive ? ShopScrollPosition::Bundle : ShopScrollPosition::Gems;
}

void ShopUi::SetupGlobalStoreHelper() {
    // The callbacks hold a Ref and test it when they run, since the store may answer long after
    // the registration.
    const engine::Ref<ShopUi> self = this;
    StoreCallbacks callbacks;
    callbacks.productPurchased = [self](const std::string& key) {
        if (ShopUi* shop = self) shop->ProductPurchased(key);
    };
    // A failed purchase may have changed what the rows can offer (a level granted elsewhere).
    callbacks.purchaseFailed = [self](const std::string&, const std::string&) {
        if (ShopUi* shop = self) shop->RefreshItems();
    };
    GlobalStoreHelper::Init(std::move(callbacks));
}

void ShopUi::OpenCommon() {
    SetupGlobalStoreHelper();
    if (navIcon != nullptr) PopupAnimations::IconAnim(*navIcon);
    RefreshGemAmount();
    if (CasinoUI* casino = casinoUI != nullptr ? casinoUI->GetComponent<CasinoUI>() : nullptr) casino->RefreshTab();
    if (homeUI != nullptr) homeUI->ToggleFader(true, true);
    if (ui_refs::IsAttached(*this)) gameObject().SetActive(true);
    ui_refs::SetActive(activeState, true);
}

// The rows go dark before the offer manager updates, so without a manager no timed row stays up
// from an earlier opening. The jackpot row is not touched here, though IsBundleActive counts it.
void ShopUi::HideTimedRows() {
    ui_refs::SetActive(starterBundleItem, false);
    ui_refs::SetActive(superchargeBundleItem, false);
    ui_refs::SetActive(expertBundleItem, false);
    if (LimitedOfferManager* offers = LimitedOfferManager::Instance()) offers->UpdateBundleTime();
}

void ShopUi::SetUpPermaBundles() {
    for (const engine::Ref<engine::GameObject>& row : permaShopBundles) {
        if (BundleItem* bundle = row != nullptr ? row->GetComponent<BundleItem>() : nullptr) bundle->SetupBundleRows();
    }
}

void ShopUi::Opened() {
    // The bar woke with the shop, before this opening set the bundle rows up.
    if (shopNavigationButtonUI != nullptr) shopNavigationButtonUI->RefreshButtons();
    OnShopOpened.Invoke();
    TabUIState::OpenedTab(TabType::Shop);
}

void ShopUi::Show() {
    OpenCommon();
    HideTimedRows();
    SetUpPermaBundles();
    // Asked only after the timed and perma rows are settled, because IsBundleActive reads their
    // active state; asked earlier, it would judge the rows of the previous opening.
    if (const auto position = OpeningScroll(firstOpen, wasBundleActiveOnHide, IsBundleActive())) {
        if (shopScroller != nullptr) shopScroller->ScrollTo(*position);
        firstOpen = false;
    }
    Opened();
}

void ShopUi::ShowCategory(ShopScrollPosition category) {
    OpenCommon();
    HideTimedRows();
    if (shopScroller != nullptr) shopScroller->ScrollTo(category);
    // This opening counts as the first, so a later Show does not jump to the gems on that account.
    firstOpen = false;
    Opened();
}

void ShopUi::ShowScrolled(ShopScrollPosition position) {
    Show();
    // Show may already have scrolled by its own rule; the caller's position is requested last.
    if (shopScroller != nullptr) shopScroller->ScrollTo(position);
}

void ShopUi::OnHideButtonPressed() {
    // Must be read before Hide: the timed rows count only while active in the hierarchy, which a
    // closed shop can change. A direct call to Hide leaves the flag as it was.
    wasBundleActiveOnHide = IsBundleActive();
    engine::Audio::Play(AudioIDs::click);
    Hide();
}

void ShopUi::Hide() {
    if (homeUI != nullptr) homeUI->ToggleFader(false, true);
    if (ui_refs::IsAttached(*this)) gameObject().SetActive(false);
    ui_refs::SetActive(activeState, false);
    OnShopClosed.Invoke();
    TabUIState::ClosedTab(TabType::Shop);
}

void ShopUi::LateUpdate() {
    if (engine::Input::BackKeyHeld()) OnHideButtonPressed();
}

void ShopUi::ProductPurchased(const std::string& /*key*/) {
    if (IsOpen()) {
        StartCoroutine(ProductPurchasedLater());
        return;
    }
    // The shop closed before the store answered: the grant is made, the confirmation still shows.
    if (GameCore* core = GameCore::instance.Get(); core != nullptr && core->shopItemManager) {
        core->shopItemManager->ProductPurchased();
    }
}

engine::Coroutine ShopUi::ProductPurchasedLater() {
    // Waits four frames, then looks the core up afresh rather than keeping a pointer across the
    // wait.
    for (int frame = 0; frame < 4; ++frame) co_await engine::WaitForFrame();
    if (GameCore* core = GameCore::instance.Get(); core != nullptr && core->shopItemManager) {
        core->shopItemManager->ProductPurchased();
    }
}

void ShopUi::RefreshItems() {
    for (const engine::Ref<ShopItem>& item : permaShopItems) {
        if (item != nullptr) item->RefreshAfterPurchase();
    }
    // Same order as at an opening: the bundle rows settle first, then the section buttons are
    // refreshed against them.
    SetUpPermaBundles();
    if (shopNavigationButtonUI != nullptr) shopNavigationButtonUI->RefreshButtons();
}

void ShopUi::RefreshGemAmount() {
    const GameCore* core = GameCore::instance.Get();
    if (core == nullptr) return;
    ui_refs::SetText(gemAmountText.Get(), std::to_string(static_cast<long long>(core->GetGems())));
}

// Perma rows are tested by their own switch, so they count even under an inactive parent; timed
// rows count only when their parents are active too.
bool ShopUi::IsBundleActive() const {
    for (const engine::Ref<engine::GameObject>& bundle : permaShopBundles) {
        if (bundle != nullptr && bundle->ActiveSelf()) return true;
    }
    for (const engine::GameObject* row : {starterBundleItem.Get(), superchargeBundleItem.Get(), expertBundleItem.Get(),
                                          jackpotBundleItem.Get()}) {
        if (row != nullptr && row->ActiveInHierarchy()) return true;
    }
    return false;
}

void ShopUi::ShowDailyBoosterDeal(int deal) {
    // Deals count from 1 and the arrays from 0: deal 3 swaps the tiles at index 2, while 0 or 5
    // becomes 0 and swaps nothing.
    shownDailyDeal = deal >= 1 && deal <= 4 ? deal : 0;
    // Every tile returns to the plain boost first, which undoes the swap of an earlier deal.
    for (std::size_t i = 0; i < boostObjects.size(); ++i) {
        ui_refs::SetActive(boostObjects[i], true);
        ui_refs::SetActive(dailyDealObjects[i], false);
    }
    if (shownDailyDeal == 0) return;
    ui_refs::SetActive(dailyDealObjects[shownDailyDeal - 1], true);
    ui_refs::SetActive(boostObjects[shownDailyDeal - 1], false);
}

void ShopUi::DailyRewardButtonPressed() {
    engine::Audio::Play(AudioIDs::click);
    GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    if (hub == nullptr || hub->dailyRewardsPopup == nullptr) return;
    if (auto* calendar = hub->dailyRewardsPopup->GetComponent<DailyRewardsPopup>()) calendar->Show();
}
