/*
 * Walks purchases through the local store from request to settled transaction. Purchase returns an
 * id, Poll hands the waiting results to the listener, and a succeeded or pending purchase stays
 * among the unfinished ones until it is finished or fails. Reopen plays the part of a restart: the
 * new store must find what the old one left, and DeliverUnfinished followed by Poll reports it.
 * Settings and transactions are read from files in the fixture's directory, which some tests write
 * by hand before they reopen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/LocalStore.h"
#include "support/LogCapture.h"
#include "support/StoreFixture.h"

namespace {

using platform::PurchaseOutcome;
using platform::PurchaseResult;
using Answer = platform::StoreBehaviour::Answer;

// Collects results in the order the store reports them. The listener holds a pointer to this
// object, so it must not be moved, and the store must not report after it is gone.
struct Heard {
    explicit Heard(platform::LocalStore& store) {
        store.SetListener([this](const PurchaseResult& r) { results.push_back(r); });
    }
    std::vector<PurchaseResult> results;
};

TEST(LocalStore, EachAnswerArrivesAtTheNextPollUnderItsTransactionId) {
    struct Case {
        Answer answer;
        PurchaseOutcome outcome;
        bool keptUnfinished;
    };
    for (const Case& c : {Case{Answer::Succeed, PurchaseOutcome::Succeeded, true},
                          Case{Answer::Fail, PurchaseOutcome::Failed, false},
                          Case{Answer::Cancel, PurchaseOutcome::Cancelled, false},
                          Case{Answer::Pending, PurchaseOutcome::Pending, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        testing_support::StoreFixture fixture;
        Heard heard(*fixture.store);
        fixture.Answer(c.answer, "card declined");
        const std::string id = fixture.store->Purchase("Gems4");
        EXPECT_TRUE(heard.results.empty());
        // Nothing is heard until Poll, even though the answer was fixed before the purchase.
        fixture.store->Poll();
        ASSERT_EQ(heard.results.size(), 1u);
        EXPECT_EQ(heard.results[0].transactionId, id);
        EXPECT_EQ(heard.results[0].key, "Gems4");
        EXPECT_EQ(heard.results[0].outcome, c.outcome);
        EXPECT_EQ(heard.results[0].reason, c.outcome == PurchaseOutcome::Failed ? "card declined" : "");
        EXPECT_EQ(fixture.store->Unfinished().count(id) > 0, c.keptUnfinished);
    }
}

TEST(LocalStore, OfflineAndUnknownProductsFailAtOnceAndNeverAnswersNothing) {
    testing_support::StoreFixture fixture;
    Heard heard(*fixture.store);
    fixture.store->Purchase("Gems99");
    platform::StoreBehaviour offline;
    offline.offline = true;
    fixture.store->SetBehaviour(offline);
    fixture.store->Purchase("Gems1");
    fixture.Answer(Answer::Never);
    fixture.store->Purchase("Gems1");
    fixture.store->Poll();
    // Three purchases give two results: the one under Answer::Never stays silent, and the failed
    // ones keep their order.
    ASSERT_EQ(heard.results.size(), 2u);
    EXPECT_EQ(heard.results[0].reason, "unknown product");
    EXPECT_EQ(heard.results[1].reason, "offline");
    EXPECT_EQ(heard.results[1].outcome, PurchaseOutcome::Failed);
    EXPECT_TRUE(fixture.store->Unfinished().empty());
}

TEST(LocalStore, UnfinishedTransactionsSurviveARestartUntilFinished) {
    testing_support::StoreFixture fixture;
    const std::string bought = fixture.store->Purchase("Gems4");
    fixture.Answer(Answer::Pending);
    const std::string pending = fixture.store->Purchase("RemoveAds");

    platform::LocalStore& restarted = fixture.Reopen();
    Heard heard(restarted);
    restarted.DeliverUnfinished();
    restarted.Poll();
    // The first store was never polled, so the bought item is reported only now. The other
    // purchase is not reported; it stays pending until Resolve.
    ASSERT_EQ(heard.results.size(), 1u);
    EXPECT_EQ(heard.results[0].transactionId, bought);
    EXPECT_TRUE(restarted.IsPending(pending));
    // Ids keep counting across runs, so an old id is never handed out again.
    EXPECT_NE(restarted.Purchase("Gems1"), bought);

    restarted.Finish(bought);
    EXPECT_TRUE(restarted.Resolve(pending, Answer::Succeed));
    restarted.Poll();
    // back() is read because the Gems1 purchase above may have added a result of its own.
    EXPECT_EQ(heard.results.back().outcome, PurchaseOutcome::Succeeded);
    EXPECT_EQ(heard.results.back().transactionId, pending);
    EXPECT_EQ(fixture.Reopen().Unfinished().count(bought), 0u);
    EXPECT_NE(fixture.Record().find("\"request\":\"finish\""), std::string::npos);
}

TEST(LocalStore, APendingPurchaseSettlesAtStartAsTheSettingsFileSays) {
    for (const char* becomes : {"succeed", "fail"}) {
        SCOPED_TRACE(becomes);
        testing_support::StoreFixture fixture;
        fixture.Answer(Answer::Pending);
        const std::string id = fixture.store->Purchase("Gems4");
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before Reopen reads it.
        std::ofstream(fixture.dir / platform::LocalStore::SettingsFileName)
            << "{\"pendingBecomes\": \"" << becomes << "\"}";
        platform::LocalStore& restarted = fixture.Reopen();
        Heard heard(restarted);
        restarted.DeliverUnfinished();
        restarted.Poll();
        ASSERT_EQ(heard.results.size(), 1u);
        EXPECT_EQ(heard.results[0].transactionId, id);
        const bool succeeded = std::string(becomes) == "succeed";
        EXPECT_EQ(heard.results[0].outcome, succeeded ? PurchaseOutcome::Succeeded : PurchaseOutcome::Failed);
        // A pending purchase that turns into a success still has to be finished, while one that
        // fails is no longer kept.
        EXPECT_EQ(restarted.Unfinished().count(id) > 0, succeeded);
    }
}

TEST(LocalStore, DamagedFilesAreWarnedAboutAndNeverStopTheStore) {
    testing_support::LogCapture log;
    testing_support::StoreFixture fixture;
    std::ofstream(fixture.dir / platform::LocalStore::SettingsFileName) << R"({"answer": "maybe", "offline": "yes"})";
    std::ofstream(fixture.dir / platform::LocalStore::TransactionsFileName) << "not json";
    platform::LocalStore& restarted = fixture.Reopen();
    EXPECT_TRUE(log.Contains("unknown value of \"answer\""));
    EXPECT_TRUE(log.Contains("\"offline\" is not true or false"));
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_TRUE(restarted.Unfinished().empty());
    Heard heard(restarted);
    restarted.Purchase("Gems1");
    restarted.Poll();
    ASSERT_EQ(heard.results.size(), 1u);
    // The unknown answer falls back to success and the text "yes" does not count as offline, so
    // the purchase goes through.
    EXPECT_EQ(heard.results[0].outcome, PurchaseOutcome::Succeeded);
    EXPECT_EQ(restarted.PriceText("Gems4").value_or(""), "$9.99");
    EXPECT_FALSE(restarted.PriceText("Gems99").has_value());
}

}  // namespace
