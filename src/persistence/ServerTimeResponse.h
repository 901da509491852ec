#pragma once

#include "platform/DateTime.h"

// The answer of a time request: the date, and whether the request succeeded at all.
struct ServerTimeResponse {
    platform::DateTime DateTime;
    bool WasSuccess = false;

    static ServerTimeResponse Success(platform::DateTime date) { return ServerTimeResponse{date, true}; }
    static ServerTimeResponse Failiure() { return ServerTimeResponse{platform::DateTime::MinValue(), false}; }
};
