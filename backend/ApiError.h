#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace backend {

// The numeric codes of the error answers. 1002, 1011, 1012 and 1184 are the ones the game
// tests; the others only need to be told apart by the client developer.
enum class ErrorCode {
    InvalidRequest = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    NotAuthenticated = 1003,
    InvalidIdentityToken = 1004,
    Forbidden = 1005,
    NotFound = 1006,
    InvalidDisplayName = 1007,
    NotLinked = 1008,
    DataVersionExhausted = 1009,
    InternalError = 1010,
    AccountAlreadyLinked = 1011,
    LinkedIdentityAlreadyClaimed = 1012,
    UnknownStatistic = 1013,
    RequestTooLarge = 1014,
    InvalidAccessKey = 1015,
    PlayerDataTooLarge = 1016,
    RequestTimeout = 1017,
    IdentifierAlreadyClaimed = 1184,
};

std::string_view ErrorName(ErrorCode code);
int HttpStatusOf(ErrorCode code);

// Thrown by a handler to answer with an error; the message is the readable report.
class ApiError : public std::runtime_error {
public:
    ApiError(ErrorCode code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    ErrorCode Code() const { return code_; }

private:
    ErrorCode code_;
};

}  // namespace backend
