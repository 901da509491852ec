#pragma once

#include <functional>
#include <string>

// The friend challenge sent through the social network's app requests.
class FacebookInviteFriend {
public:
    static constexpr const char* title = "Crypto Mining Challenge!";
    // "I mined 512.5 cash! Can you beat it?" for this run's cash earned.
    static std::string ChallengeMessage(double cashThisRun);

    // An error is logged as an error line.
    static void InviteFriend();
    // result(true) when the request went out; false when it failed or the player cancelled.
    static void InviteFriend(std::function<void(bool)> result);
};
