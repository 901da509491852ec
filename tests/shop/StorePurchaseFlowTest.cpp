// A purchase from request to grant through the local store: each outcome reaches the screen that
// asked, a success is granted exactly once, and the store forgets it only after the save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefKeys.h"
#include "platform/LocalStore.h"
#include "platform/PlayerPrefs.h"
#include "shop/GlobalStoreHelper.h"
#include "support/EconomyWorld.h"
#include "support/StoreFixture.h"

namespace {

using Answer = platform::StoreBehaviour::Answer;

// What one screen heard back.
struct Screen {
    // The callbacks hold a pointer to this screen, so it has to stay in place and alive for as
    // long as an answer can still arrive.
    StoreCallbacks Callbacks() {
        StoreCallbacks callbacks;
        callbacks.productPurchased = [this](const std::string& key) { heard.push_back("bought " + key); };
        callbacks.purchaseFailed = [this](const std::string& key, const std::string& reason) {
            heard.push_back("failed " + key + ": " + reason);
        };
        callbacks.purchaseCancelled = [this](const std::string& key) { heard.push_back("cancelled " + key); };
        callbacks.purchasePending = [this](const std::string& key) { heard.push_back("pending " + key); };
        return callbacks;
    }
    std::vector<std::string> heard;
};

// A started game together with a local store and one listening screen. The player begins with 10
// gems, so a granted Gems4 brings the total to 1010.
struct PurchaseWorld {
    PurchaseWorld() { world.core.gameStarted = true; }
    double Gems() { return world.player().gems; }
    // Runs a purchase up to its first answer. The loader is up from the request until the answers
    // are processed. The result is the id of the first transaction still open with the store, or
    // an empty string when none is left.
    std::string Buy(const std::string& key) {
        GlobalStoreHelper::Init(screen.Callbacks());
        EXPECT_TRUE(GlobalStoreHelper::PurchaseItem(key));
        EXPECT_TRUE(GlobalStoreHelper::LoaderShown());
        GlobalStoreHelper::ProcessStoreAnswers();
        return store.store->Unfinished().empty() ? std::string() : store.store->Unfinished().begin()->first;
    }

    testing_support::EconomyWorld world;
    testing_support::StoreFixture store;
    Screen screen;
};

TEST(StorePurchase, EachOutcomeHidesTheLoaderAndOnlyASuccessGrants) {
    struct Case {
        Answer answer;
        double gems;
        const char* heard;
    };
    // The reason text is handed to the store in all four cases, but only a failure passes it on to
    // the screen.
    for (const Case& c : {Case{Answer::Succeed, 1000, "bought Gems4"}, Case{Answer::Cancel, 0, "cancelled Gems4"},
                          Case{Answer::Fail, 0, "failed Gems4: card declined"}, Case{Answer::Pending, 0, "pending Gems4"}}) {
        SCOPED_TRACE(c.heard);
        PurchaseWorld w;
        w.store.Answer(c.answer, "card declined");
        const double before = w.Gems();
        w.Buy("Gems4");
        EXPECT_EQ(w.Gems() - before, c.gems);
        EXPECT_FALSE(GlobalStoreHelper::LoaderShown());
        EXPECT_EQ(w.screen.heard, std::vector<std::string>{c.heard});
        // Only a pending purchase is still open with the store.
        EXPECT_EQ(w.store.store->Unfinished().size(), c.answer == Answer::Pending ? 1u : 0u);
    }
}

TEST(StorePurchase, TheGrantIsSavedBeforeTheScreenHearsOfIt) {
    PurchaseWorld w;
    // The callback reads the stored gems at the moment it runs. Minus one would mean it was never
    // called, and 10 that the screen heard before the save.
    int storedGemsWhenHeard = -1;
    StoreCallbacks callbacks;
    callbacks.productPurchased = [&](const std::string&) {
        storedGemsWhenHeard = platform::PlayerPrefs::GetInt(PlayerPrefKeys::GEMS);
    };
    GlobalStoreHelper::Init(callbacks);
    GlobalStoreHelper::PurchaseItem("Gems4");
    GlobalStoreHelper::ProcessStoreAnswers();
    EXPECT_EQ(storedGemsWhenHeard, 1010);
}

TEST(StorePurchase, AnAnswerReachesTheScreenThatAskedEvenAfterAnotherRegistered) {
    PurchaseWorld w;
    Screen later;
    GlobalStoreHelper::Init(w.screen.Callbacks());
    GlobalStoreHelper::PurchaseItem("Gems1");
    // The second registration comes between the request and its answer. The request keeps the
    // callbacks that were current when it was made, so the later screen hears nothing.
    GlobalStoreHelper::Init(later.Callbacks());
    GlobalStoreHelper::ProcessStoreAnswers();
    EXPECT_EQ(w.screen.heard, std::vector<std::string>{"bought Gems1"});
    EXPECT_TRUE(later.heard.empty());
}

TEST(StorePurchase, APendingPurchaseCompletedAfterARestartIsGrantedOnce) {
    PurchaseWorld w;
    w.store.Answer(Answer::Pending);
    const std::string id = w.Buy("Gems4");
    ASSERT_FALSE(id.empty());

    platform::LocalStore& restarted = w.store.Reopen();
    GlobalStoreHelper::DeliverUnfinished();
    GlobalStoreHelper::ProcessStoreAnswers();
    // Delivering an unfinished transaction is not enough for a grant: it is still pending, so the
    // gems stay at 10 until it is resolved.
    EXPECT_EQ(w.Gems(), 10);
    ASSERT_TRUE(restarted.Resolve(id, Answer::Succeed));
    GlobalStoreHelper::ProcessStoreAnswers();
    EXPECT_EQ(w.Gems(), 1010);
    EXPECT_TRUE(restarted.Unfinished().empty());

    // After the grant the store has nothing unfinished, so another restart delivers nothing and
    // the gems stay at 1010.
    w.store.Reopen();
    GlobalStoreHelper::DeliverUnfinished();
    GlobalStoreHelper::ProcessStoreAnswers();
    EXPECT_EQ(w.Gems(), 1010);
}

// The store as it looks to a game killed right after its save: told nothing of the finish.
class KilledBeforeFinish : public platform::IPurchaseService {
public:
    // Shares the real store, so the transaction is still there for a restarted store to find.
    explicit KilledBeforeFinish(std::shared_ptr<platform::LocalStore> store) : store_(std::move(store)) {}
    void SetListener(Listener listener) override { store_->SetListener(std::move(listener)); }
    std::string Purchase(const std::string& key) override { return store_->Purchase(key); }
    void Poll() override { store_->Poll(); }
    void DeliverUnfinished() override { store_->DeliverUnfinished(); }
    // Dropping the call is the whole difference: the grant is saved while the transaction stays
    // open.
    void Finish(const std::string&) override {}
    std::optional<std::string> PriceText(const std::string& key) const override { return store_->PriceText(key); }

private:
    std::shared_ptr<platform::LocalStore> store_;
};

TEST(StorePurchase, ATransactionRedeliveredAfterAKillBeforeItsFinishGrantsNothingMore) {
    PurchaseWorld w;
    const platform::IPurchaseService::Scope killed(std::make_shared<KilledBeforeFinish>(w.store.store));
    GlobalStoreHelper::PurchaseItem("Gems4");
    GlobalStoreHelper::ProcessStoreAnswers();
    EXPECT_EQ(w.Gems(), 1010);

    platform::LocalStore& restarted = w.store.Reopen();
    // The open transaction is required here, since without it the redelivery below would prove
    // nothing.
    ASSERT_EQ(restarted.Unfinished().size(), 1u);
    GlobalStoreHelper::DeliverUnfinished();
    GlobalStoreHelper::ProcessStoreAnswers();
    // The grant was recorded with its save, so the same transaction adds nothing the second time.
    // It is still finished, which stops further deliveries.
    EXPECT_EQ(w.Gems(), 1010);
    EXPECT_TRUE(restarted.Unfinished().empty());
}

TEST(StorePurchase, AGrantWaitsWhileTheGameCannotSaveYet) {
    PurchaseWorld w;
    // Undoes the start made by the constructor, so the answer arrives when nothing can be saved.
    // It is held back: no gems, no word to the screen, and the transaction stays open.
    w.world.core.gameStarted = false;
    GlobalStoreHelper::Init(w.screen.Callbacks());
    GlobalStoreHelper::PurchaseItem("Gems1");
    GlobalStoreHelper::ProcessStoreAnswers();
    EXPECT_EQ(w.Gems(), 10);
    EXPECT_TRUE(w.screen.heard.empty());
    EXPECT_EQ(w.store.store->Unfinished().size(), 1u);

    w.world.core.gameStarted = true;
    // Processing again is enough once the game has started; the held answer needs no new delivery
    // from the store. 10 + 50 = 60.
    GlobalStoreHelper::ProcessStoreAnswers();
    EXPECT_EQ(w.Gems(), 60);
    EXPECT_EQ(w.screen.heard, std::vector<std::string>{"bought Gems1"});
}

}  // namespace

namespace {

// The grant, its gems and the ledger entry go to the store in one commit, made before the store
// is told to finish the transaction.
TEST(StorePurchase, AGrantIsSavedOnceBeforeTheTransactionIsFinished) {
    // One product that pays gems and one that only sets a level, so both kinds of grant are held
    // to a single save.
    for (const char* key : {"Gems4", "RemoveAds"}) {
        SCOPED_TRACE(key);
        PurchaseWorld w;
        // This is the preference store inside the economy, not the purchase store checked below.
        // The count is taken after the setup, so only saves made by the purchase are measured.
        const int before = w.world.store->SaveCount();
        w.Buy(key);
        EXPECT_EQ(w.world.store->SaveCount() - before, 1);
        EXPECT_TRUE(w.store.store->Unfinished().empty());
    }
}

}  // namespace
