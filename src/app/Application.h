#pragma once

#include <iostream>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/EmbeddedBackend.h"
#include "app/Scene1.h"
#include "app/ScriptPlayer.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace app {

// One run of the game: the data directory and its log, the engine random's seed, the scene
// "scene1", and the frame loop until --seconds game seconds have passed or a quit was asked
// for (SIGINT, SIGTERM); then quit reaches every component and the run summary is printed.
class Application {
public:
    // scene1 builds the game's scene; tests pass their own.
    explicit Application(Options options, engine::SceneBuilder scene1 = BuildScene1);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns the process exit code: 0 after a clean run, 1 when the data directory cannot be
    // made or a line of the --script could not be played, 2 (before the game starts) when the
    // script cannot be read. The summary line goes to out.
    int Run(std::ostream& out = std::cout);

    engine::Engine& World() { return *world_; }

    // Asks the running loop to stop after the current frame; safe from a signal handler.
    static void RequestQuit();

private:
    bool ShouldStop() const;
    bool LoadScript();
    int ScriptOutcome() const;
    void PrepareBot();

    Options options_;
    engine::SceneBuilder scene1_;
    // The run's log file and preference store, from the start of Run until everything else is gone.
    std::optional<platform::Log::FileScope> logFile_;
    std::optional<platform::PlayerPrefs::Scope> prefs_;
    std::unique_ptr<EmbeddedBackend> backend_;  // outlives the world, whose handler uses it
    std::unique_ptr<engine::Engine> world_;
    std::unique_ptr<ScriptPlayer> script_;  // plays into world_, so it goes first
};

}  // namespace app
