/*
 * Tests the inventory of owned add-ons, the catalogue that creates them and the JSON text of their
 * behaviours. The fixture loads a small catalogue over a world of miners; a test then feeds in a
 * save string or adds add-ons by hand and reads the result back from the holder, the miners or the
 * string written out. AddonsHolder and AddonGlobals are reached through static calls, so their
 * state is shared and SetUp begins each fixture test with an empty save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "addons/AddonCatalogue.h"
#include "addons/AddonGlobals.h"
#include "addons/AddonsHolder.h"
#include "addons/GenericAddon.h"
#include "addons/ProductionBoostAllMinersBehaviour.h"
#include "addons/ProductionBoostBehaviour.h"
#include "core/Generator.h"
#include "core/PlayerPrefKeys.h"
#include "platform/PlayerPrefs.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"

namespace {

using nlohmann::json;
using testing_support::EconomyWorld;
using testing_support::LogCapture;
using testing_support::ScriptedRandom;

// Rarity is the bare number, 0 for common up to 3 for legendary. No Kind is given, and the query
// test below finds add-ons made from these templates as GenericAddon.
json Template(const std::string& id, int rarity, bool unique = false) {
    return {{"Id", id},
            {"Name", "Name " + id},
            {"Description", "Boost X%"},
            {"Rarity", rarity},
            {"Unique", unique},
            {"Behaviours",
             {{"$type", "List<AddonBehaviour>"},
              {"$values", json::array({{{"$type", "ProductionBoostBehaviour"}, {"ProductionMultiplier", 1.5}}})}}}};
}

// A catalogue with two commons, a unique legendary, and four first add-ons of their own.
AddonCatalogue SmallCatalogue() {
    // The place in firstAddonReplacements matches the rarity: f0 is common, f3 legendary. The four
    // are listed under addons as well, so they also take part in ordinary draws, which makes three
    // commons there and not two.
    return AddonCatalogue::FromJson(
        {{"addons", json::array({Template("c1", 0), Template("c2", 0), Template("r1", 1), Template("e1", 2),
                                 Template("L1", 3, true), Template("f0", 0), Template("f1", 1), Template("f2", 2),
                                 Template("f3", 3)})},
         {"firstAddonReplacements", json::array({"f0", "f1", "f2", "f3"})}});
}

class AddonInventory : public testing::Test {
protected:
    void SetUp() override { AddonsHolder::InitializeFromSave("", catalogue, &world.miners()); }
    // A load replaces the inventory of the load before it. The loop over damaged saves relies on
    // this, as each expected string holds just the entries of its own case.
    void Load(const std::string& data) { AddonsHolder::InitializeFromSave(data, catalogue, &world.miners()); }
    std::shared_ptr<Addon> Owned(std::size_t index) { return AddonsHolder::GetAllAddons().at(index); }

    EconomyWorld world;
    AddonCatalogue catalogue = SmallCatalogue();
};

// --- the save string ---------------------------------------------------------------------------

TEST_F(AddonInventory, SaveStringNamesEachMinerByIdPlusOne) {
    // With nothing owned the string is empty, without a separator.
    EXPECT_EQ(AddonsHolder::Serialize(), "");
    // The number is the miner's id plus one, so 1 is miner 0 and 42 is miner 41, the last one.
    // That leaves 0 free to mean "owned, on no miner".
    Load("c1:1;c2:42;r1:0");
    EXPECT_EQ(Owned(0)->GetGenerator(), &world.miner(0));
    EXPECT_EQ(Owned(1)->GetGenerator(), &world.miner(41));
    EXPECT_EQ(Owned(2)->GetGenerator(), nullptr);
    EXPECT_EQ(AddonsHolder::Serialize(), "c1:1;c2:42;r1:0");
}

TEST_F(AddonInventory, TwoEntriesOnOneMinerLeaveTheEarlierOwnedButUnassigned) {
    // Both entries name miner 2. The later one takes the slot and the earlier one loses its miner
    // but stays in the inventory, so a clash costs the player no add-on.
    Load("c1:3;c2:3");
    ASSERT_EQ(AddonsHolder::GetAllAddons().size(), 2u);
    EXPECT_EQ(Owned(0)->GetGenerator(), nullptr);
    EXPECT_EQ(&world.miner(2).GetAddon(), Owned(1).get());
}

TEST_F(AddonInventory, ASecondUniqueEntryIsDroppedWithoutTouchingItsMiner) {
    // The second L1 names miner 1. It has to be rejected before it is assigned, or that miner
    // would hold an add-on the inventory does not list.
    Load("L1:1;L1:2");
    ASSERT_EQ(AddonsHolder::GetAllAddons().size(), 1u);
    EXPECT_FALSE(world.miner(1).HasAssignedAddon());
}

TEST_F(AddonInventory, DamagedEntriesLoadWhatTheyCan) {
    struct Case {
        std::string data;
        std::string expected;  // the save string written back
        bool warned;
    };
    // A bad miner number costs only the assignment: "c1:44" comes back as "c1:0". A bad or missing
    // Id costs the entry, and the ones after it still load: ":3;c2:1" comes back as "c2:1".
    const std::vector<Case> cases{
        {"c1:44", "c1:0", true},       // beyond the 42 miners
        {"c1:-1", "c1:0", true},       // below 0
        {"c1:two", "c1:0", true},      // not a number
        {"c1", "c1:0", true},          // no ":"
        {":3;c2:1", "c2:1", true},     // no Id
        {"nope:1;c2:0", "c2:0", true}, // no template
        {"c1:42", "c1:42", false},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a warning of an earlier case from counting for this
        // one.
        LogCapture log;
        Load(c.data);
        EXPECT_EQ(AddonsHolder::Serialize(), c.expected) << c.data;
        EXPECT_EQ(!log.Lines().empty(), c.warned) << c.data;
    }
}

TEST_F(AddonInventory, TheStoredTextWaitsForTheCatalogueInsteadOfBeingLost) {
    // No factory exists in this world: the text is kept as it is until one can read it.
    AddonsHolder::InitializeFromSave("c1:1;r1:0");
    // The list is empty, yet Serialize gives back the waiting text. Saving in this state therefore
    // writes the old add-ons again and not an empty inventory.
    EXPECT_TRUE(AddonsHolder::GetAllAddons().empty());
    EXPECT_EQ(AddonsHolder::Serialize(), "c1:1;r1:0");
}

// --- the inventory -----------------------------------------------------------------------------

TEST_F(AddonInventory, QueriesSplitAssignedFromAssignable) {
    // c1 sits on miner 4, r1 on miner 6, and c2 is owned but free, so two are assigned and one is
    // assignable.
    Load("c1:5;c2:0;r1:7");
    EXPECT_EQ(AddonsHolder::GetAssignedAddons().size(), 2u);
    ASSERT_EQ(AddonsHolder::GetAssignableAddons().size(), 1u);
    EXPECT_EQ(AddonsHolder::GetAssignableAddons()[0]->Id, "c2");
    EXPECT_EQ(AddonsHolder::GetAssignedAddonForGenerator(world.miner(6))->Id, "r1");
    EXPECT_EQ(AddonsHolder::GetAssignedAddonForGenerator(world.miner(1)), nullptr);
    EXPECT_EQ(AddonsHolder::GetAddonsOfType<GenericAddon>().size(), 3u);
}

TEST_F(AddonInventory, RemovingAllTakesEachOffItsMinerAndTheAllMinersShareReturnsToZero) {
    Load("c1:1");
    auto network = std::make_shared<GenericAddon>();
    network->Id = "net";
    network->AddBehaviour(std::make_unique<ProductionBoostAllMinersBehaviour>());
    // It goes into the holder as well as onto a miner, because RemoveAllAddons works through the
    // owned add-ons.
    AddonsHolder::AddAddon(network);
    network->SetGenerator(world.miner(3));
    EXPECT_GT(ProductionBoostAllMinersBehaviour::GlobalValue(), 0.0f);

    AddonsHolder::RemoveAllAddons();

    EXPECT_TRUE(AddonsHolder::GetAllAddons().empty());
    EXPECT_FALSE(world.miner(0).HasAssignedAddon());
    EXPECT_FALSE(world.miner(3).HasAssignedAddon());
    // The share is static and outlives the add-on, so removal has to take back exactly what
    // assignment added. Anything left over would go on boosting the miners.
    EXPECT_EQ(ProductionBoostAllMinersBehaviour::GlobalValue(), 0.0f);
}

TEST_F(AddonInventory, RecyclingALegendaryOnAMinerEmptiesTheSlotAndPaysEightHundred) {
    // Starting from 7 shows that the payment is added to the stored count and does not overwrite
    // it: 7 + 800 = 807.
    platform::PlayerPrefs::SetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT, 7);
    Load("L1:4");
    Owned(0)->Recycle();
    EXPECT_FALSE(world.miner(3).HasAssignedAddon());
    EXPECT_TRUE(AddonsHolder::GetAllAddons().empty());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(PlayerPrefKeys::ADDONS_COMPONENTS_COUNT), 807);
}

TEST_F(AddonInventory, CapIsAHundredAddons) {
    // At 99 there is room for one more; the hundredth add-on closes it. c1 is not unique, so the
    // same template can fill the whole inventory.
    for (int i = 0; i < 99; ++i) AddonsHolder::AddAddon(catalogue.AvailableAddons[0]->CopyTemplate());
    EXPECT_TRUE(AddonGlobals::IsAddonsCountBelowCap());
    AddonsHolder::AddAddon(catalogue.AvailableAddons[0]->CopyTemplate());
    EXPECT_FALSE(AddonGlobals::IsAddonsCountBelowCap());
}

// --- the factory -------------------------------------------------------------------------------

TEST_F(AddonInventory, TheFirstCreationEverComesFromTheFirstTemplatesThenTheCatalogue) {
    ScriptedRandom random;
    // The queued 1 must survive the first creation, which picks by rarity and draws nothing. The
    // second creation uses it as an index into c1, c2, f0 and so gets c2.
    random.PushInts({1});
    const auto first = catalogue.CreateRandomAddonWithRarity(AddonRarity::Common, random);
    EXPECT_EQ(first->Id, "f0");
    EXPECT_TRUE(AddonGlobals::HasUserEverCreatedAddon());
    EXPECT_TRUE(random.IntCalls().empty());

    const auto second = catalogue.CreateRandomAddonWithRarity(AddonRarity::Common, random);
    ASSERT_EQ(random.IntCalls().size(), 1u);
    EXPECT_EQ(random.IntCalls()[0].maxExclusive, 3);  // c1, c2, f0
    EXPECT_EQ(second->Id, "c2");
    EXPECT_EQ(second->GetGenerator(), nullptr);
    // The caller gets a copy. Handing out the template itself would let an assignment or a changed
    // value leak into later creations.
    EXPECT_NE(second.get(), catalogue.FindTemplate("c2"));
}

TEST_F(AddonInventory, FewerThanFourFirstTemplatesFallBackToTheCatalogueDraw) {
    const AddonCatalogue short_ = AddonCatalogue::FromJson(
        {{"addons", json::array({Template("c1", 0)})}, {"firstAddonReplacements", json::array({"c1"})}});
    // One first template is listed, and it even fits the rarity asked for, but the list counts
    // only when it has all four. The draw is made even with a single candidate.
    ScriptedRandom random;
    EXPECT_EQ(short_.CreateRandomAddonWithRarity(AddonRarity::Common, random)->Id, "c1");
    EXPECT_EQ(random.IntCalls().size(), 1u);
}

TEST_F(AddonInventory, NoCandidateLeftGivesNoneWithAnError) {
    // Skips the first-creation path, which would otherwise answer from the first templates.
    AddonGlobals::SetHasUserEverCreatedAddon(true);
    ScriptedRandom random;
    // L1 is unique and f3 is the other legendary; own both.
    AddonsHolder::AddAddon(catalogue.FindTemplate("L1")->CopyTemplate());
    AddonsHolder::AddAddon(catalogue.FindTemplate("f3")->CopyTemplate());
    EXPECT_NE(catalogue.CreateRandomAddonWithRarity(AddonRarity::Legendary, random), nullptr);  // f3 is not unique

    // This catalogue was never given to the holder, yet owning U still rules it out: ownership is
    // looked up in the shared inventory. As U is its only legendary, nothing is left to draw.
    const AddonCatalogue uniques = AddonCatalogue::FromJson({{"addons", json::array({Template("U", 3, true)})}});
    AddonsHolder::AddAddon(uniques.FindTemplate("U")->CopyTemplate());
    LogCapture log;
    EXPECT_EQ(uniques.CreateRandomAddonWithRarity(AddonRarity::Legendary, random), nullptr);
    EXPECT_TRUE(log.Contains("No Addon of the rarity 3"));
}

TEST(AddonCatalogueCheck, SharedIdsAreReportedFromBothSides) {
    LogCapture log;
    const AddonCatalogue catalogue = AddonCatalogue::FromJson({{"addons", json::array({Template("x", 0), Template("x", 1)})}});
    EXPECT_EQ(catalogue.AvailableAddons.size(), 2u);
    // Both templates stay in the catalogue. Each of the two reports the other, which makes two log
    // lines for one shared Id.
    int reports = 0;
    for (const auto& line : log.Lines()) reports += line.text.find("use the same Id (x)") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 2);
}

// --- the JSON form of the behaviours -----------------------------------------------------------

TEST(GenericAddonJson, WritesDesignerFieldsOnlyAndReadsThemBack) {
    GenericAddon addon;
    auto& boost = static_cast<ProductionBoostBehaviour&>(addon.AddBehaviour(std::make_unique<ProductionBoostBehaviour>()));
    // 1.75 is exact in binary, so it passes through the JSON text unchanged and can be compared
    // without a tolerance.
    boost.ProductionMultiplier = 1.75f;
    addon.AddBehaviour(std::make_unique<ProductionBoostAllMinersBehaviour>());
    addon.OnBeforeSerialize();

    const json written = json::parse(addon.jsonSerializedBehaviours);
    EXPECT_EQ(written["$type"], "List<AddonBehaviour>");
    ASSERT_EQ(written["$values"].size(), 2u);
    EXPECT_EQ(written["$values"][0],
              (json{{"$type", "ProductionBoostBehaviour"}, {"ProductionMultiplier", 1.75f}}));  // no Value
    EXPECT_EQ(written["$values"][1]["$type"], "ProductionBoostAllMinersBehaviour");

    // The copy receives nothing but the text, so whatever it holds afterwards was rebuilt from it.
    GenericAddon copy;
    copy.jsonSerializedBehaviours = addon.jsonSerializedBehaviours;
    copy.OnAfterDeserialize();
    ASSERT_EQ(copy.GetBehaviours().size(), 2u);
    EXPECT_EQ(copy.GetBehaviour<ProductionBoostBehaviour>()->ProductionMultiplier, 1.75f);
}

TEST(GenericAddonJson, OnlyKnownKindsWithWellFormedMembersAreBuilt) {
    struct Case {
        json entry;
        bool built;
    };
    // The type name only selects among the known behaviours. A missing or unknown name, a text
    // where a number belongs, 2.5 for a whole number or a vehicle type out of range drops the
    // entry; a member left out does not.
    const std::vector<Case> cases{
        {{{"$type", "ProductionBoostBehaviour"}}, true},  // defaults stand
        {{{"$type", "System.IO.FileInfo"}, {"FileName", "/etc/passwd"}}, false},
        {{{"ProductionMultiplier", 1.5}}, false},
        {{{"$type", "ProductionBoostBehaviour"}, {"ProductionMultiplier", "lots"}}, false},
        {{{"$type", "ProductionBoostForNextMinersBehaviour"}, {"BoostMinersBelowNum", 2.5}}, false},
        {{{"$type", "CarDropAddonChanceBehaviour"}, {"VehicleType", 9}}, false},
        {{{"$type", "CarDropAddonChanceBehaviour"}, {"VehicleType", 4}}, true},
        {json::array(), false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        GenericAddon addon;
        // The name serves as the marker in the log: a dropped entry must be reported with the
        // add-on it belongs to, and an accepted one must not mention it.
        addon.Name = "Probe";
        addon.jsonSerializedBehaviours = json{{"$type", "List<AddonBehaviour>"}, {"$values", json::array({c.entry})}}.dump();
        addon.OnAfterDeserialize();
        EXPECT_EQ(addon.GetBehaviours().size(), c.built ? 1u : 0u) << c.entry.dump();
        EXPECT_EQ(log.Contains("Probe"), !c.built) << c.entry.dump();
    }
}

TEST(GenericAddonJson, EmptyOrBrokenTextKeepsTheList) {
    GenericAddon addon;
    addon.AddBehaviour(std::make_unique<ProductionBoostBehaviour>());
    // The text is still empty here, as OnBeforeSerialize never ran. Empty text means "nothing
    // stored", not "no behaviours", so the list stays.
    addon.OnAfterDeserialize();
    EXPECT_EQ(addon.GetBehaviours().size(), 1u);
    LogCapture log;
    addon.jsonSerializedBehaviours = "{not json";
    // A parse failure must neither escape as an exception nor clear the list first.
    addon.OnAfterDeserialize();
    EXPECT_EQ(addon.GetBehaviours().size(), 1u);
}

}  // namespace
