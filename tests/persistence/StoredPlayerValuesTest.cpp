// The load over a damaged store: every value the player-state readers refuse or clamp, and the
// store each load and save leaves behind, which must hold only finite, in-range values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Generator.h"
#include "core/GeneratorManager.h"
#include "core/PlayerPrefKeys.h"
#include "core/TapUpgrades.h"
#include "persistence/PersistenceWorld.h"
#include "persistence/SaveGameManager.h"
#include "platform/AnalyticsSink.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "support/EconomyWorld.h"

namespace persistence_test {
namespace {

using platform::PlayerPrefs;
using Keys = PlayerPrefKeys;

// Each test writes damaged values straight into the preference store, loads them through sgm and
// then checks three things: the value read, the warning logged, and what a save writes back. The
// worlds supply the miners, the log and the store's surroundings.
class StoredPlayerValuesTest : public ::testing::Test {
protected:
    // Load as the game core's pre-start step runs it: the record, then every miner's Init.
    PlayerData LoadAsTheGameDoes() {
        PlayerData data = sgm.Load();
        for (const auto& miner : economy.miners().generators()) miner->Init();
        return data;
    }
    static double StoredDouble(const char* key) {
        // Every expected amount is zero or more, so the -1 for unreadable text can never pass for
        // a correct value.
        return platform::TextFormat::ParseDouble(PlayerPrefs::GetString(key)).value_or(-1.0);
    }
    // Matches by substring, so a warning about a longer key that contains this one is counted as
    // well. The log also keeps growing, which is why the tables clear it after every case.
    std::size_t WarningsNaming(const std::string& key) const {
        std::size_t count = 0;
        for (const auto& line : time.log.Lines()) {
            count += line.level == platform::LogLevel::Warning && line.text.find(key) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    testing_support::EconomyWorld economy;
    TrustedTimeWorld time;
    // Declared before the scope below, which is built from it; members are initialised in this
    // order and destroyed in reverse, so the sink outlives its registration.
    std::shared_ptr<platform::RecordingAnalyticsSink> analytics = std::make_shared<platform::RecordingAnalyticsSink>();
    const platform::AnalyticsSink::Scope recording{analytics};
    SaveGameManager sgm;
};

// ---------------------------------------------------------------------------------------------
// Miner records

TEST_F(StoredPlayerValuesTest, MinerRecordFieldsAreClampedToTheirRanges) {
    // A record reads id, owned count, offline level, two flags and version, separated by colons
    // and closed by a semicolon. The other members are the values the miner must hold after
    // loading.
    struct Case {
        const char* record;
        int id;
        int owned;  // -1: the most this miner's version can price
        int offlineLevel;
        int version;
    };
    // For example "2:3:11:False:True:1;" gives miner 2 three owned, and its offline level 11 comes
    // down to 10. In "4:7:2:False:True:999;" the version falls to 5, while version 0 rises to 1.
    // The extreme integers are there because arithmetic on them before the clamp would overflow.
    const Case cases[] = {
        {"0:2147483647:1:True:True:1;", 0, -1, 1, 1},    // overflowed the milestone count
        {"0:2147483499:1:True:True:1;", 0, -1, 1, 1},    // turned cash into NaN
        {"3:5000:0:False:True:1;", 3, -1, 0, 1},          // beyond the price range of miner 3
        {"41:4000:0:False:True:5;", 41, -1, 0, 5},        // the dearest template prices fewer
        {"0:-5:0:False:True:1;", 0, 0, 0, 1},
        {"0:-2147483648:-2147483648:False:True:-2147483648;", 0, 0, 0, 1},
        {"2:3:-2:False:True:1;", 2, 3, 0, 1},
        {"2:3:11:False:True:1;", 2, 3, 10, 1},
        {"4:7:2:False:True:999;", 4, 7, 2, 5},            // played as the top version before
        {"4:7:2:False:True:0;", 4, 7, 2, 1},
        {"4:7:2:False:True:2147483647;", 4, 7, 2, 5},
        {"5:25:10:False:True:5;", 5, 25, 10, 5},          // in range: kept as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // The miners live across all cases, so without the reset a value from the previous record
        // could hide a field the load failed to set.
        for (const auto& miner : economy.miners().generators()) miner->Reset(true);
        PlayerPrefs::SetInt(Keys::FIRSTSTART, 1);
        PlayerPrefs::SetString(Keys::GENERATOR_DATA, c.record);

        ASSERT_NO_FATAL_FAILURE(LoadAsTheGameDoes());
        // Has to follow the load, as it works from the miners' versions. An unclamped 999 would
        // otherwise show up in MaxUnlockedVersion, which is compared with the permitted maximum
        // further down.
        economy.miners().InitMaxUnlockedVersion();

        const Generator& miner = economy.miner(c.id);
        EXPECT_EQ(miner.version, c.version);
        EXPECT_EQ(miner.offlineLevel, c.offlineLevel);
        // The limit is asked for only now because it depends on the version, which the load has
        // just set. The count checked against it must equal the limit exactly, not merely stay
        // below it.
        const int expectedOwned = c.owned == -1 ? miner.GetMaxOwnedCount() : c.owned;
        EXPECT_EQ(miner.generatorsOwned, expectedOwned);
        EXPECT_TRUE(std::isfinite(miner.GetCostsForNextGenerator()));
        EXPECT_TRUE(std::isfinite(miner.GetProduction(false)));
        EXPECT_TRUE(std::isfinite(economy.miners().GetProduction()));
        EXPECT_LE(GeneratorManager::MaxUnlockedVersion, GeneratorManager::MaxVersion);
        // Every record but the last holds something out of range, so each of them must leave a
        // warning and the last must leave none. A new in-range record needs an exception here too.
        EXPECT_EQ(WarningsNaming("GENERATOR_DATA") > 0, std::string(c.record) != "5:25:10:False:True:5;");

        // Saving and then loading again fills the static maps from the stored text, so the checks
        // below see what reached the store and not just what the miners hold in memory.
        SaveGameManager::SaveGenerators();
        SaveGameManager::LoadGenerators();
        EXPECT_EQ(SaveGameManager::GeneratorAmount->at(std::to_string(c.id)), expectedOwned) << "saved back in range";
        EXPECT_EQ(SaveGameManager::GeneratorVersion->at(std::to_string(c.id)), c.version);
        time.log.Clear();
    }
}

// Pins the limit from both sides: at the maximum the next price is still finite, and with one more
// owned it no longer is. A limit that was too low would fail the second check, one too high the
// first.
TEST_F(StoredPlayerValuesTest, TheCountLimitIsTheLastCountWithAFiniteNextPrice) {
    for (int id : {0, 20, 41}) {
        Generator& miner = economy.miner(id);
        miner.generatorsOwned = miner.GetMaxOwnedCount();
        EXPECT_TRUE(std::isfinite(miner.GetCostsForNextGenerator())) << id;
        miner.generatorsOwned += 1;
        EXPECT_FALSE(std::isfinite(miner.GetCostsForNextGenerator())) << id;
    }
}

// ---------------------------------------------------------------------------------------------
// Integers

TEST_F(StoredPlayerValuesTest, NegativeCountsAndLevelsReadAsZeroAndTapLevelsStopAtTheLastPricedOne) {
    // The member pointer lets one loop read a different PlayerData field for each key, so a new
    // integer value needs just another row.
    struct Case {
        const char* key;
        int stored;
        int PlayerData::*field;
        int expected;
    };
    const Case cases[] = {
        {Keys::GEMS, 50, &PlayerData::gems, 50},
        {Keys::GEMS, -1, &PlayerData::gems, 0},
        {Keys::GEMS, INT_MIN, &PlayerData::gems, 0},
        {Keys::PRESTIGE_LEVEL, -3, &PlayerData::prestigeLevel, 0},
        {Keys::PLAYER_LEVEL, -2, &PlayerData::level, 0},
        {Keys::TIMES_TAPPED, -9, &PlayerData::timesTapped, 0},
        {Keys::DAILY_GEMS, -9, &PlayerData::dailyGems, 0},
        {Keys::OPENED_GIFTS, -9, &PlayerData::openedGifts, 0},
        {Keys::PERMA_BOOST_COINS_WITH_GEMS, -3, &PlayerData::permaBoostCoinWithGems, 0},
        {Keys::TAP_LEVEL, 1015, &PlayerData::tapLevel, 1015},
        {Keys::TAP_LEVEL, 6000, &PlayerData::tapLevel, TapUpgrades::MaxTapLevel},
        {Keys::TAP_LEVEL, INT_MAX, &PlayerData::tapLevel, TapUpgrades::MaxTapLevel},
        {Keys::TAP_LEVEL, INT_MIN, &PlayerData::tapLevel, 0},
        {Keys::TAP_LEVEL, -2147483647, &PlayerData::tapLevel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        // Emptying the store leaves a single damaged key per case, but it also removes the
        // first-start flag. The flag is put back so that the load treats the store as a played
        // one.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(Keys::FIRSTSTART, 1);
        PlayerPrefs::SetInt(c.key, c.stored);

        const PlayerData data = sgm.Load();

        EXPECT_EQ(data.*c.field, c.expected);
        // Compares two truths: exactly one warning was logged, and the value was changed. Gems of
        // -1 become 0 and must be reported once; gems of 50 stay 50 and must not be.
        EXPECT_EQ(WarningsNaming(c.key) == 1, c.stored != c.expected);
        sgm.Save(data, false);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.expected) << "saved back";
        time.log.Clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Doubles stored as text

TEST_F(StoredPlayerValuesTest, MoneyAndTimeTextsReadFiniteAndNotNegative) {
    struct Field {
        const char* key;
        double PlayerData::*field;  // nothing for the two quest values
    };
    const Field fields[] = {
        {Keys::CASH, &PlayerData::cash},
        {Keys::MINED_IN_QUEST, &PlayerData::minedInQuest},
        {Keys::OFFLINE_CASH, &PlayerData::offlineCoins},
        {Keys::OFFLINE_TIME, &PlayerData::secondsGone},
        {Keys::CASH_TOTAL_SESSION, &PlayerData::cashTotalSession},
        {Keys::MOST_LIFETIME_CASH, &PlayerData::lifetimeCash},
        {Keys::QUEST_BEGIN, nullptr},
        {Keys::QUEST_GOAL, nullptr},
    };
    // The expected value doubles as a marker: zero means refused, so an accepted text must not
    // read as zero. 1e309 and the 400 nines are plain numbers in form, but lie beyond the largest
    // double, about 1.8e308, and would become infinite. 1E+300 still fits and must survive
    // unchanged.
    const struct {
        std::string text;
        double expected;
    } texts[] = {
        {"12345.5", 12345.5},
        {"1E+300", 1e300},
        {"NaN", 0.0},
        {"Infinity", 0.0},
        {"-Infinity", 0.0},
        {"\xE2\x88\x9E", 0.0},  // the infinity sign
        {"1e309", 0.0},
        {std::string(400, '9'), 0.0},
        {"-5", 0.0},
        {"-1E+300", 0.0},
    };
    for (const Field& f : fields) {
        for (const auto& t : texts) {
            // The cut keeps the 400-digit text from flooding the failure message.
            SCOPED_TRACE(std::string(f.key) + " = " + t.text.substr(0, 12));
            PlayerPrefs::DeleteAll();
            PlayerPrefs::SetInt(Keys::FIRSTSTART, 1);
            PlayerPrefs::SetString(f.key, t.text);

            const PlayerData data = sgm.Load();
            // The key is compared as a std::string because two char pointers would be compared by
            // address. The quest values are read by their own functions, as PlayerData has no
            // field for them.
            const double read = f.field != nullptr ? data.*f.field
                                : f.key == std::string(Keys::QUEST_BEGIN) ? SaveGameManager::LoadQuestBegin()
                                                                          : SaveGameManager::LoadQuestGoal();
            // A NaN that slipped through is caught as well, since it compares unequal to
            // everything, zero included.
            EXPECT_EQ(read, t.expected);
            EXPECT_EQ(WarningsNaming(f.key) >= 1, t.expected == 0.0);
            // The quest values are left out because Save is handed only the PlayerData, which does
            // not carry them.
            if (f.field != nullptr) {
                sgm.Save(data, false);
                EXPECT_EQ(StoredDouble(f.key), t.expected) << "saved back";
            }
            time.log.Clear();
        }
    }
}

TEST_F(StoredPlayerValuesTest, ARefusedCashNeverReachesTheCashAchievement) {
    PlayerPrefs::SetInt(Keys::FIRSTSTART, 1);
    PlayerPrefs::SetString(Keys::CASH, "NaN");
    economy.core.playerData = std::make_unique<PlayerData>(sgm.Load());

    // NaN plus 5 would still be NaN, and every later sum with it. The exact 5 therefore shows that
    // the load had already turned the stored text into 0.
    economy.core.playerData->AddCash(5.0);

    EXPECT_EQ(economy.core.playerData->cash, 5.0);
    sgm.Save(*economy.core.playerData, false);
    EXPECT_EQ(StoredDouble(Keys::CASH), 5.0);
}

// ---------------------------------------------------------------------------------------------
// Values of another kind, and the first start

TEST_F(StoredPlayerValuesTest, ValuesOfAnotherKindReadThroughTheirText) {
    // The seed is a function and not a value because each case mixes the stored kinds differently,
    // and the kind is the very thing under test.
    struct Case {
        const char* name;
        std::function<void()> seed;
        int gems;
        double cash;
    };
    // The flag alone does not decide what counts as a first start. With "yes" or no flag at all,
    // the stored gems and cash still mark a played store, so 50 gems must survive instead of being
    // replaced by the starting state. Unreadable gems such as "fifty" read as 0, not as the 10 a
    // new player gets.
    const Case cases[] = {
        {"first-start flag stored as text",
         [] {
             PlayerPrefs::SetString(Keys::FIRSTSTART, "1");
             PlayerPrefs::SetInt(Keys::GEMS, 50);
             PlayerPrefs::SetString(Keys::CASH, "12345.5");
         },
         50, 12345.5},
        {"gems stored as text, cash as an integer",
         [] {
             PlayerPrefs::SetInt(Keys::FIRSTSTART, 1);
             PlayerPrefs::SetString(Keys::GEMS, "50");
             PlayerPrefs::SetInt(Keys::CASH, 12345);
         },
         50, 12345.0},
        {"first-start flag unreadable over a played store",
         [] {
             PlayerPrefs::SetString(Keys::FIRSTSTART, "yes");
             PlayerPrefs::SetInt(Keys::GEMS, 50);
             PlayerPrefs::SetString(Keys::CASH, "12345.5");
         },
         50, 12345.5},
        {"first-start flag missing over a played store",
         [] {
             PlayerPrefs::SetInt(Keys::GEMS, 50);
             PlayerPrefs::SetString(Keys::CASH, "12345.5");
         },
         50, 12345.5},
        {"gems unreadable text",
         [] {
             PlayerPrefs::SetInt(Keys::FIRSTSTART, 1);
             PlayerPrefs::SetString(Keys::GEMS, "fifty");
         },
         0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        c.seed();

        const PlayerData data = sgm.Load();

        EXPECT_EQ(data.gems, c.gems);
        EXPECT_EQ(data.cash, c.cash);
        // A first install sends an analytics event, so an empty list shows that the load did not
        // take that path.
        EXPECT_TRUE(analytics->Events().empty()) << "the first-install path ran";
        // The load also repairs the flag: text, unreadable or missing before, it now reads as 1.
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::FIRSTSTART), 1);
        sgm.Save(data, false);
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::GEMS), c.gems);
    }
}

TEST_F(StoredPlayerValuesTest, TheFirstStartWritesItsFlagTogetherWithTheStartingState) {
    const PlayerData data = sgm.Load();
    ASSERT_EQ(data.gems, 10);

    // Before any save: whatever reaches the disk next carries both, so a quit now keeps the gems.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::FIRSTSTART), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::GEMS), 10);
    EXPECT_EQ(PlayerPrefs::GetString(Keys::CASH), "0");

    // Stands for the next start of the game over the same store. It must find the 10 gems again,
    // and the attribution count staying at one shows that the install path did not run a second
    // time.
    SaveGameManager second;
    EXPECT_EQ(second.Load().gems, 10);
    EXPECT_EQ(analytics->EventsOf(platform::AnalyticsSink::Attribution).size(), 1u);
}

}  // namespace
}  // namespace persistence_test
