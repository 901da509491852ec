/*
 * Plays a purchase service from local files: a catalogue supplies the prices and a settings file
 * decides how purchases are answered. Purchase hands out an id and returns; a result goes through
 * Queue into due_, and the listener hears of it in Poll. Completed and pending transactions stay
 * in unfinished_, with the pending ids also in pending_, and are saved as they change until Finish
 * removes them. DeliverUnfinished queues completed ones again, for example after a restart, and
 * may settle pending ones. Requests and answers are appended to a record file.
 */
#include "platform/LocalStore.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/Log.h"

namespace platform {

namespace {

using Answer = StoreBehaviour::Answer;

std::optional<Answer> AnswerNamed(const std::string& name) {
    static const std::map<std::string, Answer> names = {{"succeed", Answer::Succeed}, {"fail", Answer::Fail},
                                                        {"cancel", Answer::Cancel},   {"pending", Answer::Pending},
                                                        {"never", Answer::Never}};
    const auto it = names.find(name);
    return it == names.end() ? std::nullopt : std::optional<Answer>(it->second);
}

const char* OutcomeName(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Succeeded: return "succeeded";
        case PurchaseOutcome::Failed: return "failed";
        case PurchaseOutcome::Cancelled: return "cancelled";
        case PurchaseOutcome::Pending: return "pending";
    }
    return "failed";
}

// Gives nothing both for a file that cannot be opened and for text that is not JSON; callers that
// accept a missing file check that it exists first.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return Json::Parse(text.str());
}

// Leaves the passed value alone unless the key holds a known name. A missing key is silent; a
// wrong type or unknown word is warned about.
void ReadAnswer(const nlohmann::json& settings, const char* key, Answer& into) {
    const nlohmann::json* member = Json::Find(settings, key);
    if (member == nullptr) return;
    const std::optional<std::string> name = Json::As<std::string>(*member);
    const std::optional<Answer> answer = name ? AnswerNamed(*name) : std::nullopt;
    if (!answer) {
        Log::Warning(std::string("Store settings: unknown value of \"") + key + "\", keeping the default");
        return;
    }
    into = *answer;
}

}  // namespace

StoreBehaviour StoreBehaviour::FromFile(const std::filesystem::path& file) {
    StoreBehaviour behaviour;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return behaviour;
    const std::optional<nlohmann::json> settings = ReadJsonFile(file);
    if (!settings || !settings->is_object()) {
        Log::Warning("Store settings in " + file.string() + " are not a JSON object; the store succeeds");
        return behaviour;
    }
    ReadAnswer(*settings, "answer", behaviour.answer);
    ReadAnswer(*settings, "pendingBecomes", behaviour.pendingBecomes);
    // Find separates a missing key, which is accepted silently, from one of the wrong type; Get
    // gives nothing for both.
    if (Json::Find(*settings, "reason") != nullptr) {
        if (auto reason = Json::Get<std::string>(*settings, "reason")) {
            behaviour.reason = *reason;
        } else {
            Log::Warning("Store settings: \"reason\" is not a text, keeping the default");
        }
    }
    if (Json::Find(*settings, "offline") != nullptr) {
        if (auto offline = Json::Get<bool>(*settings, "offline")) {
            behaviour.offline = *offline;
        } else {
            Log::Warning("Store settings: \"offline\" is not true or false, keeping the default");
        }
    }
    return behaviour;
}

// The settings path is built from dataDir_, not from the moved-from parameter, so dataDir_ has to
// be declared before behaviour_ in the class.
LocalStore::LocalStore(const std::filesystem::path& catalogueFile, std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), behaviour_(StoreBehaviour::FromFile(dataDir_ / SettingsFileName)) {
    LoadCatalogue(catalogueFile);
    LoadTransactions();
}

void LocalStore::LoadCatalogue(const std::filesystem::path& file) {
    const std::optional<nlohmann::json> catalogue = ReadJsonFile(file);
    const nlohmann::json* products = catalogue ? Json::Find(*catalogue, "products") : nullptr;
    if (products == nullptr || !products->is_array()) {
        Log::Warning("Store catalogue " + file.string() + " has no product list; nothing can be bought");
        return;
    }
    for (const nlohmann::json& product : *products) {
        const std::optional<std::string> key = Json::Get<std::string>(product, "key");
        const std::optional<std::string> price = Json::Get<std::string>(product, "price");
        // One bad product is skipped and the rest still load. An empty price text is accepted, an
        // empty key is not; for a repeated key the last price stands.
        if (!key || key->empty() || !price) {
            Log::Warning("Store catalogue: a product without a key or price text is left out");
            continue;
        }
        prices_[*key] = *price;
    }
}

void LocalStore::LoadTransactions() {
    const std::filesystem::path file = dataDir_ / TransactionsFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    const std::optional<nlohmann::json> saved = ReadJsonFile(file);
    if (!saved || !saved->is_object()) {
        Log::Warning("Store transactions in " + file.string() + " cannot be read; none are redelivered");
        return;
    }
    // A missing, non-integer, zero or negative counter starts at 1. A saved 7 makes the next
    // purchase local-7 and leaves 8 in nextId_.
    nextId_ = std::max<long long>(1, Json::GetOr<long long>(*saved, "nextId", 1));
    const nlohmann::json* list = Json::Find(*saved, "unfinished");
    if (list == nullptr || !list->is_array()) return;
    for (const nlohmann::json& entry : *list) {
        const auto id = Json::Get<std::string>(entry, "id");
        const auto key = Json::Get<std::string>(entry, "key");
        if (!id || !key) {
            Log::Warning("Store transactions: an entry without \"id\" or \"key\" is dropped");
            continue;
        }
        unfinished_[*id] = *key;
        // Another state, or none, makes the entry a completed purchase that awaits Finish. Pending
        // ids are in unfinished_ as well, which Resolve relies on to find the key.
        if (Json::GetOr<std::string>(entry, "state", "") == "pending") pending_.insert(*id);
    }
}

void LocalStore::WriteTransactions() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, key] : unfinished_) {
        list.push_back({{"id", id}, {"key", key}, {"state", pending_.count(id) ? "pending" : "succeeded"}});
    }
    const nlohmann::json saved = {{"nextId", nextId_}, {"unfinished", list}};
    // Written beside and moved over, so a kill mid-write leaves the previous file whole.
    const std::filesystem::path file = dataDir_ / TransactionsFileName;
    const std::filesystem::path temporary = dataDir_ / (std::string(TransactionsFileName) + ".tmp");
    {
        // The inner block closes the stream before the rename, and a failed write returns early so
        // that the old file stays.
        std::ofstream out(temporary, std::ios::trunc);
        out << Json::Dump(saved) << '\n';
        out.flush();
        if (!out) {
            Log::Error("Store transactions could not be written to " + temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) Log::Error("Store transactions could not be moved into place: " + error.message());
}

void LocalStore::Record(const nlohmann::json& line) const {
    std::ofstream out(dataDir_ / RecordFileName, std::ios::app);
    out << Json::Dump(line) << '\n';
}

std::string LocalStore::Purchase(const std::string& key) {
    // The id is used up even when the purchase fails; the failing paths below save the counter so
    // that a restart does not hand out the same id again.
    const std::string id = "local-" + std::to_string(nextId_++);
    Record({{"request", "purchase"}, {"key", key}, {"transaction", id}});
    // Offline is checked first, so it hides an unknown product and skips the confirmer.
    if (behaviour_.offline) {
        WriteTransactions();
        Queue({id, key, PurchaseOutcome::Failed, "offline"});
        return id;
    }
    if (prices_.count(key) == 0) {
        WriteTransactions();
        Queue({id, key, PurchaseOutcome::Failed, "unknown product"});
        return id;
    }
    if (confirmer_) {
        // Stored before the confirmer is called, so it may answer at once from inside that call.
        awaitingConfirmation_[id] = key;
        Record({{"ask", "confirm"}, {"transaction", id}, {"key", key}});
        confirmer_(id, key, prices_[key]);
        return id;
    }
    Answer(id, key, behaviour_.answer);
    return id;
}

bool LocalStore::AnswerConfirmation(const std::string& transactionId, bool confirmed) {
    const auto it = awaitingConfirmation_.find(transactionId);
    if (it == awaitingConfirmation_.end()) return false;
    // The key is copied and the entry erased before answering, so a second confirmation of the
    // same id returns false.
    const std::string key = it->second;
    awaitingConfirmation_.erase(it);
    Record({{"confirmed", confirmed}, {"transaction", transactionId}});
    // Confirming leads to the configured answer, which may still be a failure; declining means
    // Cancel whatever the settings say.
    Answer(transactionId, key, confirmed ? behaviour_.answer : Answer::Cancel);
    return true;
}

// Taken by value: the key may live in the map this erases from.
void LocalStore::Answer(std::string id, std::string key, StoreBehaviour::Answer answer) {
    switch (answer) {
        case Answer::Succeed:
            // The transaction is saved before its result is queued, and stays until Finish so that
            // it can be delivered again.
            unfinished_[id] = key;
            pending_.erase(id);
            WriteTransactions();
            Queue({id, key, PurchaseOutcome::Succeeded, ""});
            return;
        case Answer::Pending:
            unfinished_[id] = key;
            pending_.insert(id);
            WriteTransactions();
            Queue({id, key, PurchaseOutcome::Pending, ""});
            return;
        case Answer::Fail:
        case Answer::Cancel:
            unfinished_.erase(id);
            pending_.erase(id);
            WriteTransactions();
            Queue({id, key, answer == Answer::Fail ? PurchaseOutcome::Failed : PurchaseOutcome::Cancelled,
                   answer == Answer::Fail ? behaviour_.reason : ""});
            return;
        case Answer::Never:
            // Nothing is queued or kept for redelivery; the write saves the advanced id counter.
            WriteTransactions();
            Record({{"answer", "none"}, {"transaction", id}});
            return;
    }
}

bool LocalStore::Resolve(const std::string& transactionId, StoreBehaviour::Answer answer) {
    // Only a pending transaction can be settled, and only to a final answer: Succeed, Fail or
    // Cancel.
    if (pending_.count(transactionId) == 0 || answer == Answer::Pending || answer == Answer::Never) return false;
    Answer(transactionId, unfinished_[transactionId], answer);
    return true;
}

void LocalStore::DeliverUnfinished() {
    // Copied first: settling a pending transaction changes the map being walked.
    const std::map<std::string, std::string> unfinished = unfinished_;
    for (const auto& [id, key] : unfinished) {
        if (pending_.count(id) == 0) {
            Queue({id, key, PurchaseOutcome::Succeeded, ""});
        } else if (behaviour_.pendingBecomes != Answer::Pending && behaviour_.pendingBecomes != Answer::Never) {
            // Goes through Answer, so the maps, the file and the queue change together. When
            // pendingBecomes is Pending or Never the transaction waits on without a result.
            Resolve(id, behaviour_.pendingBecomes);
        }
    }
}

void LocalStore::Queue(PurchaseResult result) {
    // Recorded when the result is queued, not when the listener is called.
    Record({{"answer", OutcomeName(result.outcome)},
            {"transaction", result.transactionId},
            {"key", result.key},
            {"reason", result.reason}});
    due_.push_back(std::move(result));
}

void LocalStore::Poll() {
    while (!due_.empty()) {
        // Taken off the queue before the call, so the listener may buy again; a result queued that
        // way is delivered by the same loop. Without a listener results are discarded, though
        // completed purchases remain in unfinished_.
        PurchaseResult result = std::move(due_.front());
        due_.pop_front();
        if (listener_) listener_(result);
    }
}

void LocalStore::Finish(const std::string& transactionId) {
    // An unknown or already finished id changes nothing and leaves no record; a pending id can be
    // finished too.
    if (unfinished_.erase(transactionId) == 0) return;
    pending_.erase(transactionId);
    WriteTransactions();
    Record({{"request", "finish"}, {"transaction", transactionId}});
}

std::optional<std::string> LocalStore::PriceText(const std::string& key) const {
    const auto it = prices_.find(key);
    return it == prices_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

namespace {
// A function-local static is built on first use, so the order in which other statics are set up
// does not matter.
std::shared_ptr<IPurchaseService>& InstalledService() {
    static std::shared_ptr<IPurchaseService> service;
    return service;
}
}  // namespace

// Keeps the service it replaces and puts it back on destruction, so nested scopes must end in
// reverse order.
IPurchaseService::Scope::Scope(std::shared_ptr<IPurchaseService> service)
    : previous_(std::exchange(InstalledService(), std::move(service))) {}
IPurchaseService::Scope::~Scope() { InstalledService() = std::move(previous_); }
// Null when no service is installed; the pointer does not own the service.
IPurchaseService* IPurchaseService::Current() { return InstalledService().get(); }

}  // namespace platform
