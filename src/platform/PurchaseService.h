#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class PurchaseOutcome { Succeeded, Failed, Cancelled, Pending };

// One answer of the store about one request. A pending purchase is answered again later with
// its final outcome under the same transaction id.
struct PurchaseResult {
    std::string transactionId;
    std::string key;
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
    std::string reason;  // why it failed; empty otherwise
};

// The app store as the game sees it: products named by catalogue key. Answers arrive through the
// listener from Poll, never inside Purchase, so the caller always knows the transaction id before
// its answer. A succeeded transaction is delivered again at every start until it is finished.
class IPurchaseService {
public:
    using Listener = std::function<void(const PurchaseResult&)>;
    virtual ~IPurchaseService() = default;

    virtual void SetListener(Listener listener) = 0;
    // Returns the transaction id of the request.
    virtual std::string Purchase(const std::string& key) = 0;
    // Hands every answer that is due to the listener, on the caller's thread.
    virtual void Poll() = 0;
    // Queues the unfinished transactions kept from earlier runs for the next Poll.
    virtual void DeliverUnfinished() = 0;
    // The game has granted and saved the product: the store forgets the transaction.
    virtual void Finish(const std::string& transactionId) = 0;
    virtual std::optional<std::string> PriceText(const std::string& key) const = 0;

    // The game's store while a Scope holds it (the application's run, a test); none otherwise.
    static IPurchaseService* Current();

    // Installs a store for its lifetime and puts the previous one back at its end.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<IPurchaseService> service);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<IPurchaseService> previous_;
    };
};

}  // namespace platform
