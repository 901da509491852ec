/*
 * Turns a reward's kind key, amounts and level into coloured text and an icon. SetData takes both
 * strings from TextsFor, which looks the kind up in a fixed table and builds the sentence around
 * the amounts. It then picks the sprite from the hub list that the same table row points to. The
 * texts are written even for an unknown key, while the icon needs a known kind and a hub.
 */
#include "ui/RewardUI.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/UnitNameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GameUIManager.h"
#include "util/ColorHelper.h"

namespace {

// The value at index, or 0 for a value list shorter than the reward kind's row.
int ValueAt(const std::vector<int>& values, std::size_t index) { return index < values.size() ? values[index] : 0; }

std::string Open(const std::string& colour) { return "<color=" + colour + ">"; }

std::string Bold(const std::string& colour, const std::string& inner) { return Open(colour) + "<b>" + inner + "</b></color>"; }

// Number and unit are joined without a space, so callers put the space inside the unit, as in "
// Gem".
std::string Count(int value, const char* unit, const char* units) {
    return std::to_string(value) + UnitNameUtil::ChooseUnit(unit, units, value);
}

// The icon list is a pointer to member, so a row can name a list before a hub exists; SetData
// applies it to the live hub.
struct Kind {
    const char* key;
    engine::Color headlineColour;
    const char* name;
    std::vector<engine::ui::Sprite> GameUIManager::*icons;
};

// Keys match exactly, including case, as with "Components". A new kind needs a row here and a
// branch in Sentence, or its sentence stays empty.
constexpr Kind kKinds[] = {
    {"TAP", ColorHelper::TapColorPrimary, ">TAP BOOST", &GameUIManager::tapLevels},
    {"GEN", ColorHelper::GenColorPrimary, ">MINER BOOST", &GameUIManager::genLevels},
    {"GEMS", ColorHelper::GemColorPrimary, ">GEM BLAST", &GameUIManager::gemsLevels},
    {"PREMIUMGEMS", ColorHelper::GemColorPrimary, ">PREMIUM GEM BLAST", &GameUIManager::premiumGemLevels},
    {"Components", ColorHelper::AddonCommonColor, ">COMPONENTS", &GameUIManager::ComponentLevels},
    {"CASH", ColorHelper::CashColorPrimary, ">CASH BLAST", &GameUIManager::cashLevels},
    {"FIESTA", ColorHelper::FiestaColorPrimary, ">GIFT FIESTA", &GameUIManager::giftFiestaLevels},
};

const Kind* KindOf(const std::string& type) {
    for (const Kind& kind : kKinds) {
        if (type == kind.key) return &kind;
    }
    return nullptr;
}

// Missing amounts read as 0: TAP with the single value 5 gives "x5" and "0 seconds".
std::string Sentence(const std::string& type, const std::vector<int>& values, const std::string& c) {
    const int v0 = ValueAt(values, 0);
    const std::string first = std::to_string(v0);
    if (type == "TAP") {
        return "Receive a " + Bold(c, "x" + first) + " Tap Boost for " + Bold(c, std::to_string(ValueAt(values, 1)) + " seconds") + ".";
    }
    if (type == "GEN") {
        return "Receive a " + Bold(c, "x" + first) + " Miner Boost for " + Bold(c, std::to_string(ValueAt(values, 1))) + " seconds.";
    }
    if (type == "GEMS" || type == "PREMIUMGEMS") return "Receive " + Bold(c, Count(v0, " Gem", " Gems")) + ".";
    if (type == "Components") return "Receive " + Bold(c, Count(v0, " Component", " Components")) + ".";
    if (type == "CASH") return "Receive Cash worth " + Bold(c, first + " times") + " your Miner income per second.";
    if (type == "FIESTA") return Bold(c, first + " cars ") + " in a row. Automatic delivery!";
    return "";
}

}  // namespace

RewardUI::Texts RewardUI::TextsFor(const std::string& type, const std::vector<int>& values, int level) {
    const Kind* kind = KindOf(type);
    if (kind == nullptr) return {"</color>", ""};
    const std::string c = ColorHelper::GetHex(ColorHelper::GetColorForLevel(level, true));
    // The kind's name starts with the ">" that closes its colour tag.
    return {"<color=" + ColorHelper::GetHex(kind->headlineColour) + kind->name + "</color>",
            Sentence(type, values, c)};
}

void RewardUI::SetData(const std::string& type, const std::vector<int>& values, int level) {
    const Texts texts = TextsFor(type, values, level);
    if (headlineText != nullptr) headlineText->SetText(texts.headline);
    if (rewardText != nullptr) rewardText->SetText(texts.sentence);
    const Kind* kind = KindOf(type);
    const GameUIManager* hub = GameUIManager::Of(GameCore::instance);
    // A negative level must stop here: cast to size_t it would become huge and pick the largest
    // icon. The previous sprite stays.
    if (kind == nullptr || hub == nullptr || rewardImage == nullptr || level < 0) return;
    const std::vector<engine::ui::Sprite>& icons = hub->*(kind->icons);
    // With an empty list, size() - 1 would wrap around. With five icons, level 7 becomes index 4.
    if (icons.empty()) return;
    // A level beyond the list shows its largest icon rather than none.
    const std::size_t index = std::min(static_cast<std::size_t>(level), icons.size() - 1);
    rewardImage->SetSprite(icons[index]);
}

void RewardUI::Show() { gameObject().SetActive(true); }

void RewardUI::Hide() { gameObject().SetActive(false); }
