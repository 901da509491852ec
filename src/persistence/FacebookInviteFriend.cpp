/*
 * Sends the friend challenge: a fixed title and a message quoting the cash of the current run.
 * Both InviteFriend overloads go through Send, which finds the social client and the player,
 * builds the text with ChallengeMessage and reduces the client's reply to one bool. The callback
 * may be empty, so it is tested before each use.
 */
#include "persistence/FacebookInviteFriend.h"

#include <cstdio>

#include "core/GameCore.h"
#include "core/PlayerData.h"
#include "persistence/PlayFabHandler.h"
#include "platform/Log.h"
#include "platform/SocialClient.h"

namespace {

// The shortest text that reads back as the same double, up to 15 significant digits.
std::string InvariantText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15G", value);
    std::string out = text;
    const auto exponent = out.find('E');
    std::string mantissa = out.substr(0, exponent);
    // Zeros are trimmed only when there is a decimal point; without this test 100 would shrink to
    // 1.
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    }
    if (exponent == std::string::npos) return mantissa;
    // "1E+20" as the invariant culture writes it: sign always, at least two exponent digits.
    std::string power = out.substr(exponent + 1);
    const char sign = power[0] == '-' ? '-' : '+';
    // The sign comes off first so that the padding below counts digits only.
    if (power[0] == '+' || power[0] == '-') power.erase(0, 1);
    while (power.size() < 2) power.insert(0, "0");
    return mantissa + "E" + sign + power;
}

void Send(std::function<void(bool)> result) {
    platform::ISocialClient* social = PlayFabHandler::SocialClient();
    const PlayerData* player = GameCore::instance != nullptr ? GameCore::instance->GetPlayerData() : nullptr;
    if (social == nullptr) {
        platform::Log::Error("The friend challenge needs the social network");
        if (result) result(false);
        return;
    }
    // Without a game or player data the challenge still goes out, quoting 0 cash.
    const std::string message = FacebookInviteFriend::ChallengeMessage(player != nullptr ? player->cashTotalSession : 0.0);
    social->AppRequest(message, FacebookInviteFriend::title, [result = std::move(result)](const std::string& error, bool cancelled) {
        if (!error.empty()) platform::Log::Error(error);
        // A cancel with no error text yields false without an error line in the log.
        if (result) result(error.empty() && !cancelled);
    });
}

}  // namespace

std::string FacebookInviteFriend::ChallengeMessage(double cashThisRun) {
    return "I mined " + InvariantText(cashThisRun) + " cash! Can you beat it?";
}

void FacebookInviteFriend::InviteFriend() { Send(nullptr); }

void FacebookInviteFriend::InviteFriend(std::function<void(bool)> result) { Send(std::move(result)); }
