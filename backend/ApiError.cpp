/*
 * Translates error codes into the name and the HTTP status of an answer. The two functions are
 * independent switches without state, so a new ErrorCode needs a case in ErrorName, or it is
 * reported as "Unknown", and one in HttpStatusOf unless 400 suits it.
 */
#include "backend/ApiError.h"

namespace backend {

// The views point at string literals, so they stay valid for the whole run. Leaving out a default
// lets compilers warn about an enumerator without a case.
std::string_view ErrorName(ErrorCode code) {
    switch (code) {
        case ErrorCode::InvalidRequest: return "InvalidRequest";
        case ErrorCode::AccountNotFound: return "AccountNotFound";
        case ErrorCode::AccountBanned: return "AccountBanned";
        case ErrorCode::NotAuthenticated: return "NotAuthenticated";
        case ErrorCode::InvalidIdentityToken: return "InvalidIdentityToken";
        case ErrorCode::Forbidden: return "Forbidden";
        case ErrorCode::NotFound: return "NotFound";
        case ErrorCode::InvalidDisplayName: return "InvalidDisplayName";
        case ErrorCode::NotLinked: return "NotLinked";
        case ErrorCode::DataVersionExhausted: return "DataVersionExhausted";
        case ErrorCode::InternalError: return "InternalError";
        case ErrorCode::AccountAlreadyLinked: return "AccountAlreadyLinked";
        case ErrorCode::LinkedIdentityAlreadyClaimed: return "LinkedIdentityAlreadyClaimed";
        case ErrorCode::UnknownStatistic: return "UnknownStatistic";
        case ErrorCode::RequestTooLarge: return "RequestTooLarge";
        case ErrorCode::InvalidAccessKey: return "InvalidAccessKey";
        case ErrorCode::PlayerDataTooLarge: return "PlayerDataTooLarge";
        case ErrorCode::RequestTimeout: return "RequestTimeout";
        case ErrorCode::IdentifierAlreadyClaimed: return "IdentifierAlreadyClaimed";
    }
    // Reached only by a value that has no case above, such as a number cast to ErrorCode.
    return "Unknown";
}

// Several codes share a status, so a client has to read the code to tell, for example, a banned
// account from a forbidden write, both 403.
int HttpStatusOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::NotAuthenticated:
        case ErrorCode::InvalidIdentityToken:
        case ErrorCode::InvalidAccessKey: return 401;
        case ErrorCode::AccountBanned:
        case ErrorCode::Forbidden: return 403;
        case ErrorCode::AccountNotFound:
        case ErrorCode::NotFound: return 404;
        // 409 marks requests that are well formed but clash with what is already stored.
        case ErrorCode::AccountAlreadyLinked:
        case ErrorCode::LinkedIdentityAlreadyClaimed:
        case ErrorCode::IdentifierAlreadyClaimed:
        case ErrorCode::DataVersionExhausted: return 409;
        case ErrorCode::RequestTooLarge:
        case ErrorCode::PlayerDataTooLarge: return 413;
        case ErrorCode::RequestTimeout: return 408;
        case ErrorCode::InternalError: return 500;
        // Covers InvalidRequest, InvalidDisplayName, NotLinked and UnknownStatistic, and silently
        // any code added later.
        default: return 400;
    }
}

}  // namespace backend
