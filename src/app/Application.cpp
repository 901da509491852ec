#include "app/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/RunSummary.h"
#include "engine/ApplicationQuit.h"
#include "engine/FrameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SdlAudio.h"
#include "engine/HeadlessBackend.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/Time.h"
#include "norvane/ServiceFiles.h"
#include "engine/scene/SceneData.h"
#include "persistence/BackendGameLink.h"
#include "platform/AnalyticsSink.h"
#include "platform/DeviceInfo.h"
#include "platform/LocalStore.h"
#include "shop/StoreConfirmDialog.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferenceStore.h"
#include "util/SoundBank.h"
#if GF_DEVELOPER
#include "core/GameCore.h"
#include "dev/AutoPlayAI.h"
#include "dev/ScreenshotTool.h"
#endif

namespace app {
namespace {

// The events the outside services would receive go to analytics.jsonl for the run.
struct ScopedAnalyticsSink {
    explicit ScopedAnalyticsSink(const std::filesystem::path& file)
        : scope(std::make_shared<platform::JsonLinesAnalyticsSink>(file)) {}
    const platform::AnalyticsSink::Scope scope;
};


// The only state a signal handler may touch.
std::atomic<bool> g_quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnQuitSignal(int /*signal*/) { g_quitRequested.store(true); }

// Installs the quit handlers for the length of a run and puts the previous ones back.
class QuitSignals {
public:
    QuitSignals() : previousInt_(std::signal(SIGINT, OnQuitSignal)), previousTerm_(std::signal(SIGTERM, OnQuitSignal)) {}
    ~QuitSignals() {
        std::signal(SIGINT, previousInt_);
        std::signal(SIGTERM, previousTerm_);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
};

}  // namespace

Application::Application(Options options, engine::SceneBuilder scene1)
    : options_(std::move(options)), scene1_(std::move(scene1)), world_(std::make_unique<engine::Engine>()) {}

Application::~Application() {
    script_.reset();
    world_.reset();
}

void Application::RequestQuit() { g_quitRequested.store(true); }

bool Application::ShouldStop() const {
    if (g_quitRequested.load() || engine::ApplicationQuit::Requested()) return true;
    return options_.seconds && engine::Time::GameTime() >= *options_.seconds;
}

bool Application::LoadScript() {
    if (options_.script.empty()) return true;
    InputScript script = LoadInputScript(options_.script);
    if (!script.error.empty()) {
        platform::Log::Error("Bad script " + script.error);
        return false;
    }
    script_ = std::make_unique<ScriptPlayer>(*world_, std::move(script));
    return true;
}

// A script whose lines could not all be played fails the run, at its end, so that a test
// driving the game through it never passes on presses that did not happen.
int Application::ScriptOutcome() const {
    if (!script_) return 0;
    if (script_->LinesLeft() > 0) {
        platform::Log::Warning("The run ended before " + std::to_string(script_->LinesLeft()) + " line(s) of " +
                               options_.script.string() + " were due");
    }
    if (script_->Failures() == 0) return 0;
    platform::Log::Error(std::to_string(script_->Failures()) + " line(s) of " + options_.script.string() +
                         " could not be played");
    return 1;
}

// The bot's tables go into the data directory; with --autoplay it plays from the game's start
// (again after a reload, which starts the game anew).
void Application::PrepareBot() {
#if GF_DEVELOPER
    const auto bind = [this] {
        GameCore* core = GameCore::instance;
        AutoPlayAI* bot = core != nullptr ? core->autoPlayAi.Get() : nullptr;
        if (bot != nullptr) bot->outputDirectory = options_.dataDir;
        return bot;
    };
    bind();
    GameCore::OnGameStarted.AddListener([bind, autoplay = options_.autoplay] {
        AutoPlayAI* bot = bind();
        if (autoplay && bot != nullptr && !bot->isRunning) bot->StartBot();
    });
    if (options_.autoplay && bind() == nullptr) platform::Log::Error("--autoplay: the scene has no balancing bot");
#endif
}

int Application::Run(std::ostream& out) {
    if (!LoadScript()) return 2;
    std::error_code error;
    std::filesystem::create_directories(options_.dataDir, error);
    if (error || !std::filesystem::is_directory(options_.dataDir)) {
        platform::Log::Error("Cannot use the data directory " + options_.dataDir.string() + ": " + error.message());
        return 1;
    }
    logFile_.emplace(options_.dataDir);
    prefs_.emplace(platform::SqlitePreferenceStore::OpenInDataDir(options_.dataDir));
    if (options_.seed) engine::Random::InitState(*options_.seed);
    platform::DeviceInfo::SetPlatform(options_.platform);
    // The service stand-ins read their settings from the data directory and record there.
    Norvane::ServiceFiles::UseDataDirectory(options_.dataDir);
    const ScopedAnalyticsSink analytics(options_.dataDir / platform::JsonLinesAnalyticsSink::DefaultFileName);
    backend_ = EmbeddedBackend::Connect(options_);
    // No real app store on a desktop: the local one answers as its settings file says.
    auto localStore = std::make_shared<platform::LocalStore>(engine::scene::AssetsDirectory() / "store" / "catalogue.json",
                                                             options_.dataDir);
    const platform::IPurchaseService::Scope store(localStore);
    // The update popup's store button ends the run as a closed window does.
    BackendGameLink::Current().quitApplication = [] {
        platform::Log::Info("Quit asked for");
        RequestQuit();
    };
    // The window comes first, so that the scene's canvases are sized to it from the start.
    std::unique_ptr<engine::sdl::SdlWindowBackend> window;
    if (!options_.headless) {
        window = std::make_unique<engine::sdl::SdlWindowBackend>();
        if (!window->Ok()) {
            platform::Log::Warning("No game window could be opened; running headless");
            window.reset();
        }
    }
    // In the window the player answers the store's question in the game's own dialog; a
    // headless run has nobody to ask.
    if (window) {
        localStore->SetConfirmer([weak = std::weak_ptr<platform::LocalStore>(localStore)](
                                     const std::string& id, const std::string& key, const std::string& price) {
            if (auto* dialog = engine::SceneManager::FindObjectOfType<StoreConfirmDialog>(true)) {
                dialog->Ask(id, key, price);
            } else if (const auto asked = weak.lock()) {
                platform::Log::Warning("No purchase dialog in the scene; the store answers without asking");
                asked->AnswerConfirmation(id, true);
            }
        });
    }

#if GF_DEVELOPER
    // Held as long as the window: the tool's weak handle ends with the run.
    std::shared_ptr<IScreenPixels> windowPixels;
    if (window) {
        windowPixels = std::make_shared<WindowPixels>(*window);
        ScreenshotTool::instance->screen = windowPixels;
    }
#endif

    g_quitRequested.store(false);
    const QuitSignals signals;
    const auto wallStart = std::chrono::steady_clock::now();

    // A run without a window plays into silence rather than opening the sound device (a back end
    // installed before the run, such as a test's recorder, is kept).
    std::optional<engine::ScopedAudioBackend> silence;
    if (!window && !engine::Audio::HasBackend()) silence.emplace(std::make_shared<engine::SilentAudio>());
    // One run is one process: the audio back end learns the sound items here, once, and keeps
    // them across scene reloads.
    SoundBank::DefineAll();
    world_->RegisterScene("scene1", scene1_);
    world_->LoadScene("scene1");
    PrepareBot();
    engine::HeadlessBackend headless;
    engine::IFrameBackend& device = window ? static_cast<engine::IFrameBackend&>(*window) : headless;
    std::optional<ScriptedFrameBackend> scripted;
    if (script_) scripted.emplace(device, *script_);
    if (script_ && window) {
        script_->SetScreenshotTaker([&shown = *window](const std::filesystem::path& file) {
            std::error_code ignored;
            if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
            return shown.SaveScreenshot(file);
        });
    }
    engine::IFrameBackend& backend = scripted ? static_cast<engine::IFrameBackend&>(*scripted) : device;
    engine::FrameLoop loop(*world_, backend);
    RunStats stats;
    // Without a window game time runs far ahead of the clock: each frame waits for the backend's
    // answers to what was sent, so that they land on the next frame however fast frames are.
    const bool headlessRun = window == nullptr;
    stats.frames = loop.Run([this, headlessRun] {
        if (headlessRun) backend_->AwaitAnswers();
        return ShouldStop();
    });
    if (script_) script_->SetScreenshotTaker({});  // the window goes with this run
    if (window && !options_.screenshot.empty()) window->SaveScreenshot(options_.screenshot);
    world_->DeliverApplicationQuit();
    platform::PlayerPrefs::Save();

    stats.gameSeconds = engine::Time::GameTime();
    stats.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    out << MakeRunSummary(stats).dump() << std::endl;
    return ScriptOutcome();
}

}  // namespace app
