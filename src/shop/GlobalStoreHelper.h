#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineStatic.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "platform/PurchaseService.h"

namespace engine {
class GameObject;
}

// The callbacks of the screen that starts a purchase. Each may be empty.
struct StoreCallbacks {
    std::function<void()> initialized;
    std::function<void(const std::string& key)> productPurchased;
    std::function<void(const std::string& key, const std::string& reason)> purchaseFailed;
    std::function<void(const std::string& key)> purchaseCancelled;
    std::function<void(const std::string& key)> purchasePending;
};

// Where store products reach the player: screens register their callbacks and ask for a product
// by catalogue key; the store's answers are handed over on the main thread by this component.
// A succeeded transaction is granted once: its id goes into a ledger in the preference store in
// the same save as the grant, and the store is told to finish it only after that save, so a
// redelivery after a kill finds the id and grants nothing.
class GlobalStoreHelper : public engine::ComponentOf<GlobalStoreHelper> {
public:
    using ProductPurchased = std::function<void(const std::string& key)>;

    static engine::Ref<GlobalStoreHelper> instance;
    // While true, perma bundles pay no gems: a server grant pays its gem total itself.
    static engine::EngineStatic<bool> ignoreGemsInPacks;

    // Replaces the whole callback set; the last registration wins.
    static void Init(StoreCallbacks callbacks);
    static void Init(ProductPurchased productPurchased);
    static bool IsStoreAvailable();
    // Shows the loader and asks the store; the callback set registered now is the one this
    // request answers, whatever registers later. False when no store is there.
    static bool PurchaseItem(const std::string& key);
    // Greys a buy button (not interactable, faded) while nothing can be bought.
    static void MarkBuyButton(engine::GameObject* button);

    // Grants the product named KEY to the player and saves.
    static void RewardItem(const std::string& key);
    static int GetGemAmount(const std::string& key);
    // Whether KEY names a product that RewardItem grants.
    static bool IsCatalogueKey(const std::string& key);

    // Hands the store's due answers to the game; the component does this every frame. Grants
    // wait while the game is running but cannot save yet (before the tutorial's end).
    static void ProcessStoreAnswers();
    // Asks the store for the transactions left unfinished by an earlier run.
    static void DeliverUnfinished();
    static bool LoaderShown();
    // After the last purchase confirmation closes: the open shop's rows follow what was bought.
    static void AfterPurchaseHandling();

    static constexpr const char* PermaOfflineLevels = "PermaOfflineLevels";
    static constexpr const char* LedgerKey = "STORE_GRANTED_TRANSACTIONS";

    engine::Ref<engine::GameObject> loader;

    GlobalStoreHelper() = default;
    GlobalStoreHelper(const GlobalStoreHelper& other) : ComponentOf(other), loader(other.loader) {}
    ~GlobalStoreHelper() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct State {
        StoreCallbacks current;
        std::map<std::string, StoreCallbacks> bound;  // transaction id -> the set of its request
        std::vector<platform::PurchaseResult> inbox;
        platform::IPurchaseService* listenedTo = nullptr;
        bool loaderShown = false;
    };
    engine::Subscription afterPurchase_;
    static engine::EngineStatic<State> state_;

    static void Listen();
    static void SetLoader(bool shown);
    static bool Handle(const platform::PurchaseResult& result);
    static void GrantOnce(const platform::PurchaseResult& result);
};
