/*
 * Maps the game's leaderboard ids to the running platform's ids and passes scores and screen
 * requests to that platform's handler. Init has to come first: it stores the configuration,
 * creates the handler, fills the id table and lets the handler sign in. The social handlers then
 * reach the games service through the manager's Service, while the editor handler just logs.
 * LocalGamesService answers from a fixed sign-in setting and writes its calls to a log file.
 */
#include "norvane/LeaderboardManager.h"

#include <stdexcept>

#include "norvane/CurrentPlatform.h"
#include "norvane/MissingValueInConfigurationException.h"
#include "norvane/ServiceFiles.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Norvane::Leaderboards {

NvkSingleton<LeaderboardManager> LeaderboardManager::instance;

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A missing setting counts as "succeed" without a message. An unknown word also gives Succeed, but
// with a warning.
LocalGamesService::SignIn SignInFromSettings() {
    const nlohmann::json section = ServiceFiles::Section("gamesService");
    const std::string answer = platform::Json::GetOr<std::string>(section, "signIn", "succeed");
    if (answer == "succeed") return LocalGamesService::SignIn::Succeed;
    if (answer == "fail") return LocalGamesService::SignIn::Fail;
    if (answer == "never") return LocalGamesService::SignIn::Never;
    platform::Log::Warning("services.json: gamesService.signIn is none of succeed, fail, never; succeed is used");
    return LocalGamesService::SignIn::Succeed;
}

}  // namespace

LocalGamesService::LocalGamesService() : signIn_(SignInFromSettings()) {}

// The callback runs before this returns. With Never the call is logged but done is not called, so
// a caller must not depend on an answer.
void LocalGamesService::Authenticate(std::function<void(bool success)> done) {
    ServiceFiles::AppendLine(LogFileName, {{"call", "authenticate"}});
    if (signIn_ == SignIn::Never) return;
    const bool success = signIn_ == SignIn::Succeed;
    ServiceFiles::AppendLine(LogFileName, {{"callback", "authenticated"}, {"success", success}});
    if (done) done(success);
}

// Unlike Authenticate, this answers even when sign-in is set to Never: done then receives false,
// as it does for Fail.
void LocalGamesService::ReportScore(const std::string& leaderboardID, std::int64_t score, std::function<void(bool)> done) {
    ServiceFiles::AppendLine(LogFileName, {{"call", "reportScore"}, {"leaderboard", leaderboardID}, {"score", score}});
    if (done) done(signIn_ == SignIn::Succeed);
}

void LocalGamesService::ShowLeaderboardUI() { ServiceFiles::AppendLine(LogFileName, {{"call", "showLeaderboardUI"}}); }

// With achievements in use no sign-in is requested here, and userAuthenticated stays false unless
// OnAuthenticationFinished is called another way. The callback keeps a bare this, so the handler
// must still exist when the service answers.
void LeaderboardHandlerEngineSocial::Init(bool usesAchievements) {
    if (usesAchievements) return;
    LeaderboardManager::instance->Service().Authenticate([this](bool success) { OnAuthenticationFinished(success); });
}

// Success is final: once the flag is set, a later failure neither clears it nor logs a warning.
void LeaderboardHandlerEngineSocial::OnAuthenticationFinished(bool success) {
    if (userAuthenticated) return;
    if (success) {
        userAuthenticated = true;
        return;
    }
    platform::Log::Warning("Failed to authenticate");
}

void LeaderboardHandlerEngineSocial::SubmitScore(const std::string& leaderboardID, std::int64_t score) {
    LeaderboardManager::instance->Service().ReportScore(leaderboardID, score,
                                                        [this](bool success) { OnSubmitScoreFinished(success); });
}

// The service has one screen call without an id, so a request for one board opens the same screen
// as ShowLeaderboards.
void LeaderboardHandlerEngineSocial::ShowLeaderboard(const std::string&) {
    LeaderboardManager::instance->Service().ShowLeaderboardUI();
}

void LeaderboardHandlerEngineSocial::ShowLeaderboards() { LeaderboardManager::instance->Service().ShowLeaderboardUI(); }

void LeaderboardHandlerEngineEditor::SubmitScore(const std::string& leaderboardID, std::int64_t score) {
    platform::Log::Info("SubmitScore " + std::to_string(score) + " to leaderboard: " + leaderboardID);
}

void LeaderboardHandlerEngineEditor::ShowLeaderboard(const std::string& leaderboardID) {
    platform::Log::Info("ShowLeaderboard " + leaderboardID + " (Leaderboard UI not available in editor)");
}

void LeaderboardHandlerEngineEditor::ShowLeaderboards() { platform::Log::Info("Leaderboard UI not available in editor"); }

// The table holds factories, not handlers, so filling it creates none of them. Init builds the one
// it needs.
LeaderboardManager::LeaderboardManager()
    : handler{{CurrentPlatform::IOS, HandlerCreator<ILeaderboardHandler, LeaderboardHandlerAppleGameCenter>::Create},
              {CurrentPlatform::ANDROID, HandlerCreator<ILeaderboardHandler, LeaderboardHandlerGooglePlay>::Create},
              {CurrentPlatform::FIREOS, HandlerCreator<ILeaderboardHandler, LeaderboardHandlerAmazonGameCircle>::Create},
              {CurrentPlatform::EDITOR, HandlerCreator<ILeaderboardHandler, LeaderboardHandlerEngineEditor>::Create}} {}

// Created on first use, so a service handed to UseService beforehand means the local one is never
// built. Passing null there brings the local one back at the next call. The reference is good
// until the service is replaced.
IGamesService& LeaderboardManager::Service() {
    if (!service_) service_ = std::make_shared<LocalGamesService>();
    return *service_;
}

void LeaderboardManager::Init(const LeaderboardConfiguration& leaderboardConfiguration, bool usesAchievements) {
    configuration = leaderboardConfiguration;
    // A platform without a table entry makes at() throw std::out_of_range. By then the new
    // configuration is stored, but the previous handler and id table are still in place.
    leaderboardHandler = handler.at(CurrentPlatform::Platform())();
    SetupLeaderboardIDs();
    leaderboardHandler->Init(usesAchievements);
}

void LeaderboardManager::SetupLeaderboardIDs() {
    leaderboardIDs.clear();
    const std::string current = CurrentPlatform::Platform();
    for (const LeaderboardData& data : configuration.leaderboardData) {
        // Platforms other than ANDROID and FIREOS, the editor included, take the Apple id. An
        // empty id is stored as well and is reported when someone uses it.
        const std::string& id = current == CurrentPlatform::ANDROID  ? data.idGoogle
                                : current == CurrentPlatform::FIREOS ? data.idAmazon
                                                                     : data.idApple;
        if (!leaderboardIDs.emplace(data.id, id).second) {
            platform::Log::Error("Leaderboard " + Quoted(data.id) + " is configured twice; the first one is kept");
        }
    }
}

// Keeps two mistakes apart: an id that was never configured, and a configured one with no value
// for this platform. The returned reference points into leaderboardIDs and is lost when Init
// rebuilds the table.
const std::string& LeaderboardManager::PlatformId(const std::string& leaderboardID) const {
    const auto found = leaderboardIDs.find(leaderboardID);
    if (found == leaderboardIDs.end()) {
        throw std::invalid_argument("leaderboardID " + Quoted(leaderboardID) + " not found. Check LeaderboardConfiguration.");
    }
    if (found->second.empty()) {
        throw MissingValueInConfigurationException("leaderboardID " + Quoted(leaderboardID) + " for platform " +
                                                   Quoted(CurrentPlatform::Platform()) +
                                                   " not found in LeaderboardConfiguration");
    }
    return found->second;
}

void LeaderboardManager::SubmitScore(const std::string& leaderboardID, std::int64_t score) {
    const bool configured = leaderboardIDs.contains(leaderboardID);
    platform::Log::Info(std::string("leaderboardIDs: ") + (configured ? "True" : "False"));
    // Called for its exception alone, so an unknown id is reported before a bad score. An unknown
    // id with score -1 complains about the id; a known id with -1 complains about the score, even
    // if its platform id is empty. A score of 0 is accepted.
    if (!configured) PlatformId(leaderboardID);
    if (score < 0) throw std::invalid_argument("score must be greater or equals 0");
    const std::string& id = PlatformId(leaderboardID);
    if (leaderboardHandler) leaderboardHandler->SubmitScore(id, score);
}

void LeaderboardManager::ShowLeaderboard(const std::string& leaderboardID) {
    const std::string& id = PlatformId(leaderboardID);
    if (leaderboardHandler) leaderboardHandler->ShowLeaderboard(id);
}

// Before Init this does nothing, while ShowLeaderboard throws because the id table is still empty.
void LeaderboardManager::ShowLeaderboards() {
    if (leaderboardHandler) leaderboardHandler->ShowLeaderboards();
}

}  // namespace Norvane::Leaderboards
