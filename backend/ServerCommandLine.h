#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "backend/ServiceSettings.h"

namespace backend {

struct ServerCommandLine {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::filesystem::path db = "backend.db";
    std::optional<std::filesystem::path> wordList;
    ServiceSettings settings;
    bool help = false;
};

// Reads the server's options; none (with the reason on `err`) for a bad command line.
std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& args,
                                                        std::ostream& err);

std::string ServerUsage();

}  // namespace backend
