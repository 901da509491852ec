#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "shop/LimitedOffers.h"
#include "ui/StandardPopup.h"

namespace engine::ui {
class Text;
}

class BundleItem;

// The popup that announces a started offer, with its own row of each timed bundle.
class LimitedOfferPopup : public engine::ComponentOf<LimitedOfferPopup, StandardPopup> {
public:
    std::array<engine::Ref<BundleItem>, LimitedOffers::Count> rows;

    // Shows the row of the offer whose timer key this is, and reports that it was seen.
    void Show(const std::string& timerKey);
};

// The home screen's countdown of the running offers; it gives way while a main tab is open.
class LimitedOfferTimer : public engine::ComponentOf<LimitedOfferTimer> {
public:
    engine::Ref<engine::GameObject> Visual;
    engine::Ref<engine::ui::Text> timerText;

    void UpdateTimer(int seconds);
    void Show();
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId opened_{};
    engine::ListenerId closed_{};
    bool listening_ = false;
};

// The timed bundle offers on screen: starting them at their moments, the once-a-second refresh of
// the shop rows, the popup rows and the home countdown, and buying a bundle row's product. The
// purchase flags and the expert bundle's production boost are set when the store's notification
// arrives; only the confirmation waits its four frames.
class LimitedOfferManager : public engine::ComponentOf<LimitedOfferManager> {
public:
    static constexpr int PurchasePopupDelayFrames = 4;

    static LimitedOfferManager* Instance();

    int maxTimerStarterBundle = 172'800;
    int maxTimerSuperchargeBundle = 43'200;
    int maxTimerExpertBundle = 43'200;
    int maxTimerJackpotBundle = 43'200;
    int cooldownSuperchargeBundle = 604'800;
    int cooldownExpertBundle = 1'209'600;
    int cooldownJackpotBundle = 604'800;

    engine::Ref<LimitedOfferPopup> limitedOfferPopup;
    engine::Ref<LimitedOfferTimer> limitedOfferTimer;
    std::array<engine::Ref<BundleItem>, LimitedOffers::Count> shopRows;

    float updateBundleTime = 0.0f;
    std::string bundleHeadline;
    std::string bundleIcon;
    std::string storeID;

    bool ActivateStarterBundle();
    bool ActivateSuperchargeBundle();
    bool ActivateExpertBundle();
    bool ActivateJackpotBundle();
    // The welcome-back popup's check: Expert from hype level 3, else Jackpot with the third hype item.
    void CheckWelcomeBackBundles();
    // The tab moments that try offers. A character reaction the Miners tab still waits to play
    // holds the starter and supercharge offers back, so the two never cover each other.
    void OffersAfterShopTabClosed(bool pendingReaction);
    void OffersAfterMinersTabClosed(bool pendingReaction);
    void OffersAfterHypeTabOpened();
    int GetRemainingBundleSeconds(LimitedOffers::Offer offer) const;
    void UpdateBundleTime();
    void CallBundlePurchase(const std::string& headline, const std::string& icon, const std::string& key);
    void BundlePurchased(const std::string& key);

    LimitedOffers Model() const;
    static LimitedOffers::Player PlayerNow();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Activate(LimitedOffers::Offer offer);
    // What the miner logic and the Hype tab ask for at this moment.
    static bool StarterPackAsked();
    static bool SuperchargePackAsked();
    engine::Coroutine TriggerPurchasePopupWithDelay();

    static engine::EngineStatic<engine::Ref<LimitedOfferManager>> instance_;
};
