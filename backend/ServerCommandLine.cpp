/*
 * Turns the server's arguments into a ServerCommandLine, starting from that struct's defaults and
 * overwriting what the arguments name. Parsing runs left to right in one pass, so a repeated
 * option keeps its last value. The first bad argument ends it with one line on `err` and no
 * result.
 */
#include "backend/ServerCommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace backend {
namespace {

// The number must fill the whole text: "80x" stops at the x and is refused, as are empty text and
// values too large for long long. Both bounds are inclusive.
std::optional<long long> ReadNumber(const std::string& text, long long min, long long max) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The defaults are written out by hand here; a changed default in ServerCommandLine or
// ServiceSettings needs the same change in this text.
std::string ServerUsage() {
    return "usage: glimmerfold-backend [--host HOST] [--port PORT] [--db FILE] [options]\n"
           "       glimmerfold-backend admin --help\n"
           "  --host HOST            address to listen on (default 127.0.0.1, loopback only)\n"
           "  --port PORT            port, 0 for a free one (default 8080)\n"
           "  --db FILE              SQLite database, created when missing (default backend.db)\n"
           "  --word-list FILE       words refused in display names, one a line\n"
           "  --session-hours N      lifetime of a session ticket (default 24)\n"
           "  --max-body-bytes N     largest request body (default 1048576)\n"
           "  --threads N            request threads (default 64)\n"
           "  --geo-offset SECONDS   time-zone offset the /check route reports (default 0)\n"
           "  --geo-eu               /check reports the address as inside the EU\n"
           "  --help                 this text\n"
           "environment:\n"
           "  GLIMMERFOLD_TEST_IDP_KEY     key of the local test identity provider (>= 32 chars);\n"
           "                               unset: Facebook and Apple logins are refused\n"
           "  GLIMMERFOLD_GEO_ACCESS_KEY   access key the /check route expects; unset: refused\n";
}

std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& args,
                                                        std::ostream& err) {
    ServerCommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help does not end the parsing, so a bad argument after it still fails the command line.
        if (a == "--help" || a == "-h") {
            cl.help = true;
            continue;
        }
        if (a == "--geo-eu") {
            cl.settings.geoIsEu = true;
            continue;
        }
        // An option with a value must stand both in this list and in the chain below. Listed only
        // here, it would swallow its value without effect.
        static const char* const valueOptions[] = {"--host", "--port", "--db", "--word-list",
                                                   "--session-hours", "--max-body-bytes",
                                                   "--threads", "--geo-offset"};
        if (std::find(std::begin(valueOptions), std::end(valueOptions), a) ==
            std::end(valueOptions)) {
            err << "unknown argument " << a << '\n';
            return std::nullopt;
        }
        // The name is checked first, so an unknown last argument is reported as unknown, not as
        // lacking a value.
        if (i + 1 >= args.size()) {
            err << a << " needs a value\n";
            return std::nullopt;
        }
        // Whatever follows is taken as the value, even with a leading dash; "--geo-offset -3600"
        // depends on that.
        const std::string& v = args[++i];
        // Reports the failure itself, so the branches below only have to return.
        auto number = [&](long long min, long long max) {
            auto n = ReadNumber(v, min, max);
            if (!n) err << a << " needs a whole number from " << min << " to " << max << '\n';
            return n;
        };
        if (a == "--host") {
            cl.host = v;
        } else if (a == "--db") {
            cl.db = v;
        } else if (a == "--word-list") {
            cl.wordList = v;
        } else if (a == "--port") {
            auto n = number(0, 65535);
            if (!n) return std::nullopt;
            cl.port = static_cast<int>(*n);
        } else if (a == "--session-hours") {
            // At most 8760 hours, one year of 365 days.
            auto n = number(1, 24 * 365);
            if (!n) return std::nullopt;
            cl.settings.sessionLifetime = std::chrono::hours(*n);
        } else if (a == "--max-body-bytes") {
            // From 1 KiB to 64 MiB (67108864 bytes).
            auto n = number(1024, 64ll * 1024 * 1024);
            if (!n) return std::nullopt;
            cl.settings.maxBodyBytes = static_cast<std::size_t>(*n);
        } else if (a == "--threads") {
            auto n = number(1, 1024);
            if (!n) return std::nullopt;
            cl.settings.workerThreads = static_cast<std::size_t>(*n);
        } else if (a == "--geo-offset") {
            // Seconds for 14 hours either way, -50400 to 50400.
            auto n = number(-14 * 3600, 14 * 3600);
            if (!n) return std::nullopt;
            cl.settings.geoGmtOffsetSeconds = static_cast<int>(*n);
        }
    }
    return cl;
}

}  // namespace backend
