#pragma once

#include <ostream>

#include "backend/Clock.h"
#include <string>
#include <vector>

namespace backend {

// The operator's commands, run on the database directly (the service may be running):
//   --db FILE players | grant PLAYER JSON | ban PLAYER | unban PLAYER |
//   set-title KEY VALUE | get PLAYER
//   mint-token facebook|apple SUBJECT [--name NAME] [--friend SUBJECT]... [--hours N]
// `identityProviderKey` signs minted tokens; `clock` dates what the commands write and the
// tokens' expiry. Returns the process exit status.
int RunAdmin(const std::vector<std::string>& args, const std::string& identityProviderKey,
             std::ostream& out, std::ostream& err, const Clock& clock = SystemClock());

std::string AdminUsage();

}  // namespace backend
