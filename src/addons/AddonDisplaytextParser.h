#pragma once

#include <string>

class Addon;
class AddonBehaviour;
enum class AddonRarity;

// Fills an add-on's "X%" and "Y%" with its first two behaviours' figures, in its rarity colour.
// Owned by the add-on it describes.
class AddonDisplaytextParser {
public:
    explicit AddonDisplaytextParser(const Addon& addon) : addon_(addon) {}

    std::string ParseVariablesInDescription(const std::string& text) const;
    std::string ParseSingleVariable(const std::string& text, const std::string& placeholder,
                                    const AddonBehaviour& behaviour) const;
    static float GetDescriptionOrValue(const AddonBehaviour& behaviour);
    double GetRoundedDisplayableModifier(float value) const;
    // "Unique " for a unique add-on, then the rarity's name, all in the rarity's colour.
    std::string GetParsedRarity() const;

private:
    const Addon& addon_;
};

// Appends a live percentage to an add-on text: " (20%)" in the rarity's colour.
class AddonPercentDescriptionHelper {
public:
    static std::string ShowPercentAtEnd(const std::string& description, double percent, AddonRarity rarity);

    AddonPercentDescriptionHelper() = delete;
};
