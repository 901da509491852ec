/*
 * Checks the texts and figures players see for add-ons: the rarity table, descriptions with their
 * placeholders filled in, and the coloured rarity names. Add-ons are built in memory by Described
 * and then asked for their parsed texts, which combine the rarity colour with the values of the
 * behaviours. The last test settles when two add-ons count as equal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "addons/AddonRarityFunctions.h"
#include "addons/GenericAddon.h"
#include "addons/NullAddon.h"
#include "addons/OfflineProductionBoostBehaviour.h"
#include "addons/ProductionAdBoostBehaviour.h"
#include "addons/ProductionBoostBehaviour.h"
#include "addons/ReduceOfflineProductionTimeBehaviour.h"
#include "support/EconomyWorld.h"

namespace {

using testing_support::EconomyWorld;

TEST(AddonRarity, TableOfNamesColoursAndValues) {
    struct Row {
        AddonRarity rarity;
        std::string name;
        std::string hex;
        int recycle;
        int craft;
    };
    const std::vector<Row> rows{
        {AddonRarity::Common, "Common", "#00FFDA", 5, 10},
        {AddonRarity::Rare, "Rare", "#00C6FF", 15, 30},
        {AddonRarity::Epic, "Epic", "#E400FF", 90, 180},
        {AddonRarity::Legendary, "Legendary", "#FFFF00", 800, 1600},
    };
    // Each row is checked through every lookup, and casting the rarity to int and back must return
    // the same one, which ties the enum values to the numbers 0 to 3.
    for (const Row& row : rows) {
        EXPECT_EQ(AddonRarityFunctions::GetRarityName(row.rarity), row.name);
        EXPECT_EQ(AddonRarityFunctions::GetColoredRarityName(row.rarity), "<color=" + row.hex + ">" + row.name + "</color>");
        EXPECT_EQ(AddonRarityFunctions::GetRecycleValueForRarity(row.rarity), row.recycle);
        EXPECT_EQ(AddonRarityFunctions::GetCraftValueForRarity(row.rarity), row.craft);
        EXPECT_EQ(AddonRarityFunctions::GetRarityFromNumber(static_cast<int>(row.rarity)), row.rarity);
    }
}

TEST(AddonRarity, NumbersOutsideTheFourAreProgrammingErrors) {
    EconomyWorld world;
    EXPECT_THROW(AddonRarityFunctions::GetRarityFromNumber(4), std::invalid_argument);
    EXPECT_THROW(AddonRarityFunctions::GetRarityFromNumber(-1), std::invalid_argument);
    EXPECT_THROW(AddonRarityFunctions::GetRarityName(static_cast<AddonRarity>(7)), std::invalid_argument);
    // Unlike the lookups, the feedback call must tolerate an unknown rarity.
    EXPECT_NO_THROW(AddonRarityFunctions::TriggerFeedbackForRarity(static_cast<AddonRarity>(7), 0.0f));
}

// The order of the template arguments matters, since the first behaviour fills X and the second
// fills Y. An empty list is allowed and gives an add-on without behaviours.
template <class... Behaviours>
std::shared_ptr<GenericAddon> Described(const std::string& description, AddonRarity rarity, bool unique = false) {
    auto addon = std::make_shared<GenericAddon>();
    addon->Description = description;
    addon->Rarity = rarity;
    addon->Unique = unique;
    (addon->AddBehaviour(std::make_unique<Behaviours>()), ...);
    return addon;
}

TEST(AddonTexts, PlaceholdersTakeTheFirstTwoBehavioursInTheRarityColour) {
    EconomyWorld world;
    // Every X takes the one behaviour's value, (1.2 - 1) * 100 = 20, while Y has no second
    // behaviour to draw on and stays as text.
    const auto one = Described<ProductionBoostBehaviour>("Boost X% and X%, Y% stays", AddonRarity::Rare);
    EXPECT_EQ(one->ParsedDescription(),
              "Boost <color=#00C6FF>20%</color> and <color=#00C6FF>20%</color>, Y% stays");

    const auto two = Described<ProductionBoostBehaviour, OfflineProductionBoostBehaviour,
                               ReduceOfflineProductionTimeBehaviour>("X% / Y%", AddonRarity::Epic);
    // The cast relies on index 1 being the second template argument. 1.125f is exact in binary, so
    // the text shows 12.5% with its decimal; the third behaviour has no placeholder and does not
    // appear.
    static_cast<OfflineProductionBoostBehaviour&>(*two->GetBehaviours()[1]).OfflineProductionMultiplier = 1.125f;
    EXPECT_EQ(two->ParsedDescription(), "<color=#E400FF>20%</color> / <color=#E400FF>12.5%</color>");

    const auto none = Described<>("Plain X%", AddonRarity::Common);
    EXPECT_EQ(none->ParsedDescription(), "Plain X%");
}

TEST(AddonTexts, DescribedBehavioursShowTheirFigureOutsideTheAdBoost) {
    EconomyWorld world;
    const auto ad = Described<ProductionAdBoostBehaviour>("X%", AddonRarity::Common);
    // With no ad boost running the live share is 0, yet the description must show the 30% the
    // add-on can give.
    EXPECT_EQ(ad->GetBehaviourValueZeroFallback<ProductionAdBoostBehaviour>(), 0.0f);
    EXPECT_EQ(ad->ParsedDescription(), "<color=#00FFDA>30%</color>");
}

TEST(AddonTexts, RarityNameAndPercentAtTheEnd) {
    EXPECT_EQ(Described<>("", AddonRarity::Epic, true)->ParsedRarityName(), "<color=#E400FF>Unique Epic</color>");
    EXPECT_EQ(Described<>("", AddonRarity::Legendary)->ParsedRarityName(), "<color=#FFFF00>Legendary</color>");
    EXPECT_EQ(AddonPercentDescriptionHelper::ShowPercentAtEnd("Stars", 12.345, AddonRarity::Common),
              "Stars (<color=#00FFDA>12.34%</color>)");
}

TEST(AddonIdentity, EqualOnlyToItselfAndThePlaceholderToNothing) {
    const auto a = Described<ProductionBoostBehaviour>("", AddonRarity::Common);
    const auto copy = a->CopyTemplate();
    EXPECT_TRUE(a->Equals(a.get()));
    // Equality goes by object, not by content: a copy of the same template is a different add-on.
    EXPECT_FALSE(a->Equals(copy.get()));
    EXPECT_FALSE(a->Equals(nullptr));
    EXPECT_TRUE(NullAddon().Equals(nullptr));
    // Comparing addresses requires both getters to return a reference to the same container, not
    // two equal ones.
    EXPECT_EQ(&a->GetAllAddonBehaviours(), &a->GetBehaviours());
}

}  // namespace
