#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::scene {

// A designer file parsed with the line each of its values starts on, so that a mistake found
// long after parsing (a binding that names nothing, an unknown field) can still point at the
// place the designer has to fix. Comments (// and /* */) are allowed.
class JsonLines {
public:
    struct Failure {
        int line = 0;         // where the parser stopped
        std::string message;  // the parser's account
    };
    // Parses text; on malformed JSON returns nothing and fills failure.
    static std::optional<JsonLines> Parse(std::string_view text, Failure& failure);

    nlohmann::json& Document() { return document_; }
    const nlohmann::json& Document() const { return document_; }

    // Line (from 1) of a value of this document; 0 when it is not part of it. Valid as long as
    // the document is neither moved nor changed: keep a parsed file where it is and call
    // Index() once it stays there.
    int LineOf(const nlohmann::json& value) const;
    void Index();

private:
    nlohmann::json document_;
    std::vector<std::pair<std::string, int>> pointerLines_;  // JSON pointer of a value, its line
    std::map<const nlohmann::json*, int> lines_;
};

}  // namespace engine::scene
