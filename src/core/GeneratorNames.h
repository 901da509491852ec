#pragma once

#include <array>
#include <string>

class Generator;

// One row of the miner names table.
struct GeneratorName {
    GeneratorName(int iconID_, std::string name_, std::string achievmentName_, std::string achievmentUnit_,
                  std::string playerReaction_);

    int iconID;
    std::string name;
    std::string achievmentName;
    std::string achievmentUnit;
    std::string playerReaction;
};

// The constant table of the 42 miners' names, achievement titles and units, first-purchase
// lines and icon ids, indexed by miner id.
class GeneratorNames {
public:
    static constexpr int Count = 42;

    GeneratorNames();

    const GeneratorName& GetName(const Generator& generator) const;
    const GeneratorName& GetName(int id) const;

    std::array<GeneratorName, Count> generators;
};
