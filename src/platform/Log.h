#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The platform log: free-text lines to stderr and, once a data directory is known, to log.txt.
// Game code logs through Log::Info / Log::Warning / Log::Error and never throws for a failure it
// can report here.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The file stays under this size: a line that would reach it first moves log.txt to
    // log.txt.1 (replacing the one before) and starts a new log.txt, so a device keeps at most
    // two files of recent lines however long the game is played.
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    // Quiet drops the stderr copy for the rest of the process (benchmarks and child processes);
    // the file and the sink still get lines.
    static void SetQuiet(bool quiet);

    // Appends every later line to DIR/log.txt as well, after the lines of earlier runs, for as
    // long as the scope lives; then the file open before it (if any) takes the lines again.
    class FileScope {
    public:
        explicit FileScope(const std::filesystem::path& dataDir);
        ~FileScope();
        FileScope(const FileScope&) = delete;
        FileScope& operator=(const FileScope&) = delete;

    private:
        std::filesystem::path previous_;  // empty: no file was open
    };

    // An extra sink (tests read what was logged through it) and, when quiet, no stderr copy, for
    // as long as the scope lives; then the sink and quietness before it are back.
    class SinkScope {
    public:
        explicit SinkScope(Sink sink, bool quiet = false);
        ~SinkScope();
        SinkScope(const SinkScope&) = delete;
        SinkScope& operator=(const SinkScope&) = delete;

    private:
        Sink previous_;
        bool previousQuiet_ = false;
    };
};

}  // namespace platform
