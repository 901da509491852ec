#pragma once

#include <nlohmann/json.hpp>

#include "backend/HandlerContext.h"

namespace backend {

// The player's own data map, the read-only data, the title data and the server time.
class DataHandlers {
public:
    // Players may read and delete this key, but only the operator grants rewards into it.
    static constexpr const char* kGrantKey = "GrabEvent_Purchases";

    explicit DataHandlers(HandlerContext context) : ctx_(std::move(context)) {}

    nlohmann::json GetPlayerData(const Request& request);
    nlohmann::json UpdatePlayerData(const Request& request);
    nlohmann::json GetReadOnlyData(const Request& request);
    nlohmann::json GetTitleData(const Request& request);
    nlohmann::json GetTime(const Request& request);

private:
    HandlerContext ctx_;
};

}  // namespace backend
