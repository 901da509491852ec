#pragma once

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/FileText.h"
#include "support/FinishedTutorial.h"

extern char** environ;

namespace testing_support {

// One finished run of the built game: its exit status (128 + the signal for a killed run, as a
// shell reports it), what it printed and what it wrote to stderr.
struct GameRun {
    int status = -1;
    std::string out;
    std::string err;
    // The summary line is the last line printed; a discarded value when there is none.
    nlohmann::json Summary() const {
        const std::size_t end = out.find_last_not_of("\r\n");
        if (end == std::string::npos) return nlohmann::json::value_t::discarded;
        const std::size_t begin = out.rfind('\n', end);
        const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
        return nlohmann::json::parse(out.substr(from, end + 1 - from), nullptr, false);
    }
};

// The built game played headless (offline unless told otherwise) on a fixed seed over a data
// directory, with an optional input script; its stdout and stderr go to stdout.txt and
// stderr.txt in the work directory.
class HeadlessGame {
public:
    // What the data directory holds before the first run: a player past the first-run tutorial
    // (whose steps would hold every other control), or whatever the test put there (nothing is
    // a first start, the tutorial still to play).
    enum class Store { PastTutorial, Untouched };

    explicit HeadlessGame(const std::filesystem::path& workDir, Store store = Store::PastTutorial)
        : HeadlessGame(workDir, workDir / "data", store) {}
    // Over a data directory of its own (one of several devices of a test) rather than WORK/data.
    HeadlessGame(std::filesystem::path workDir, std::filesystem::path dataDir, Store store = Store::PastTutorial)
        : work_(std::move(workDir)), data_(std::move(dataDir)), binary_(std::filesystem::path(GF_BINARY_DIR) / "glimmerfold") {
        std::filesystem::create_directories(work_);
        std::filesystem::create_directories(data_);
        if (store == Store::PastTutorial) FinishTutorialInDataDir(data_);
    }

    bool Built() const { return std::filesystem::exists(binary_); }
    const std::filesystem::path& Binary() const { return binary_; }
    const std::filesystem::path& Data() const { return data_; }
    std::string Stderr() const { return ReadWholeFile(work_ / "stderr.txt"); }
    int Status() const { return status_; }
    // Online runs play over the embedded backend, so the device counts as connected.
    void SetOffline(bool offline) { offline_ = offline; }
    void SetSeed(int seed) { seed_ = seed; }
    // In the offscreen window (software renderer) rather than headless: screenshots show the
    // frames, and a frame takes as long as it takes to draw.
    void SetWindow(bool window) { window_ = window; }
    // An environment variable of the game's process on top of the test's own.
    void SetEnvironment(const std::string& name, const std::string& value) { environment_[name] = value; }

    // Plays for SECONDS with SCRIPT and the further command-line ARGUMENTS; the summary line, or
    // a discarded value when there is none.
    nlohmann::json Play(double seconds, const std::string& script = "", std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), {"--seconds", std::to_string(seconds)});
        // Without input the run plays no script at all rather than an empty one.
        return Launch(script.empty() ? nullptr : &script, arguments).Summary();
    }

    // Plays SCRIPT (until it quits, or as ARGUMENTS say) with the further command-line ARGUMENTS.
    GameRun Run(const std::string& script, const std::vector<std::string>& arguments = {}) {
        return Launch(&script, arguments);
    }

    // Starts a run of SCRIPT and returns at once: the game's process id, or -1. For runs that
    // the test itself ends (a kill at a chosen moment); Wait reaps it.
    pid_t Start(const std::string& script, const std::vector<std::string>& arguments = {}) {
        return Spawn(Arguments(&script, arguments));
    }
    // The status of a started run once it ended, as a shell reports it.
    static int Wait(pid_t pid) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return -1;
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }

private:
    std::vector<std::string> Arguments(const std::string* script, const std::vector<std::string>& extra) const {
        std::vector<std::string> args{binary_.string()};
        if (offline_) args.emplace_back("--offline");
        args.insert(args.end(), {"--seed", std::to_string(seed_)});
        if (!window_) args.emplace_back("--headless");
        args.insert(args.end(), {"--data-dir", Data().string()});
        if (script != nullptr) {
            std::ofstream(work_ / "play.txt") << *script;
            args.insert(args.end(), {"--script", (work_ / "play.txt").string()});
        }
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    pid_t Spawn(const std::vector<std::string>& args) const {
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        // The test's environment with the variables set for the game; a window run draws offscreen.
        std::map<std::string, std::string> set = environment_;
        if (window_) set["SDL_VIDEODRIVER"] = "offscreen";
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view text(*entry);
            if (!set.contains(std::string(text.substr(0, text.find('='))))) environment.emplace_back(text);
        }
        for (const auto& [name, value] : set) environment.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (work_ / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (work_ / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        return failed == 0 ? pid : -1;
    }

    GameRun Launch(const std::string* script, const std::vector<std::string>& extra) {
        GameRun run;
        const pid_t pid = Spawn(Arguments(script, extra));
        if (pid < 0) return run;
        run.status = Wait(pid);
        run.out = ReadWholeFile(work_ / "stdout.txt");
        run.err = Stderr();
        status_ = run.status;
        return run;
    }

    std::filesystem::path work_;
    std::filesystem::path data_;
    std::filesystem::path binary_;
    std::map<std::string, std::string> environment_;
    int status_ = -1;
    int seed_ = 1;
    bool offline_ = true;
    bool window_ = false;
};

}  // namespace testing_support
