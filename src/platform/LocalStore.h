#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/Json.h"
#include "platform/PurchaseService.h"

namespace platform {

// How the local store answers the next requests, read from store-settings.json in the data
// directory (or set by a test):
//   {"answer": "succeed" | "fail" | "cancel" | "pending" | "never",
//    "reason": "text of a failure", "offline": false,
//    "pendingBecomes": "succeed" | "fail" | "pending"}
// "pendingBecomes" is what a transaction left pending in an earlier run turns into at start.
struct StoreBehaviour {
    enum class Answer { Succeed, Fail, Cancel, Pending, Never };
    Answer answer = Answer::Succeed;
    std::string reason = "declined";
    bool offline = false;
    Answer pendingBecomes = Answer::Pending;

    // Outside input: an unknown value keeps its default with one warning naming the key.
    static StoreBehaviour FromFile(const std::filesystem::path& file);
};

// The desktop stand-in for an app store. Its catalogue (keys and price texts) is a designer file;
// unfinished transactions live in store-transactions.json in the data directory, so a purchase
// that succeeded but was never finished is delivered again in the next run, and every request
// and answer is appended to store.jsonl there as one JSON object a line.
class LocalStore : public IPurchaseService {
public:
    static constexpr const char* SettingsFileName = "store-settings.json";
    static constexpr const char* TransactionsFileName = "store-transactions.json";
    static constexpr const char* RecordFileName = "store.jsonl";

    LocalStore(const std::filesystem::path& catalogueFile, std::filesystem::path dataDir);

    // Asks the player to confirm a purchase (the window's dialog), with its transaction id, key
    // and price text; the answer comes through AnswerConfirmation. Without one a request is
    // answered at once, as in a headless run.
    using Confirmer = std::function<void(const std::string& id, const std::string& key, const std::string& price)>;

    void SetBehaviour(StoreBehaviour behaviour) { behaviour_ = std::move(behaviour); }
    void SetConfirmer(Confirmer confirmer) { confirmer_ = std::move(confirmer); }
    // The player confirmed (the settings' answer follows) or declined (a cancel). False for a
    // transaction that waits for no confirmation.
    bool AnswerConfirmation(const std::string& transactionId, bool confirmed);
    // Settles a pending transaction, as the store would on its own some time later.
    bool Resolve(const std::string& transactionId, StoreBehaviour::Answer answer);

    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    std::string Purchase(const std::string& key) override;
    void Poll() override;
    void DeliverUnfinished() override;
    void Finish(const std::string& transactionId) override;
    std::optional<std::string> PriceText(const std::string& key) const override;

    // The unfinished transactions (id to key) and those of them still pending.
    const std::map<std::string, std::string>& Unfinished() const { return unfinished_; }
    bool IsPending(const std::string& transactionId) const { return pending_.count(transactionId) > 0; }

private:
    void LoadCatalogue(const std::filesystem::path& file);
    void LoadTransactions();
    void WriteTransactions() const;
    void Record(const nlohmann::json& line) const;
    void Answer(std::string id, std::string key, StoreBehaviour::Answer answer);
    void Queue(PurchaseResult result);

    std::filesystem::path dataDir_;
    StoreBehaviour behaviour_;
    Listener listener_;
    std::map<std::string, std::string> prices_;
    std::map<std::string, std::string> unfinished_;  // succeeded or pending, not yet finished
    std::set<std::string> pending_;
    // Asked of the player and not answered yet; nothing is owed for them, so they are not kept.
    std::map<std::string, std::string> awaitingConfirmation_;
    Confirmer confirmer_;
    std::deque<PurchaseResult> due_;
    long long nextId_ = 1;
};

}  // namespace platform
