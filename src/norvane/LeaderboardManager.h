#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "norvane/HandlerCreator.h"
#include "norvane/NvkDeployment.h"
#include "norvane/NvkSingleton.h"

namespace Norvane::Leaderboards {

struct LeaderboardConfiguration {
    std::vector<LeaderboardData> leaderboardData;
};

// The platform games service as the leaderboard side uses it. The desktop's stand-in signs in
// as the settings file's "gamesService.signIn" says ("succeed" by default, "fail", "never") and
// writes every call to games.jsonl.
class IGamesService {
public:
    virtual ~IGamesService() = default;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual void ReportScore(const std::string& leaderboardID, std::int64_t score, std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboardUI() = 0;
};

class LocalGamesService : public IGamesService {
public:
    static constexpr const char* LogFileName = "games.jsonl";
    enum class SignIn { Succeed, Fail, Never };

    LocalGamesService();
    explicit LocalGamesService(SignIn signIn) : signIn_(signIn) {}

    void Authenticate(std::function<void(bool success)> done) override;
    void ReportScore(const std::string& leaderboardID, std::int64_t score, std::function<void(bool)> done) override;
    void ShowLeaderboardUI() override;

private:
    SignIn signIn_;
};

class ILeaderboardHandler {
public:
    virtual ~ILeaderboardHandler() = default;
    virtual void Init(bool usesAchievements) = 0;
    virtual void SubmitScore(const std::string& leaderboardID, std::int64_t score) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardID) = 0;
    virtual void ShowLeaderboards() = 0;
};

class LeaderboardHandlerEngineSocial : public ILeaderboardHandler {
public:
    void Init(bool usesAchievements) override;
    virtual void OnAuthenticationFinished(bool success);
    void SubmitScore(const std::string& leaderboardID, std::int64_t score) override;
    virtual void OnSubmitScoreFinished(bool /*success*/) {}
    void ShowLeaderboard(const std::string& leaderboardID) override;
    void ShowLeaderboards() override;

    bool userAuthenticated = false;
};

class LeaderboardHandlerAppleGameCenter : public LeaderboardHandlerEngineSocial {};
class LeaderboardHandlerGooglePlay : public LeaderboardHandlerEngineSocial {};
// Fire OS's service is signed in by its own scene object, not here.
class LeaderboardHandlerAmazonGameCircle : public LeaderboardHandlerEngineSocial {
public:
    void Init(bool) override {}
};

class LeaderboardHandlerEngineEditor : public ILeaderboardHandler {
public:
    void Init(bool) override {}
    void SubmitScore(const std::string& leaderboardID, std::int64_t score) override;
    void ShowLeaderboard(const std::string& leaderboardID) override;
    void ShowLeaderboards() override;
};

// Signs the player in to the platform games service at start; nothing in the game submits a
// score or opens the service's screens.
class LeaderboardManager {
public:
    static NvkSingleton<LeaderboardManager> instance;

    LeaderboardManager();

    // A game id configured twice is logged and its second entry skipped.
    void Init(const LeaderboardConfiguration& configuration, bool usesAchievements);
    void SubmitScore(const std::string& leaderboardID, std::int64_t score);
    void ShowLeaderboard(const std::string& leaderboardID);
    void ShowLeaderboards();

    // The service the social handlers talk to.
    void UseService(std::shared_ptr<IGamesService> service) { service_ = std::move(service); }
    IGamesService& Service();

    LeaderboardConfiguration configuration;
    HandlerTable<std::string, ILeaderboardHandler> handler;
    std::unique_ptr<ILeaderboardHandler> leaderboardHandler;
    std::map<std::string, std::string> leaderboardIDs;

private:
    void SetupLeaderboardIDs();
    const std::string& PlatformId(const std::string& leaderboardID) const;

    std::shared_ptr<IGamesService> service_;
};

}  // namespace Norvane::Leaderboards
