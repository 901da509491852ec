/*
 * Sends JSON POST requests to the backend and turns each answer into a typed result or a
 * BackendError. The public methods build a body and pass it to Call, directly or through Login,
 * ReadData or ReadBoard; Call adds the bearer ticket where one is needed, sends, and leaves it to
 * Decode to choose which callback runs. A login fills the shared Session from which later calls
 * take their ticket and entity, so it must have been answered before the routes that need a
 * session are used. Scope swaps the client that Current returns and puts the former one back.
 */
#include "platform/BackendClient.h"

#include <utility>

#include "platform/DateTimeFormat.h"
#include "platform/Json.h"
#include "platform/MainThreadQueue.h"

namespace platform {

using nlohmann::json;

std::shared_ptr<BackendClient> BackendClient::current_;

namespace {

BackendError MakeError(int code, int httpStatus, std::string name, std::string message) {
    BackendError error;
    error.code = code;
    error.httpStatus = httpStatus;
    error.name = std::move(name);
    error.message = std::move(message);
    return error;
}

// The answer's JSON object, or the error the answer stands for.
bool Decode(const HttpResponse& response, json& answer, BackendError& error) {
    // True means answer was filled, false means error was; the other one stays as it came. A
    // network failure is settled first and reports HTTP status 0, whatever the body holds.
    if (response.IsNetworkError()) {
        error = MakeError(BackendError::NetworkFailure, 0, "NetworkFailure", response.error);
        return false;
    }
    std::optional<json> parsed = Json::Parse(response.body);
    if (response.IsSuccess()) {
        // A success status is not enough: a body such as [1] parses but still ends as
        // MalformedAnswer, so success handlers can count on receiving an object.
        if (parsed && parsed->is_object()) {
            answer = std::move(*parsed);
            return true;
        }
        error = MakeError(BackendError::MalformedAnswer, response.status, "MalformedAnswer", "the answer is no JSON object");
        return false;
    }
    // A refusal is described by an "error" object in the body. Without one, as when a proxy
    // answers 502 with a web page, the report falls back to "HTTP 502" under the code
    // MalformedAnswer.
    const json* body = parsed ? Json::Find(*parsed, "error") : nullptr;
    if (body == nullptr || !body->is_object()) {
        error = MakeError(BackendError::MalformedAnswer, response.status, "HttpError",
                          "HTTP " + std::to_string(response.status));
        return false;
    }
    // A missing "code" becomes -1 and not 0, because 0 is NetworkFailure and would claim that the
    // service was never reached.
    error = MakeError(Json::GetOr<int>(*body, "code", BackendError::MalformedAnswer), response.status,
                      Json::GetOr<std::string>(*body, "name", ""), Json::GetOr<std::string>(*body, "message", ""));
    return false;
}

// An empty list leaves "keys" out altogether, giving {}, which is how a request for every key is
// put; an empty array would be a different request.
json KeysBody(const std::vector<std::string>& keys) {
    json body = json::object();
    if (!keys.empty()) {
        body["keys"] = keys;
    }
    return body;
}

// A "data" member of records {"value": ...} (player data) or of plain texts (title data).
std::map<std::string, std::string> ReadValues(const json& answer, const char* member = "value") {
    std::map<std::string, std::string> values;
    const json* data = Json::Find(answer, "data");
    // Absent data is no error: the caller gets an empty map and its success callback still runs.
    if (data == nullptr || !data->is_object()) {
        return values;
    }
    for (const auto& [key, record] : data->items()) {
        // A plain text is taken whole whatever member names, an object gives the named member:
        // {"a":"x","b":{"value":"y"}} reads as a=x, b=y. An object without that member keeps its
        // key with an empty text, while records of other kinds, such as null or a number, are left
        // out.
        if (record.is_string()) {
            values[key] = record.get<std::string>();
        } else if (record.is_object()) {
            values[key] = Json::GetOr<std::string>(record, member, "");
        }
    }
    return values;
}

}  // namespace

// Empty parts are left out together with their separators, so code -1 with neither name nor
// message gives just "-1".
std::string BackendError::Report() const {
    std::string report = std::to_string(code);
    if (!name.empty()) {
        report += " " + name;
    }
    if (!message.empty()) {
        report += ": " + message;
    }
    return report;
}

BackendClient::BackendClient(std::shared_ptr<IHttpClient> http, std::string baseUrl)
    : http_(std::move(http)), baseUrl_(std::move(baseUrl)) {
    // The paths given to Call start with a slash, so trailing ones are cut here to avoid doubling
    // them: a base ending in "8080//" is kept as "8080".
    while (!baseUrl_.empty() && baseUrl_.back() == '/') {
        baseUrl_.pop_back();
    }
}

// Installs the new client and keeps the former one in a single exchange. Nested scopes must end in
// reverse order, or current_ is left pointing at the wrong client. A null client makes Current
// return null while the scope lives.
BackendClient::Scope::Scope(std::shared_ptr<BackendClient> client) : previous_(std::exchange(current_, std::move(client))) {}

BackendClient::Scope::~Scope() { current_ = std::move(previous_); }

// The pointer is borrowed: current_ keeps the ownership, so do not hold on to it past the end of
// the Scope that installed the client.
BackendClient* BackendClient::Current() { return current_.get(); }

// Clears the contents and keeps the Session object itself, because logins under way hold weak
// pointers to it. An answer to such a login that arrives afterwards fills it again.
void BackendClient::ForgetAllCredentials() { *session_ = Session{}; }

void BackendClient::Call(const std::string& path, const json& body, bool needsSession, Success<json> onSuccess,
                         Failure onError) {
    // Both callbacks move into one handler, shared by the real request and the refusal below. It
    // captures neither this nor the session, so it can still run after the client is destroyed. An
    // empty callback is skipped, so callers may pass none.
    auto finish = [onSuccess = std::move(onSuccess), onError = std::move(onError)](const HttpResponse& response) {
        json answer;
        BackendError error;
        if (Decode(response, answer, error)) {
            if (onSuccess) onSuccess(answer);
        } else if (onError) {
            onError(error);
        }
    };
    // The ticket is looked at when the call is made, not when it would be sent or answered. A call
    // issued right after a first login, before that login is answered, is therefore refused here
    // without reaching the network.
    if (needsSession && !IsClientLoggedIn()) {
        // Still a later frame, like every other answer, so callers never see a re-entrant call.
        MainThreadQueue::Post([finish = std::move(finish)] {
            // The refusal is posed as a 401 response and runs through Decode like a real one, so
            // onError receives code 1003, the value of BackendError::NotLoggedIn.
            finish(HttpResponse{401, R"({"error":{"code":1003,"name":"NotAuthenticated","message":"not logged in"}})", {}});
        });
        return;
    }
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = baseUrl_ + path;
    request.body = Json::Dump(body);
    if (needsSession) {
        // The header gets its own copy of the ticket, so a later login or ForgetAllCredentials
        // does not change a request already handed over.
        request.headers.emplace_back("Authorization", "Bearer " + session_->ticket);
    }
    http_->Send(std::move(request), std::move(finish));
}

void BackendClient::Login(const std::string& path, json body, Success<BackendLoginResult> onSuccess, Failure onError) {
    // Held weakly so that a login under way does not prolong the session's life. If the client is
    // gone when the answer comes, onSuccess still runs but nothing is stored.
    std::weak_ptr<Session> session = session_;
    // No session is asked for, since the login is what brings the ticket; a ticket from an earlier
    // login is not sent along either.
    Call(
        path, body, false,
        [session, onSuccess = std::move(onSuccess)](const json& answer) {
            BackendLoginResult result;
            result.playerId = Json::GetOr<std::string>(answer, "playerId", "");
            result.newlyCreated = Json::GetOr<bool>(answer, "newlyCreated", false);
            if (const json* info = Json::Find(answer, "accountInfo")) {
                result.displayName = Json::GetOr<std::string>(*info, "displayName", "");
                result.avatarUrl = Json::GetOr<std::string>(*info, "avatarUrl", "");
            }
            // The session is filled before onSuccess runs, so that the callback can at once make
            // calls that need the ticket.
            if (auto alive = session.lock()) {
                alive->ticket = Json::GetOr<std::string>(answer, "sessionTicket", "");
                alive->playerId = result.playerId;
                const json* entity = Json::Find(answer, "entityKey");
                // The player id stands in when the answer has no entityKey or the key has no id.
                // With playerId "P1" and no entityKey, the entity becomes id "P1" of type
                // "player".
                alive->entityId = entity ? Json::GetOr<std::string>(*entity, "id", result.playerId) : result.playerId;
                alive->entityType = entity ? Json::GetOr<std::string>(*entity, "type", "player") : "player";
            }
            if (onSuccess) onSuccess(result);
        },
        std::move(onError));
}

void BackendClient::LoginWithDevice(const std::string& deviceId, const std::string& deviceKind,
                                    const std::string& deviceModel, bool createAccount,
                                    Success<BackendLoginResult> onSuccess, Failure onError) {
    Login("/login/device",
          json{{"deviceId", deviceId}, {"deviceKind", deviceKind}, {"deviceModel", deviceModel},
               {"createAccount", createAccount}},
          std::move(onSuccess), std::move(onError));
}

void BackendClient::LoginWithFacebook(const std::string& accessToken, bool createAccount,
                                      Success<BackendLoginResult> onSuccess, Failure onError) {
    Login("/login/facebook", json{{"accessToken", accessToken}, {"createAccount", createAccount}}, std::move(onSuccess),
          std::move(onError));
}

void BackendClient::LoginWithApple(const std::string& identityToken, bool createAccount,
                                   Success<BackendLoginResult> onSuccess, Failure onError) {
    Login("/login/apple", json{{"identityToken", identityToken}, {"createAccount", createAccount}},
          std::move(onSuccess), std::move(onError));
}

void BackendClient::LinkDevice(const std::string& deviceId, const std::string& deviceKind, bool forceLink,
                               Done onSuccess, Failure onError) {
    // Links apply to the account behind the current ticket, so unlike the logins these routes need
    // a session.
    Call("/link/device", json{{"deviceId", deviceId}, {"deviceKind", deviceKind}, {"forceLink", forceLink}}, true,
         [onSuccess = std::move(onSuccess)](const json&) {
             if (onSuccess) onSuccess();
         },
         std::move(onError));
}

namespace {

// Adapts a callback without arguments to the form Call expects and drops the answer's members. The
// answer must still be a JSON object, because Decode turns anything else into an error before this
// runs.
BackendClient::Success<json> Ignoring(BackendClient::Done onSuccess) {
    return [onSuccess = std::move(onSuccess)](const json&) {
        if (onSuccess) onSuccess();
    };
}

}  // namespace

void BackendClient::LinkFacebook(const std::string& accessToken, bool forceLink, Done onSuccess, Failure onError) {
    Call("/link/facebook", json{{"accessToken", accessToken}, {"forceLink", forceLink}}, true,
         Ignoring(std::move(onSuccess)), std::move(onError));
}

void BackendClient::LinkApple(const std::string& identityToken, bool forceLink, Done onSuccess, Failure onError) {
    Call("/link/apple", json{{"identityToken", identityToken}, {"forceLink", forceLink}}, true,
         Ignoring(std::move(onSuccess)), std::move(onError));
}

void BackendClient::UnlinkFacebook(Done onSuccess, Failure onError) {
    // json::object() is written out because a default json is null, which would make the body null
    // instead of {}.
    Call("/unlink/facebook", json::object(), true, Ignoring(std::move(onSuccess)), std::move(onError));
}

void BackendClient::ReadData(const std::string& path, const std::vector<std::string>& keys,
                             Success<BackendUserData> onSuccess, Failure onError) {
    Call(path, KeysBody(keys), true,
         [onSuccess = std::move(onSuccess)](const json& answer) {
             BackendUserData result;
             // The same records are read twice, once for each member. A key sent as {"value":"7"}
             // lands in both maps, with an empty text in lastUpdated.
             result.data = ReadValues(answer);
             result.lastUpdated = ReadValues(answer, "lastUpdated");
             result.dataVersion = Json::GetOr<std::uint32_t>(answer, "dataVersion", 0);
             if (onSuccess) onSuccess(result);
         },
         std::move(onError));
}

void BackendClient::GetUserData(const std::vector<std::string>& keys, Success<BackendUserData> onSuccess,
                                Failure onError) {
    ReadData("/data/get", keys, std::move(onSuccess), std::move(onError));
}

// Differs from GetUserData only in its route; keys, answer shape and failures are handled alike.
void BackendClient::GetUserReadOnlyData(const std::vector<std::string>& keys, Success<BackendUserData> onSuccess,
                                        Failure onError) {
    ReadData("/readonly-data/get", keys, std::move(onSuccess), std::move(onError));
}

void BackendClient::UpdateUserData(const std::map<std::string, std::optional<std::string>>& data,
                                   Success<std::uint32_t> onSuccess, Failure onError) {
    json values = json::object();
    for (const auto& [key, value] : data) {
        // An absent value is sent as an explicit null, which asks for removal; leaving the key out
        // would not mention it at all. An empty text is a value and is written: {"a":"","b":null}
        // sets a and removes b.
        values[key] = value ? json(*value) : json(nullptr);
    }
    Call("/data/update", json{{"data", values}}, true,
         [onSuccess = std::move(onSuccess)](const json& answer) {
             if (onSuccess) onSuccess(Json::GetOr<std::uint32_t>(answer, "dataVersion", 0));
         },
         std::move(onError));
}

void BackendClient::GetTitleData(const std::vector<std::string>& keys,
                                 Success<std::map<std::string, std::string>> onSuccess, Failure onError) {
    Call("/title-data/get", KeysBody(keys), true,
         [onSuccess = std::move(onSuccess)](const json& answer) {
             if (onSuccess) onSuccess(ReadValues(answer));
         },
         std::move(onError));
}

void BackendClient::GetTime(Success<DateTime> onSuccess, Failure onError) {
    Call("/time", json::object(), true,
         [onSuccess = std::move(onSuccess), onError](const json& answer) {
             const std::optional<DateTime> time = DateTimeFormat::Parse(Json::GetOr<std::string>(answer, "time", ""));
             if (time) {
                 // The parsed date may be local or UTC depending on its text, so it is converted
                 // here to keep the promise of a UTC date.
                 if (onSuccess) onSuccess(time->ToUniversalTime());
             } else if (onError) {
                 onError(MakeError(BackendError::MalformedAnswer, 200, "MalformedAnswer", "the time is unreadable"));
             }
         },
         std::move(onError));
}

void BackendClient::UpdateDisplayName(const std::string& name, Success<std::string> onSuccess, Failure onError) {
    Call("/profile/display-name", json{{"displayName", name}}, true,
         [onSuccess = std::move(onSuccess)](const json& answer) {
             if (onSuccess) onSuccess(Json::GetOr<std::string>(answer, "displayName", ""));
         },
         std::move(onError));
}

void BackendClient::UpdateAvatarUrl(const std::string& url, Done onSuccess, Failure onError) {
    Call("/profile/avatar", json{{"avatarUrl", url}}, true,
         [onSuccess = std::move(onSuccess)](const json&) {
             if (onSuccess) onSuccess();
         },
         std::move(onError));
}

// Shared by the four leaderboard routes, which differ only in path and body. Entries keep the
// order of the answer and are not sorted by position.
void BackendClient::ReadBoard(const std::string& path, json body, Success<Board> onSuccess, Failure onError) {
    Call(path, body, true,
         [onSuccess = std::move(onSuccess)](const json& answer) {
             Board board;
             const json* entries = Json::Find(answer, "leaderboard");
             // A missing or wrongly typed list gives an empty board and still counts as success.
             if (entries != nullptr && entries->is_array()) {
                 for (const json& entry : *entries) {
                     // The values are matched to the fields by order alone. Several neighbours
                     // have the same type, so a change of order in BackendLeaderboardEntry would
                     // compile and quietly mix them up.
                     board.push_back(BackendLeaderboardEntry{
                         Json::GetOr<std::string>(entry, "playerId", ""), Json::GetOr<int>(entry, "position", 0),
                         Json::GetOr<int>(entry, "value", 0), Json::GetOr<std::string>(entry, "displayName", ""),
                         Json::GetOr<std::string>(entry, "avatarUrl", "")});
                 }
             }
             if (onSuccess) onSuccess(board);
         },
         std::move(onError));
}

void BackendClient::GetLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                                   Success<Board> onSuccess, Failure onError) {
    ReadBoard("/leaderboard/top",
              json{{"statisticName", statistic}, {"startPosition", startPosition}, {"maxResultsCount", maxResults}},
              std::move(onSuccess), std::move(onError));
}

// Neither a player id nor a start position is sent; the ticket alone tells the service whose
// surroundings are wanted.
void BackendClient::GetLeaderboardAroundPlayer(const std::string& statistic, int maxResults, Success<Board> onSuccess,
                                               Failure onError) {
    ReadBoard("/leaderboard/around", json{{"statisticName", statistic}, {"maxResultsCount", maxResults}},
              std::move(onSuccess), std::move(onError));
}

void BackendClient::GetFriendLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                                         Success<Board> onSuccess, Failure onError) {
    ReadBoard("/leaderboard/friends",
              json{{"statisticName", statistic}, {"startPosition", startPosition}, {"maxResultsCount", maxResults}},
              std::move(onSuccess), std::move(onError));
}

void BackendClient::GetFriendLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                                     Success<Board> onSuccess, Failure onError) {
    ReadBoard("/leaderboard/friends-around", json{{"statisticName", statistic}, {"maxResultsCount", maxResults}},
              std::move(onSuccess), std::move(onError));
}

void BackendClient::GetFriendsList(Success<std::vector<BackendFriend>> onSuccess, Failure onError) {
    Call("/friends", json::object(), true,
         [onSuccess = std::move(onSuccess)](const json& answer) {
             std::vector<BackendFriend> friends;
             const json* list = Json::Find(answer, "friends");
             if (list != nullptr && list->is_array()) {
                 for (const json& entry : *list) {
                     // All five fields are texts filled by order, so this list must follow the
                     // declaration of BackendFriend exactly.
                     friends.push_back(BackendFriend{Json::GetOr<std::string>(entry, "playerId", ""),
                                                     Json::GetOr<std::string>(entry, "displayName", ""),
                                                     Json::GetOr<std::string>(entry, "avatarUrl", ""),
                                                     Json::GetOr<std::string>(entry, "facebookId", ""),
                                                     Json::GetOr<std::string>(entry, "facebookName", "")});
                 }
             }
             if (onSuccess) onSuccess(friends);
         },
         std::move(onError));
}

void BackendClient::ExecuteFunction(const std::string& functionName, const json& parameters,
                                    bool generatePlayStreamEvent, Success<json> onSuccess, Failure onError) {
    // Braced pairs with text keys become JSON objects, so "entity" is sent as
    // {"id":...,"type":...}. The entity is read from the session before Call checks the login;
    // with nobody logged in, the body is built all the same and then discarded.
    const json body{{"functionName", functionName},
                    {"functionParameter", parameters},
                    {"entity", {{"id", EntityId()}, {"type", EntityType()}}},
                    {"generatePlayStreamEvent", generatePlayStreamEvent}};
    Call("/functions/execute", body, true,
         [onSuccess = std::move(onSuccess)](const json& answer) {
             // The result may be any JSON value, not just an object. A missing one is passed on as
             // null, so the callback cannot tell it from a function that returned null.
             const json* result = Json::Find(answer, "functionResult");
             if (onSuccess) onSuccess(result ? *result : json(nullptr));
         },
         std::move(onError));
}

}  // namespace platform
