/*
 * Runs the backend server, or the admin tool when the first argument is "admin". The server path
 * parses its arguments, adds keys from the environment, loads the optional word list, starts the
 * service and then sleeps until a stop signal arrives. Its exit code is 2 for bad arguments or
 * configuration, 1 when starting throws, and 0 after help or an orderly stop.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "backend/Admin.h"
#include "backend/Service.h"
#include "backend/ServerCommandLine.h"

namespace {

// An unset variable reads the same as an empty one; the null check matters because a std::string
// cannot be built from a null pointer.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Compares spellings without resolving anything. A loopback host written in another way merely
// brings up the warning in Serve.
bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

int Serve(const std::vector<std::string>& args) {
    const auto cl = backend::ParseServerCommandLine(args, std::cerr);
    if (!cl) {
        std::cerr << backend::ServerUsage();
        return 2;
    }
    if (cl->help) {
        std::cout << backend::ServerUsage();
        return 0;
    }
    backend::ServiceOptions options;
    options.settings = cl->settings;
    options.settings.testIdentityProviderKey = Env("GLIMMERFOLD_TEST_IDP_KEY");
    options.settings.geoAccessKey = Env("GLIMMERFOLD_GEO_ACCESS_KEY");
    // No key at all is accepted; only a short one is refused. The limit matches
    // TestIdentityProvider::kMinKeyLength, below which that constructor throws, so the two must
    // change together.
    if (!options.settings.testIdentityProviderKey.empty() &&
        options.settings.testIdentityProviderKey.size() < 32) {
        std::cerr << "GLIMMERFOLD_TEST_IDP_KEY must have at least 32 characters\n";
        return 2;
    }
    if (cl->wordList) {
        options.nameRules = backend::DisplayNameRules::FromFile(*cl->wordList);
        if (!options.nameRules) {
            std::cerr << "cannot read the word list " << cl->wordList->string() << '\n';
            return 2;
        }
    }
    if (!IsLoopback(cl->host)) {
        std::cerr << "warning: listening on " << cl->host
                  << ", which other machines may reach; the service has no TLS\n";
    }

    // Block the stop signals before any thread starts, so every thread inherits the mask and
    // only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::Service service(std::move(options));
    try {
        const int port = service.Start(cl->host, cl->port, cl->db);
        std::cout << "glimmerfold-backend listening on " << cl->host << ":" << port << " (db "
                  << cl->db.string() << ")" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "glimmerfold-backend: " << e.what() << '\n';
        return 1;
    }
    int received = 0;
    // Sleeps until SIGINT or SIGTERM is pending. Because both were blocked before the start, one
    // sent while the service was still starting stays pending and ends this wait at once.
    sigwait(&stopSignals, &received);
    service.Stop();
    std::cout << "glimmerfold-backend stopped" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "admin") {
        // Drops the word "admin", so that RunAdmin finds its own first argument at index 0.
        args.erase(args.begin());
        if (args.empty() || args[0] == "--help" || args[0] == "-h") {
            std::cout << backend::AdminUsage();
            // A bare "admin" is a usage error and gives 2, while help that was asked for gives 0.
            return args.empty() ? 2 : 0;
        }
        return backend::RunAdmin(args, Env("GLIMMERFOLD_TEST_IDP_KEY"), std::cout, std::cerr);
    }
    return Serve(args);
}
