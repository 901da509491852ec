#pragma once

#include <string>
#include <vector>

#include "core/ICharacterReactions.h"
#include "engine/Component.h"

namespace testing_support {

// Stands in for the home avatar: writes down each reaction the game asks for, one line each
// ("reaction Cash", "tap boost 7 $...", "text ...", "hype 4", "reset").
class RecordingReactions : public engine::ComponentOf<RecordingReactions>, public ICharacterReactions {
public:
    static std::string Name(Reaction kind) {
        switch (kind) {
            case Reaction::Cash: return "Cash";
            case Reaction::Gems: return "Gems";
            case Reaction::GeneratorBoost: return "GeneratorBoost";
            case Reaction::GiftFiesta: return "GiftFiesta";
        }
        return "?";
    }

    void ShowCharacterReaction(Reaction kind) override { said.push_back("reaction " + Name(kind)); }
    void ShowTapBoostReaction(int taps, double cash) override {
        said.push_back("tap boost " + std::to_string(taps) + " $" + std::to_string(cash));
    }
    void ShowTextBubble(const std::string& text) override { said.push_back("text " + text); }
    void ShowHypeUnlockReaction(int iconId) override { said.push_back("hype " + std::to_string(iconId)); }
    void ShowResetReaction() override { said.push_back("reset"); }

    std::vector<std::string> said;
};

}  // namespace testing_support
