/*
 * Turns an add-on's behaviours into the coloured percentages of its texts. A figure passes through
 * a fixed chain: the behaviour's description value or plain value, the add-on's own
 * GetDisplayableModifier, rounding to two decimals, then text with a percent sign inside the
 * rarity's colour tag. ShowPercentAtEnd takes a ready percentage and so shares only the steps from
 * the rounding on.
 */
#include "addons/AddonDisplaytextParser.h"

#include "addons/Addon.h"
#include "addons/AddonRarityFunctions.h"
#include "platform/TextFormat.h"

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the placeholder
    // itself is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string PercentText(double value) {
    return platform::TextFormat::Float7(static_cast<float>(value)) + "%";
}

}  // namespace

std::string AddonDisplaytextParser::ParseVariablesInDescription(const std::string& text) const {
    const auto& behaviours = addon_.GetBehaviours();
    // Without a first behaviour the text comes back untouched, so "Y%" stays in it even if a
    // second behaviour exists.
    if (behaviours.empty() || behaviours.front() == nullptr) {
        return text;
    }
    std::string parsed = ParseSingleVariable(text, "X%", *behaviours[0]);
    if (behaviours.size() >= 2 && behaviours[1] != nullptr) {
        parsed = ParseSingleVariable(parsed, "Y%", *behaviours[1]);
    }
    return parsed;
}

std::string AddonDisplaytextParser::ParseSingleVariable(const std::string& text, const std::string& placeholder,
                                                        const AddonBehaviour& behaviour) const {
    const double shown = GetRoundedDisplayableModifier(GetDescriptionOrValue(behaviour));
    return ReplaceAll(text, placeholder, AddonRarityFunctions::AddRarityColorTagAround(addon_.Rarity, PercentText(shown)));
}

float AddonDisplaytextParser::GetDescriptionOrValue(const AddonBehaviour& behaviour) {
    // A behaviour that also implements IAddonBehaviourDescription supplies its own figure for
    // texts; for others the cast yields null and the plain value is shown.
    if (const auto* described = dynamic_cast<const IAddonBehaviourDescription*>(&behaviour)) {
        return described->DescriptionValue();
    }
    return behaviour.Value();
}

double AddonDisplaytextParser::GetRoundedDisplayableModifier(float value) const {
    return platform::TextFormat::RoundHalfEven(static_cast<double>(addon_.GetDisplayableModifier(value)), 2);
}

std::string AddonDisplaytextParser::GetParsedRarity() const {
    const std::string name = (addon_.Unique ? "Unique " : "") + AddonRarityFunctions::GetRarityName(addon_.Rarity);
    return AddonRarityFunctions::AddRarityColorTagAround(addon_.Rarity, name);
}

std::string AddonPercentDescriptionHelper::ShowPercentAtEnd(const std::string& description, double percent,
                                                             AddonRarity rarity) {
    const double rounded = platform::TextFormat::RoundHalfEven(percent, 2);
    return description + " (" + AddonRarityFunctions::AddRarityColorTagAround(rarity, PercentText(rounded)) + ")";
}
