#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/LocalStore.h"
#include "support/TempDir.h"

namespace testing_support {

// A local store over a small catalogue in a temporary data directory, installed as the game's
// store for the fixture's lifetime. Reopen() is a restart: a new store over the same files.
class StoreFixture {
public:
    StoreFixture() {
        std::ofstream(dir / "catalogue.json") << R"({"products": [{"key": "Gems1", "price": "$0.99"},
            {"key": "Gems4", "price": "$9.99"}, {"key": "RemoveAds", "price": "$4.99"},
            {"key": "AutoTapper1", "price": "$1.99"}, {"key": "DailyGemsDoubler", "price": "$2.99"}]})";
        Reopen();
    }
    StoreFixture(const StoreFixture&) = delete;
    StoreFixture& operator=(const StoreFixture&) = delete;

    platform::LocalStore& Reopen() {
        store = std::make_shared<platform::LocalStore>(dir / "catalogue.json", dir.Path());
        scope.reset();
        scope.emplace(store);
        return *store;
    }
    void Answer(platform::StoreBehaviour::Answer answer, std::string reason = "declined") {
        platform::StoreBehaviour behaviour;
        behaviour.answer = answer;
        behaviour.reason = std::move(reason);
        store->SetBehaviour(behaviour);
    }
    std::string Record() const {
        std::ifstream in(dir / platform::LocalStore::RecordFileName);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempDir dir;
    std::shared_ptr<platform::LocalStore> store;
    std::optional<platform::IPurchaseService::Scope> scope;
};

}  // namespace testing_support
