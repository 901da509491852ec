#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/FileText.h"

extern char** environ;

namespace testing_support {

namespace fs = std::filesystem;

inline const fs::path kBinaryDir = GF_BINARY_DIR;

// Starts a program with its output (and errors) appended to a file; -1 when it did not start.
inline pid_t Spawn(const std::vector<std::string>& args, const fs::path& output) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed == 0 ? pid : -1;
}

inline int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The port a backend started with "--port 0" chose, from its start line; 0 until it printed it.
inline int ListeningPort(const fs::path& output) {
    const std::string text = ReadWholeFile(output);
    const std::string marker = "listening on 127.0.0.1:";
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) return 0;
    return std::atoi(text.c_str() + at + marker.size());
}

inline bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// A separate glimmerfold-backend on a free port over its own database, stopped at the end.
class SeparateBackend {
public:
    // The service binds a free port itself and keeps it, so no other process can take the number
    // between choosing and listening.
    // options: more of the service's command line (such as "--geo-eu").
    explicit SeparateBackend(const fs::path& dir, const std::vector<std::string>& options = {}) : db_(dir / "backend.db") {
        std::vector<std::string> args{(kBinaryDir / "glimmerfold-backend").string(), "--host", "127.0.0.1", "--port", "0",
                                      "--db", db_.string()};
        args.insert(args.end(), options.begin(), options.end());
        pid_ = Spawn(args, dir / "backend.out");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pid_ > 0 && port_ == 0 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            port_ = ListeningPort(dir / "backend.out");
        }
    }
    ~SeparateBackend() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            Wait(pid_);
        }
    }
    SeparateBackend(const SeparateBackend&) = delete;
    SeparateBackend& operator=(const SeparateBackend&) = delete;

    bool Running() const { return pid_ > 0 && port_ != 0 && Accepts(port_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::string Admin(std::vector<std::string> args, const fs::path& scratch) const {
        const fs::path out = scratch / "admin.out";
        fs::remove(out);
        args.insert(args.begin(), {(kBinaryDir / "glimmerfold-backend").string(), "admin", "--db", db_.string()});
        Wait(Spawn(args, out));
        return ReadWholeFile(out);
    }
    // The player ids the operator's list shows.
    std::vector<std::string> Players(const fs::path& scratch) const {
        std::vector<std::string> ids;
        std::istringstream lines(Admin({"players"}, scratch));
        std::string line;
        std::getline(lines, line);  // header
        while (std::getline(lines, line)) {
            if (!line.empty()) ids.push_back(line.substr(0, line.find('\t')));
        }
        return ids;
    }

private:
    fs::path db_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace testing_support
