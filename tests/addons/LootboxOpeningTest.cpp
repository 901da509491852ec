/*
 * Checks that opening or buying a lootbox changes the inventory, the box stock and the gems
 * together, before a single save step runs. The save step handed to LootboxOpening takes a
 * snapshot of the stored state, so the tests can see what had been written at the moment of saving
 * and how often it ran. Rolls come from a scripted random source, and small catalogues built from
 * JSON decide whether a rolled rarity has anything to give. Refused openings and purchases must
 * leave stock, gems and pity countdown untouched and save nothing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "addons/Addon.h"
#include "addons/AddonCatalogue.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonsHolder.h"
#include "addons/LootboxOpening.h"
#include "addons/LootboxesDataAccessor.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "support/EconomyWorld.h"
#include "support/ScriptedRandom.h"

namespace {

using Lootboxes::LootboxesDataAccessor;
using Lootboxes::LootboxOpening;
using Lootboxes::LootboxType;
using nlohmann::json;
using platform::PlayerPrefs;
using testing_support::EconomyWorld;
using testing_support::ScriptedRandom;

// The behaviours sit in a wrapper object with a type name and a list of values. The explicit
// json::array keeps that list an array even with one element, since nlohmann may read nested
// braces as an object.
json Template(const std::string& id, int rarity) {
    return {{"Id", id},
            {"Name", "Name " + id},
            {"Description", "Boost X%"},
            {"Rarity", rarity},
            {"Behaviours",
             {{"$type", "List<AddonBehaviour>"},
              {"$values", json::array({{{"$type", "ProductionBoostBehaviour"}, {"ProductionMultiplier", 1.5}}})}}}};
}

// One add-on of each rarity, or commons only.
AddonCatalogue Catalogue(bool everyRarity) {
    // The common add-on c1 is present in both variants; x1 to x3 carry the rarities 1 to 3.
    json addons = json::array({Template("c1", 0)});
    if (everyRarity) {
        for (int rarity = 1; rarity < 4; ++rarity) addons.push_back(Template("x" + std::to_string(rarity), rarity));
    }
    return AddonCatalogue::FromJson({{"addons", addons}});
}

// What the store holds when a save step runs: the opening must have written everything by then.
struct Stored {
    std::string addons;
    std::string boxes;
    int gems = 0;
};

// Boxes and gems are read from PlayerPrefs rather than from the objects that manage them, so a
// change that was made but not yet written shows up as a stale value.
Stored StoreNow() {
    return {AddonsHolder::Serialize(), PlayerPrefs::GetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS),
            PlayerPrefs::GetInt(PlayerPrefKeys::GEMS)};
}

class LootboxOpeningTest : public ::testing::Test {
protected:
    // The members declared below are already built when this body runs, so the catalogue and the
    // miners can be handed to the holder here.
    LootboxOpeningTest() {
        AddonsHolder::InitializeFromSave("", catalogue, &world.miners());
        AddonGlobals::SetHasUserEverCreatedAddon(true);
    }

    EconomyWorld world;
    AddonCatalogue catalogue = Catalogue(true);
    ScriptedRandom random;
    std::vector<Stored> saves;
    LootboxOpening::SaveStep save = [this] { saves.push_back(StoreNow()); };
};

TEST_F(LootboxOpeningTest, OpeningStoresTheAddonWithTheUsedBoxBeforeAnythingIsShown) {
    struct Case {
        const char* name;
        std::string stock;        // stored before the opening
        LootboxType type;
        int ownedBefore;          // add-ons already in the inventory
        bool everyRarity;         // the catalogue has an add-on of every rarity
        float roll;
        bool opens;
        int quality;
        std::string stockAfter;
    };
    // The stock strings count Normal, Epic and Legendary boxes in that order. For a Normal box a
    // roll of 0.1 gives Common and 0.95 gives Epic, while a Legendary box gives quality 3 even at
    // a roll of 0. The last three cases are refusals, and each must keep its box.
    const std::vector<Case> cases{
        {"a Normal box rolls Common", "1:0:0", LootboxType::Normal, 0, true, 0.1f, true, 0, "0:0:0"},
        {"a Normal box rolls Epic", "2:0:0", LootboxType::Normal, 0, true, 0.95f, true, 2, "1:0:0"},
        {"a Legendary box is always Legendary", "0:0:1", LootboxType::Legendary, 0, true, 0.0f, true, 3, "0:0:0"},
        {"no box of that kind left", "0:3:0", LootboxType::Normal, 0, true, 0.1f, false, 0, "0:3:0"},
        {"the inventory at its cap", "1:0:0", LootboxType::Normal, AddonGlobals::AddonsAmountCap, true, 0.1f, false, 0, "1:0:0"},
        {"the catalogue has no add-on of the rolled rarity", "0:1:0", LootboxType::Epic, 0, false, 0.1f, false, 0, "0:1:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyWorld fresh;
        const AddonCatalogue used = Catalogue(c.everyRarity);
        AddonsHolder::InitializeFromSave("", used, &fresh.miners());
        AddonGlobals::SetHasUserEverCreatedAddon(true);
        // Each copy is a separate object, so the inventory really reaches the size the case asks
        // for.
        for (int i = 0; i < c.ownedBefore; ++i) AddonsHolder::AddAddon(used.FindTemplate("c1")->CopyTemplate());
        // The stock goes both into the preferences, which StoreNow reads, and into the provider,
        // which the final check serializes, so the two agree before the opening.
        PlayerPrefs::SetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS, c.stock);
        Lootboxes::LootboxesDataProvider::Deserialize(c.stock);
        saves.clear();
        random.PushFloats({c.roll});

        const auto unboxed = LootboxOpening::Open(c.type, used, random, save);

        // This has to stop the test on a mismatch, because the lines below dereference the result.
        ASSERT_EQ(unboxed.has_value(), c.opens);
        EXPECT_EQ(Lootboxes::LootboxesDataProvider::Serialize(), c.stockAfter);
        EXPECT_EQ(AddonsHolder::GetAllAddons().size(), static_cast<std::size_t>(c.ownedBefore + (c.opens ? 1 : 0)));
        if (!c.opens) {
            EXPECT_TRUE(saves.empty()) << "a refused opening saves nothing";
            continue;
        }
        EXPECT_EQ(unboxed->quality, c.quality);
        EXPECT_EQ(static_cast<int>(unboxed->addon->Rarity), c.quality);
        // The result and the newest inventory entry must be the same object, not two copies of one
        // add-on.
        EXPECT_EQ(AddonsHolder::GetAllAddons().back(), unboxed->addon);
        // One save, and it already holds the new add-on and the box taken.
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_NE(saves[0].addons.find(unboxed->addon->Id), std::string::npos) << saves[0].addons;
        EXPECT_EQ(saves[0].boxes, c.stockAfter);
    }
}

TEST_F(LootboxOpeningTest, AnEpicBoxWithNothingToGiveLeavesThePityCountdownAsItWas) {
    const AddonCatalogue commons = Catalogue(false);
    // Two boxes are enough for three attempts, because the two refusals take none; the final count
    // of 1 confirms it.
    LootboxesDataAccessor::SetAvailableLootboxesAmount(LootboxType::Epic, 2);
    // A first Epic box ever: the failed roll must not start the countdown either.
    EXPECT_FALSE(LootboxOpening::Open(LootboxType::Epic, commons, random, save).has_value());
    EXPECT_FALSE(AddonGlobals::DidInitializePityCountdown());

    // Now the countdown is already running, so the second refusal shows that a failed roll does
    // not move it from 4 either. The successful opening that follows takes it to 3.
    AddonGlobals::SetDidInitializePityCountdown(true);
    AddonGlobals::SetPremiumPityCountdown(4);
    EXPECT_FALSE(LootboxOpening::Open(LootboxType::Epic, commons, random, save).has_value());
    EXPECT_EQ(AddonGlobals::PremiumPityCountdown(), 4);

    // With something to give, the same roll moves it.
    ASSERT_TRUE(LootboxOpening::Open(LootboxType::Epic, catalogue, random, save).has_value());
    EXPECT_EQ(AddonGlobals::PremiumPityCountdown(), 3);
    EXPECT_EQ(LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType::Epic), 1);
}

TEST_F(LootboxOpeningTest, BuyingTakesTheGemsAndAddsTheBoxInOneSave) {
    struct Case {
        LootboxType type;
        int gems;
        bool bought;
        int gemsAfter;
        std::string stockAfter;
    };
    const int normal = LootboxOpening::PriceOf(LootboxType::Normal, 15, 40);
    const int epic = LootboxOpening::PriceOf(LootboxType::Epic, 15, 40);
    ASSERT_EQ(normal, 15);
    ASSERT_EQ(epic, 40);
    const std::vector<Case> cases{
        {LootboxType::Normal, 15, true, 0, "1:0:0"},   // exactly the price
        {LootboxType::Normal, 14, false, 14, "0:0:0"}, // one gem short
        {LootboxType::Epic, 40, true, 0, "0:1:0"},
        {LootboxType::Epic, 39, false, 39, "0:0:0"},
        {LootboxType::Legendary, 1000, false, 1000, "0:0:0"},  // never sold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        EconomyWorld fresh;
        Lootboxes::LootboxesDataProvider::Deserialize("0:0:0");
        // A working copy, since the callbacks change it while the case itself stays constant.
        int gems = c.gems;
        saves.clear();
        // The gems as the save finds them: taken before the save, together with the box.
        LootboxOpening::SaveStep saveGems = [&] {
            PlayerPrefs::SetInt(PlayerPrefKeys::GEMS, gems);
            saves.push_back(StoreNow());
        };
        // The callback reports whether the price could be paid and takes nothing when it could
        // not: 14 gems against a price of 15 stay 14, while exactly 15 leaves 0.
        const auto removeGems = [&gems](int price) {
            if (gems < price) return false;
            gems -= price;
            return true;
        };
        const int price = LootboxOpening::PriceOf(c.type, 15, 40);

        EXPECT_EQ(LootboxOpening::Buy(c.type, price, removeGems, saveGems), c.bought);
        EXPECT_EQ(gems, c.gemsAfter);
        EXPECT_EQ(Lootboxes::LootboxesDataProvider::Serialize(), c.stockAfter);
        // The size is asserted first because the checks below index into the list. A refused
        // purchase must not save at all.
        ASSERT_EQ(saves.size(), c.bought ? 1u : 0u);
        if (c.bought) {
            EXPECT_EQ(saves[0].boxes, c.stockAfter);
            EXPECT_EQ(saves[0].gems, c.gemsAfter);
        }
    }
}

}  // namespace
