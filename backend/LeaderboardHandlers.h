#pragma once

#include <nlohmann/json.hpp>

#include <vector>

#include "backend/HandlerContext.h"

namespace backend {

// Statistics, the four leaderboard reads, the friends list and the score functions.
class LeaderboardHandlers {
public:
    explicit LeaderboardHandlers(HandlerContext context) : ctx_(std::move(context)) {}

    nlohmann::json GetStatistics(const Request& request);
    nlohmann::json GetTop(const Request& request);
    nlohmann::json GetAroundPlayer(const Request& request);
    nlohmann::json GetFriends(const Request& request);
    nlohmann::json GetFriendsAroundPlayer(const Request& request);
    nlohmann::json GetFriendsList(const Request& request);
    nlohmann::json ExecuteFunction(const Request& request);

private:
    std::string StatisticName(const nlohmann::json& body) const;
    int MaxCount(const nlohmann::json& body) const;
    BoardEntry SelfWithoutValue(const std::string& playerId, int position) const;
    // The player and their friends that hold a value, ranked as one small board.
    std::vector<BoardEntry> FriendsBoard(const std::string& playerId, const std::string& name);

    HandlerContext ctx_;
};

}  // namespace backend
