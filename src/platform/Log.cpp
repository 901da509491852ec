#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

namespace platform {
namespace {

struct LogState {
    // Worker threads (HTTP answers, the embedded backend) may log while the main thread does.
    std::recursive_mutex mutex;
    std::unique_ptr<std::ofstream> file;
    Log::Sink sink;
    bool quiet = false;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "Warning: ";
        case LogLevel::Error: return "Error: ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.quiet) {
        std::cerr << Prefix(level) << text << '\n';
    }
    if (state.file) {
        *state.file << Prefix(level) << text << '\n';
        state.file->flush();
    }
    if (state.sink) {
        state.sink(level, text);
    }
}

void Log::OpenFile(const std::filesystem::path& dataDir) {
    auto file = std::make_unique<std::ofstream>(dataDir / "log.txt", std::ios::app);
    if (!*file) {
        Write(LogLevel::Warning, "Could not open the log file in " + dataDir.string());
        return;
    }
    const std::lock_guard lock(State().mutex);
    State().file = std::move(file);
}

void Log::CloseFile() {
    const std::lock_guard lock(State().mutex);
    State().file.reset();
}

void Log::SetQuiet(bool quiet) {
    const std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

}  // namespace platform
