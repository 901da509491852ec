/*
 * Reads and writes statistics for the authenticated player and shapes the results as JSON. Board
 * requests check the statistic name against the configured set, bound the entry count and then cut
 * a page or a window around the player. Storage pages the global board, while the friends board is
 * gathered, sorted and numbered here on each request. Positions count from 0. A score submission
 * checks its input and the ban mark before its single write, so a refused one leaves the statistic
 * as it was.
 */
#include "backend/LeaderboardHandlers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "backend/ApiError.h"
#include "backend/RequestArgs.h"

namespace backend {
namespace {

using nlohmann::json;

json EntriesToJson(const std::vector<BoardEntry>& entries) {
    json out = json::array();
    for (const auto& e : entries) {
        out.push_back({{"playerId", e.playerId},
                       {"position", e.position},
                       {"value", e.value},
                       {"displayName", e.displayName},
                       {"avatarUrl", e.avatarUrl}});
    }
    return out;
}

json Board(const std::string& name, const std::vector<BoardEntry>& entries) {
    return json{{"statisticName", name}, {"leaderboard", EntriesToJson(entries)}};
}

// The first index of a window of `count` entries around `position` on a board of `size`.
int WindowStart(int position, int size, int count) {
    // Centres the player, then pulls the window back so that it stays full at the bottom of the
    // board: position 50 of 52 with a count of 10 gives min(45, 42) = 42, entries 42 to 51. On a
    // board shorter than the count, size - count is negative and the start becomes 0.
    const int start = std::min(position - count / 2, size - count);
    return std::max(0, start);
}

// Equal values are ordered by player id. std::sort is not stable, so without this tie-break tied
// friends could change places between requests.
bool ByRank(const BoardEntry& a, const BoardEntry& b) {
    if (a.value != b.value) return a.value > b.value;
    return a.playerId < b.playerId;
}

}  // namespace

std::string LeaderboardHandlers::StatisticName(const json& body) const {
    auto name = args::RequireString(body, "statisticName");
    // Clients can name just the statistics in the settings; the check comes before storage is
    // asked for a board.
    if (!ctx_.settings.statisticNames.count(name)) {
        throw ApiError(ErrorCode::UnknownStatistic, "there is no statistic \"" + name + "\"");
    }
    return name;
}

int LeaderboardHandlers::MaxCount(const json& body) const {
    const int limit = ctx_.settings.maxBoardEntries;
    // The configured limit is both the default and the upper bound, and the lower bound of 1 keeps
    // `count - 1` in GetAroundPlayer from going negative.
    return static_cast<int>(args::OptionalInt(body, "maxResultsCount", limit, 1, limit));
}

BoardEntry LeaderboardHandlers::SelfWithoutValue(const std::string& playerId, int position) const {
    // A player without a stored profile still gets an entry, with the id set and an empty name and
    // avatar.
    const auto profile = ctx_.storage.FindPlayer(playerId).value_or(PlayerProfile{playerId, {}, {}, 0});
    return BoardEntry{playerId, position, 0, profile.displayName, profile.avatarUrl};
}

json LeaderboardHandlers::GetStatistics(const Request& request) {
    const auto wanted = args::OptionalStringList(request.body, "statisticNames");
    json out = json::array();
    for (const auto& [name, value] : ctx_.storage.StatisticsOf(request.playerId)) {
        // An absent or empty name list means no filter, so all of the player's statistics are
        // returned.
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), name) == wanted.end()) {
            continue;
        }
        out.push_back({{"statisticName", name}, {"value", value}});
    }
    return json{{"statistics", out}};
}

json LeaderboardHandlers::GetTop(const Request& request) {
    const auto name = StatisticName(request.body);
    const int start = static_cast<int>(
        args::OptionalInt(request.body, "startPosition", 0, 0, INT_MAX - 1000));
    return Board(name, ctx_.storage.BoardPage(name, start, MaxCount(request.body)));
}

json LeaderboardHandlers::GetAroundPlayer(const Request& request) {
    const auto name = StatisticName(request.body);
    const int count = MaxCount(request.body);
    const int size = ctx_.storage.BoardSize(name);
    // A ranked player is found by position, and the window is cut around it.
    if (const auto position = ctx_.storage.BoardPosition(name, request.playerId)) {
        return Board(name, ctx_.storage.BoardPage(name, WindowStart(*position, size, count), count));
    }
    // A player who never submitted stands below everyone, with no value yet.
    auto entries = ctx_.storage.BoardPage(name, std::max(0, size - (count - 1)), count - 1);
    // `size` is one past the last zero-based position. With 30 entries and a count of 10, the page
    // holds positions 21 to 29 and the player follows at 30, so the answer keeps to the count.
    entries.push_back(SelfWithoutValue(request.playerId, size));
    return Board(name, entries);
}

std::vector<BoardEntry> LeaderboardHandlers::FriendsBoard(const std::string& playerId,
                                                          const std::string& name) {
    // The player is not among their own friends' entries, so the id is added here to rank them
    // together.
    std::vector<std::string> members{playerId};
    for (const auto& f : ctx_.storage.FriendsOf(playerId)) members.push_back(f.playerId);
    auto entries = ctx_.storage.BoardValuesOf(name, members);
    std::sort(entries.begin(), entries.end(), ByRank);
    // Overwrites the position with the rank among friends; it is valid only after the sort.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].position = static_cast<int>(i);
    return entries;
}

json LeaderboardHandlers::GetFriends(const Request& request) {
    const auto name = StatisticName(request.body);
    // The upper bound leaves room for `start + count` in the loop below, which cannot overflow an
    // int while the entry limit is at most 1000.
    const int start = static_cast<int>(
        args::OptionalInt(request.body, "startPosition", 0, 0, INT_MAX - 1000));
    const int count = MaxCount(request.body);
    const auto board = FriendsBoard(request.playerId, name);
    std::vector<BoardEntry> page;
    // A start past the end of the board gives an empty page, not an error.
    for (int i = start; i < static_cast<int>(board.size()) && i < start + count; ++i) {
        page.push_back(board[static_cast<std::size_t>(i)]);
    }
    return Board(name, page);
}

json LeaderboardHandlers::GetFriendsAroundPlayer(const Request& request) {
    const auto name = StatisticName(request.body);
    const int count = MaxCount(request.body);
    auto board = FriendsBoard(request.playerId, name);
    const auto self = std::find_if(board.begin(), board.end(), [&](const BoardEntry& e) {
        return e.playerId == request.playerId;
    });
    if (self == board.end()) {
        board.push_back(SelfWithoutValue(request.playerId, static_cast<int>(board.size())));
    }
    const int size = static_cast<int>(board.size());
    const int position = self == board.end()
                             ? size - 1
                             : static_cast<int>(std::distance(board.begin(), self));
    const int start = WindowStart(position, size, count);
    // The end is capped because a short board does not fill the window: size 3 and count 10 give
    // start 0 and end 3.
    const std::vector<BoardEntry> window(board.begin() + start,
                                         board.begin() + std::min(size, start + count));
    return Board(name, window);
}

json LeaderboardHandlers::GetFriendsList(const Request& request) {
    json out = json::array();
    for (const auto& f : ctx_.storage.FriendsOf(request.playerId)) {
        out.push_back({{"playerId", f.playerId},
                       {"displayName", f.displayName},
                       {"avatarUrl", f.avatarUrl},
                       {"facebookId", f.facebookId},
                       {"facebookName", f.facebookName}});
    }
    return json{{"friends", out}};
}

json LeaderboardHandlers::ExecuteFunction(const Request& request) {
    const auto function = args::RequireString(request.body, "functionName");
    // Both names run the same code; the answer repeats the one that was asked for.
    if (function != "SubmitScoreNew" && function != "SubmitScore") {
        throw ApiError(ErrorCode::NotFound, "there is no cloud function \"" + function + "\"");
    }
    const auto& parameters = args::RequireObject(request.body, "functionParameter");
    const auto statistic = args::RequireString(parameters, "leaderboardID");
    if (!ctx_.settings.statisticNames.count(statistic)) {
        throw ApiError(ErrorCode::UnknownStatistic, "there is no statistic \"" + statistic + "\"");
    }
    // The default of -1 lies outside the accepted range, so a negative result can only mean that
    // the field was absent.
    const long long cash = args::OptionalInt(parameters, "cash", -1, 0, INT32_MAX);
    if (cash < 0) throw ApiError(ErrorCode::InvalidRequest, "field \"cash\" is missing");
    if (const auto gems = parameters.find("gems"); gems != parameters.end()) {
        // The type test must come first, since get<double> throws nlohmann's own exception on a
        // non-number instead of an ApiError. The gems are checked but not stored.
        if (!gems->is_number() || !std::isfinite(gems->get<double>()) || gems->get<double>() < 0) {
            throw ApiError(ErrorCode::InvalidRequest, "field \"gems\" must be a number of 0 or more");
        }
    }
    // This stands after the input checks, so a malformed request from a banned account gets the
    // input error.
    if (IsBanned(ctx_.storage, request.playerId)) {
        throw ApiError(ErrorCode::AccountBanned, "a banned account submits no scores");
    }
    // The score always goes to the player behind the ticket; "playerID" is the client's claim
    // and is not trusted.
    if (const auto claimed = args::OptionalString(parameters, "playerID");
        claimed && *claimed != request.playerId) {
        ctx_.log.Write("score of player " + request.playerId +
                       " named another player; the claim was ignored");
    }
    ctx_.storage.SetStatistic(request.playerId, statistic, cash, ctx_.clock());
    // The answer repeats the submitted cash and does not read the statistic back from storage.
    return json{{"functionName", function},
                {"functionResult",
                 {{"playerId", request.playerId}, {"statisticName", statistic}, {"value", cash}}}};
}

}  // namespace backend
