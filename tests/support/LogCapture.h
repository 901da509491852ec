#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace testing_support {

// Collects every log line while alive and keeps stderr quiet; tests read Lines() to check what
// was (or was not) logged.
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    LogCapture()
        : scope_([this](platform::LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); },
                 true) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // Forgets what was logged so far; for tables that check each case's own lines.
    void Clear() { lines_.clear(); }
    bool Contains(std::string_view fragment) const {
        for (const Line& line : lines_) {
            if (line.text.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    bool HasError() const {
        for (const Line& line : lines_) {
            if (line.level == platform::LogLevel::Error) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<Line> lines_;
    platform::Log::SinkScope scope_;  // after lines_: it goes first, before lines_ does
};

}  // namespace testing_support
