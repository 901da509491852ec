#include "engine/scene/JsonLines.h"

#include <iterator>

namespace engine::scene {
namespace {

// Where the parser has got to: the line of the last character that was not blank. The parser
// reports a value right after its last character (a number's one look-ahead is a blank, a comma
// or a bracket on the same line), so this is the line the value ends on, which for the one-line
// values and the opening brackets of a designer file is the line it starts on.
struct Position {
    int line = 1;
    int lastTokenLine = 1;
};

class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, Position* position) : at_(at), position_(position) {}

    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        const char c = *at_;
        if (c == '\n') {
            ++position_->line;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            position_->lastTokenLine = position_->line;
        }
        ++at_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
    bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

private:
    const char* at_;
    Position* position_;
};

std::string EscapePointerToken(const std::string& key) {
    std::string escaped;
    for (const char c : key) {
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Follows the parser's events to name every value by its JSON pointer, with its line.
class LineRecorder {
public:
    LineRecorder(const Position& position, std::vector<std::pair<std::string, int>>& out)
        : position_(position), out_(out) {}

    bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::key:
                key_ = parsed.get<std::string>();
                break;
            case Event::object_start:
            case Event::array_start: {
                std::string pointer = NextPointer();
                out_.emplace_back(pointer, position_.lastTokenLine);
                frames_.push_back({std::move(pointer), event == Event::array_start, 0});
                break;
            }
            case Event::object_end:
            case Event::array_end:
                if (!frames_.empty()) frames_.pop_back();
                break;
            case Event::value:
                out_.emplace_back(NextPointer(), position_.lastTokenLine);
                break;
        }
        return true;
    }

private:
    struct Frame {
        std::string pointer;
        bool array = false;
        std::size_t next = 0;
    };

    std::string NextPointer() {
        if (frames_.empty()) return "";
        Frame& parent = frames_.back();
        const std::string token = parent.array ? std::to_string(parent.next++) : EscapePointerToken(key_);
        return parent.pointer + "/" + token;
    }

    const Position& position_;
    std::vector<std::pair<std::string, int>>& out_;
    std::vector<Frame> frames_;
    std::string key_;
};

}  // namespace

std::optional<JsonLines> JsonLines::Parse(std::string_view text, Failure& failure) {
    JsonLines parsed;
    Position position;
    LineRecorder recorder(position, parsed.pointerLines_);
    const CountingIterator begin(text.data(), &position);
    const CountingIterator end(text.data() + text.size(), &position);
    try {
        parsed.document_ = nlohmann::json::parse(
            begin, end,
            [&recorder](int depth, nlohmann::json::parse_event_t event, nlohmann::json& value) {
                return recorder(depth, event, value);
            },
            /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& error) {
        failure.line = position.line;
        failure.message = error.what();
        return std::nullopt;
    }
    return parsed;
}

void JsonLines::Index() {
    lines_.clear();
    for (const auto& [pointer, line] : pointerLines_) {
        const nlohmann::json::json_pointer at(pointer);
        if (!document_.contains(at)) continue;
        lines_[&document_.at(at)] = line;
    }
}

int JsonLines::LineOf(const nlohmann::json& value) const {
    const auto it = lines_.find(&value);
    return it == lines_.end() ? 0 : it->second;
}

}  // namespace engine::scene
