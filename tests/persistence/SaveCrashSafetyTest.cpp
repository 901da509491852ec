/*
 * Checks that a game killed with SIGKILL while autosaving leaves a store holding one whole save. A
 * forked child loads the database file, sends a byte over a pipe and then saves numbered
 * generations; the parent waits for that byte, sleeps a random time, kills the child and reopens
 * the file. The tap count read back predicts the gems, cash and miner text expected beside it. All
 * runs share one file, so each continues from the generation the last one left.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "core/GameCore.h"
#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerPrefKeys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "persistence/SaveGameManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/TextFormat.h"
#include "support/TempDir.h"

namespace {

using Keys = PlayerPrefKeys;
constexpr int kSavesPerRun = 200;

// Generation g of the game: every value that a save writes is derived from g, so a store that
// mixes two saves is seen at once.
void ShapeGeneration(int g, PlayerData& data, GeneratorManager& miners) {
    data.timesTapped = g;
    data.gems = g;
    data.cash = g * 0.1;
    data.lifetimeCash = g * 1e15;
    for (const auto& miner : miners.generators()) {
        miner->generatorsOwned = g + miner->id;
        miner->offlineLevel = g % 11;
        miner->wasOwned = g % 2 == 0;
    }
}

// Must match what ShapeGeneration puts into the miners, field for field. For g = 12 the text
// starts 0:12:1:False:True:1;1:13:1:False:True:1; since 12 % 11 is 1 and 12 is even.
std::string MinersOfGeneration(int g) {
    std::string data;
    for (int id = 0; id < GeneratorManager::GeneratorCount; ++id) {
        data += std::to_string(id) + ':' + std::to_string(g + id) + ':' + std::to_string(g % 11) + ":False:" +
                platform::TextFormat::FormatBool(g % 2 == 0) + ":1;";
    }
    return data;
}

// The autosaving game: loads the store, signals that it runs, then saves generation after
// generation until it is done or killed.
[[noreturn]] void RunGame(const std::filesystem::path& file, int readyFd) {
    platform::Log::SetQuiet(true);
    const platform::PlayerPrefs::Scope prefs(std::make_shared<platform::SqlitePreferenceStore>(file));
    engine::Engine world;
    engine::GameObject& holder = engine::GameObject::Create("GameCore");
    holder.SetActive(false);
    GameCore& core = holder.AddComponent<GameCore>();
    GameCore::instance = core;
    core.genMan = std::make_unique<GeneratorManager>(&core);
    SaveGameManager sgm;
    PlayerData data = sgm.Load();
    // Continuing from the stored count keeps generations rising across restarts, which lets the
    // test spot a step back.
    const int start = data.timesTapped;
    // Sent only after Load, so that the parent's timing covers the saves and not the start-up.
    const char ready = 'r';
    (void)!write(readyFd, &ready, 1);
    for (int i = 1; i <= kSavesPerRun; ++i) {
        ShapeGeneration(start + i, data, *core.genMan);
        sgm.Save(data, false);
    }
    // _exit runs no destructors or exit handlers, so the child's copy of the test program ends
    // here and what is on disk comes from the saves alone.
    _exit(0);
}

// Restarts on the store and returns the generation found, checking that it is one whole save.
int GenerationAfterRestart(const std::filesystem::path& file) {
    platform::SqlitePreferenceStore store(file);
    const int g = store.GetInt(Keys::TIMES_TAPPED);
    if (g == 0) {
        EXPECT_EQ(store.GetString(Keys::GENERATOR_DATA), "") << "no save yet, yet miners stored";
        return 0;
    }
    EXPECT_EQ(store.GetInt(Keys::GEMS), g);
    EXPECT_EQ(store.GetString(Keys::CASH), platform::TextFormat::RoundTrip(g * 0.1));
    EXPECT_EQ(store.GetString(Keys::MOST_LIFETIME_CASH), platform::TextFormat::RoundTrip(g * 1e15));
    EXPECT_EQ(store.GetString(Keys::GENERATOR_DATA), MinersOfGeneration(g)) << "generation " << g;
    EXPECT_FALSE(store.GetString(Keys::PLAYER_OFFLINE_TIME).empty());
    EXPECT_EQ(store.GetInt(Keys::FIRSTSTART), 1);
    return g;
}

struct ChildRun {
    int exitSignal = 0;
    std::chrono::steady_clock::duration savingTime{};
};

// Starts the game in a child process and, when killAfter is given, kills it that long after it
// began saving.
ChildRun RunChild(const std::filesystem::path& file, std::optional<std::chrono::microseconds> killAfter) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        RunGame(file, pipeFds[1]);
    }
    // The parent must drop its write end, or the read below would block forever if the child died
    // before sending its byte.
    close(pipeFds[1]);
    char ready = 0;
    (void)!read(pipeFds[0], &ready, 1);
    close(pipeFds[0]);
    const auto began = std::chrono::steady_clock::now();
    if (killAfter) {
        std::this_thread::sleep_for(*killAfter);
        // A child that has already finished stays a zombie until waitpid, so this kill has no
        // effect on it and exitSignal stays 0.
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return ChildRun{WIFSIGNALED(status) ? WTERMSIG(status) : 0, std::chrono::steady_clock::now() - began};
}

TEST(SaveCrashSafetyTest, AGameKilledWhileAutosavingRestartsWithOneCompleteEarlierSave) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";

    // An undisturbed run first: it must finish, and it tells how long 200 saves take here.
    const ChildRun full = RunChild(file, std::nullopt);
    ASSERT_EQ(full.exitSignal, 0);
    int generation = GenerationAfterRestart(file);
    ASSERT_EQ(generation, kSavesPerRun);

    std::mt19937 random(20240305);
    const auto budget = std::chrono::duration_cast<std::chrono::microseconds>(full.savingTime);
    std::uniform_int_distribution<long long> killAt(0, std::max<long long>(1, budget.count()));
    int killedMidway = 0;
    for (int round = 0; round < 12; ++round) {
        const ChildRun run = RunChild(file, std::chrono::microseconds(killAt(random)));
        const int found = GenerationAfterRestart(file);
        // The EXPECT checks in GenerationAfterRestart do not stop the test by themselves, so a
        // failure there ends the rounds here.
        ASSERT_FALSE(::testing::Test::HasFailure()) << "round " << round;
        EXPECT_GE(found, generation) << "a restart went back before a completed save";
        // With generation 200 found before, this run may leave 200, if killed before its first
        // save completes, up to 400.
        EXPECT_LE(found, generation + kSavesPerRun);
        // A kill that arrives after the last save leaves the full count and is not counted as
        // midway.
        if (run.exitSignal == SIGKILL && found < generation + kSavesPerRun) {
            ++killedMidway;
        }
        generation = found;
    }
    EXPECT_GT(killedMidway, 0) << "no kill landed during the saves";
}

}  // namespace
