// From the application's start (a fresh install: an empty data directory) to its first frame
// presented in the window, drawn in software offscreen. Each run is a forked child, so that
// every start is cold as a player's is: no font, sprite or scene the process made before.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/Application.h"
#include "app/Scene1.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the run ends: the run is one frame long, so that is right after its first present.
class FirstFrameProbe : public engine::ComponentOf<FirstFrameProbe> {
public:
    Clock::time_point presented{};

protected:
    void OnApplicationQuit() override { presented = Clock::now(); }
};

// Runs the game for one frame in this process; seconds from the start to the first present.
double StartOnce(const std::filesystem::path& dataDir) {
    FirstFrameProbe* probe = nullptr;
    app::Options options;
    options.offline = true;
    options.dataDir = dataDir;
    options.seconds = 1e-6;  // one frame
    const Clock::time_point start = Clock::now();
    app::Application application(options, [&probe](engine::Scene& scene) {
        app::BuildScene1(scene);
        probe = &engine::GameObject::Create("FirstFrameProbe").AddComponent<FirstFrameProbe>();
    });
    std::ostringstream summary;
    application.Run(summary);
    return probe != nullptr ? std::chrono::duration<double>(probe->presented - start).count() : -1.0;
}

// Forks a child that starts the game once and writes the seconds it took into a pipe.
double StartInChild(const std::filesystem::path& dataDir) {
    int fds[2];
    if (pipe(fds) != 0) return -1.0;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        platform::Log::SetQuiet(true);
        const double seconds = StartOnce(dataDir);
        const ssize_t written = write(fds[1], &seconds, sizeof seconds);
        _exit(written == sizeof seconds ? 0 : 1);
    }
    close(fds[1]);
    double seconds = -1.0;
    if (child < 0 || read(fds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1.0;
    close(fds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return seconds;
}

void BM_StartToFirstWindowFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (auto _ : state) {
        const testing_support::TempDir dataDir;
        const double seconds = StartInChild(dataDir.Path());
        if (seconds < 0.0) {
            state.SkipWithError("the game did not present a frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToFirstWindowFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
