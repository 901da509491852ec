#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DateTime.h"
#include "platform/HttpClient.h"

namespace platform {

// A refused or failed backend request: the service's numeric code and a readable report.
struct BackendError {
    // Codes of our own for failures the service never saw or answered in a form we cannot read.
    static constexpr int NetworkFailure = 0;
    static constexpr int MalformedAnswer = -1;
    static constexpr int NotLoggedIn = 1003;  // the service's own code for a missing ticket

    int code = NetworkFailure;
    int httpStatus = 0;
    std::string name;
    std::string message;

    // "1002 AccountBanned: this account is banned"
    std::string Report() const;
};

struct BackendLoginResult {
    std::string playerId;
    bool newlyCreated = false;
    std::string displayName;  // the account's title display name, empty when none
    std::string avatarUrl;
};

// The per-player data: the text value of each key and the data version of the whole map.
struct BackendUserData {
    std::map<std::string, std::string> data;
    std::map<std::string, std::string> lastUpdated;  // the service's write time of each key
    std::uint32_t dataVersion = 0;
};

struct BackendLeaderboardEntry {
    std::string playerId;
    int position = 0;  // 0-based
    int value = 0;
    std::string displayName;
    std::string avatarUrl;
};

struct BackendFriend {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    std::string facebookId;
    std::string facebookName;
};

// Our client of the game's backend service (backend/API.md). Every request ends in exactly one
// of its two callbacks, on the main thread, in a later frame than the one that sent it. The
// session ticket of the last login stays in memory only and is never written to any log.
class BackendClient {
public:
    template <typename T>
    using Success = std::function<void(const T&)>;
    using Done = std::function<void()>;
    using Failure = std::function<void(const BackendError&)>;

    // baseUrl: scheme, host and port, e.g. "http://127.0.0.1:8080".
    BackendClient(std::shared_ptr<IHttpClient> http, std::string baseUrl);

    // The client the game uses; null when none is installed (the game then plays offline).
    static BackendClient* Current();
    // Makes client the one the game uses for as long as the scope lives, then the one before.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<BackendClient> client);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<BackendClient> previous_;
    };

    bool IsClientLoggedIn() const { return !session_->ticket.empty(); }
    const std::string& PlayerId() const { return session_->playerId; }
    const std::string& EntityId() const { return session_->entityId; }
    const std::string& EntityType() const { return session_->entityType; }
    const std::string& BaseUrl() const { return baseUrl_; }
    void ForgetAllCredentials();

    // deviceKind: "ios" or "android".
    void LoginWithDevice(const std::string& deviceId, const std::string& deviceKind, const std::string& deviceModel,
                         bool createAccount, Success<BackendLoginResult> onSuccess, Failure onError);
    void LoginWithFacebook(const std::string& accessToken, bool createAccount, Success<BackendLoginResult> onSuccess,
                           Failure onError);
    void LoginWithApple(const std::string& identityToken, bool createAccount, Success<BackendLoginResult> onSuccess,
                        Failure onError);

    void LinkDevice(const std::string& deviceId, const std::string& deviceKind, bool forceLink, Done onSuccess,
                    Failure onError);
    void LinkFacebook(const std::string& accessToken, bool forceLink, Done onSuccess, Failure onError);
    void LinkApple(const std::string& identityToken, bool forceLink, Done onSuccess, Failure onError);
    void UnlinkFacebook(Done onSuccess, Failure onError);

    // Empty keys: every key.
    void GetUserData(const std::vector<std::string>& keys, Success<BackendUserData> onSuccess, Failure onError);
    // A value writes its key, nothing removes it. Answers the new data version.
    void UpdateUserData(const std::map<std::string, std::optional<std::string>>& data,
                        Success<std::uint32_t> onSuccess, Failure onError);
    void GetUserReadOnlyData(const std::vector<std::string>& keys, Success<BackendUserData> onSuccess, Failure onError);
    void GetTitleData(const std::vector<std::string>& keys, Success<std::map<std::string, std::string>> onSuccess,
                      Failure onError);
    // The service's time, as a UTC date.
    void GetTime(Success<DateTime> onSuccess, Failure onError);

    // Answers the name as the service stored it.
    void UpdateDisplayName(const std::string& name, Success<std::string> onSuccess, Failure onError);
    void UpdateAvatarUrl(const std::string& url, Done onSuccess, Failure onError);

    using Board = std::vector<BackendLeaderboardEntry>;
    void GetLeaderboard(const std::string& statistic, int startPosition, int maxResults, Success<Board> onSuccess,
                        Failure onError);
    void GetLeaderboardAroundPlayer(const std::string& statistic, int maxResults, Success<Board> onSuccess,
                                    Failure onError);
    void GetFriendLeaderboard(const std::string& statistic, int startPosition, int maxResults, Success<Board> onSuccess,
                              Failure onError);
    void GetFriendLeaderboardAroundPlayer(const std::string& statistic, int maxResults, Success<Board> onSuccess,
                                          Failure onError);
    void GetFriendsList(Success<std::vector<BackendFriend>> onSuccess, Failure onError);

    // Runs a cloud function for the logged-in player's entity; answers the function's result
    // (null when it gave none).
    void ExecuteFunction(const std::string& functionName, const nlohmann::json& parameters,
                         bool generatePlayStreamEvent, Success<nlohmann::json> onSuccess, Failure onError);

    // Any route: the answer's JSON object or the error. Routes other than the logins need a
    // session; without one the error (NotLoggedIn) arrives the same way, a frame later.
    void Call(const std::string& path, const nlohmann::json& body, bool needsSession, Success<nlohmann::json> onSuccess,
              Failure onError);

private:
    void Login(const std::string& path, nlohmann::json body, Success<BackendLoginResult> onSuccess, Failure onError);
    void ReadBoard(const std::string& path, nlohmann::json body, Success<Board> onSuccess, Failure onError);
    void ReadData(const std::string& path, const std::vector<std::string>& keys, Success<BackendUserData> onSuccess,
                  Failure onError);

    // Kept apart so that an answer arriving after the client is gone has nothing to write to.
    struct Session {
        std::string ticket;
        std::string playerId;
        std::string entityId;
        std::string entityType;
    };

    std::shared_ptr<IHttpClient> http_;
    std::string baseUrl_;
    std::shared_ptr<Session> session_ = std::make_shared<Session>();

    static std::shared_ptr<BackendClient> current_;
};

}  // namespace platform
