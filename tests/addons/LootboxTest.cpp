/*
 * Checks the stored lootbox stock and the quality rolls of opened boxes against fixed
 * expectations. The stock tests put a colon-separated text into PlayerPrefs, read it through
 * LootboxesDataAccessor and compare the counts, the stored text, the raised kinds and the log. The
 * odds tests hand LootboxQualityChance scripted rolls and follow the countdown kept in
 * AddonGlobals. Loaded counts and the countdown outlive a single call, so each test or table row
 * starts with a new EconomyWorld.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addons/AddonGlobals.h"
#include "addons/LootboxQualityChance.h"
#include "addons/LootboxesDataAccessor.h"
#include "core/PlayerPrefKeys.h"
#include "persistence/PlayFabHandler.h"
#include "platform/PlayerPrefs.h"
#include "support/EconomyWorld.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"

namespace {

using Lootboxes::LootboxesDataAccessor;
using Lootboxes::LootboxQualityChance;
using Lootboxes::LootboxType;
using platform::PlayerPrefs;
using testing_support::EconomyWorld;
using testing_support::LogCapture;
using testing_support::ScriptedRandom;

// Keeps the field order of the stored text, so "2:0:1" reads as 2 Normal, 0 Epic and 1 Legendary.
std::vector<int> Counts() {
    return {LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType::Normal),
            LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType::Epic),
            LootboxesDataAccessor::GetAvailableLootboxesAmount(LootboxType::Legendary)};
}

// --- the stock ---------------------------------------------------------------------------------

TEST(LootboxStock, StoredTextsLoadAsTheirCounts) {
    struct Case {
        std::string stored;
        std::vector<int> counts;
        std::string logged;  // a fragment, empty for none
    };
    // A field that does not parse counts as 0 while its neighbours keep their values ("x:1:2"
    // gives 0, 1, 2), and missing fields at the end count as 0 ("4:5" gives 4, 5, 0).
    const std::vector<Case> cases{
        {"", {0, 0, 0}, "LootboxesData is emtpty"},
        {"2:0:1", {2, 0, 1}, ""},
        {"x:1:2", {0, 1, 2}, "Could not deserialize LootboxesData \"x:1:2\". (One of the values is not an integer"},
        {"4:5", {4, 5, 0}, "Could not deserialize LootboxesData \"4:5\""},
        {"7", {7, 0, 0}, "Could not deserialize"},
        {"-3:0:0", {-3, 0, 0}, ""},  // taken as stored
    };
    for (const Case& c : cases) {
        EconomyWorld world;
        if (!c.stored.empty()) PlayerPrefs::SetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS, c.stored);
        // Has to exist before Counts(), because the first read is what loads the text and logs.
        LogCapture log;
        EXPECT_EQ(Counts(), c.counts) << c.stored;
        if (c.logged.empty()) {
            EXPECT_TRUE(log.Lines().empty()) << c.stored;
        } else {
            EXPECT_TRUE(log.Contains(c.logged)) << c.stored;
            EXPECT_EQ(log.Lines().size(), 1u) << c.stored;  // once per load, not per read
        }
    }
}

TEST(LootboxStock, EveryWriteRaisesItsKindAndStoresAllThree) {
    EconomyWorld world;
    PlayerPrefs::SetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS, "1:1:1");
    std::vector<LootboxType> raised;
    Lootboxes::LootboxesDataProvider::OnLootboxAmountChanged.AddListener([&](LootboxType t) { raised.push_back(t); });

    LootboxesDataAccessor::IncreaseLootboxAmount(LootboxType::Epic, 2);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS), "1:3:1");
    // Taking 5 from 1 would give -4; the write stops at 0, whereas a negative count in a loaded
    // text is kept.
    LootboxesDataAccessor::ReduceLootboxAmount(LootboxType::Normal, 5);  // an empty stock stays at 0
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS), "0:3:1");
    // One event per call, in call order; the reduction raises its kind although it was cut short.
    EXPECT_EQ(raised, (std::vector<LootboxType>{LootboxType::Epic, LootboxType::Normal}));
    EXPECT_TRUE(LootboxesDataAccessor::CanOpenLootbox(LootboxType::Legendary));
    EXPECT_FALSE(LootboxesDataAccessor::CanOpenLootbox(LootboxType::Normal));
}

TEST(LootboxStock, BackendDataMakesTheNextReadLoadAgain) {
    EconomyWorld world;
    PlayerPrefs::SetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS, "1:0:0");
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0}));
    PlayerPrefs::SetString(PlayerPrefKeys::LOOTBOXES_AMOUNTS, "0:2:0");  // a cloud copy was taken over
    // The text was changed without going through the accessor, which still answers from the counts
    // it loaded first.
    EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0}));
    PlayFabHandler::OnPlayfabDataLoaded.Invoke();
    EXPECT_EQ(Counts(), (std::vector<int>{0, 2, 0}));
}

// --- the odds ----------------------------------------------------------------------------------

TEST(LootboxOdds, RollBoundariesPerKind) {
    struct Case {
        LootboxType type;
        float roll;
        int rarity;
    };
    // A roll equal to a boundary belongs to the higher rarity: a Normal box gives 0 at 0.69 but 1
    // at 0.7, and an Epic box gives 2 at 0.979 but 3 at 0.98.
    const std::vector<Case> cases{
        {LootboxType::Normal, 0.0f, 0},   {LootboxType::Normal, 0.69f, 0}, {LootboxType::Normal, 0.7f, 1},
        {LootboxType::Normal, 0.89f, 1},  {LootboxType::Normal, 0.9f, 2},  {LootboxType::Normal, 1.0f, 2},
        {LootboxType::Epic, 0.0f, 1},     {LootboxType::Epic, 0.7f, 2},    {LootboxType::Epic, 0.979f, 2},
        {LootboxType::Epic, 0.98f, 3},    {LootboxType::Legendary, 0.0f, 3},
    };
    for (const Case& c : cases) {
        EconomyWorld world;  // a fresh player: the pity countdown is far off
        ScriptedRandom random;
        random.PushFloats({c.roll});
        EXPECT_EQ(LootboxQualityChance::GetRandomQualityForType(c.type, random), c.rarity)
            << static_cast<int>(c.type) << " at " << c.roll;
    }
}

TEST(LootboxOdds, TheTenthEpicBoxIsLegendaryAtTheLatestThenTheCounterStandsAtEighteen) {
    EconomyWorld world;
    ScriptedRandom random;
    for (int box = 1; box <= 9; ++box) {
        random.PushFloats({0.5f});
        EXPECT_EQ(LootboxQualityChance::GetRandomQualityForType(LootboxType::Epic, random), 1) << box;
    }
    // The same 0.5 gave rarity 1 nine times, so this 3 comes from the countdown and not from the
    // roll.
    random.PushFloats({0.5f});
    EXPECT_EQ(LootboxQualityChance::GetRandomQualityForType(LootboxType::Epic, random), 3);
    EXPECT_EQ(AddonGlobals::PremiumPityCountdown(), 18);
}

TEST(LootboxOdds, ANaturalLegendaryRestartsTheCountdownAndOtherBoxesLeaveIt) {
    EconomyWorld world;
    ScriptedRandom random;
    random.PushFloats({0.5f, 0.5f, 0.99f});
    for (int box = 0; box < 3; ++box) LootboxQualityChance::GetRandomQualityForType(LootboxType::Epic, random);
    EXPECT_EQ(AddonGlobals::PremiumPityCountdown(), 18);

    random.PushFloats({0.95f, 0.0f});
    EXPECT_EQ(LootboxQualityChance::GetRandomQualityForType(LootboxType::Normal, random), 2);  // never Legendary
    EXPECT_EQ(LootboxQualityChance::GetRandomQualityForType(LootboxType::Legendary, random), 3);
    EXPECT_EQ(AddonGlobals::PremiumPityCountdown(), 18);

    int forcedAt = 0;
    // With 18 on the counter, eighteen Epic boxes may miss and the nineteenth is forced. A roll of
    // 0.0 alone gives rarity 1, so the first 3 marks the forced box; without one, forcedAt stays 0
    // and the check fails.
    for (int box = 1; box <= 19 && forcedAt == 0; ++box) {
        random.PushFloats({0.0f});
        if (LootboxQualityChance::GetRandomQualityForType(LootboxType::Epic, random) == 3) forcedAt = box;
    }
    EXPECT_EQ(forcedAt, 19);
}

}  // namespace
