/*
 * Runs the application both inside the test process and as the built program, and checks exit
 * statuses, the one-line JSON summary, frame counts, the order of sound calls, the platform option
 * and the log files. Most in-process tests go through RunToSummary, which plants a ProbeComponent
 * in the scene and parses what the run printed; the counts land in a Probe owned by the test. The
 * binary tests start glimmerfold through a shell pipe and see only its status, its standard output
 * and the files it leaves. A headless run steps 60 frames per game second whatever the real time,
 * so frame counts are compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/GameObject.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "util/AudioIDs.h"
#include "util/SoundBank.h"
#include "support/AudioRecorder.h"
#include "support/FileText.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Counts what the run delivered to a component of the scene.
struct Probe {
    int updates = 0;
    int quits = 0;
    // The default never matches, since updates are counted from 1 upwards; such a run needs a time
    // limit to end.
    int raiseSigintAtUpdate = -1;
};

// Writes through a pointer it does not own: the component goes away with the application, while
// the test reads the counts afterwards, so the Probe must outlive the run.
class ProbeComponent : public engine::ComponentOf<ProbeComponent> {
public:
    explicit ProbeComponent(Probe* probe) : probe_(probe) {}

protected:
    void Update() override {
        // The counter is raised before the comparison, so 25 means the 25th update. std::raise
        // returns only after the signal handler has run, which makes the stopping frame exact.
        if (++probe_->updates == probe_->raiseSigintAtUpdate) std::raise(SIGINT);
    }
    void OnApplicationQuit() override { ++probe_->quits; }

private:
    Probe* probe_;
};

app::Options HeadlessOptions(const std::filesystem::path& dataDir) {
    app::Options options;
    options.headless = true;
    options.dataDir = dataDir;
    return options;
}

// The application is destroyed before the text is read, so anything printed during its shutdown
// would count as well. Exactly one newline is expected, and text that is not JSON makes parse
// throw, which fails the test.
nlohmann::json RunToSummary(app::Options options, Probe& probe) {
    std::ostringstream out;
    {
        app::Application application(std::move(options), [&probe](engine::Scene&) {
            engine::GameObject::Create("Probe").AddComponent<ProbeComponent>(&probe);
        });
        EXPECT_EQ(application.Run(out), 0);
    }
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    return nlohmann::json::parse(text);
}

TEST(Application, HeadlessRunOfGameSecondsPrintsTheSummaryAndDeliversQuit) {
    const platform::DeviceInfo::Scope device;
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    app::Options options = HeadlessOptions(dir / "data");
    options.seconds = 3.0;
    options.seed = 7;
    // Differs from the default "Android", so the check after the run proves that the option
    // reached DeviceInfo.
    options.platform = "FireOS";
    Probe probe;

    const nlohmann::json summary = RunToSummary(options, probe);
    EXPECT_EQ(summary["frames"], 180);
    EXPECT_DOUBLE_EQ(summary["gameSeconds"].get<double>(), 3.0);
    EXPECT_GE(summary["wallSeconds"].get<double>(), 0.0);
    EXPECT_EQ(probe.updates, 180);
    EXPECT_EQ(probe.quits, 1);
    EXPECT_EQ(platform::DeviceInfo::Platform(), "FireOS");
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "log.txt"));
}

TEST(Application, WithoutAWindowItWarnsAndRunsHeadless) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    app::Options options = HeadlessOptions(dir.Path());
    options.headless = false;
    options.seconds = 0.5;
    // A video driver that does not exist: no window can open.
    const std::string previous = std::getenv("SDL_VIDEODRIVER") != nullptr ? std::getenv("SDL_VIDEODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    Probe probe;
    const nlohmann::json summary = RunToSummary(options, probe);
    // The old value was copied into a string because setenv may invalidate the pointer from
    // getenv. A variable that was not set is removed again, so that later tests in this process
    // find the environment as it was.
    if (previous.empty()) {
        unsetenv("SDL_VIDEODRIVER");
    } else {
        setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    }
    EXPECT_EQ(summary["frames"], 30);
    EXPECT_TRUE(log.Contains("No game window could be opened"));

    std::ifstream file(dir / "log.txt");
    const std::string logged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("No game window could be opened"), std::string::npos);
}

TEST(Application, WithoutSecondsItRunsUntilInterrupted) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    Probe probe;
    probe.raiseSigintAtUpdate = 25;
    const nlohmann::json summary = RunToSummary(HeadlessOptions(dir.Path()), probe);
    // The frame that receives the signal is still finished and counted, and the quit below is
    // delivered as in a timed run.
    EXPECT_EQ(summary["frames"], 25);
    EXPECT_EQ(probe.quits, 1);
}

TEST(Application, EverySoundIsDefinedOnceBeforeTheGameStartsItsMusic) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    testing_support::ScopedAudioRecorder audio;
    app::Options options = HeadlessOptions(dir.Path());
    options.seconds = 0.5;
    std::ostringstream out;
    {
        app::Application application(options);
        ASSERT_EQ(application.Run(out), 0);
    }

    std::vector<std::string> defined;
    std::vector<testing_support::AudioRecorder::Call> afterDefines;
    // The first call other than Define ends the defining phase; a Define after it fails the test.
    for (const auto& call : audio->Calls()) {
        if (call.op == "Define") {
            EXPECT_TRUE(afterDefines.empty()) << call.name << " defined after a sound was played";
            defined.push_back(call.name);
        } else {
            afterDefines.push_back(call);
        }
    }
    ASSERT_EQ(defined.size(), SoundBank::Items().size());
    for (std::size_t i = 0; i < defined.size(); ++i) EXPECT_EQ(defined[i], SoundBank::Items()[i].name);
    // A fresh install has music and sound on.
    const std::vector<testing_support::AudioRecorder::Call> firstFrame{
        {"PlayMusic", AudioIDs::gameplayLoop, 1.0f}, {"SetCategoryVolume", "Music", 1.0f}, {"SetCategoryVolume", "SFX", 1.0f}};
    // Guards the next line, which takes the first three calls by iterator and would run past the
    // end of a shorter list. Later calls are not compared.
    ASSERT_GE(afterDefines.size(), firstFrame.size());
    EXPECT_EQ(std::vector(afterDefines.begin(), afterDefines.begin() + 3), firstFrame);
}

TEST(Application, UnusableDataDirectoryFails) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    // A regular file in the middle of the path makes creating the directory fail whatever rights
    // the test runs with.
    std::ofstream(dir / "file") << "not a directory";
    app::Options options = HeadlessOptions(dir / "file" / "data");
    options.seconds = 1.0;
    std::ostringstream out;
    app::Application application(options);
    EXPECT_EQ(application.Run(out), 1);
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(log.HasError());
}

TEST(CommandLinePlatform, DefaultsToAndroidAndTakesOnlyKnownNames) {
    const char* none[] = {"glimmerfold"};
    EXPECT_EQ(app::ParseCommandLine(1, none).options.platform, "Android");
    for (const char* name : app::kPlatforms) {
        const char* args[] = {"glimmerfold", "--platform", name};
        const app::ParseResult result = app::ParseCommandLine(3, args);
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.options.platform, name);
    }
    // Names are matched with their case, so "android" is refused although "Android" is the
    // default.
    for (const char* bad : {"android", "Windows", ""}) {
        const char* args[] = {"glimmerfold", "--platform", bad};
        EXPECT_NE(app::ParseCommandLine(3, args).error, "") << bad;
    }
    const char* missing[] = {"glimmerfold", "--platform"};
    EXPECT_NE(app::ParseCommandLine(2, missing).error, "");
}

std::filesystem::path Binary() { return std::filesystem::path(GF_BINARY_DIR) / "glimmerfold"; }

struct BinaryRun {
    // Stays -1 if the pipe cannot be opened, a value no exit status can have.
    int status = -1;
    std::string output;
};

// Runs the built program with ARGS, as the scripts start it, and collects what it prints.
BinaryRun RunBinary(const std::string& args) {
    BinaryRun run;
    // Standard error is dropped so that log lines cannot disturb the count of output lines. The
    // shell splits the arguments at spaces, so paths passed in must not contain any.
    FILE* pipe = popen((Binary().string() + " " + args + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    // Reading to the end comes first; pclose then waits for the program and returns a wait status,
    // from which the exit code is taken.
    run.status = WEXITSTATUS(pclose(pipe));
    return run;
}

using testing_support::ReadWholeFile;

TEST(GlimmerfoldBinary, PrintsOneJsonLineAndExitsZero) {
    ASSERT_TRUE(std::filesystem::exists(Binary())) << "glimmerfold is not built in " << GF_BINARY_DIR;
    testing_support::TempDir dir;
    const BinaryRun run = RunBinary("--headless --seconds 2 --data-dir " + (dir / "d").string());
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    const nlohmann::json summary = nlohmann::json::parse(run.output);
    EXPECT_EQ(summary["frames"], 120);

    // A bad option ends with 2, distinct from the 1 of a run that could not use its data
    // directory.
    EXPECT_EQ(RunBinary("--platform Windows").status, 2);
}

// Runs append to log.txt; once the earlier runs have filled it, the next run keeps their lines
// as log.txt.1 and writes its own to a new log.txt, and the run after that appends again.
TEST(GlimmerfoldBinary, RunsKeepTheLogUnderTheLimitWithOneOlderFile) {
    ASSERT_TRUE(std::filesystem::exists(Binary())) << "glimmerfold is not built in " << GF_BINARY_DIR;
    testing_support::TempDir dir;
    const std::string earlierLine = "a line of an earlier run\n";
    // Whole 25-byte lines are added while two more would fit, which stops 26 to 50 bytes under the
    // limit. The closing line then takes 23 to 47 letters, so the unsigned subtraction for its
    // length cannot wrap, and the text ends at MaxFileBytes - 2.
    std::string earlier;
    while (earlier.size() + 2 * earlierLine.size() < platform::Log::MaxFileBytes) earlier += earlierLine;
    // Two bytes short of the limit: no line of the next run fits any more.
    earlier += std::string(platform::Log::MaxFileBytes - 3 - earlier.size(), 'z') + "\n";
    // The temporary stream closes at the end of this statement, so the full text is on disk before
    // the program starts.
    std::ofstream(dir / "log.txt", std::ios::binary) << earlier;
    const std::string args = "--headless --offline --seconds 1 --data-dir " + dir.Path().string();

    ASSERT_EQ(RunBinary(args).status, 0);
    // (Compared as a condition: a failing comparison of two 1 MiB texts would print their diff.)
    EXPECT_TRUE(ReadWholeFile(dir / "log.txt.1") == earlier);
    const std::string first = ReadWholeFile(dir / "log.txt");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first.find(earlierLine), std::string::npos);

    ASSERT_EQ(RunBinary(args).status, 0);
    EXPECT_TRUE(ReadWholeFile(dir / "log.txt.1") == earlier);
    const std::string second = ReadWholeFile(dir / "log.txt");
    // The first run's log must be an unchanged prefix of the second's: the small file was appended
    // to, not replaced.
    EXPECT_TRUE(second.substr(0, first.size()) == first);
    EXPECT_GT(second.size(), first.size());
    EXPECT_LT(second.size(), platform::Log::MaxFileBytes);
}

}  // namespace
