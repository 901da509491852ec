/*
 * Runs a real Service inside the test process and talks to it over loopback HTTP, with a separate
 * database directory for each test. StartService builds options, storage and service in that order
 * and keeps the port that the Post and Get helpers connect to. The service and the minted tokens
 * take their time from clock_, so expected timestamps are exact. Derived fixtures change settings
 * by overriding Configure.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/Crypto.h"
#include "backend/Service.h"
#include "backend/SqliteStorage.h"
#include "backend/TestIdentityProvider.h"

namespace backend::testing {

inline const std::string kIdpKey = "test-identity-provider-key-0123456789";
inline const std::string kGeoKey = "0123456789abcdef0123456789abcdef";

// A clock the test moves by hand; the service reads it from its own threads.
struct ManualClock {
    // Shared and atomic, because the closures from AsClock read it on service threads while a test
    // calls Advance.
    std::shared_ptr<std::atomic<long long>> seconds =
        std::make_shared<std::atomic<long long>>(1'700'000'000);
    Clock AsClock() const {
        // Capturing the pointer instead of this keeps the counter alive as long as a Clock holds
        // it, and later Advance calls still reach it.
        auto s = seconds;
        return [s] { return FromUnixSeconds(s->load()); };
    }
    void Advance(std::chrono::seconds by) { *seconds += by.count(); }
};

struct Answer {
    int status = 0;
    nlohmann::json body;
    // Needs an object body, as value() throws on other JSON types; an object without an error
    // gives 0.
    int ErrorCode() const { return body.value("/error/code"_json_pointer, 0); }
};

struct Login {
    std::string playerId;
    std::string ticket;
    bool newlyCreated = false;
};

// Starts the real service on a free loopback port over a fresh database file.
class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id together keep test processes that run side by side out
        // of each other's directories.
        dir_ = std::filesystem::temp_directory_path() /
               ("gf-backend-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        StartService();
    }

    void TearDown() override {
        // Undoes StartService in reverse: the service goes before the storage it was given, and
        // the files are removed after both are let go.
        service_.reset();
        storage_.reset();
        std::filesystem::remove_all(dir_);
    }

    virtual void Configure(ServiceOptions& options) { (void)options; }

    void StartService() {
        ServiceOptions options;
        options.clock = clock_.AsClock();
        options.settings.sessionLifetime = std::chrono::hours(1);
        options.settings.maxBodyBytes = 64 * 1024;
        options.settings.workerThreads = 8;
        options.settings.testIdentityProviderKey = kIdpKey;
        options.settings.geoAccessKey = kGeoKey;
        options.settings.geoGmtOffsetSeconds = 3600;
        options.settings.geoIsEu = true;
        options.logSink = [](std::string_view) {};
        // Runs after the defaults so that an override wins, and before the options are moved into
        // the service.
        Configure(options);
        storage_ = std::make_shared<SqliteStorage>(DbPath());
        service_ = std::make_unique<Service>(std::move(options));
        port_ = service_->Start("127.0.0.1", 0, storage_);
    }

    std::filesystem::path DbPath() const { return dir_ / "backend.db"; }

    // Takes the body as text, so a test can also send malformed JSON. No response gives status -1
    // and a null body; a response that isn't JSON gives a discarded value, not an exception.
    Answer PostRaw(const std::string& path, const std::string& body, const std::string& ticket = "") {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
        auto res = client.Post(path.c_str(), headers, body, "application/json");
        if (!res) return Answer{-1, {}};
        return Answer{res->status, nlohmann::json::parse(res->body, nullptr, false)};
    }

    Answer Post(const std::string& path, const nlohmann::json& body, const std::string& ticket = "") {
        return PostRaw(path, body.dump(), ticket);
    }

    Answer Get(const std::string& pathAndQuery) {
        httplib::Client client("127.0.0.1", port_);
        auto res = client.Get(pathAndQuery.c_str());
        if (!res) return Answer{-1, {}};
        return Answer{res->status, nlohmann::json::parse(res->body, nullptr, false)};
    }

    Login LoginDevice(const std::string& deviceId) {
        const auto a = Post("/login/device", {{"deviceId", deviceId}, {"createAccount", true}});
        EXPECT_EQ(a.status, 200) << a.body.dump();
        return Login{a.body.value("playerId", ""), a.body.value("sessionTicket", ""),
                     a.body.value("newlyCreated", false)};
    }

    // Mints with the key StartService gave the service, and sets the expiry an hour ahead of the
    // test's clock, not the system's.
    std::string Token(IdentityKind kind, const std::string& subject,
                      std::vector<std::string> friends = {}, const std::string& name = "") {
        const TestIdentityProvider idp(kIdpKey);
        return idp.Mint(kind, VerifiedIdentity{subject, name, std::move(friends)},
                        clock_.AsClock()() + std::chrono::hours(1));
    }

    std::uint32_t DataVersion(const Login& who) {
        return Post("/data/get", nlohmann::json::object(), who.ticket).body.value("dataVersion", 0u);
    }

    ManualClock clock_;
    std::filesystem::path dir_;
    std::shared_ptr<SqliteStorage> storage_;
    std::unique_ptr<Service> service_;
    int port_ = 0;
};

}  // namespace backend::testing
