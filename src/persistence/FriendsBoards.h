#pragma once

#include <optional>
#include <string>

#include "persistence/LeaderboardRules.h"

// The friends tab's two platforms' boards and the player's board around them, gathered from
// replies that arrive in any order: the merged list is ready once both platforms answered.
class FriendsBoards {
public:
    enum class Platform { Android, iOS };

    // A new friends load: both platforms' boards and the around-player board forgotten.
    void Start();
    // One platform's board arrived. Returns the other platform to ask for when it is still
    // missing; none once both are in (the merge is then made, with the other list first).
    std::optional<Platform> Arrive(Platform platform, LeaderboardRules::Board board, const std::string& playerId);
    void ArriveAroundPlayer(LeaderboardRules::Board board) { aroundPlayer_ = std::move(board); }

    bool Ready() const { return merged_.has_value() && aroundPlayer_.has_value(); }
    const LeaderboardRules::Board& Merged() const { return *merged_; }
    const LeaderboardRules::Board& AroundPlayer() const { return *aroundPlayer_; }
    // The player's 0-based place in the merged list (-1 once a merge missed the player).
    int Position() const { return position_; }

private:
    LeaderboardRules::Board ios_, android_;
    bool iosLoaded_ = false, androidLoaded_ = false;
    std::optional<LeaderboardRules::Board> merged_, aroundPlayer_;
    int position_ = 0;
};
