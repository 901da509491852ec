#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace platform {
namespace {

struct LogState {
    // Worker threads (HTTP answers, the embedded backend) may log while the main thread does.
    std::recursive_mutex mutex;
    std::unique_ptr<std::ofstream> file;
    std::filesystem::path path;
    std::uintmax_t bytes = 0;  // size of the current file, counted as we write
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

std::filesystem::path OlderFile(const std::filesystem::path& current) { return current.string() + ".1"; }

bool OpenForAppend(LogState& state) {
    auto file = std::make_unique<std::ofstream>(state.path, std::ios::app | std::ios::binary);
    if (!*file) {
        return false;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(state.path, error);
    state.bytes = error ? 0 : size;
    state.file = std::move(file);
    return true;
}

// The current file becomes the older one, replacing the previous older file, and a new current
// file starts. When the rename is refused the current file is emptied instead: losing old lines
// is better than a log that grows without end on the player's device.
void Rotate(LogState& state) {
    state.file.reset();
    std::error_code error;
    std::filesystem::rename(state.path, OlderFile(state.path), error);
    if (error) {
        std::ofstream(state.path, std::ios::trunc | std::ios::binary);
    }
    if (!OpenForAppend(state) && !state.quiet) {
        std::cerr << "Warning: the log file " << state.path.string() << " could not be reopened\n";
    }
}

void WriteToFile(LogState& state, LogLevel level, std::string_view text) {
    std::string line = std::string(Prefix(level)) + std::string(text) + '\n';
    if (line.size() >= Log::MaxFileBytes) {
        line.resize(Log::MaxFileBytes - 1);
        line.back() = '\n';
    }
    if (state.bytes > 0 && state.bytes + line.size() >= Log::MaxFileBytes) {
        Rotate(state);
        if (!state.file) {
            return;
        }
    }
    *state.file << line;
    state.file->flush();
    state.bytes += line.size();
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
        WriteToFile(state, level, text);
    }
    if (state.sink) {
        state.sink(level, text);
    }
}

namespace {

// Closes the current file and starts appending to DIR/log.txt; an empty path only closes.
void SwitchFile(const std::filesystem::path& path) {
    LogState& state = State();
    {
        const std::lock_guard lock(state.mutex);
        state.file.reset();
        state.path = path;
        if (path.empty() || OpenForAppend(state)) {
            return;
        }
        state.path.clear();
    }
    Log::Write(LogLevel::Warning, "Could not open the log file in " + path.parent_path().string());
}

std::filesystem::path OpenPath() {
    const std::lock_guard lock(State().mutex);
    return State().file ? State().path : std::filesystem::path{};
}

}  // namespace

Log::FileScope::FileScope(const std::filesystem::path& dataDir) : previous_(OpenPath()) {
    SwitchFile(dataDir / "log.txt");
}

Log::FileScope::~FileScope() { SwitchFile(previous_); }

void Log::SetQuiet(bool quiet) {
    const std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

Log::SinkScope::SinkScope(Sink sink, bool quiet) {
    const std::lock_guard lock(State().mutex);
    previous_ = std::exchange(State().sink, std::move(sink));
    previousQuiet_ = std::exchange(State().quiet, State().quiet || quiet);
}

Log::SinkScope::~SinkScope() {
    const std::lock_guard lock(State().mutex);
    State().sink = std::move(previous_);
    State().quiet = previousQuiet_;
}

}  // namespace platform
