#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GeneratorNames.h"
#include "engine/EngineStatic.h"

class GameCore;
class IGameScreens;
class Generator;

// The four values of a miner in a higher version; nothing else of a template is used.
struct GeneratorTemplate {
    double baseCosts;
    double costGrowthRate;
    double baseProduction;
    int offlineLevelCosts;
    std::string name;
};

// The 42 miners of the run, their higher-version templates, and the questions asked about all
// miners together: total production, the upgrade ceiling, the miners badge, the starter offer.
class GeneratorManager {
public:
    static constexpr int GeneratorCount = GeneratorNames::Count;
    static constexpr int MaxVersion = 5;
    static constexpr int FirstTemplateVersion = 2;
    static engine::EngineStatic<int> MaxUnlockedVersion;

    explicit GeneratorManager(GameCore* gameCore);
    ~GeneratorManager();
    GeneratorManager(const GeneratorManager&) = delete;
    GeneratorManager& operator=(const GeneratorManager&) = delete;

    const std::vector<std::unique_ptr<Generator>>& generators() const { return generators_; }
    // None for an id outside the list.
    Generator* GetGeneratorById(int id);
    const Generator* GetGeneratorById(int id) const;

    // A version outside 2..5 reads the nearest template list.
    const std::vector<GeneratorTemplate>& GetGeneratorsVList(int version) const;
    const GeneratorTemplate* GetTemplate(int version, int id) const;

    void InitMaxUnlockedVersion();
    void UpgradeGenerator(int id);
    static double GetInitialCostsOfGeneratorByNumber(int number);

    double GetProduction() const;
    double GetProductionWithoutBoosts() const;

    void CheckNotification();
    bool GetShouldNotifyAnyUpgrade() const;
    void GetGeneratorsInfo() const;

    // Pays the miners' offline income for the time since lastTimeSaved (the stored
    // PLAYER_OFFLINE_TIME text) through the game core, then stores now as the new start.
    void HandleIdleTime(const std::string& lastTimeSaved);

    bool showStarterPack = false;
    double generatorBaseProduction = 1.0;
    double generatorBaseProductionIncrease1 = 4.5;
    double generatorBaseProductionIncrease2 = 6.0;
    double generatorBaseCost = 60;
    double generatorInitialCostIncrease1 = 18;
    double generatorInitialCostIncrease2 = 17;
    double generatorInitialCostIncrease3 = 16;
    double generatorInitialCostIncrease4 = 15;
    double generatorInitialCostIncrease5 = 14;
    double generatorInitialCostIncrease6 = 12;
    GeneratorNames generatorNames;

private:
    // The game core's screens for this call, or null.
    IGameScreens* Screens() const;
    double PlayerCash() const;

    GameCore* gameCore_;  // not owned
    std::vector<std::unique_ptr<Generator>> generators_;
    std::vector<std::vector<GeneratorTemplate>> generatorsVList_;
};
