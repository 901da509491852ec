#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backend/Clock.h"
#include "backend/DisplayNameRules.h"
#include "backend/IdentityVerifier.h"
#include "backend/ServiceLog.h"
#include "backend/ServiceSettings.h"
#include "backend/Storage.h"

namespace backend {

struct ServiceOptions {
    ServiceSettings settings;
    Clock clock = SystemClock();
    // Null: the test identity provider when settings hold its key, else no social logins.
    std::shared_ptr<const IIdentityVerifier> verifier;
    // None: the built-in word list.
    std::optional<DisplayNameRules> nameRules;
    // Empty: stderr. Called from the service's threads, one line at a time.
    ServiceLog::Sink logSink;
};

// The backend service: HTTP + JSON on its own threads, over a storage. The game embeds it on
// 127.0.0.1 with a free port; the glimmerfold-backend executable wraps the same class.
class Service {
public:
    explicit Service(ServiceOptions options = {});
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Opens (or creates) the SQLite database and serves on host:port; port 0 picks a free one.
    // Returns the bound port. Throws std::runtime_error when the database or the port fails.
    int Start(const std::string& host, int port, const std::filesystem::path& dbPath);
    // The same over any storage, e.g. a server database.
    int Start(const std::string& host, int port, std::shared_ptr<IStorage> storage);
    // Stops serving and waits for the server thread; safe to call twice.
    void Stop();

    bool IsRunning() const;
    int Port() const;

private:
    struct Running;
    ServiceOptions options_;
    std::unique_ptr<Running> running_;
};

}  // namespace backend
