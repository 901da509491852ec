#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "backend/Clock.h"
#include "backend/DisplayNameRules.h"
#include "backend/IdentityVerifier.h"
#include "backend/ServiceLog.h"
#include "backend/ServiceSettings.h"
#include "backend/Sessions.h"
#include "backend/Storage.h"

namespace backend {

// What every request handler shares: the storage, the clock and the settings.
struct HandlerContext {
    IStorage& storage;
    const IIdentityVerifier& verifier;
    Clock clock;
    const ServiceSettings& settings;
    const DisplayNameRules& nameRules;
    Sessions& sessions;
    ServiceLog& log;
};

// One request as a handler sees it: the parsed JSON body and, behind a session ticket, the
// authenticated player (empty for the login routes).
struct Request {
    const nlohmann::json& body;
    std::string playerId;
};

// "2024-03-05T07:08:09.123Z"
std::string IsoTime(TimePoint t);

// True while the operator's ban mark is on the account.
bool IsBanned(IStorage& storage, const std::string& playerId);

}  // namespace backend
