/*
 * Collects two platform boards and merges them when the second one arrives. Start must come before
 * each new load, because a loaded flag left over from the previous one would let Arrive merge an
 * old board with a new one.
 */
#include "persistence/FriendsBoards.h"

void FriendsBoards::Start() {
    ios_.clear();
    android_.clear();
    iosLoaded_ = androidLoaded_ = false;
    merged_.reset();
    aroundPlayer_.reset();
}

std::optional<FriendsBoards::Platform> FriendsBoards::Arrive(Platform platform, LeaderboardRules::Board board,
                                                             const std::string& playerId) {
    const bool android = platform == Platform::Android;
    (android ? android_ : ios_) = std::move(board);
    (android ? androidLoaded_ : iosLoaded_) = true;
    const bool otherLoaded = android ? iosLoaded_ : androidLoaded_;
    // For example, if Android answers first, iOS is returned and nothing is merged yet.
    if (!otherLoaded) return android ? Platform::iOS : Platform::Android;
    // The board that arrived second is merged into the one that was already there.
    merged_ = android ? LeaderboardRules::Merge(ios_, android_, playerId, position_)
                      : LeaderboardRules::Merge(android_, ios_, playerId, position_);
    return std::nullopt;
}
