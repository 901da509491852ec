#pragma once

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "support/FinishedTutorial.h"

namespace testing_support {

inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The built game played headless (offline unless told otherwise) on a fixed seed over a data directory, with an
// optional input script; its stderr goes to stderr.txt in the work directory.
class HeadlessGame {
public:
    explicit HeadlessGame(std::filesystem::path workDir)
        : work_(std::move(workDir)), binary_(std::filesystem::path(GF_BINARY_DIR) / "glimmerfold") {
        std::filesystem::create_directories(Data());
        // A player past the first-run tutorial, whose steps would hold every other control.
        FinishTutorialInDataDir(Data());
    }

    bool Built() const { return std::filesystem::exists(binary_); }
    std::filesystem::path Data() const { return work_ / "data"; }
    std::string Stderr() const { return ReadWholeFile(work_ / "stderr.txt"); }
    int Status() const { return status_; }
    // Online runs play over the embedded backend, so the device counts as connected.
    void SetOffline(bool offline) { offline_ = offline; }

    // Plays for SECONDS with SCRIPT; the summary line, or a discarded value when there is none.
    nlohmann::json Play(double seconds, const std::string& script = "") {
        std::ofstream(work_ / "play.txt") << script;
        // A script ends the run when it runs out, so a run without input plays none.
        const std::string scripted = script.empty() ? "" : " --script " + (work_ / "play.txt").string();
        const std::string command = binary_.string() + (offline_ ? " --offline" : "") + " --seed 1 --headless --seconds " + std::to_string(seconds) +
                                    " --data-dir " + Data().string() + scripted + " 2>" + (work_ / "stderr.txt").string();
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return nlohmann::json::value_t::discarded;
        std::string out;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        status_ = WEXITSTATUS(pclose(pipe));
        return nlohmann::json::parse(out, nullptr, false);
    }

private:
    std::filesystem::path work_;
    std::filesystem::path binary_;
    int status_ = -1;
    bool offline_ = true;
};

}  // namespace testing_support
